/*
 * Checks the two building blocks of tag lists: four-character codes and their text form, and
 * TagList, which stores typed tag and value pairs in order. Make reads its arguments pairwise up
 * to TAG_DONE, with the tag deciding which kind of value is allowed; lookups then go by tag.
 */
#include <gtest/gtest.h>

#include "hostkit/HostKit.h"

TEST(FourCC, CodesSpellTheirTextInMemoryOrder) {
  // The first letter is the lowest byte: N is 0x4e, u 0x75, m 0x6d and b 0x62.
  EXPECT_EQ(FourCC("Numb"), 0x626d754eu);
  EXPECT_EQ(FourCCText(FourCC("CSRd")), "CSRd");
  // The lowest byte, 0xd2, is not ASCII, so the code is written as hex, which ParseFourCC reads
  // back.
  EXPECT_EQ(FourCCText(0x684364d2), "0x684364d2");
  uint32_t code = 0;
  ASSERT_TRUE(ParseFourCC("0x684364d2", code));
  EXPECT_EQ(code, 0x684364d2u);
  ASSERT_TRUE(ParseFourCC("Imag", code));
  EXPECT_EQ(code, TYPE_Image);
  EXPECT_FALSE(ParseFourCC("Ima", code));
  EXPECT_FALSE(ParseFourCC("0x12zz", code));
}

TEST(TagList, KeepsTheOrderAndKindOfEveryPair) {
  const char* name = "Colour";
  TagList tags = TagList::Make(INP_Control, long(CTRL_Colour), INP_Default, 1, INP_Label, name,
                               INP_ShownMax, 0.5f, TAG_DONE);
  ASSERT_EQ(tags.Items().size(), 4u);
  EXPECT_EQ(tags.Items()[0].tag, INP_Control);
  EXPECT_EQ(tags.Items()[1].kind, TagItem::Kind::Double);  // an integer on a double tag widens
  EXPECT_DOUBLE_EQ(tags.Items()[1].d, 1.0);
  EXPECT_EQ(tags.Items()[2].kind, TagItem::Kind::String);
  EXPECT_STREQ(tags.GetString(INP_Label, ""), "Colour");
  EXPECT_EQ(tags.GetLong(INP_Control, 0), long(CTRL_Colour));
  // An absent tag yields the caller's fallback.
  EXPECT_EQ(tags.GetLong(INP_Group, -7), -7);
  EXPECT_EQ(tags.Find(INP_Group), nullptr);
  EXPECT_NE(tags.Find(INP_ShownMax), nullptr);
}

TEST(TagList, RefusesADoubleOnAWordTagAndAnUnterminatedList) {
  EXPECT_THROW(TagList::Make(INP_Group, 1.5, TAG_DONE), TagError);
  EXPECT_THROW(TagList::Make(INP_Default, "text", TAG_DONE), TagError);
  EXPECT_THROW(TagList::Make(INP_Group, 1, INP_Member), TagError);
}

// With 1 as the third argument a second value replaces the first; with 0 it is added behind it,
// and FindAll returns both in that order.
TEST(TagList, SetReplacesOrAppends) {
  TagList tags;
  tags.Set(IMG_FullWidth, 10, 1);
  tags.Set(IMG_FullWidth, 20, 1);
  EXPECT_EQ(tags.Items().size(), 1u);
  EXPECT_EQ(tags.GetLong(IMG_FullWidth, 0), 20);
  tags.Set(IMG_Channel, 2, 0);
  tags.Set(IMG_Channel, 1, 0);
  ASSERT_EQ(tags.FindAll(IMG_Channel).size(), 2u);
  EXPECT_EQ(tags.FindAll(IMG_Channel)[1]->l, 1);
}
