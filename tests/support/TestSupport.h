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

/// An image whose pixel (x, y) is `fill(x, y)`.
std::shared_ptr<Image> MakeImage(int32_t width, int32_t height,
                                 const std::function<Pixel(int32_t, int32_t)>& fill);
/// A varied image: every channel differs from pixel to pixel, so swapped channels show.
std::shared_ptr<Image> MakeNoise(int32_t width, int32_t height, uint32_t seed = 1);

/// Runs the tool at `time` on one row thread and then on `threads` (0: one per core) and gives
/// the first differing pixel, "" when the bytes are equal ("no image" when a run gave none).
std::string OneThreadVersusMany(hostkit::ToolDriver& tool, double time = 0.0, int threads = 0);

/// True when both images have the same size and the same bytes in every pixel.
bool SameImage(const Image& a, const Image& b);
/// The first differing pixel as text, or "" when equal.
std::string FirstDifference(const Image& a, const Image& b);

}  // namespace testing_support
