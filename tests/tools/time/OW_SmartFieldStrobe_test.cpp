// Smart Field Strobe: the frames it asks the host for, the motion mask, the rebuilt and the
// passed-through rows of every pixel against a transcription in this file, the field choice by
// time, missing and mismatched neighbours, declarations and threads (docs/measure.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "TestSupport.h"

using testing_support::ExpectDeclared;
using testing_support::FirstDifference;
using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using testing_support::Plugins;
using testing_support::Rgb;

namespace {

// The same id picks the tool the driver runs and, in the declaration test, the registered class
// whose tags are checked.
constexpr uint32_t kStrobeId = 0x802a0028;

// A host that holds a sequence: the image input gets the frame at the time a slot asks for,
// or none where the sequence has no frame. It records the (slot, time) of every fetch.
class SequenceDriver : public hostkit::ToolDriver {
 public:
  // The inner parentheses make this one argument, a comma expression: Plugins() runs first and its
  // result is dropped, then kStrobeId goes to the base. The call has therefore finished before the
  // ToolDriver constructor starts.
  SequenceDriver() : ToolDriver((Plugins(), kStrobeId)) {}

  // Looked up by exact time, so a frame stored at 10.0 is not found at 10.5. Tests store frames
  // under whole times and leave an entry out to stand for a missing neighbour.
  std::map<double, std::shared_ptr<Image>> frames;
  std::vector<std::pair<long, double>> fetched;

  // Inputs that are not images keep the base behaviour. An image fetch is recorded before the
  // lookup, so a request for a frame the sequence lacks still shows up in `fetched`.
  std::shared_ptr<Parameter> Fetch(Request& request, Input& input, long slot,
                                   double time) override {
    if (input.Type() != TYPE_Image) return ToolDriver::Fetch(request, input, slot, time);
    fetched.emplace_back(slot, time);
    const auto found = frames.find(time);
    return found == frames.end() ? nullptr : found->second;
  }
};

// Neutral levels: low 0, high 1 (65535), contract 0, gamma 1.
void NeutralLevels(hostkit::ToolDriver& tool) {
  // A new tool has Low 0.015 and High 0.15. Tests that compare with an unshaped mask must widen
  // the range to 0..1 first, because Strobe() with a default Shaping skips the levels altogether.
  tool.Set("SmTL", 0.0);
  tool.Set("SmTH", 1.0);
}

// Divides by 65535, rounded to nearest, without a division: 32767 gives 0, 32768 gives 1. The
// largest product, 65535 * 65535, gives 65535, and its intermediate sums still fit in 32 bits.
uint32_t R(uint32_t v) { return (v + 32768u + ((v + 32768u) >> 16)) >> 16; }

// The largest of the three colour differences. Alpha is left out, so a change in alpha alone does
// not count as motion.
int32_t MaxDifference(const Pixel& a, const Pixel& b) {
  return std::max(
      {std::abs(a.Blue - b.Blue), std::abs(a.Green - b.Green), std::abs(a.Red - b.Red)});
}

// Pass 0 transcribed: the current colour with the motion in alpha.
std::shared_ptr<Image> Mask(const Image& s, const Image* p, const Image* n) {
  // Reads both neighbours at the coordinates of `s`, so a neighbour of another size must be passed
  // as null, as the mismatch test does.
  return MakeImage(s.Width(), s.Height(), [&](int32_t x, int32_t y) {
    Pixel c, o;
    s.GetPixel(x, y, c);
    // With no neighbour at all the motion stays full, which makes Rebuild replace its rows by the
    // plain mean.
    int32_t motion = 65535;
    // The larger of the two differences wins: a channel at 1000 against 1200 before and 900 after
    // gives 200, not the average.
    if (p && n) {
      p->GetPixel(x, y, o);
      motion = MaxDifference(c, o);
      n->GetPixel(x, y, o);
      motion = std::max(motion, MaxDifference(c, o));
    } else if (p || n) {
      (p ? p : n)->GetPixel(x, y, o);
      motion = MaxDifference(c, o);
    }
    // The source alpha is lost here. Rebuild therefore takes colour and alpha from the source
    // image and reads nothing but the motion from the mask.
    c.Alpha = motion;
    return c;
  });
}

// Pass 1 transcribed over the (shaped) mask.
std::shared_ptr<Image> Rebuild(const Image& s, const Image& mask, int parity, bool toAlpha) {
  const int32_t h = s.Height();
  return MakeImage(s.Width(), h, [&](int32_t x, int32_t y) {
    Pixel c;
    s.GetPixel(x, y, c);
    // Parity 0 rebuilds the even rows, parity 1 the odd ones. The other rows keep their colours,
    // but their alpha becomes 0 when the selection is written to alpha.
    if (y % 2 != parity) {
      if (toAlpha) c.Alpha = 0;
      return c;
    }
    // At the edges the row stands in for its missing neighbour: row 0 is its own upper row, and in
    // an image one row high both neighbours are the row itself.
    const int32_t above = std::max(y - 1, 0), below = std::min(y + 1, h - 1);
    Pixel u, d, m0, m1, m2;
    s.GetPixel(x, above, u);
    s.GetPixel(x, below, d);
    mask.GetPixel(x, y, m0);
    mask.GetPixel(x, above, m1);
    mask.GetPixel(x, below, m2);
    // The strongest motion of the row and the rows above and below decides, so a still pixel is
    // also rebuilt when one next to it vertically has moved. The neighbours come from the field
    // that is kept.
    const uint32_t m = uint32_t(std::max({m0.Alpha, m1.Alpha, m2.Alpha}));
    // The two weights add up to exactly 65535, so zero motion returns the pixel unchanged and full
    // motion returns the mean.
    const uint32_t w = 65535u - m;
    auto mix = [&](int32_t up, int32_t down, int32_t self) {
      // The mean drops the half: 3 and 4 give 3. It is taken before the weighting, so the lost
      // half is not recovered later.
      const uint32_t mean = (uint32_t(up) + uint32_t(down)) >> 1;
      // Each product is rounded on its own, and the exact comparison depends on that. With m =
      // 32768, mean 1 and self 2 the parts are 1 and 1, total 2, whereas rounding the sum once
      // would give 1.
      return int32_t(R(m * mean) + R(w * uint32_t(self)));
    };
    Pixel out;
    out.Blue = mix(u.Blue, d.Blue, c.Blue);
    out.Green = mix(u.Green, d.Green, c.Green);
    out.Red = mix(u.Red, d.Red, c.Red);
    // The value written is the maximum over three rows, after blur and levels, not the pixel's own
    // motion. Without the option alpha is mixed like a colour.
    out.Alpha = toAlpha ? int32_t(m) : mix(u.Alpha, d.Alpha, c.Alpha);
    return out;
  });
}

struct Shaping {
  // These defaults leave the mask as it is. They are not the defaults of the tool, whose levels
  // run from 0.015 to 0.15, so a test of an untouched tool has to spell those out.
  double blur = 0.0, contract = 0.0, gamma = 1.0, low = 0.0, high = 1.0;
  bool quick = false;
};

// The whole tool transcribed; the blur and the levels are the host's services.
std::shared_ptr<Image> Strobe(const Image& s, const Image* p, const Image* n, int parity,
                              bool toAlpha, const Shaping& shaping = {}) {
  // The order matters: the motion is measured, then blurred, then put through the levels, and only
  // then used as the weight.
  std::shared_ptr<Image> mask = Mask(s, p, n);
  // The blurred image is built from the old mask before reset() releases that mask and takes
  // ownership of the new one. The radius is the setting divided by 720, so 20 becomes about 0.028.
  if (shaping.blur != 0.0)
    mask.reset(mask->BlurOfImage(shaping.quick ? BLUR_Soften : BLUR_Gaussian, 0, 0, 0, 1,
                                 float(shaping.blur) / 720.0, float(shaping.blur) / 720.0, 1.0,
                                 1.0));
  // Truncated, not rounded: the default levels 0.015 and 0.15 become 983 and 9830.
  const int low = int(shaping.low * 65535), high = int(shaping.high * 65535);
  // Levels that would change nothing are skipped. The narrowing to float gives values such as -0.3
  // and 2.2 single precision before they are widened again.
  if (shaping.contract != 0.0 || shaping.gamma != 1.0 || low != 0 || high != 65535)
    DoLevels(mask.get(), double(float(shaping.contract)), double(float(shaping.gamma)), low, high,
             3, 3);
  return Rebuild(s, *mask, parity, toAlpha);
}

// The rows of `got` that differ from `source`.
std::vector<int32_t> ChangedRows(const Image& got, const Image& source) {
  // Leaving the inner loop at the first difference lists a row once, in ascending order, so the
  // result can be compared directly with a list of rows. `source` must be at least as large as
  // `got`.
  std::vector<int32_t> rows;
  for (int32_t y = 0; y < got.Height(); ++y)
    for (int32_t x = 0; x < got.Width(); ++x) {
      Pixel a, b;
      got.GetPixel(x, y, a);
      source.GetPixel(x, y, b);
      if (a.Red != b.Red || a.Green != b.Green || a.Blue != b.Blue || a.Alpha != b.Alpha) {
        rows.push_back(y);
        break;
      }
    }
  return rows;
}

}  // namespace

TEST(StrobeDeclarations, InputsInOrderOnTheirPages) {
  SequenceDriver strobe;
  const auto& in = strobe.Op().Inputs();
  // An assertion, not an expectation, because the lines below index up to in[11].
  ASSERT_EQ(in.size(), 12u);
  EXPECT_EQ(in[0]->ID(), FourCC("Idnt"));
  ExpectDeclared(*in[1], "Strip field", "SmSe", CTRL_ComboBox, 0.0);
  ExpectDeclared(*in[2], "Output pixel selection to alpha", "SmOA", CTRL_CheckBox, 0.0);
  ExpectDeclared(*in[3], "Blur", "SmBl", CTRL_Slider, 0.0);
  ExpectDeclared(*in[4], "Contract / Expand", "SmCo", CTRL_Slider, 0.0);
  ExpectDeclared(*in[5], "Gamma", "SmGa", CTRL_Slider, 1.0);
  ExpectDeclared(*in[6], "Low", "SmTL", CTRL_Range, 0.015);
  ExpectDeclared(*in[7], "High", "SmTH", CTRL_Range, 0.15);
  ExpectDeclared(*in[8], "Adjust", "TiAd", CTRL_ComboBox, 0.0);
  ExpectDeclared(*in[9], "Speed", "TiSp", CTRL_Slider, 1.0);
  ExpectDeclared(*in[10], "Source time", "TiSo", CTRL_Scroll, 0.0);
  EXPECT_EQ(in[11]->Name(), "Image");
  EXPECT_EQ(in[11]->ID(), ID_Image1);
  EXPECT_EQ(strobe.Op().Pages(), (std::vector<std::string>{"Field Strobe", "Time"}));
  for (size_t i = 1; i <= 7; ++i) EXPECT_EQ(in[i]->Page(), 0) << in[i]->Name();
  for (size_t i = 8; i <= 10; ++i) EXPECT_EQ(in[i]->Page(), 1) << in[i]->Name();

  EXPECT_EQ(in[1]->Items(), (std::vector<std::string>{"One", "Two", "Based on time (one dominant)",
                                                      "Based on time (two dominant)"}));
  EXPECT_EQ(in[3]->ShownMin, 0.0);
  EXPECT_EQ(in[3]->LimitMax, 20.0);
  EXPECT_EQ(in[4]->LimitMin, -1.0);
  EXPECT_EQ(in[4]->LimitMax, 1.0);
  EXPECT_EQ(in[5]->ShownMin, 0.0);
  EXPECT_EQ(in[5]->LimitMax, 3.0);
  // Low and High are the two ends of one range control: both carry group 10, with member 0 for Low
  // and 1 for High.
  for (size_t i : {6, 7}) {
    EXPECT_EQ(in[i]->ShownMin, 0.0);
    EXPECT_EQ(in[i]->ShownMax, 1.0);
    EXPECT_EQ(in[i]->Declaration().GetLong(INP_Group, 0), 10);
    EXPECT_EQ(in[i]->Declaration().GetLong(INP_Member, -1), long(i - 6));
  }
  EXPECT_EQ(in[8]->Items(), (std::vector<std::string>{"Not", "Time Speed", "Time Stretch"}));
  EXPECT_EQ(in[8]->Declaration().GetLong(INP_Reacts, 0), 1);
  EXPECT_EQ(in[9]->ShownMin, 0.0);
  EXPECT_EQ(in[9]->LimitMax, 3.0);
  // The tag's expected value is 0, so its presence is checked separately.
  ASSERT_NE(in[9]->Declaration().Find(INP_Tag30001), nullptr);
  EXPECT_EQ(in[9]->Declaration().GetLong(INP_Tag30001, -1), 0);
  EXPECT_EQ(in[10]->LimitMin, 0.0);
  EXPECT_EQ(in[10]->LimitMax, 100.0);
  EXPECT_EQ(in[11]->Declaration().GetLong(INP_MainImage, 0), -1);
  EXPECT_EQ(in[11]->Declaration().GetLong(INP_TimeSlots, 0), 3);
  EXPECT_TRUE(in[11]->IsOptional());
  ASSERT_EQ(strobe.Op().Outputs().size(), 1u);
  EXPECT_EQ(strobe.Op().Outputs()[0]->Type(), TYPE_Image);
  EXPECT_EQ(FindClass(kStrobeId)->Tags().GetLong(REG_Flag22, 0), 1);
}

TEST(StrobeChanges, AdjustShowsSpeedOrSourceTimeAndTheBaseHandlerRuns) {
  SequenceDriver strobe;
  // The choice is rounded to nearest: 0.6 and 1.49 count as 1, 1.5 counts as 2. A value past the
  // list, 5, shows neither control.
  const struct {
    double adjust;
    bool speed, sourceTime;
  } cases[] = {{1, true, false},    {2, false, true},   {0, false, false}, {0.6, true, false},
               {1.49, true, false}, {1.5, false, true}, {5, false, false}};
  for (const auto& c : cases) {
    // The count must rise by exactly one for each Set. One driver serves all the cases, so each
    // starts from the visibility the previous one left.
    const uint64_t before = strobe.Op().ChangeCount();
    // Lifts the upper limit so that 5, beyond the three entries, can be tried.
    strobe.In("TiAd").LimitMax.reset();
    strobe.Set("TiAd", c.adjust);
    EXPECT_EQ(strobe.In("TiSp").Visible(), c.speed) << c.adjust;
    EXPECT_EQ(strobe.In("TiSo").Visible(), c.sourceTime) << c.adjust;
    EXPECT_EQ(strobe.Op().ChangeCount(), before + 1) << c.adjust;
  }
}

TEST(StrobeTimes, TheCurrentFrameAndItsNeighboursAtTheAdjustedTime) {
  // The time is adjusted first and then cut to a whole frame: speed 1.5 at time 3 is 4.5 and reads
  // frame 4. At -2.5 the current frame is -2, with neighbours -3 and -1.
  const struct {
    const char* what;
    double adjust, speed, sourceTime, time;
    double current;
  } cases[] = {
      {"not adjusted", 0, 1, 0, 10, 10},
      {"a half frame reads the whole frame", 0, 1, 0, 10.5, 10},
      {"Time Speed 2 at time 10 reads 19, 20, 21", 1, 2, 0, 10, 20},
      {"Time Speed 1.5 at time 3", 1, 1.5, 0, 3, 4},
      {"Time Speed 0 holds frame 0", 1, 0, 0, 7, 0},
      {"Time Stretch at 4.7 reads 3, 4, 5", 2, 1, 4.7, 10, 4},
      {"Time Stretch ignores the request time", 2, 1, 4.7, -30, 4},
      {"negative times truncate toward zero", 0, 1, 0, -2.5, -2},
      {"Speed is read only for Time Speed", 2, 3, 12, 10, 12},
  };
  for (const auto& c : cases) {
    SequenceDriver strobe;
    strobe.Set("TiAd", c.adjust);
    strobe.Set("TiSp", c.speed);
    strobe.Set("TiSo", c.sourceTime);
    // Only the current frame exists. The neighbours are still expected in the record, since a
    // fetch is noted whether or not it finds an image.
    strobe.frames[c.current] = MakeNoise(3, 3, 1);
    strobe.Run(c.time);
    // Sorting makes the test independent of the order of the fetches. Comparing the whole list
    // also rules out a second fetch of the same slot.
    std::sort(strobe.fetched.begin(), strobe.fetched.end());
    // Slot 0 is the current frame, slot 1 the one before and slot 2 the one after.
    const std::vector<std::pair<long, double>> expected = {
        {0, c.current}, {1, c.current - 1}, {2, c.current + 1}};
    EXPECT_EQ(strobe.fetched, expected) << c.what;
  }
}

TEST(StrobeTimes, RequestsOfAnotherPriorityKeepTheRequestTime) {
  SequenceDriver strobe;
  strobe.Set("TiAd", 1);
  strobe.Set("TiSp", 2);
  // This request goes straight to CheckRequest instead of through Run. Time Speed 2 would move
  // time 10 to 20, yet no slot times may be set for the image.
  Request request(10.0, 0, 0);
  strobe.Op().CheckRequest(&request);
  EXPECT_TRUE(request.InputSlots(&strobe.In("Image")).empty());
}

TEST(StrobeRows, AStillSequenceIsUnchangedForEveryField) {
  auto still = MakeScene(31, 17, 2);
  for (const double strip : {0, 1, 2, 3}) {
    SequenceDriver strobe;
    strobe.Set("SmSe", strip);
    // The neighbours have to be present: a missing pair counts as full motion and would rebuild
    // the field even in a still sequence. Here the motion is 0, so the mean has no weight.
    for (double t : {4.0, 5.0, 6.0}) strobe.frames[t] = still;
    const auto got = strobe.RunImage(5.0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(FirstDifference(*got, *still), "") << "strip " << strip;
  }
}

TEST(StrobeRows, TheRebuiltFieldFollowsTheChoiceAndTheTime) {
  // Noise: no row is the mean of its neighbours, so every rebuilt row changes.
  auto frame = MakeNoise(5, 8, 6);
  const std::vector<int32_t> even = {0, 2, 4, 6}, odd = {1, 3, 5, 7};
  // The time-based choices switch where the fraction reaches 0.5: 10.49 still gives the field of
  // 10.0, and 10.5 the other one. At -0.5 the fraction is -0.5, below the threshold, so the field
  // is that of a whole time.
  const struct {
    const char* what;
    double strip, time;
    const std::vector<int32_t>& rows;
  } cases[] = {
      {"One rebuilds rows 0, 2, 4, ...", 0, 10.0, even},
      {"Two rebuilds rows 1, 3, 5, ...", 1, 10.0, odd},
      {"One does not follow the time", 0, 10.5, even},
      {"one dominant at 10.0: odd rows", 2, 10.0, odd},
      {"one dominant at 10.5: even rows", 2, 10.5, even},
      {"two dominant at 10.0: even rows", 3, 10.0, even},
      {"two dominant at 10.5: odd rows", 3, 10.5, odd},
      {"one dominant at 10.49", 2, 10.49, odd},
      {"one dominant at -0.5: the fraction is negative", 2, -0.5, odd},
      {"a choice beyond the list acts as One", 7, 10.5, even},
  };
  // The frame is stored under the truncated time, 10 for 10.5. For -0.5 that is -0.0, which the
  // map treats as the same key as 0.0.
  for (const auto& c : cases) {
    SequenceDriver strobe;
    // Lets the choice 7 past the four entries of the list.
    strobe.In("SmSe").LimitMax.reset();
    strobe.Set("SmSe", c.strip);
    // A single frame: no neighbours, so every rebuilt row changes completely.
    strobe.frames[std::trunc(c.time)] = frame;
    const auto got = strobe.RunImage(c.time);
    ASSERT_NE(got, nullptr) << c.what;
    EXPECT_EQ(ChangedRows(*got, *frame), c.rows) << c.what;
  }
}

TEST(StrobeRows, ASingleFrameRebuildsItsFieldFromTheNeighbourRows) {
  auto frame = MakeNoise(9, 6, 4);
  SequenceDriver strobe;
  // Full motion gives a weight of 65535 for the mean and 0 for the pixel, so the expected values
  // below need no mixing.
  NeutralLevels(strobe);
  strobe.frames[3.0] = frame;
  const auto got = strobe.RunImage(3.0);
  ASSERT_NE(got, nullptr);
  for (int32_t y = 0; y < 6; ++y)
    for (int32_t x = 0; x < 9; ++x) {
      Pixel out, self, up, down;
      got->GetPixel(x, y, out);
      frame->GetPixel(x, y, self);
      // Row 0 mixes with itself and row 1.
      frame->GetPixel(x, std::max(y - 1, 0), up);
      frame->GetPixel(x, std::min(y + 1, 5), down);
      // The last row, 5, belongs to the field that is kept, so the lower clamp does not matter for
      // a rebuilt row here. Height 5 in the next test covers it, with row 4 rebuilt.
      if (y % 2 == 1) {
        EXPECT_EQ(out.Red, self.Red) << x << "," << y;
        continue;
      }
      // The half is dropped, as in Rebuild: 10 and 13 give 11.
      EXPECT_EQ(out.Red, (up.Red + down.Red) >> 1) << x << "," << y;
      EXPECT_EQ(out.Green, (up.Green + down.Green) >> 1) << x << "," << y;
      EXPECT_EQ(out.Blue, (up.Blue + down.Blue) >> 1) << x << "," << y;
      EXPECT_EQ(out.Alpha, (up.Alpha + down.Alpha) >> 1) << x << "," << y;
    }
}

// Every pixel against the transcription, for each set of neighbours, each field and both
// alpha modes, on widths that end a vector block early, late and at one pixel.
TEST(StrobeRows, EveryPixelAgainstTheDefinition) {
  for (const int32_t width : {1, 3, 4, 5, 8, 9, 17}) {
    // Height 1 makes the row its own neighbour on both sides, and height 2 has no row with two
    // real neighbours.
    for (const int32_t height : {1, 2, 5}) {
      auto previous = MakeNoise(width, height, 11);
      auto current = MakeScene(width, height, 12);
      auto next = MakeNoise(width, height, 13);
      // Used as two bits: 1 supplies the previous frame, 2 the next, 3 both and 0 neither.
      for (const int neighbours : {0, 1, 2, 3}) {
        for (const int parity : {0, 1}) {
          for (const bool toAlpha : {false, true}) {
            SequenceDriver strobe;
            NeutralLevels(strobe);
            // The parity doubles as the list choice: 0 is One, the even rows, and 1 is Two, the
            // odd rows.
            strobe.Set("SmSe", parity);
            strobe.Set("SmOA", toAlpha ? 1 : 0);
            strobe.frames[20.0] = current;
            if (neighbours & 1) strobe.frames[19.0] = previous;
            if (neighbours & 2) strobe.frames[21.0] = next;
            const auto got = strobe.RunImage(20.0);
            ASSERT_NE(got, nullptr);
            const auto expected = Strobe(*current, neighbours & 1 ? previous.get() : nullptr,
                                         neighbours & 2 ? next.get() : nullptr, parity, toAlpha);
            EXPECT_EQ(FirstDifference(*got, *expected), "")
                << width << " x " << height << ", neighbours " << neighbours << ", parity "
                << parity << ", alpha " << toAlpha;
          }
        }
      }
    }
  }
}

TEST(StrobeRows, TheMaskIsShapedByTheHostsBlurAndLevels) {
  auto previous = MakeScene(40, 24, 21);
  auto current = MakeScene(40, 24, 22);
  auto next = MakeScene(40, 24, 23);
  // `defaults` leaves the tool's settings untouched, so that case checks the declared levels
  // against the same numbers written out in its Shaping.
  const struct {
    const char* what;
    Shaping shaping;
    bool defaults;
  } cases[] = {
      {"the default levels (0.015 .. 0.15)", {0.0, 0.0, 1.0, 0.015, 0.15, false}, true},
      {"contract", {0.0, 0.5, 1.0, 0.0, 1.0, false}, false},
      {"expand and gamma", {0.0, -0.3, 2.2, 0.05, 0.5, false}, false},
      {"blur 3", {3.0, 0.0, 1.0, 0.0, 1.0, false}, false},
      {"blur 20 with the default levels", {20.0, 0.0, 1.0, 0.015, 0.15, false}, false},
      {"a quick blur softens", {5.0, 0.0, 1.0, 0.0, 1.0, true}, false},
  };
  for (const auto& c : cases) {
    SequenceDriver strobe;
    if (!c.defaults) {
      strobe.Set("SmBl", c.shaping.blur);
      strobe.Set("SmCo", c.shaping.contract);
      strobe.Set("SmGa", c.shaping.gamma);
      strobe.Set("SmTL", c.shaping.low);
      strobe.Set("SmTH", c.shaping.high);
    }
    // With the selection in alpha the shaped mask itself is compared in the rebuilt rows, not just
    // its effect on the colours.
    strobe.Set("SmOA", 1);
    strobe.frames = {{6.0, previous}, {7.0, current}, {8.0, next}};
    // The second argument marks the quick request, for which the expected mask uses BLUR_Soften
    // instead of BLUR_Gaussian.
    const auto got = strobe.RunImage(7.0, c.shaping.quick ? 1u : 0u);
    ASSERT_NE(got, nullptr) << c.what;
    const auto expected = Strobe(*current, previous.get(), next.get(), 0, true, c.shaping);
    EXPECT_EQ(FirstDifference(*got, *expected), "") << c.what;
  }
  // The defaults do shape the mask: small differences vanish, larger ones grow.
  SequenceDriver strobe;
  strobe.frames = {{6.0, previous}, {7.0, current}, {8.0, next}};
  strobe.Set("SmOA", 1);
  const auto shaped = strobe.RunImage(7.0);
  const auto unshaped = Strobe(*current, previous.get(), next.get(), 0, true);
  // Guards the comparison above: if the levels had no effect on these scenes, the default case
  // would also pass for a tool that ignored them.
  EXPECT_NE(FirstDifference(*shaped, *unshaped), "");
}

TEST(StrobeNeighbours, TheFirstFrameIsMeasuredAgainstTheNextOnly) {
  auto first = MakeScene(12, 7, 1);
  auto second = MakeScene(12, 7, 2);
  SequenceDriver strobe;
  NeutralLevels(strobe);
  strobe.Set("SmOA", 1);
  strobe.frames = {{1.0, first}, {2.0, second}};
  const auto got = strobe.RunImage(1.0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(FirstDifference(*got, *Strobe(*first, nullptr, second.get(), 0, true)), "");
  // Shows that the next frame really was used, since with no neighbour the motion would be full
  // everywhere.
  EXPECT_NE(FirstDifference(*got, *Strobe(*first, nullptr, nullptr, 0, true)), "");
}

TEST(StrobeNeighbours, ANeighbourOfAnotherSizeIsIgnoredAndNoCurrentFrameGivesNoOutput) {
  auto current = MakeScene(12, 7, 1);
  auto next = MakeScene(12, 7, 2);
  // One neighbour is a column wider, the other a row shorter. Either must count as absent, leaving
  // the motion to be measured against the next frame alone.
  for (const auto& other : {MakeScene(13, 7, 3), MakeScene(12, 6, 3)}) {
    SequenceDriver strobe;
    NeutralLevels(strobe);
    strobe.frames = {{4.0, other}, {5.0, current}, {6.0, next}};
    const auto got = strobe.RunImage(5.0);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(FirstDifference(*got, *Strobe(*current, nullptr, next.get(), 0, false)), "");
  }
  // Both neighbours exist but frame 5 does not, and they must not stand in for it.
  SequenceDriver strobe;
  strobe.frames = {{4.0, current}, {6.0, next}};
  EXPECT_EQ(strobe.RunImage(5.0), nullptr);
}

TEST(StrobeNeighbours, TimeSpeedTwoRebuildsFrameTwentyAgainstNineteenAndTwentyOne) {
  std::map<double, std::shared_ptr<Image>> sequence;
  // The time is the seed, so a fetch at a wrong time brings a different picture. Frames 9 to 11
  // are absent, so ignoring the speed would find no current frame.
  for (int t = 15; t <= 25; ++t) sequence[t] = MakeScene(10, 6, uint32_t(t));
  SequenceDriver strobe;
  NeutralLevels(strobe);
  strobe.Set("TiAd", 1);
  strobe.Set("TiSp", 2);
  strobe.frames = sequence;
  const auto got = strobe.RunImage(10.0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(FirstDifference(
                *got, *Strobe(*sequence[20], sequence[19].get(), sequence[21].get(), 0, false)),
            "");
}

TEST(StrobeValues, ValuesThatAreNotNumbersReadAsTheDefaults) {
  auto current = MakeScene(10, 6, 1);
  auto next = MakeScene(10, 6, 2);
  SequenceDriver strobe;
  strobe.frames = {{5.0, current}, {6.0, next}};
  // Low and High are not in this list and keep their declared values, which the expected Shaping
  // repeats. With Adjust not a number the time stays 5, so the frames at 5 and 6 are the ones
  // used.
  for (const char* id : {"SmSe", "SmOA", "SmBl", "SmCo", "SmGa", "TiAd", "TiSp", "TiSo"})
    strobe.Set(id, std::nan(""));
  const auto got = strobe.RunImage(5.0);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(FirstDifference(*got, *Strobe(*current, nullptr, next.get(), 0, false,
                                          {0.0, 0.0, 1.0, 0.015, 0.15, false})),
            "");
}

TEST(StrobeThreads, OneThreadGivesTheSameBytesAsAll) {
  // Covers the mask both with and without the blur pass, which is skipped at 0.
  for (const double blur : {0.0, 4.0}) {
    SequenceDriver strobe;
    strobe.Set("SmBl", blur);
    strobe.frames = {{0.0, MakeScene(257, 131, 1)},
                     {1.0, MakeScene(257, 131, 2)},
                     {2.0, MakeNoise(257, 131, 3)}};
    EXPECT_EQ(testing_support::OneThreadVersusMany(strobe, 1.0), "") << blur;
  }
}
