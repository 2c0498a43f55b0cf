// Write: the first trunc((L + 0.5) × w) characters of the text, then the cursor when shown
// (docs/text.md); UTF-8 characters count as one; the declarations.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "TestSupport.h"

using testing_support::Plugins;

namespace {

// Runs the text-writing tool and compares the part of the text it shows, with or without the
// cursor, with expected strings. TextOf runs a driver on its own inputs, while TextWithWrite
// builds the request itself so that a WriteValue source can replace the Write input with any
// number. The processing tests cover thresholds, extreme values, UTF-8 and keyframes. The
// remaining ones check the declarations and a save and reload.
constexpr uint32_t kWriteId = 0x802a012c;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::unique_ptr<hostkit::ToolDriver> NewWrite() {
  Plugins();
  return std::make_unique<hostkit::ToolDriver>(kWriteId);
}

std::string TextOf(hostkit::ToolDriver& tool, double time = 0.0) {
  std::unique_ptr<Parameter> value = tool.Run(time);
  if (!value || value->DataType() != TYPE_Text) {
    ADD_FAILURE() << "no text output";
    return "";
  }
  return static_cast<Text&>(*value).Value();
}

// Feeds "Write" past its shown range (as a connection may), the rest from the inputs.
class WriteValue : public ValueSource {
 public:
  explicit WriteValue(double write) : m_write(write) {}
  // Only "TxWr" gets the given number, at whatever time. The other inputs read their own values,
  // so a text or cursor set on the tool still counts.
  std::shared_ptr<Parameter> Fetch(Request&, Input& input, long, double time) override {
    if (input.ID() == FourCC("TxWr")) return std::make_shared<Number>(m_write);
    return std::shared_ptr<Parameter>(input.ValueAt(time));
  }

 private:
  double m_write;
};

// A missing output gives "(none)", which differs from the texts expected here and so cannot pass
// for an empty result.
std::string TextWithWrite(hostkit::ToolDriver& tool, double write) {
  WriteValue source(write);
  Request request(0.0);
  request.SetSource(&source);
  tool.Op().Process(&request);
  std::unique_ptr<Parameter> value = request.TakeOutputData(tool.Op().FindOutput(ID_Output1));
  return value ? static_cast<Text&>(*value).Value() : "(none)";
}

}  // namespace

TEST(WriteProcess, HelloLetterByLetter) {
  const struct {
    double write;
    double cursor;
    const char* expected;
  } cases[] = {
      {0.5, 1, "He_"},      // trunc(5.5 × 0.5) = trunc(2.75) = 2
      {0.9, 1, "Hell_"},    // trunc(4.95) = 4
      {0.95, 1, "Hello_"},  // trunc(5.225) = 5
      {1.0, 1, "Hello_"},   // the cursor after the full text too
      {0.0, 1, "_"},       {1.0, 0, "Hello"},
      {0.5, 0, "He"},                          // no cursor while partly shown either
      {0.0, 0, ""},        {0.5, 0.5, "He_"},  // trunc(0.5 + 0.5) = 1: shown
      {0.5, 0.49, "He"},                       // trunc(0.99) = 0: hidden
      {0.5, -0.5, "He"},                       // trunc(0) = 0
      {0.5, -0.6, "He"},                       // trunc(-0.1) = 0
      {0.5, -1.6, "He_"},                      // trunc(-1.1) = -1, which is not 0
  };
  for (const auto& c : cases) {
    auto tool = NewWrite();
    tool->SetText("Text", "Hello");
    tool->Set("TxWr", c.write);
    tool->Set("CuSh", c.cursor);
    EXPECT_EQ(TextOf(*tool), c.expected) << "write " << c.write << ", cursor " << c.cursor;
  }
}

TEST(WriteProcess, EveryCharacterAppearsFromItsThreshold) {
  // The k-th character shows from w = k / (L + 0.5) on: just above it k characters show, just
  // below it k - 1.
  auto tool = NewWrite();
  const std::string text = "Quillmere burns in";
  tool->SetText("Text", text);
  tool->Set("CuSh", 0);
  // size() counts bytes, which are also the characters here because the text is plain ASCII. There
  // are 18, so the factor below is 18.5.
  const double length = double(text.size());
  for (size_t k = 1; k <= text.size(); ++k) {
    // The margin of 0.01 keeps floating-point rounding from deciding the count. For k = 1 the
    // products are 1.01 and 0.99, which give 1 and 0 characters.
    tool->Set("TxWr", (double(k) + 0.01) / (length + 0.5));
    EXPECT_EQ(TextOf(*tool), text.substr(0, k)) << "k " << k;
    tool->Set("TxWr", (double(k) - 0.01) / (length + 0.5));
    EXPECT_EQ(TextOf(*tool), text.substr(0, k - 1)) << "k " << k;
  }
}

// The count has to be bounded as well as truncated: -0.3 × 5.5 = -1.65 would give -1 character,
// and 1e300 × 5.5 fits no integer type. Non-finite values count as 1, so even minus infinity shows
// the whole text. The cursor keeps its defaults, shown and "_".
TEST(WriteProcess, WriteOutsideZeroToOneAndNonFiniteValues) {
  const struct {
    const char* what;
    double write;
    const char* expected;
  } cases[] = {
      {"above 1 shows the whole text", 1.7, "Hello_"},
      {"far above 1", 1e300, "Hello_"},
      {"below 0 shows none", -0.3, "_"},
      {"far below 0", -1e300, "_"},
      {"infinite reads as the default 1", kInf, "Hello_"},
      {"minus infinity too", -kInf, "Hello_"},
      {"NaN too", kNaN, "Hello_"},
  };
  for (const auto& c : cases) {
    auto tool = NewWrite();
    tool->SetText("Text", "Hello");
    EXPECT_EQ(TextWithWrite(*tool, c.write), c.expected) << c.what;
  }
}

// The cursor text is added whole, however long it is, and Write does not shorten it. With an empty
// text the count is trunc(0.5 × 0.5) = 0 and the cursor stands alone; an empty cursor text adds
// nothing even when shown.
TEST(WriteProcess, TheCursorTextAndAnEmptyText) {
  auto tool = NewWrite();
  tool->SetText("CuTx", "|>");
  tool->SetText("Text", "abc");
  tool->Set("TxWr", 0.5);  // trunc(1.75) = 1
  EXPECT_EQ(TextOf(*tool), "a|>");
  tool->SetText("Text", "");
  EXPECT_EQ(TextOf(*tool), "|>");
  tool->Set("CuSh", 0);
  EXPECT_EQ(TextOf(*tool), "");
  tool->SetText("CuTx", "");
  tool->Set("CuSh", 1);
  tool->SetText("Text", "abc");
  EXPECT_EQ(TextOf(*tool), "a");
}

// In these literals the character after a hex escape must not be a hex digit, or the compiler
// reads it as part of the escape; z, x, a space and an exclamation mark are fine. The cut,
// overlong and surrogate sequences have to come through byte for byte, neither dropped nor
// replaced.
TEST(WriteProcess, AUtf8CharacterIsOneLetter) {
  const struct {
    const char* what;
    const char* text;
    double write;
    const char* expected;
  } cases[] = {
      // "Café" is 4 characters (5 bytes): trunc(4.5 × 0.9) = 4 shows all of it.
      {"two-byte letter", "Caf\xc3\xa9", 0.9, "Caf\xc3\xa9"},
      {"before it", "Caf\xc3\xa9", 0.8, "Caf"},                      // trunc(3.6) = 3
      {"three bytes", "\xe2\x82\xac 5", 0.3, "\xe2\x82\xac"},        // trunc(1.05) = 1
      {"four bytes", "\xf0\x9f\x99\x82!", 0.5, "\xf0\x9f\x99\x82"},  // trunc(1.25) = 1
      // A byte that starts no well-formed character counts as one of its own.
      {"a stray continuation byte", "a\x80z", 0.7, "a\x80"},  // trunc(2.45) = 2
      {"a sequence cut short", "ab\xe2\x82", 1.0, "ab\xe2\x82"},
      {"a cut sequence counts byte by byte", "ab\xe2\x82", 0.7, "ab\xe2"},  // trunc(3.15) = 3
      {"an overlong form", "\xc0\xafx", 0.5, "\xc0"},  // 3 characters: trunc(1.75) = 1
      {"a surrogate", "\xed\xa0\x80", 0.5, "\xed"},    // 3 characters: trunc(1.75) = 1
  };
  for (const auto& c : cases) {
    auto tool = NewWrite();
    tool->SetText("Text", c.text);
    tool->Set("TxWr", c.write);
    // With the cursor off, the result is the shown characters and nothing else.
    tool->Set("CuSh", 0);
    EXPECT_EQ(TextOf(*tool), c.expected) << c.what;
  }
}

TEST(WriteProcess, AnimatedWriteTypesTheTextOn) {
  auto tool = NewWrite();
  tool->SetText("Text", "Hello");
  tool->Set("CuSh", 0);
  // Write rises from 0 at frame 0 to 1 at frame 10. Frame 9 gives trunc(5.5 × 0.9) = 4 letters,
  // and frames before the first or after the last key hold that key's value.
  tool->In("TxWr").Keys() = {{0.0, 0.0}, {10.0, 1.0}};
  const struct {
    double frame;
    const char* expected;
  } frames[] = {{-3, ""}, {0, ""}, {5, "He"}, {9, "Hell"}, {10, "Hello"}, {40, "Hello"}};
  for (const auto& f : frames) EXPECT_EQ(TextOf(*tool, f.frame), f.expected) << f.frame;
}

TEST(WriteDeclarations, RegistrationAttributes) {
  Plugins();
  Registry* reg = FindClass(kWriteId);
  // Stops the test on a null registry, which the following lines would dereference.
  ASSERT_NE(reg, nullptr);
  EXPECT_STREQ(reg->ClassName(), "OW_TextWrite");
  EXPECT_EQ(reg->Type(), REGTYPE_Modifier);
  const TagList& tags = reg->Tags();
  EXPECT_EQ(uint32_t(tags.GetLong(REG_OutputType, 0)), TYPE_Text);
  EXPECT_STREQ(tags.GetString(REG_DisplayName, ""), "Write");
  EXPECT_STREQ(tags.GetString(REG_ModifierText, ""), "Easy writing of text");
  EXPECT_STREQ(tags.GetString(REG_Description, ""),
               "Makes a text appear, letter by letter, controlled by one slider. There's also an "
               "optional cursor.");
  EXPECT_EQ(tags.Find(REG_Bitmap), nullptr);
  EXPECT_EQ(tags.Find(REG_ShortName), nullptr);
}

TEST(WriteDeclarations, InputsInOrder) {
  auto tool = NewWrite();
  const auto& inputs = tool->Op().Inputs();
  // Asserted, not just expected, because the checks below index the list up to 4.
  ASSERT_EQ(inputs.size(), 5u);
  EXPECT_EQ(inputs[0]->ID(), FourCC("Idnt"));
  const Input& text = *inputs[1];
  EXPECT_EQ(text.Name(), "Text");
  EXPECT_EQ(text.ID(), FourCC("Text"));
  EXPECT_EQ(text.Type(), TYPE_Text);
  EXPECT_EQ(text.Control(), CTRL_TextEdit);
  EXPECT_EQ(text.Declaration().GetLong(INP_Option0, 0), 5);
  EXPECT_EQ(text.Declaration().Find(INP_TextDefault), nullptr);
  const Input& write = *inputs[2];
  testing_support::ExpectDeclared(write, "Write", "TxWr", CTRL_Slider, 1.0);
  EXPECT_EQ(write.ShownMin, 0.0);
  EXPECT_EQ(write.ShownMax, 1.0);
  // 0 to 1 is only the range shown on the slider. With no limits declared, the tool itself has to
  // cope with values outside it, as the test of such values above requires.
  EXPECT_FALSE(write.LimitMin.has_value());
  EXPECT_FALSE(write.LimitMax.has_value());
  const Input& cursor = *inputs[3];
  EXPECT_EQ(cursor.Name(), "Text");
  EXPECT_EQ(cursor.ID(), FourCC("CuTx"));
  EXPECT_EQ(cursor.Control(), CTRL_TextEdit);
  EXPECT_STREQ(cursor.Declaration().GetString(INP_TextDefault, ""), "_");
  EXPECT_EQ(cursor.Declaration().GetLong(INP_Option0, 0), 2);
  testing_support::ExpectDeclared(*inputs[4], "Cursor show", "CuSh", CTRL_CheckBox, 1.0);
  // No page is opened.
  for (const auto& input : inputs) EXPECT_EQ(input->Page(), inputs[0]->Page());
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->Name(), "Text");
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), 0x017475cfu);
  EXPECT_EQ(tool->Op().Outputs()[0]->Type(), TYPE_Text);
}

// Text, cursor text and Write all differ from their defaults, so losing one in the save would
// show; a lost cursor text, for instance, would bring back "_". The literal is checked first so
// that two equally wrong results cannot pass.
TEST(WriteSave, ASavedWriteGivesTheSameTextAgain) {
  auto tool = NewWrite();
  tool->SetText("Text", "Saved title");
  tool->SetText("CuTx", "#");
  tool->Set("TxWr", 0.4);
  const std::string text = TextOf(*tool);
  EXPECT_EQ(text, "Save#");  // trunc(11.5 × 0.4) = 4
  auto again = hostkit::ToolDriver::Load(tool->Save());
  EXPECT_EQ(TextOf(*again), text);
}
