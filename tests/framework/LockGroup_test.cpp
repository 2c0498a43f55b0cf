// The lock group: which controls show and what the leads are captioned, for each lock state.
#include "framework/LockGroup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hostkit/HostKit.h"

namespace {

// Checks how a lock switches a panel between a shared control and separate ones per channel or
// axis. Panel builds an operator with a lock and six sliders and hands pointers to them to a
// LockGroup; the tests call Apply directly and read captions and visibility back. The operator
// owns the inputs, so it has to live as long as the group that points to them. The last test does
// the same with the pair of sizes from DeclareXYSizes.
struct Panel {
  Operator op{nullptr, nullptr, nullptr};
  fw::LockGroup group;
  Input* threshold;
  Input* softness;
  Input* perChannel[3];
  Input* common;

  Panel() {
    auto slider = [this](const char* name, const char* id) {
      uint32_t code = 0;
      ParseFourCC(id, code);
      return op.AddInput(name, TYPE_Number, code, INP_Control, long(CTRL_Slider), TAG_DONE);
    };
    group.lock = op.AddInput("Lock", TYPE_Number, FourCC("Lock"), INP_Control, long(CTRL_CheckBox),
                             INP_Default, 1.0, TAG_DONE);
    threshold = slider("Threshold", "Thre");
    softness = slider("Softness", "Soft");
    perChannel[0] = slider("Threshold Green", "ThGr");
    perChannel[1] = slider("Threshold Blue", "ThBl");
    perChannel[2] = slider("Threshold Alpha", "ThAl");
    common = slider("Threshold all", "ThAa");
    // Each lead is its input, then the caption while locked, then the one while unlocked.
    group.leads = {{threshold, "Threshold", "Threshold Red"},
                   {softness, "Softness", "Softness Red"}};
    group.perChannel = {perChannel[0], perChannel[1], perChannel[2]};
    group.common = {common};
  }
};

}  // namespace

TEST(LockGroup, ApplyCaptionsTheLeadsAndShowsEitherSide) {
  // perChannelAllowed matters only while unlocked: with it false the per-channel sliders stay
  // hidden, and so does the common one, which leaves the leads and the lock.
  const struct {
    bool locked;
    bool perChannelAllowed;
    const char* thresholdCaption;
    const char* softnessCaption;
    bool perChannelShown;
    bool commonShown;
  } cases[] = {
      {true, true, "Threshold", "Softness", false, true},
      {false, true, "Threshold Red", "Softness Red", true, false},
      {true, false, "Threshold", "Softness", false, true},
      {false, false, "Threshold Red", "Softness Red", false, false},
  };
  for (const auto& c : cases) {
    Panel panel;
    // From the opposite state, so that every attribute has to change.
    panel.group.Apply(!c.locked, true);
    panel.group.Apply(c.locked, c.perChannelAllowed);
    const std::string what = std::string(c.locked ? "locked" : "unlocked") +
                             (c.perChannelAllowed ? "" : ", per channel not allowed");
    EXPECT_EQ(panel.threshold->Caption(), c.thresholdCaption) << what;
    EXPECT_EQ(panel.softness->Caption(), c.softnessCaption) << what;
    EXPECT_TRUE(panel.threshold->Visible()) << what;
    EXPECT_TRUE(panel.softness->Visible()) << what;
    for (Input* input : panel.perChannel) EXPECT_EQ(input->Visible(), c.perChannelShown) << what;
    EXPECT_EQ(panel.common->Visible(), c.commonShown) << what;
    EXPECT_TRUE(panel.group.lock->Visible()) << what;
  }
}

TEST(LockGroup, ALockCountsFromTheMiddleAndOnlyTheLockIsWatched) {
  // A value of 0.5 or more is locked; NaN fails that comparison and so counts as unlocked.
  const struct {
    double value;
    bool locked;
  } cases[] = {{0.0, false},  {0.49, false}, {0.5, true},     {1.0, true},
               {-1.0, false}, {NAN, false},  {INFINITY, true}};
  for (const auto& c : cases) EXPECT_EQ(fw::IsLocked(c.value), c.locked) << c.value;

  Panel panel;
  EXPECT_TRUE(panel.group.Watches(panel.group.lock));
  EXPECT_FALSE(panel.group.Watches(panel.threshold));
  EXPECT_FALSE(panel.group.Watches(nullptr));
  // A null input must not match a group whose lock was never set, as a bare comparison of two null
  // pointers would.
  fw::LockGroup empty;
  EXPECT_FALSE(empty.Watches(nullptr));
}

// Bevel's and Blur Space's sizes: the lock ticked and watched, the two sizes alike but for their
// labels, the vertical one hidden until the lock is cleared.
TEST(XYSizes, DeclaredInOrderAndTheVerticalSizeShownOnlyWhileUnlocked) {
  Operator op(nullptr, nullptr, nullptr);
  const fw::XYSizes sizes = fw::DeclareXYSizes(op, FourCC("BeLo"), "Bevel size", FourCC("BeSX"),
                                               "Bevel size Y", FourCC("BeSY"), 5.0, 100.0);
  ASSERT_EQ(op.Inputs().size(), 3u);
  EXPECT_EQ(op.Inputs()[0].get(), sizes.lock);
  EXPECT_EQ(op.Inputs()[1].get(), sizes.x);
  EXPECT_EQ(op.Inputs()[2].get(), sizes.y);
  EXPECT_EQ(sizes.lock->Name(), "Lock X/Y");
  EXPECT_EQ(sizes.lock->Control(), CTRL_CheckBox);
  EXPECT_EQ(sizes.lock->DefaultValue, 1.0);
  EXPECT_EQ(sizes.lock->Declaration().GetLong(INP_Reacts, 0), 1);
  EXPECT_EQ(sizes.x->Name(), "Bevel size");
  EXPECT_EQ(sizes.y->Name(), "Bevel size Y");
  EXPECT_EQ(sizes.x->ID(), FourCC("BeSX"));
  EXPECT_EQ(sizes.y->ID(), FourCC("BeSY"));
  for (const Input* size : {sizes.x, sizes.y}) {
    EXPECT_EQ(size->Control(), CTRL_Slider);
    EXPECT_EQ(size->DefaultValue, 5.0);
    // The fallback of -1 differs from the expected values, so a missing limit fails the
    // comparison.
    EXPECT_EQ(size->ShownMin.value_or(-1), 0.0);
    EXPECT_FALSE(size->ShownMax.has_value());
    EXPECT_FALSE(size->LimitMin.has_value());
    EXPECT_EQ(size->LimitMax.value_or(-1), 100.0);
  }
  // The vertical size has to be hidden from the declaration on, before ShowY is first called.
  EXPECT_TRUE(sizes.x->Visible());
  EXPECT_FALSE(sizes.y->Visible());
  // ShowY asks for exactly 0, unlike IsLocked with its middle at 0.5: 0.3 counts as unlocked there
  // but still hides Y here, and NaN hides it because it equals nothing. The first case shows Y, so
  // the second has to hide it again.
  const struct {
    double lock;
    bool shown;
  } cases[] = {{0.0, true},   {1.0, false}, {0.3, false},
               {-1.0, false}, {NAN, false}, {INFINITY, false}};
  for (const auto& c : cases) {
    sizes.ShowY(c.lock);
    EXPECT_EQ(sizes.y->Visible(), c.shown) << c.lock;
  }
}
