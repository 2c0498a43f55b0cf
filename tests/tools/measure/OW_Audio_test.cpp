// Audio: the Volume window statistic, the waveform and value trace images, the file cache and
// the change handler, each against the definitions on docs/measure.md transcribed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "TestSupport.h"
#include "WaveFixtures.h"

using namespace wave_fixtures;
using testing_support::Plugins;

namespace {

// The tool under test is created by this id, and the save test expects it back in the first four
// bytes of the saved data.
constexpr uint32_t kAudioId = 0x802a005a;

// A sound as the test wrote it: interleaved samples as stored, decoded here on their own.
struct Sound {
  // The defaults describe stereo 16-bit sound at 44100 frames per second. Tones and Steady change
  // only the rate, so they must push two samples per frame.
  uint16_t channels = 2;
  uint32_t rate = 44100;
  int bits = 16;
  std::vector<int32_t> samples;

  // Integer division drops an incomplete last frame. The cast keeps the division signed, so
  // callers can compare the result with negative indexes.
  int64_t Frames() const { return int64_t(samples.size()) / channels; }
  // Channel 0 is left, 1 right (a mono sound's right is its left).
  double Value(int64_t frame, int channel) const {
    // There is no bounds check here: a caller must keep the frame in 0 to Frames() - 1 and the
    // channel at 0 or 1, as Window and FrameAt do by limiting the index first.
    const int32_t stored = samples[size_t(frame * channels + (channels == 1 ? 0 : channel))];
    // 8-bit samples are stored unsigned around 128, so 0 gives -1.0 and 255 gives 0.9921875.
    // 16-bit samples are signed, so -32768 gives exactly -1.0 and 32767 stays just below 1.0.
    return bits == 8 ? (stored - 128) / 128.0 : stored / 32768.0;
  }
  Bytes File() const { return PcmWave(channels, rate, uint16_t(bits), samples); }
};

// Two seconds of two tones whose loudness swells differently in each channel.
Sound Tones(uint32_t rate = 44100, double seconds = 2.0) {
  Sound sound;
  sound.rate = rate;
  const int64_t frames = int64_t(rate * seconds);
  for (int64_t i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    const double left = 0.9 * std::sin(2 * M_PI * 220 * t) * (0.5 + 0.5 * std::sin(2 * M_PI * t));
    const double right = 0.6 * std::sin(2 * M_PI * 330 * t + 1.0) * (0.3 + 0.7 * t / seconds);
    sound.samples.push_back(int32_t(std::lround(left * 32767)));
    sound.samples.push_back(int32_t(std::lround(right * 32767)));
  }
  return sound;
}

// Every frame at one amplitude on each channel, the sign alternating.
Sound Steady(int32_t left, int32_t right, int64_t frames = 4410, uint32_t rate = 44100) {
  Sound sound;
  sound.rate = rate;
  for (int64_t i = 0; i < frames; ++i) {
    const int32_t sign = i % 2 ? -1 : 1;
    // As the 16-bit words hold them: +32768 wraps to -32768, still full scale.
    sound.samples.push_back(int16_t(sign * left));
    sound.samples.push_back(int16_t(sign * right));
  }
  return sound;
}

// Owns one driver and so can be moved but not copied. Base() casts without a check, which holds
// because the driver is made for the audio id, and the arrow forwards to the driver to keep the
// tests short.
struct AudioTool {
  std::unique_ptr<hostkit::ToolDriver> driver;
  SourceOperator& Base() { return static_cast<SourceOperator&>(driver->Op()); }
  hostkit::ToolDriver* operator->() { return driver.get(); }
};

// Plugins() has to come before the driver, which is created from nothing but the id. The width and
// height become the image size when neither proxy nor field is set.
AudioTool NewAudio(int32_t width = 40, int32_t height = 24) {
  Plugins();
  AudioTool tool{std::make_unique<hostkit::ToolDriver>(kAudioId)};
  tool->Set("SrcW", width);
  tool->Set("SrcH", height);
  return tool;
}

// Both outputs of one request.
struct Outputs {
  std::unique_ptr<Image> image;
  // Not a number compares unequal to everything, itself included, so a request that yields no
  // volume fails an equality check instead of passing as 0.
  double volume = std::numeric_limits<double>::quiet_NaN();
};

// Runs one request the way a host would: CheckRequest first, then Process on the same request,
// then both outputs are taken out of it. Exceptions pass through to the caller, which Thrown
// relies on.
Outputs RunBoth(AudioTool& tool, double time) {
  Request request(time);
  request.SetSource(tool.driver.get());
  Operator& op = tool->Op();
  op.CheckRequest(&request);
  op.Process(&request);
  Outputs out;
  // Taking the output moves ownership out of the request, and release() hands the object on to the
  // typed pointer. An output that was not produced leaves the image null.
  if (auto image = request.TakeOutputData(op.FindOutput(ID_Output1)))
    out.image.reset(static_cast<Image*>(image.release()));
  if (auto volume = request.TakeOutputData(op.FindOutput(ID_Output2)))
    out.volume = static_cast<Number&>(*volume).Value();
  return out;
}

double VolumeAt(AudioTool& tool, double time) { return RunBoth(tool, time).volume; }

// The settings the transcriptions below read, at the tool's defaults.
struct Settings {
  // The delay counts frames and the rate is frames per second, so (t - delay) / rate is a position
  // in the sound in seconds.
  double delay = 0, rate = 25;
  // 0 draws no trace, 1 draws dots and 2 draws bars; other values draw nothing either.
  int type = 2;
  // Positions are fractions of the image, with y growing downwards: 0.25 puts the left trace in
  // the upper half and 0.75 the right one in the lower half.
  double leftX = 0.5, leftY = 0.25, rightX = 0.5, rightY = 0.75;
  double leftColour[4] = {1, 0, 0, 1}, rightColour[4] = {0, 0, 1, 1};  // r, g, b, a
  // Horizontal is the number of frames the full image width spans. Vertical is the height of a
  // full-scale bar as a fraction of the image height.
  double horizontal = 1, vertical = 0.5;
  // Mode 1 is the mean and 2 the peak, anything else measures nothing. Channel 0 averages both
  // sides, 1 is left, 2 is right.
  int mode = 1, channel = 0;
  // Width of the measuring window in frames, centred on the requested time.
  double spread = 1;
  double clipLow = 0, clipHigh = 1, outputLow = 0, outputHigh = 1;
  bool showValue = false;
};

// Writes every field of Settings to the tool, so that the tool and the expected values work from
// the same numbers. The file name, caching and image size are left as the test set them.
void Apply(AudioTool& tool, const Settings& s) {
  tool->Set("FiDe", s.delay);
  tool->Set("FiFS", s.rate);
  tool->Set("ViTy", s.type);
  tool->SetPoint("LiLP", s.leftX, s.leftY);
  tool->SetPoint("LiRP", s.rightX, s.rightY);
  const char* left[4] = {"ViLR", "ViLG", "ViLB", "ViLA"};
  const char* right[4] = {"ViRR", "ViRG", "ViRB", "ViRA"};
  for (int c = 0; c < 4; ++c) {
    tool->Set(left[c], s.leftColour[c]);
    tool->Set(right[c], s.rightColour[c]);
  }
  tool->Set("ViHS", s.horizontal);
  tool->Set("ViVS", s.vertical);
  tool->Set("NuMo", s.mode);
  tool->Set("NuCh", s.channel);
  tool->Set("NuSS", s.spread);
  tool->Set("NuCL", s.clipLow);
  tool->Set("NuCH", s.clipHigh);
  tool->Set("NuOL", s.outputLow);
  tool->Set("NuOH", s.outputHigh);
  tool->Set("NuVi", s.showValue ? 1 : 0);
}

// The sample frame at an index in the sound's data, or none.
bool FrameAt(const Sound& sound, double product, int64_t& index) {
  // A frame rate of 0 makes the product infinite or not a number, and converting either to an
  // integer is undefined, so this test must come first.
  if (!std::isfinite(product)) return false;
  // Truncation goes towards zero, so a product of -0.9 still lands on frame 0; only products of -1
  // and below fall before the sound.
  index = int64_t(std::trunc(product));
  return index >= 0 && index < sound.Frames();
}

// The window value from a to b seconds: mean or largest |sample| of the frames whose indexes
// rate × a .. rate × b (truncated) the data holds, clipped and mapped.
double Window(const Sound& sound, const Settings& s, double a, double b) {
  // These zeros are also the result when nothing is measured: with no frame in the window, an
  // unknown mode or an infinite end, 0 still goes through the clipping and mapping below.
  double left = 0, right = 0;
  int64_t n = 0;
  const double pa = sound.rate * a, pb = sound.rate * b;
  if (std::isfinite(pa) && std::isfinite(pb) && (s.mode == 1 || s.mode == 2)) {
    // Both ends are held to the data, so a window half outside the sound averages only the part
    // inside. At 44100 Hz, -0.02 s to 0.02 s asks for -882 to 882 and reads 0 to 882.
    for (int64_t i = std::max<int64_t>(0, int64_t(std::trunc(pa)));
         i <= std::min<int64_t>(sound.Frames() - 1, int64_t(std::trunc(pb))); ++i) {
      const double l = std::fabs(sound.Value(i, 0)), r = std::fabs(sound.Value(i, 1));
      left = s.mode == 1 ? left + l : std::max(left, l);
      right = s.mode == 1 ? right + r : std::max(right, r);
      ++n;
    }
  }
  // Only the mean is divided, by the frames really read and not by the width of the window. The
  // count test avoids 0 / 0 for a window beside the sound.
  if (s.mode == 1 && n > 0) {
    left /= double(n);
    right /= double(n);
  }
  // The two sides are measured separately and combined only here, so the peak of both is the mean
  // of the two peaks, not the largest sample of either side.
  double v = s.channel == 0   ? (left + right) * 0.5
             : s.channel == 1 ? left
             : s.channel == 2 ? right
                              : 0;
  // The upper limit is applied last and wins if the limits are crossed. That does no harm, as the
  // next line then takes the ratio as 0.
  v = std::min(std::max(v, s.clipLow), s.clipHigh);
  // Equal or crossed clip limits give 0, hence output low, without a division by zero. Otherwise
  // 0.375 in a clip range of 0.25 to 0.5 gives 0.5, which an output range of 0.2 to 0.6 turns into
  // 0.4.
  const double r = s.clipHigh > s.clipLow ? (v - s.clipLow) / (s.clipHigh - s.clipLow) : 0.0;
  return s.outputLow + r * (s.outputHigh - s.outputLow);
}

// The window reaches half the spread to each side of the delayed time and is then converted to
// seconds. For t = 1 at the defaults that is 0.5 / 25 to 1.5 / 25, or 0.02 s to 0.06 s.
double VolumeOf(const Sound& sound, const Settings& s, double t) {
  return Window(sound, s, (t - s.delay - s.spread / 2) / s.rate,
                (t - s.delay + s.spread / 2) / s.rate);
}

Pixel Colour(const double (&c)[4]) {
  // The value is truncated, not rounded, and then held to 16 bits: 0.61 gives 39976, 1.7 gives
  // 65535 and -0.5 gives 0.
  auto channel = [](double v) { return std::clamp(int32_t(std::trunc(v * 65535.0)), 0, 65535); };
  return testing_support::Rgb(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
}

// Not a number is the only value unequal to itself and becomes 0. Clamping before the cast keeps
// the conversion defined, and a huge value ends at a limit that the callers' row checks reject.
int32_t Trunc(double v) {
  return v != v ? 0 : int32_t(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// The image at time t: per column the left and the right trace (dots or bars), then the value
// trace in white; transparent black elsewhere.
std::shared_ptr<Image> ExpectedImage(const Sound& sound, const Settings& s, double t, int32_t width,
                                     int32_t height) {
  auto image = std::make_shared<Image>(width, height);
  // The position in the sound, in seconds, that belongs to the requested time. It is infinite or
  // not a number at rate 0, which FrameAt and Window both handle.
  const double x = (t - s.delay) / s.rate;
  for (int32_t j = 0; j < width; ++j) {
    // Runs from 0 at the first column to 1 at the last, so width 5 gives 0, 0.25, 0.5, 0.75 and 1.
    // A single column would divide by zero and takes 0.
    const double u = width == 1 ? 0.0 : double(j) / (width - 1);
    auto trace = [&](double positionX, double positionY, int channel, const double(&c)[4]) {
      int64_t index;
      // The requested time lies at positionX, and the other columns are offset from it. At the
      // defaults the image spans 1 / 25 s, from 0.02 s before to 0.02 s after. A column whose time
      // is outside the sound gets no pixel.
      if (!FrameAt(sound, sound.rate * (x + s.horizontal * (u - positionX) / s.rate), index))
        return;
      const double value = sound.Value(index, channel);
      if (s.type == 1) {
        // A dot keeps the sign of the sample, positive upwards. With height 20, position 0.25 and
        // scale 0.5, a value of 0.5 gives 2.5 and so row 2, while -0.5 gives row 7. Dots outside
        // the image are dropped, not moved to its edge.
        const int32_t row = Trunc(height * (positionY - 0.5 * s.vertical * value));
        if (row >= 0 && row < height) image->PutPixel(j, row, Colour(c));
      } else if (s.type == 2) {
        // A bar uses the magnitude and extends equally to both sides of its position. In the same
        // setting 0.5 runs from 2.5 to 7.5 and fills rows 2 to 6; a silent sample has equal ends
        // and draws nothing.
        const double lo = height * (positionY - 0.5 * s.vertical * std::fabs(value));
        const double hi = height * (positionY + 0.5 * s.vertical * std::fabs(value));
        // Holds an end of the bar to 0 through height before converting it, so a bar that is too
        // tall is cut at the border and every row the loop visits is inside the image.
        auto edge = [&](double e) {
          e = std::min(e, double(height));
          return e > 0 ? Trunc(e) : 0;
        };
        for (int32_t row = edge(lo); row < edge(hi); ++row) image->PutPixel(j, row, Colour(c));
      }
    };
    if (s.type != 0) {
      // The order matters: the right trace overwrites the left where they meet, and the value
      // trace below overwrites both.
      trace(s.leftX, s.leftY, 0, s.leftColour);
      trace(s.rightX, s.rightY, 1, s.rightColour);
    }
    if (s.showValue) {
      // The value trace shares the left trace's horizontal position. In the column where u equals
      // leftX, the window is the one VolumeOf measures for the same time.
      const double b = x + s.horizontal * (u - s.leftX) / s.rate;
      const double v = Window(sound, s, b - s.spread / (2 * s.rate), b + s.spread / (2 * s.rate));
      // Output low maps to the last row and output high to the first: with height 20 and a range
      // of 0 to 1, a value of 0.5 gives 9.5 and so row 9. Equal ends would divide by zero and are
      // placed on the last row instead.
      const int32_t row = s.outputHigh == s.outputLow
                              ? height - 1
                              : Trunc((height - 1) - (height - 1) * (v - s.outputLow) /
                                                         (s.outputHigh - s.outputLow));
      if (row >= 0 && row < height) image->PutPixel(j, row, Pixel{65535, 65535, 65535, 65535});
    }
  }
  return image;
}

// All four channels must be zero, so opaque black counts as drawn.
bool AllTransparent(const Image& image) {
  for (int32_t y = 0; y < image.Height(); ++y)
    for (int32_t x = 0; x < image.Width(); ++x) {
      Pixel p;
      image.GetPixel(x, y, p);
      if (p.Red || p.Green || p.Blue || p.Alpha) return false;
    }
  return true;
}

// Returns the message of whatever the request threw, or an empty string if it completed, so a
// comparison with the expected message also fails when nothing is thrown.
std::string Thrown(AudioTool& tool, double time = 1.0) {
  try {
    RunBoth(tool, time);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

// Without a file the volume is a plain 0 that skips the mapping: it stays 0 even with output low
// at 0.3. The value trace is switched on to show that it is not drawn either.
TEST(AudioNoFile, VolumeZeroAndTransparentBlackAtTheSourceSize) {
  for (double outputLow : {0.0, 0.3}) {
    auto tool = NewAudio(33, 17);
    tool->Set("NuOL", outputLow);
    tool->Set("NuVi", 1);
    for (int pass = 0; pass < 2; ++pass) {
      // The second pass after the name was set and cleared again: the same result.
      if (pass == 1) {
        tool->SetText("FiNa", "x.wav");
        tool->SetText("FiNa", "");
      }
      Outputs out = RunBoth(tool, 5.0);
      ASSERT_NE(out.image, nullptr);
      EXPECT_EQ(out.image->Width(), 33);
      EXPECT_EQ(out.image->Height(), 17);
      EXPECT_TRUE(AllTransparent(*out.image)) << "output low " << outputLow;
      EXPECT_EQ(out.volume, 0.0) << "output low " << outputLow << ", pass " << pass;
    }
  }
}

TEST(AudioVolume, TheDefaultWindowIsTheMeanOfBothChannelsOverOneFrame) {
  Scratch scratch("audio-default");
  const Sound sound = Tones();
  auto tool = NewAudio();
  tool->SetText("FiNa", scratch.Write("tones.wav", sound.File()));
  const Settings defaults;
  // The sound ends at frame 50. These times put the window inside the sound, across its start (0.0
  // and -0.4), up against its end (49.5) and wholly past it (50.6 and 60.0).
  for (double t : {1.0, 7.0, 12.5, 26.0, 49.2, 49.5, 0.0, -0.4, 50.6, 60.0}) {
    // Frames trunc(44100 (t − 0.5) / 25) to trunc(44100 (t + 0.5) / 25), both included, of
    // those the file has.
    const int64_t first = int64_t(std::trunc(44100 * ((t - 0.5) / 25)));
    // For t = 1 the range is 882 to 2646, which makes 1765 frames because both ends count.
    const int64_t last = int64_t(std::trunc(44100 * ((t + 0.5) / 25)));
    double left = 0, right = 0;
    int64_t n = 0;
    for (int64_t i = std::max<int64_t>(first, 0); i <= std::min(last, sound.Frames() - 1); ++i) {
      left += std::fabs(sound.Value(i, 0));
      right += std::fabs(sound.Value(i, 1));
      ++n;
    }
    const double expected = n ? (left / double(n) + right / double(n)) / 2 : 0.0;
    EXPECT_DOUBLE_EQ(VolumeAt(tool, t), expected) << "frame " << t;
    // The same value is also checked against VolumeOf, so this test ties the shared helper to the
    // formula written out above before other tests lean on it.
    EXPECT_DOUBLE_EQ(VolumeAt(tool, t), VolumeOf(sound, defaults, t)) << "frame " << t;
  }
  // Shows that the agreement above is not merely zero against zero.
  EXPECT_GT(VolumeAt(tool, 12.5), 0.1);
  EXPECT_EQ(VolumeAt(tool, 60.0), 0.0);  // after the end: no frame counts
}

TEST(AudioVolume, ADelayOf25FramesMeasuresTheSoundAroundZeroSeconds) {
  Scratch scratch("audio-delay");
  const Sound sound = Tones();
  auto tool = NewAudio();
  tool->SetText("FiNa", scratch.Write("tones.wav", sound.File()));
  tool->Set("FiDe", 25);
  // The window runs from −0.02 to 0.02 seconds: only the frames 0 to 882 count.
  double left = 0, right = 0;
  // Frame 25 less a delay of 25 is time 0, so the half of the window before the start holds no
  // data and the mean divides by 883, not by the full width.
  for (int64_t i = 0; i <= 882; ++i) {
    left += std::fabs(sound.Value(i, 0));
    right += std::fabs(sound.Value(i, 1));
  }
  EXPECT_DOUBLE_EQ(VolumeAt(tool, 25.0), (left / 883 + right / 883) / 2);
  Settings delayed;
  delayed.delay = 25;
  for (double t : {24.0, 26.0, 40.0})
    EXPECT_DOUBLE_EQ(VolumeAt(tool, t), VolumeOf(sound, delayed, t)) << "frame " << t;
  EXPECT_EQ(VolumeAt(tool, 23.0), 0.0);  // the window lies before the sound
}

TEST(AudioVolume, ModesChannelsClipsAndMappings) {
  Scratch scratch("audio-mapping");
  // |left| = 0.375 and |right| = 0.125 in every frame.
  const Sound steady = Steady(12288, 4096);
  const std::string steadyFile = scratch.Write("steady.wav", steady.File());
  const Sound tones = Tones();
  const std::string tonesFile = scratch.Write("tones.wav", tones.File());
  // Each row sets the measuring, clipping and output inputs of a fresh tool. Where the result can
  // be worked out by hand it is given in the row, so those rows do not depend on the helper alone.
  const struct {
    const char* what;
    bool tones;
    int mode, channel;
    double clipLow, clipHigh, outputLow, outputHigh;
    double expected;  // NaN: against the transcription only
  } cases[] = {
      {"left 0.375 is the middle of clip 0.25..0.5", false, 1, 1, 0.25, 0.5, 0, 1, 0.5},
      {"and of the output range", false, 1, 1, 0.25, 0.5, 0.2, 0.6, 0.4},
      {"right 0.125 is below clip low: output low", false, 1, 2, 0.25, 0.5, 0.2, 0.6, 0.2},
      {"both: 0.25 at clip low", false, 1, 0, 0.25, 0.5, 0.2, 0.6, 0.2},
      {"above clip high: output high", false, 1, 1, 0.1, 0.3, 0.2, 0.6, 0.6},
      {"clip high equal to clip low: output low", false, 1, 1, 0.3, 0.3, 0.2, 0.6, 0.2},
      {"clip high below clip low: output low", false, 1, 1, 0.6, 0.2, 0.2, 0.6, 0.2},
      {"output high below output low inverts", false, 1, 1, 0.25, 0.5, 0.9, 0.1, 0.5},
      {"inverted, below clip low", false, 1, 2, 0.25, 0.5, 0.9, 0.1, 0.9},
      {"inverted, above clip high", false, 1, 1, 0.1, 0.3, 0.9, 0.1, 0.1},
      {"peak of the steady sound", false, 2, 0, 0, 1, 0, 1, 0.25},
      {"mode None measures nothing: the mapping of 0", false, 0, 0, 0, 1, 0.3, 0.7, 0.3},
      {"a mode past the list measures nothing", false, 5, 0, 0, 1, 0.3, 0.7, 0.3},
      {"a channel past the list is 0", false, 1, 3, 0, 1, 0.3, 0.7, 0.3},
      {"Peak Right, mapped", true, 2, 2, 0, 1, 0.2, 0.8, NAN},
      {"Peak Right, clipped", true, 2, 2, 0.1, 0.3, 0, 1, NAN},
      {"Peak Left", true, 2, 1, 0, 1, 0, 1, NAN},
      {"average left, clipped and inverted", true, 1, 1, 0.05, 0.4, 1, 0, NAN},
  };
  for (const auto& c : cases) {
    auto tool = NewAudio();
    tool->SetText("FiNa", c.tones ? tonesFile : steadyFile);
    Settings s;
    s.mode = c.mode;
    s.channel = c.channel;
    s.clipLow = c.clipLow;
    s.clipHigh = c.clipHigh;
    s.outputLow = c.outputLow;
    s.outputHigh = c.outputHigh;
    Apply(tool, s);
    // Each time must fall inside its sound. At 2.0 the window is 0.06 s to 0.1 s, the very end of
    // the steady sound, and at 20.0 it is 0.78 s to 0.82 s of the tones.
    const double t = c.tones ? 20.0 : 2.0;
    const double volume = VolumeAt(tool, t);
    if (!std::isnan(c.expected)) {
      EXPECT_DOUBLE_EQ(volume, c.expected) << c.what;
    }
    EXPECT_DOUBLE_EQ(volume, VolumeOf(c.tones ? tones : steady, s, t)) << c.what;
  }
  // Peak Right is the largest |right| in the window, found here directly.
  auto tool = NewAudio();
  tool->SetText("FiNa", tonesFile);
  tool->Set("NuMo", 2);
  tool->Set("NuCh", 2);
  double peak = 0;
  for (int64_t i = int64_t(44100 * (19.5 / 25)); i <= int64_t(44100 * (20.5 / 25)); ++i)
    peak = std::max(peak, std::fabs(tones.Value(i, 1)));
  // Exact equality is right here: a peak is one of the samples, and the default clip and output
  // ranges of 0 to 1 leave it unchanged.
  EXPECT_EQ(VolumeAt(tool, 20.0), peak);
  // The right envelope is near 0.35 at this time, so a peak found in the wrong place or on silence
  // would show.
  EXPECT_GT(peak, 0.3);
}

// With no spread both ends of the window are the same index, and since both ends count, exactly
// one frame is measured.
TEST(AudioVolume, SpreadZeroMeasuresOneFrame) {
  Scratch scratch("audio-spread");
  const Sound sound = Tones();
  auto tool = NewAudio();
  tool->SetText("FiNa", scratch.Write("tones.wav", sound.File()));
  tool->Set("NuSS", 0);
  for (const auto& [t, delay] : {std::pair{10.0, 0.0}, {10.3, 2.0}, {33.7, 0.0}}) {
    tool->Set("FiDe", delay);
    // The delay is subtracted before the division by the rate: 10.3 with a delay of 2 is 8.3
    // frames or 0.332 s, which truncates to sample frame 14641.
    const int64_t k = int64_t(std::trunc(44100 * ((t - delay) / 25)));
    EXPECT_DOUBLE_EQ(VolumeAt(tool, t),
                     (std::fabs(sound.Value(k, 0)) + std::fabs(sound.Value(k, 1))) * 0.5)
        << "frame " << t;
  }
  tool->Set("NuMo", 2);
  tool->Set("NuCh", 1);
  tool->Set("FiDe", 0);
  // Frame 10 is 0.4 s, or sample frame 17640. The peak over one frame is that frame's own
  // magnitude.
  EXPECT_EQ(VolumeAt(tool, 10.0), std::fabs(sound.Value(17640, 0)));
}

TEST(AudioVolume, AFrameRateOfZeroDrawsNoWaveformAndGivesTheMappingOfZero) {
  Scratch scratch("audio-rate0");
  const Sound sound = Tones();
  const std::string file = scratch.Write("tones.wav", sound.File());
  // Dividing by a rate of 0 gives not a number at time 0 and infinity at time 12, so both kinds of
  // unusable position are covered.
  for (double t : {0.0, 12.0}) {
    auto tool = NewAudio(20, 10);
    tool->SetText("FiNa", file);
    tool->Set("FiFS", 0);
    tool->Set("NuOL", 0.25);
    for (int type : {1, 2}) {
      tool->Set("ViTy", type);
      // The tool is kept for both types, so the value trace has to be switched off again before
      // the second round.
      tool->Set("NuVi", 0);
      Outputs out = RunBoth(tool, t);
      EXPECT_EQ(out.volume, 0.25) << "frame " << t;
      EXPECT_TRUE(AllTransparent(*out.image)) << "frame " << t << ", type " << type;
      // The value trace shows the same value all along: output low, on the last row.
      tool->Set("NuVi", 1);
      // These fields must repeat what was set on the tool above, as Apply is not used in this
      // test.
      Settings s;
      s.rate = 0;
      s.type = type;
      s.outputLow = 0.25;
      s.showValue = true;
      out = RunBoth(tool, t);
      EXPECT_EQ(testing_support::FirstDifference(*out.image, *ExpectedImage(sound, s, t, 20, 10)),
                "")
          << "frame " << t;
      Pixel p;
      // Row 9 is the last of 10. Reading one pixel proves that the trace was drawn, which a
      // comparison of two empty images would not.
      out.image->GetPixel(7, 9, p);
      EXPECT_EQ(p.Alpha, 65535);
    }
  }
}

TEST(AudioImage, EveryPixelFollowsTheTraceDefinitions) {
  Scratch scratch("audio-image");
  const Sound tones = Tones(8000, 1.0);
  const std::string file = scratch.Write("tones.wav", tones.File());
  struct Case {
    const char* what;
    Settings s;
    double t;
  };
  std::vector<Case> cases;
  // Starts each case from the defaults and lets it change only what it is about, so the same
  // Settings feed both the tool and the expected image.
  auto add = [&](const char* what, double t, auto change) {
    Settings s;
    change(s);
    cases.push_back({what, s, t});
  };
  add("spectrum at the defaults", 12.0, [](Settings&) {});
  add("dots", 12.0, [](Settings& s) { s.type = 1; });
  // At scale 2 a full-scale sample lies one whole image height from its line, so many dots fall
  // outside and must vanish.
  add("dots at vertical scale 2 leave the image", 7.0, [](Settings& s) {
    s.type = 1;
    s.vertical = 2;
  });
  // The image spans 3 / 25 = 0.12 s, but the requested time is only 0.012 s into the sound. With
  // the left position at 0.8 the first column is at -0.084 s, so its left trace is empty.
  add("spectrum from moved positions, partly before the sound", 0.3, [](Settings& s) {
    s.leftX = 0.8;
    s.leftY = 0.1;
    s.rightX = 0.2;
    s.rightY = 0.95;
    s.horizontal = 3;
    s.vertical = 1.3;
  });
  add("both traces on one line: the right covers the left", 9.0, [](Settings& s) {
    s.rightY = 0.25;
    s.rightX = 0.4;
  });
  add("colours beyond 0..1 are held to the channel range", 5.0, [](Settings& s) {
    const double left[4] = {1.7, -0.5, 0.3, 0.61}, right[4] = {0.2, 2, -1, 1};
    std::copy(left, left + 4, s.leftColour);
    std::copy(right, right + 4, s.rightColour);
  });
  add("the value trace alone", 10.0, [](Settings& s) {
    s.type = 0;
    s.showValue = true;
  });
  // The time is 11 / 12 s and the window 2.5 / 12 s wide, so it reaches past the end of the
  // one-second sound and only the part inside counts.
  add("spectrum and value trace with a delay, another frame rate and spread", 14.0,
      [](Settings& s) {
        s.showValue = true;
        s.delay = 3;
        s.rate = 12;
        s.spread = 2.5;
        s.horizontal = 0.4;
      });
  // The row is measured from output low towards output high, so the inversion cancels out in the
  // picture: output low stays on the last row even though it is the larger number.
  add("value trace, peak right, inverted output", 6.0, [](Settings& s) {
    s.showValue = true;
    s.type = 1;
    s.mode = 2;
    s.channel = 2;
    s.outputLow = 0.8;
    s.outputHigh = 0.1;
  });
  add("value trace with equal output ends lies on the last row", 6.0, [](Settings& s) {
    s.showValue = true;
    s.outputLow = 0.4;
    s.outputHigh = 0.4;
  });
  add("a visual type past the list draws no trace", 8.0, [](Settings& s) { s.type = 3; });
  // Width 1 takes the single-column branch, and height 1 makes height - 1 zero, which puts the
  // value trace in row 0 whatever the value.
  for (const Case& c : cases)
    for (int32_t width : {1, 3, 4, 5, 8, 9, 17})
      for (int32_t height : {1, 7, 20}) {
        auto tool = NewAudio(width, height);
        tool->SetText("FiNa", file);
        Apply(tool, c.s);
        Outputs out = RunBoth(tool, c.t);
        ASSERT_NE(out.image, nullptr);
        EXPECT_EQ(testing_support::FirstDifference(*out.image,
                                                   *ExpectedImage(tones, c.s, c.t, width, height)),
                  "")
            << c.what << ", " << width << " x " << height;
        // The volume is compared at every size because it must not depend on the image dimensions.
        EXPECT_DOUBLE_EQ(out.volume, VolumeOf(tones, c.s, c.t)) << c.what;
      }
}

TEST(AudioImage, SpectrumAtVerticalScale2FillsTheColumnForAFullScaleSample) {
  Scratch scratch("audio-full");
  // Left at full scale (|s| = 1) in every frame, right silent.
  const Sound full = Steady(32768, 0);
  auto tool = NewAudio(9, 16);
  tool->SetText("FiNa", scratch.Write("full.wav", full.File()));
  tool->SetPoint("LiLP", 0.5, 0.5);
  // Half the scale times a sample of 1 is a full image height on each side: 16 × (0.5 ∓ 1) gives
  // -8 to 24, cut to 0 to 16. The silent right channel has a bar of no height, which is why blue
  // must stay 0.
  tool->Set("ViVS", 2);
  auto out = RunBoth(tool, 1.0).image;
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      Pixel p;
      out->GetPixel(x, y, p);
      EXPECT_EQ(p.Red, 65535) << x << ", " << y;
      EXPECT_EQ(p.Blue, 0) << x << ", " << y;
      EXPECT_EQ(p.Alpha, 65535) << x << ", " << y;
    }
}

TEST(AudioSource, ProxyAndFieldsSizeTheImageAndTheTraces) {
  Scratch scratch("audio-source");
  const Sound full = Steady(32768, 0);
  const std::string file = scratch.Write("full.wav", full.File());
  // The odd source size shows the rounding: 101 × 81 becomes 50 × 40 at proxy 2. The field is
  // halved first and the proxy second, so both together give 81 to 40 to 20, and the recorded full
  // height is 40. The offset of 1 / 80 is half of one line in 40, with or without the proxy.
  const struct {
    const char* what;
    int proxy, field, dominance;
    int32_t outWidth, outHeight;
    long fullWidth, fullHeight, dominanceAttr;  // -1: not recorded
    double yAspect, yOffset;
  } cases[] = {
      {"full size", 1, 0, 0, 101, 81, -1, -1, -1, 1.0, 0.0},
      {"proxy 2 halves the image", 2, 0, 0, 50, 40, 101, 81, -1, 1.0, 0.0},
      {"a field halves the height", 1, 1, 0, 101, 40, -1, -1, 0, 2.0, 0.0},
      {"the second dominance moves the field half a line", 1, 1, 1, 101, 40, -1, -1, 1, 2.0,
       1.0 / 80},
      {"proxy 2 of a field", 2, 1, 1, 50, 20, 101, 40, 1, 2.0, 1.0 / 80},
  };
  for (const auto& c : cases) {
    auto tool = NewAudio(101, 81);
    tool->SetText("FiNa", file);
    tool->SetPoint("LiLP", 0.5, 0.5);
    tool->Set("ViVS", 2);
    // Proxy and field are members of the operator, not inputs, so they are set on it directly
    // before the request.
    tool.Base().ProxyDivisor = c.proxy;
    tool.Base().FieldFlag = c.field;
    tool.Base().FieldDominance = c.dominance;
    Outputs out = RunBoth(tool, 1.0);
    ASSERT_NE(out.image, nullptr) << c.what;
    EXPECT_EQ(out.image->Width(), c.outWidth) << c.what;
    EXPECT_EQ(out.image->Height(), c.outHeight) << c.what;
    EXPECT_EQ(out.image->Attributes.GetLong(IMG_FullWidth, -1), c.fullWidth) << c.what;
    EXPECT_EQ(out.image->Attributes.GetLong(IMG_FullHeight, -1), c.fullHeight) << c.what;
    EXPECT_EQ(out.image->Attributes.GetLong(IMG_FieldDominance, -1), c.dominanceAttr) << c.what;
    EXPECT_DOUBLE_EQ(out.image->YAspect, c.yAspect) << c.what;
    EXPECT_DOUBLE_EQ(out.image->YOffset, c.yOffset) << c.what;
    // The flag was set from the case above, so reading 0 here shows that the request clears it.
    EXPECT_EQ(tool.Base().FieldFlag, 0) << c.what;
    // The traces are drawn at the image's own size: the full column, top to bottom.
    Pixel top, bottom;
    out.image->GetPixel(c.outWidth - 1, 0, top);
    out.image->GetPixel(c.outWidth - 1, c.outHeight - 1, bottom);
    EXPECT_EQ(top.Red, 65535) << c.what;
    EXPECT_EQ(bottom.Red, 65535) << c.what;
    // Left is 1 in every frame and right is 0, so their mean is 0.5 at each size.
    EXPECT_EQ(out.volume, 0.5) << c.what;
  }
}

TEST(AudioFiles, AFileThatDoesNotLoadStopsTheRequestWithItsName) {
  Scratch scratch("audio-bad");
  const Bytes fmt = FormatBody(1, 2, 44100, 16);
  const struct {
    const char* what;
    std::optional<Bytes> file;  // none: not written
    const char* reason;
  } cases[] = {
      {"a missing file", std::nullopt, "does not exist"},
      {"not a wave file", Bytes{'O', 'g', 'g', 'S', 0, 2}, "is not a RIFF WAVE file"},
      {"floating point samples",
       Riff({{"fmt ", FormatBody(3, 2, 44100, 32)}, {"data", Bytes(16, 0)}}),
       "is not uncompressed PCM (format tag 3, floating point)"},
      {"empty data", Riff({{"fmt ", fmt}, {"data", {}}}), "has an empty \"data\" chunk"},
      {"truncated data", Riff({{"fmt ", fmt}, {"data", Bytes(8, 1), 80}}),
       "is cut short: its \"data\" chunk claims 80 bytes, the file holds 8"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string path = (scratch.Path() / ("bad" + std::to_string(n++) + ".wav")).string();
    // Write takes a name inside the scratch directory, so the directory part is cut off again. The
    // missing-file case writes nothing but still has a path of its own.
    if (c.file) scratch.Write(path.substr(path.rfind('/') + 1), *c.file);
    auto tool = NewAudio();
    tool->SetText("FiNa", path);
    // The whole message is compared, so the input's id, its label, the path and the reason all
    // have to match exactly.
    EXPECT_EQ(Thrown(tool), "input \"FiNa\" (Filename): \"" + path + "\" " + c.reason) << c.what;
    EXPECT_EQ(tool.Base().FieldFlag, 0) << c.what;
  }
}

TEST(AudioFiles, TheFileIsReadOnceWhileCachedAndEveryFrameWhenNot) {
  Scratch scratch("audio-cache");
  auto tool = NewAudio();
  // Measuring only the left channel makes the volume equal to the written amplitude: 16384 / 32768
  // is 0.5, where the silent right side would halve it.
  tool->Set("NuCh", 1);
  const std::string path = scratch.Write("c.wav", Steady(16384, 0).File());
  tool->SetText("FiNa", path);
  EXPECT_EQ(VolumeAt(tool, 1.0), 0.5);
  // Each rewrite keeps the name and changes the amplitude, so the volume alone tells which
  // contents the tool is using.
  scratch.Write("c.wav", Steady(8192, 0).File());
  EXPECT_EQ(VolumeAt(tool, 2.0), 0.5) << "cached: the file is not read again";
  tool->Set("FiRe", 1);
  EXPECT_EQ(VolumeAt(tool, 2.0), 0.25) << "Reload file now reads it again";
  scratch.Write("c.wav", Steady(4096, 0).File());
  // The name is the same as before: it is the act of setting it that must drop the cached sound,
  // not a difference in the text.
  tool->SetText("FiNa", path);
  EXPECT_EQ(VolumeAt(tool, 2.0), 0.125) << "setting the name reads it again";

  tool->Set("FiCa", 0);
  for (int32_t amplitude : {16384, 8192, 32768}) {
    scratch.Write("c.wav", Steady(amplitude, 0).File());
    EXPECT_EQ(VolumeAt(tool, 1.0), amplitude / 32768.0) << "not cached: read every frame";
  }
  tool->Set("FiCa", 1);
  // The last uncached read had amplitude 32768, so this is 1.0 whether it comes from memory or
  // from the file. It has to run before the next rewrite, so that the cache holds this sound.
  EXPECT_EQ(VolumeAt(tool, 1.0), 1.0);
  scratch.Write("c.wav", Steady(8192, 0).File());
  EXPECT_EQ(VolumeAt(tool, 1.0), 1.0) << "cached again";
}

TEST(AudioChanges, CachingShowsReloadAndTheBaseHandlerIsNotCalled) {
  auto tool = NewAudio();
  // Neighbouring steps expect opposite states, so a button that no longer reacts is noticed. The
  // values 0.5 and 0.51 fix the limit: caching counts as on only above 0.5.
  const struct {
    double cache;
    bool reloadShown;
  } steps[] = {{0, false}, {1, true}, {0.5, false}, {0.51, true}, {-3, false}, {1, true}};
  for (const auto& s : steps) {
    tool->Set("FiCa", s.cache);
    EXPECT_EQ(tool->In("FiRe").Visible(), s.reloadShown) << "cache " << s.cache;
  }
  // The count must stand still while four different inputs are set, among them the three that the
  // tool reacts to.
  const uint64_t before = tool->Op().ChangeCount();
  tool->Set("FiCa", 0);
  tool->SetText("FiNa", "a.wav");
  tool->Set("FiRe", 1);
  tool->Set("NuMo", 2);
  EXPECT_EQ(tool->Op().ChangeCount(), before);
  // No new value changes nothing.
  tool->Op().NotifyChanged(&tool->In("FiCa"), nullptr, 0.0);
  // The button is still hidden from setting caching to 0 above, so a missing value must not be
  // read as caching switched on.
  EXPECT_FALSE(tool->In("FiRe").Visible());
}

TEST(AudioThreads, OneThreadAndAllGiveTheSameBytesAndValues) {
  Scratch scratch("audio-threads");
  // Both dimensions are prime, so the image does not divide evenly among several threads.
  auto tool = NewAudio(257, 131);
  tool->SetText("FiNa", scratch.Write("tones.wav", Tones().File()));
  tool->Set("NuVi", 1);
  // A spread of 3.5 frames sums about 6174 sample frames per window. Floating point addition
  // depends on its order, so splitting such a sum differently could change the last bits and break
  // the exact equality below.
  tool->Set("NuSS", 3.5);
  for (double t : {4.0, 17.5}) {
    EXPECT_EQ(testing_support::OneThreadVersusMany(*tool.driver, t), "") << "frame " << t;
    // The thread count is global and outlives this test, so it is remembered here and put back
    // once both values are measured.
    const int before = hostkit::ThreadCount();
    hostkit::SetThreadCount(1);
    const double single = VolumeAt(tool, t);
    hostkit::SetThreadCount(0);
    const double many = VolumeAt(tool, t);
    hostkit::SetThreadCount(before);
    EXPECT_EQ(single, many) << "frame " << t;
  }
}

TEST(AudioInputs, ValuesFarOutOfRangeGiveDefinedResults) {
  Scratch scratch("audio-range");
  const Sound tones = Tones(8000, 1.0);
  const std::string file = scratch.Write("tones.wav", tones.File());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One input at a time is pushed far out of range while the rest keep their defaults. The value
  // trace is on, so the image calculation meets the extreme value too.
  const struct {
    const char* input;
    double value;
  } cases[] = {
      {"FiFS", -1e300}, {"FiFS", 1e-300}, {"ViHS", -1e300}, {"ViVS", -1e300}, {"ViVS", 1e300},
      {"NuSS", -1e300}, {"NuCL", -1e300}, {"NuCH", 1e300},  {"FiDe", -1e300}, {"ViTy", 1e300},
      {"NuMo", -1e300}, {"NuCh", 1e300},  {"ViLR", 1e300},  {"ViRA", -1e300},
  };
  for (const auto& c : cases) {
    auto tool = NewAudio(17, 9);
    tool->SetText("FiNa", file);
    tool->Set("NuVi", 1);
    tool->Set(c.input, c.value);
    Outputs out = RunBoth(tool, 3.0);
    ASSERT_NE(out.image, nullptr) << c.input;
    // No particular number is demanded: the request must finish with an image and a volume that is
    // a number.
    EXPECT_FALSE(std::isnan(out.volume)) << c.input << " = " << c.value;
  }
  // A value that is not a number reads as the input's default.
  auto reference = NewAudio(17, 9);
  reference->SetText("FiNa", file);
  reference->Set("NuVi", 1);
  const Outputs expected = RunBoth(reference, 3.0);
  for (const char* input : {"FiFS", "FiDe", "NuSS", "ViHS", "NuOL"}) {
    auto tool = NewAudio(17, 9);
    tool->SetText("FiNa", file);
    tool->Set("NuVi", 1);
    tool->Set(input, nan);
    // Both coordinates of the left position are not a number in every round, in addition to the
    // input under test, and the result must still match the untouched reference.
    tool->SetPoint("LiLP", nan, nan);
    Outputs out = RunBoth(tool, 3.0);
    EXPECT_EQ(out.volume, expected.volume) << input;
    EXPECT_EQ(testing_support::FirstDifference(*out.image, *expected.image), "") << input;
  }
}

TEST(AudioDeclarations, InputsOutputsAndRegistration) {
  auto tool = NewAudio();
  const auto& inputs = tool->Op().Inputs();
  // The order is part of the check, because the ids are compared by index.
  const char* ids[] = {"Idnt", "FiNa", "FiDe", "FiFS", "FiCa", "FiRe", "ViTy", "LiLP", "ViLR",
                       "ViLG", "ViLB", "ViLA", "LiRP", "ViRR", "ViRG", "ViRB", "ViRA", "ViHS",
                       "ViVS", "NuMo", "NuCh", "NuSS", "NuCL", "NuCH", "NuOL", "NuOH", "NuVi"};
  // This must stop the test on a mismatch, as the loop below indexes ids by the size of inputs.
  ASSERT_EQ(inputs.size(), std::size(ids));
  for (size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(FourCCText(inputs[i]->ID()), ids[i]) << i;
  using testing_support::ExpectDeclared;
  ExpectDeclared(tool->In("FiNa"), "Filename", "FiNa", CTRL_FileName, 0);
  ExpectDeclared(tool->In("FiDe"), "Delay (in frames)", "FiDe", CTRL_Slider, 0);
  ExpectDeclared(tool->In("FiFS"), "Frames per second", "FiFS", CTRL_Slider, 25);
  ExpectDeclared(tool->In("FiCa"), "Cache file in memory", "FiCa", CTRL_CheckBox, 1);
  ExpectDeclared(tool->In("FiRe"), "Reload file now", "FiRe", CTRL_Button, 0);
  ExpectDeclared(tool->In("ViTy"), "Type", "ViTy", CTRL_ComboBox, 2);
  ExpectDeclared(tool->In("ViHS"), "Horizontal scale", "ViHS", CTRL_Slider, 1);
  ExpectDeclared(tool->In("ViVS"), "Vertical scale", "ViVS", CTRL_Slider, 0.5);
  ExpectDeclared(tool->In("NuMo"), "Mode", "NuMo", CTRL_ComboBox, 1);
  ExpectDeclared(tool->In("NuCh"), "Use channel", "NuCh", CTRL_ComboBox, 0);
  ExpectDeclared(tool->In("NuSS"), "Sample spread", "NuSS", CTRL_Slider, 1);
  ExpectDeclared(tool->In("NuCL"), "Clip low", "NuCL", CTRL_Range, 0);
  ExpectDeclared(tool->In("NuCH"), "high", "NuCH", CTRL_Range, 1);
  ExpectDeclared(tool->In("NuOL"), "Output low value", "NuOL", CTRL_Slider, 0);
  ExpectDeclared(tool->In("NuOH"), "Output high value", "NuOH", CTRL_Slider, 1);
  ExpectDeclared(tool->In("NuVi"), "Show value in image", "NuVi", CTRL_CheckBox, 0);
  EXPECT_EQ(tool->In("FiNa").Type(), TYPE_Text);
  EXPECT_STREQ(tool->In("FiNa").Declaration().GetString(INP_Option0, ""), "Audio (*.wav)|*.wav");
  for (const char* reacts : {"FiNa", "FiCa", "FiRe"})
    EXPECT_EQ(tool->In(reacts).Declaration().GetLong(INP_Reacts, 0), 1) << reacts;
  EXPECT_EQ(tool->In("ViTy").Declaration().GetLong(INP_Reacts, 0), 0);
  EXPECT_EQ(tool->In("ViTy").Items(), (std::vector<std::string>{"None", "Dots", "Spectrum"}));
  EXPECT_EQ(tool->In("NuCh").Items(),
            (std::vector<std::string>{"Average of both", "Left", "Right"}));
  // Each fallback in these limit checks differs from the expected number, so a limit that was
  // never declared fails. That is why the check for a minimum of 0 falls back to -1.
  EXPECT_EQ(tool->In("FiFS").ShownMin.value_or(0), 0.000001);
  EXPECT_EQ(tool->In("FiFS").LimitMax.value_or(0), 30);
  EXPECT_EQ(tool->In("FiDe").LimitMax.value_or(0), 100);
  EXPECT_EQ(tool->In("ViHS").ShownMin.value_or(0), 0.00001);
  EXPECT_EQ(tool->In("ViHS").LimitMax.value_or(0), 50);
  EXPECT_EQ(tool->In("NuSS").LimitMax.value_or(0), 10);
  EXPECT_EQ(tool->In("NuOL").LimitMin.value_or(-1), 0);
  EXPECT_EQ(tool->In("NuOH").LimitMax.value_or(0), 1);
  EXPECT_EQ(tool->In("LiLP").Type(), TYPE_Point);
  EXPECT_EQ(tool->In("LiLP").ViewControl(), VIEW_CrossHair);
  EXPECT_EQ(tool->In("LiLP").DefaultX, 0.5);
  EXPECT_EQ(tool->In("LiLP").DefaultY, 0.25);
  EXPECT_EQ(tool->In("LiRP").DefaultY, 0.75);
  EXPECT_EQ(tool->In("ViLR").ShownLabel(), "Color Left");
  EXPECT_EQ(tool->In("ViRR").ShownLabel(), "Color Right");
  EXPECT_EQ(tool->In("ViRB").Declaration().GetLong(INP_Group, 0), 2);
  // Members count from 0 in the order red, green, blue, alpha, so alpha is 3.
  EXPECT_EQ(tool->In("ViLA").Declaration().GetLong(INP_Member, 0), 3);
  EXPECT_EQ(tool->In("NuCH").Declaration().GetLong(INP_Group, 0), 10);
  EXPECT_EQ(tool->In("NuCH").Declaration().GetLong(INP_Member, 0), 1);
  EXPECT_EQ(tool->In("Idnt").Declaration().GetLong(INP_Bound0, 0), 1);
  EXPECT_EQ(tool->Op().Pages(),
            (std::vector<std::string>{"File", "Visual output", "Numeric output"}));

  const auto& outputs = tool->Op().Outputs();
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_EQ(outputs[0]->Name(), "Image");
  EXPECT_EQ(outputs[0]->ID(), ID_Output1);
  EXPECT_EQ(outputs[0]->Type(), TYPE_Image);
  EXPECT_EQ(outputs[1]->Name(), "Volume");
  EXPECT_EQ(outputs[1]->ID(), ID_Output2);
  EXPECT_EQ(outputs[1]->Type(), TYPE_Number);

  const Registry* reg = tool->Op().GetRegistry();
  EXPECT_STREQ(reg->DisplayName(), "Audio");
  EXPECT_STREQ(reg->Tags().GetString(REG_ShortName, ""), "Aud");
  EXPECT_STREQ(reg->Tags().GetString(REG_Description, ""), "Audio import");
  EXPECT_EQ(reg->Tags().GetLong(REG_Bitmap, 0), 14000);
  const uint32_t flags[] = {0x1000002a, 0x1000002b, 0x1000002c, 0x1000000e, 0x10000022};
  const auto& items = reg->Tags().Items();
  // Stops the test if there are too few tags, since the unsigned subtraction below would otherwise
  // wrap round to a huge index.
  ASSERT_GE(items.size(), std::size(flags));
  for (size_t i = 0; i < std::size(flags); ++i) {
    // Looks only at the last five tags, so others may come before them, but these must close the
    // list in this order.
    const auto& item = items[items.size() - std::size(flags) + i];
    EXPECT_EQ(item.tag, flags[i]) << i;
    EXPECT_EQ(reg->Tags().GetLong(flags[i], 0), 1) << i;
  }
}

TEST(AudioSave, ReloadGivesTheSameBytesImageAndVolume) {
  Scratch scratch("audio-save");
  const std::string file = scratch.Write("tones.wav", Tones(8000, 1.0).File());
  auto tool = NewAudio(30, 12);
  tool->SetText("FiNa", file);
  // Settings are moved off their defaults so that a load which ignored the saved values would give
  // different bytes or a different image.
  tool->Set("FiCa", 0);
  tool->Set("ViTy", 1);
  tool->Set("NuVi", 1);
  tool->SetPoint("LiRP", 0.3, 0.6);
  const std::vector<uint8_t> bytes = tool->Save();
  uint32_t first;
  // Copying the bytes avoids reading an integer through a pointer that may not be aligned for it.
  std::memcpy(&first, bytes.data(), 4);
  EXPECT_EQ(first, kAudioId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  AudioTool again{hostkit::ToolDriver::Load(bytes)};
  EXPECT_EQ(again->Save(), bytes);
  // Caching was saved as 0, so after loading the button has to be hidden without anyone changing
  // the input again.
  EXPECT_FALSE(again->In("FiRe").Visible());
  const Outputs a = RunBoth(tool, 6.0), b = RunBoth(again, 6.0);
  EXPECT_EQ(testing_support::FirstDifference(*a.image, *b.image), "");
  EXPECT_EQ(a.volume, b.volume);
  // Rules out two silent results agreeing. Time 6.0 is 0.24 s, close to where the left tone is
  // loudest.
  EXPECT_GT(a.volume, 0.0);
}
