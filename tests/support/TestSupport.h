// Shared helpers of the test suites: the loaded plug-in folder and small synthetic images.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hostkit/Driver.h"
#include "hostkit/HostKit.h"
#include "hostkit/Loader.h"

namespace testing_support {

/// The plug-in folder of the build, loaded once for the whole test program.
hostkit::PluginSet& Plugins();

/// A pixel from channels in reading order, red first (alpha opaque unless given).
inline Pixel Rgb(int32_t red, int32_t green, int32_t blue, int32_t alpha = 65535) {
  return Pixel{blue, green, red, alpha};
}

/// The pixel of `image` at (x, y).
inline Pixel At(const Image& image, int32_t x, int32_t y) {
  Pixel p;
  image.GetPixel(x, y, p);
  return p;
}

/// A pixel as text for failure messages: "rgba r,g,b,a".
std::string Show(const Pixel& p);

/// An image whose pixel (x, y) is `fill(x, y)`.
std::shared_ptr<Image> MakeImage(int32_t width, int32_t height,
                                 const std::function<Pixel(int32_t, int32_t)>& fill);
/// A varied image: every channel differs from pixel to pixel, so swapped channels show.
std::shared_ptr<Image> MakeNoise(int32_t width, int32_t height, uint32_t seed = 1);
/// A natural-looking image: smooth colour fields and a soft bright disc under a fine grain, with
/// an alpha that varies too, so neighbouring pixels are close but no two rows are alike.
std::shared_ptr<Image> MakeScene(int32_t width, int32_t height, uint32_t seed = 1);

/// Runs the tool at `time` on one row thread and then on `threads` (0: one per core) and gives
/// the first differing pixel of output `outputId`, "" when the bytes are equal ("no image" when
/// a run gave none).
std::string OneThreadVersusMany(hostkit::ToolDriver& tool, double time = 0.0, int threads = 0,
                                uint32_t outputId = ID_Output1);

/// Runs `make` under the scalar instruction set and then under every other one this processor
/// has, and gives the first difference from the scalar image as "sse2: pixel (x, y): ...", ""
/// when every set gives the same bytes ("no image" when a run gave none). The chosen set is
/// restored.
std::string EveryIsaVersusScalar(const std::function<std::shared_ptr<Image>()>& make);
/// The same for a tool run at `time`.
std::string EveryIsaVersusScalar(hostkit::ToolDriver& tool, double time = 0.0);

/// Checks an input's declared name, ID ("CSRd" or hex), panel control and default.
void ExpectDeclared(const Input& input, const char* name, const char* id, uint32_t control,
                    double defaultValue);

/// True when both images have the same size and the same bytes in every pixel.
bool SameImage(const Image& a, const Image& b);
/// The first differing pixel as text, or "" when equal.
std::string FirstDifference(const Image& a, const Image& b);

}  // namespace testing_support
