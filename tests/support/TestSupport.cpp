/*
 * Builds repeatable test images, compares images pixel by pixel, and reruns a render under other
 * thread counts or instruction sets to see whether its output changes. The generators hand a
 * per-pixel callback to MakeImage, and the same seed gives the same picture. The comparisons end
 * in FirstDifference, whose empty string means equal. The rerun helpers change host-wide settings,
 * so they note the old value first and put it back after the last run.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace testing_support {

hostkit::PluginSet& Plugins() {
  // Built on the first call and held by a plain pointer, so no static destructor unloads the
  // plug-ins at exit while registry entries may still point into them.
  static hostkit::PluginSet* plugins = [] {
    auto* set = new hostkit::PluginSet;
    set->LoadFolder(QUILLMERE_TEST_PLUGIN_DIR);
    return set;
  }();
  return *plugins;
}

std::shared_ptr<Image> MakeImage(int32_t width, int32_t height,
                                 const std::function<Pixel(int32_t, int32_t)>& fill) {
  auto image = std::make_shared<Image>(width, height);
  // Row by row, left to right: the generators below advance a random state on each call, so
  // another loop order would change their pictures.
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) image->PutPixel(x, y, fill(x, y));
  return image;
}

std::shared_ptr<Image> MakeNoise(int32_t width, int32_t height, uint32_t seed) {
  // Xorshift never leaves zero, so the added 1 gives seed 0 a working start.
  uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return int32_t(state & 0xffff);
  };
  return MakeImage(width, height, [&](int32_t, int32_t) {
    Pixel p;
    p.Blue = next();
    p.Green = next();
    p.Red = next();
    p.Alpha = next();
    return p;
  });
}

std::shared_ptr<Image> MakeScene(int32_t width, int32_t height, uint32_t seed) {
  uint32_t state = seed * 2654435761u + 7;
  auto grain = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The remainder is 0 to 1024, so the grain is -512 to 512, under 1% of full scale.
    return int32_t(state % 1025) - 512;
  };
  const double phase = 0.7 * double(seed);
  auto channel = [&grain](double unit) {
    // A unit of 0.5 truncates to 32767, and the grain then puts it between 32255 and 33279.
    return std::clamp(int32_t(unit * 65535.0) + grain(), 0, 65535);
  };
  return MakeImage(width, height, [&](int32_t x, int32_t y) {
    // Pixel centres as fractions of the size: a width of 4 gives u = 0.125, 0.375, 0.625 and
    // 0.875.
    const double u = (x + 0.5) / std::max(width, 1), v = (y + 0.5) / std::max(height, 1);
    const double dx = u - 0.62, dy = v - 0.41;
    // Falls from 1 at the centre to about 0.33 at distance 0.2, and serves below as the blend
    // weight between colour field and highlight.
    const double disc = std::exp(-(dx * dx + dy * dy) * 28.0);
    const double red = 0.5 + 0.4 * std::sin(6.1 * u + 1.3 * v + phase);
    const double green = 0.5 + 0.4 * std::cos(4.3 * v - 2.2 * u);
    const double blue = 0.5 + 0.45 * std::sin(3.1 * (u + v) + phase) * std::cos(5.3 * u);
    Pixel p;
    p.Red = channel(red * (1.0 - disc) + 0.97 * disc);
    p.Green = channel(green * (1.0 - disc) + 0.91 * disc);
    p.Blue = channel(blue * (1.0 - disc) + 0.83 * disc);
    p.Alpha = channel(0.55 + 0.4 * u * v + 0.05 * std::sin(9.0 * v));
    return p;
  });
}

void ExpectDeclared(const Input& input, const char* name, const char* id, uint32_t control,
                    double defaultValue) {
  uint32_t code = 0;
  // Leaves only this helper on failure, before a meaningless code is compared; the calling test
  // goes on.
  ASSERT_TRUE(ParseFourCC(id, code)) << id;
  EXPECT_EQ(input.Name(), name) << id;
  EXPECT_EQ(input.ID(), code) << name;
  EXPECT_EQ(input.Control(), control) << name;
  EXPECT_EQ(input.DefaultValue, defaultValue) << name;
}

std::string Show(const Pixel& p) {
  return "rgba " + std::to_string(p.Red) + "," + std::to_string(p.Green) + "," +
         std::to_string(p.Blue) + "," + std::to_string(p.Alpha);
}

std::string FirstDifference(const Image& a, const Image& b) {
  // Must come first, since the loop reads both images within the bounds of `a`.
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return "sizes differ: " + std::to_string(a.Width()) + "x" + std::to_string(a.Height()) +
           " and " + std::to_string(b.Width()) + "x" + std::to_string(b.Height());
  for (int32_t y = 0; y < a.Height(); ++y)
    for (int32_t x = 0; x < a.Width(); ++x) {
      Pixel p, q;
      a.GetPixel(x, y, p);
      b.GetPixel(x, y, q);
      if (p.Blue != q.Blue || p.Green != q.Green || p.Red != q.Red || p.Alpha != q.Alpha)
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): bgra " +
               std::to_string(p.Blue) + "," + std::to_string(p.Green) + "," +
               std::to_string(p.Red) + "," + std::to_string(p.Alpha) + " vs " +
               std::to_string(q.Blue) + "," + std::to_string(q.Green) + "," +
               std::to_string(q.Red) + "," + std::to_string(q.Alpha);
    }
  return "";
}

bool SameImage(const Image& a, const Image& b) { return FirstDifference(a, b).empty(); }

std::string OneThreadVersusMany(hostkit::ToolDriver& tool, double time, int threads,
                                uint32_t outputId) {
  const int before = hostkit::ThreadCount();
  hostkit::SetThreadCount(1);
  auto single = tool.RunImage(time, 0, outputId);
  hostkit::SetThreadCount(threads);
  auto many = tool.RunImage(time, 0, outputId);
  // Restored before the null check, so the early return leaves the host's setting as it was too.
  hostkit::SetThreadCount(before);
  if (!single || !many) return "no image";
  return FirstDifference(*single, *many);
}

std::string EveryIsaVersusScalar(const std::function<std::shared_ptr<Image>()>& make) {
  const hostkit::Isa before = hostkit::ChosenIsa();
  hostkit::SetIsa(hostkit::Isa::kScalar);
  const std::shared_ptr<Image> scalar = make();
  // A missing scalar image fills `difference`, so the loop skips every set and never dereferences
  // the null pointer.
  std::string difference = scalar ? "" : "no image";
  for (hostkit::Isa isa : {hostkit::Isa::kSse2, hostkit::Isa::kVex, hostkit::Isa::kAvx2}) {
    // After a first difference no further set is chosen or run; a set that SetIsa refuses is
    // passed over without counting as a failure.
    if (!difference.empty() || !hostkit::SetIsa(isa)) continue;
    const std::shared_ptr<Image> image = make();
    difference = image ? FirstDifference(*scalar, *image) : "no image";
    if (!difference.empty()) difference = std::string(hostkit::IsaName(isa)) + ": " + difference;
  }
  hostkit::SetIsa(before);
  return difference;
}

std::string EveryIsaVersusScalar(hostkit::ToolDriver& tool, double time) {
  return EveryIsaVersusScalar([&]() -> std::shared_ptr<Image> { return tool.RunImage(time); });
}

}  // namespace testing_support
