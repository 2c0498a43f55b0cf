// The colour-space drop-down helper: its codes, channel names and colour conversion, checked
// against the host's CSConvert it is built on.
#include "framework/ColourSpace.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "hostkit/HostKit.h"

namespace {

using Rgb = std::array<int32_t, 3>;

// An image holding the colours in its red, green and blue positions, alpha a fixed pattern.
std::unique_ptr<Image> ImageOf(const std::vector<Rgb>& colours, int32_t width) {
  // The image is one row high, so colour i sits in column i, which is where At looks for it.
  auto image = std::make_unique<Image>(width, 1);
  for (size_t i = 0; i < colours.size(); ++i) {
    const Rgb& c = colours[i];
    // Pixel's members run blue, green, red, alpha, so the red-first triple goes in backwards. The
    // mask keeps alpha within 16 bits: i = 1 gives 7919, and i = 9 gives 71271 - 65536 = 5735.
    image->PutPixel(int32_t(i), 0, Pixel{c[2], c[1], c[0], int32_t((i * 7919) & 0xffff)});
  }
  return image;
}

// Puts the channels back in red-first order and drops alpha, so a result compares directly with an
// Rgb triple.
Rgb At(const Image& image, size_t i) {
  Pixel p;
  image.GetPixel(int32_t(i), 0, p);
  return {p.Red, p.Green, p.Blue};
}

}  // namespace

// Truncation is towards zero, so -0.5 becomes the valid code 0 while -1 stays out of range. NaN
// and 1e300 have no int32_t value to cast to: the first must give 0, the second must saturate at
// INT32_MAX and so be refused.
TEST(ColourSpaceHelper, SpaceCodeTruncatesAndOnlyZeroToSevenAreCodes) {
  const struct {
    double value;
    int32_t code;
    bool valid;
  } cases[] = {{0, 0, true},    {7.9, 7, true}, {-0.5, 0, true},          {8, 8, false},
               {-1, -1, false}, {NAN, 0, true}, {1e300, INT32_MAX, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(fw::SpaceCode(c.value), c.code) << c.value;
    EXPECT_EQ(fw::IsSpaceCode(fw::SpaceCode(c.value)), c.valid) << c.value;
  }
}

TEST(ColourSpaceHelper, SelectSpaceCopiesTheTableRowOrLeavesTheState) {
  const struct {
    int32_t code;
    const char* names[3];
    bool hueCyclic;
  } rows[] = {{0, {"Red", "Green", "Blue"}, false}, {1, {"H", "L", "S"}, true},
              {2, {"Y", "U", "V"}, false},          {3, {"Y", "I", "Q"}, false},
              {4, {"C", "M", "Y"}, false},          {5, {"H", "S", "V"}, true},
              {6, {"X", "Y", "Z"}, false},          {7, {"L", "A", "B"}, false}};
  // One state serves all the rows, so each selection must overwrite what the last one left: the
  // cyclic flag set by code 1 has to be cleared again by code 2.
  fw::ChannelState state;
  for (const auto& row : rows) {
    EXPECT_TRUE(fw::SelectSpace(state, row.code));
    EXPECT_EQ(state.code, row.code);
    for (int i = 0; i < 3; ++i) {
      EXPECT_STREQ(state.names[i], row.names[i]) << row.code;
      EXPECT_STREQ(fw::ChannelNames(row.code)->names[i], row.names[i]) << row.code;
    }
    EXPECT_EQ(state.cyclic[0], row.hueCyclic) << row.code;
    EXPECT_FALSE(state.cyclic[1] || state.cyclic[2]) << row.code;
  }
  fw::SelectSpace(state, 7);
  // Code 7 is the only row whose first name is "L", so the name check below would notice a switch
  // to any other space.
  const fw::ChannelState before = state;
  for (int32_t bad : {8, -1, 100}) {
    EXPECT_FALSE(fw::SelectSpace(state, bad));
    EXPECT_EQ(state.code, before.code);
    EXPECT_STREQ(state.names[0], "L");
    // An unknown code has no table row, so a caller must test the pointer before reading names
    // through it.
    EXPECT_EQ(fw::ChannelNames(bad), nullptr);
  }
}

TEST(ColourSpaceHelper, ConvertColoursMatchesCSConvertAndKeepsAlpha) {
  fw::ChannelState state;
  Pixel a{0, 0, 65535, 1234}, b{100, 20000, 40000, 777};
  fw::ConvertColours(state, nullptr, a, b);  // RGB: unchanged, alpha included
  EXPECT_TRUE(a.Red == 65535 && a.Green == 0 && a.Blue == 0 && a.Alpha == 1234);
  EXPECT_TRUE(b.Red == 40000 && b.Green == 20000 && b.Blue == 100 && b.Alpha == 777);
  for (int32_t code = 1; code < 8; ++code) {
    fw::SelectSpace(state, code);
    // ConvertColours works in place, so each code starts from fresh copies and a and b stay RGB.
    Pixel ca = a, cb = b;
    fw::ConvertColours(state, nullptr, ca, cb);
    auto image = ImageOf({{a.Red, a.Green, a.Blue}, {b.Red, b.Green, b.Blue}}, 2);
    image->CSConvert(0, code);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Alpha is checked against the originals instead, because ImageOf fills in its own.
    EXPECT_EQ((Rgb{ca.Red, ca.Green, ca.Blue}), At(*image, 0)) << code;
    EXPECT_EQ((Rgb{cb.Red, cb.Green, cb.Blue}), At(*image, 1)) << code;
    EXPECT_EQ(ca.Alpha, 1234);
    EXPECT_EQ(cb.Alpha, 777);
  }
}

TEST(ColourSpaceHelper, DropDownItemsAndCyclicChannelsFollowTheCodes) {
  const char* items[] = {"RGB", "HLS", "YUV", "YIQ", "CMY", "HSV", "XYZ", "LAB"};
  // The position in the drop-down list is itself the space code, so reordering the items would
  // change what a stored number selects.
  for (int32_t code = 0; code < fw::kSpaceCount; ++code) {
    EXPECT_STREQ(fw::kSpaceItems[code], items[code]);
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_EQ(fw::IsCyclicChannel(code, channel),
                channel == 0 && (code == CS_HLS || code == CS_HSV))
          << code << " channel " << channel;
  }
}

TEST(ColourSpaceHelper, RelabelChannelsNamesThreeInputsOrChangesNothing) {
  Operator op(nullptr, nullptr, nullptr);
  Input* one = op.AddInput("Red", TYPE_Number, FourCC("One "), TAG_DONE);
  Input* two = op.AddInput("Green", TYPE_Number, FourCC("Two "), TAG_DONE);
  Input* three = op.AddInput("Blue", TYPE_Number, FourCC("Thre"), TAG_DONE);
  EXPECT_TRUE(fw::RelabelChannels(CS_HSV, one, two, three));
  EXPECT_EQ(one->ShownLabel(), "H");
  EXPECT_EQ(two->ShownLabel(), "S");
  EXPECT_EQ(three->ShownLabel(), "V");
  // The labels still read H, S, V from the call above, so a refused code that changed any checked
  // label would show here.
  for (int32_t bad : {-1, 8, INT32_MAX}) {
    EXPECT_FALSE(fw::RelabelChannels(bad, one, two, three)) << bad;
    EXPECT_EQ(one->ShownLabel(), "H") << bad;
    EXPECT_EQ(three->ShownLabel(), "V") << bad;
  }
  // A missing input is passed over; the others are still named.
  EXPECT_TRUE(fw::RelabelChannels(CS_RGB, one, nullptr, three));
  EXPECT_EQ(one->ShownLabel(), "Red");
  // The skipped input keeps "S" from the HSV call, which shows that it was left alone and not
  // reset.
  EXPECT_EQ(two->ShownLabel(), "S");
  EXPECT_EQ(three->ShownLabel(), "Blue");
}
