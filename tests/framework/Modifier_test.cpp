// The frame of a modifier (identity header first, its value's output last, the value published
// as a Number or a Text, saving and loading) and its registration: the host's tag order with the
// output type once or twice, and no bitmap.
#include "framework/Modifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostkit/Driver.h"
#include "hostkit/HostKit.h"

namespace {

// Runs two small modifiers, one giving a number and one a text, through the frame that
// ModifierTool gives them. Each declares a single slider and closes with EndDeclarations, which
// also names the output; on a run the result of Evaluate comes out as a Parameter of the type that
// the identity names. The tests read that Parameter back through a ToolDriver, follow a value
// through save and load, and check the tags of a registration in the class list.
constexpr uint32_t kAmount = FourCC("Amnt");

constexpr fw::ModifierIdentity kTwiceIdentity{"QT_Twice",         "Twice",    "Doubles a number",
                                              "Twice the amount", 0x7f000201, TYPE_Number};
constexpr fw::ModifierIdentity kSayIdentity{
    "QT_Say", "Say", "Says a number", "The amount as text", 0x7f000202, TYPE_Text};

class Twice : public fw::ModifierTool<Twice> {
 public:
  Twice(Registry* registry, CArchive* archive, TagList* tags)
      : ModifierTool(registry, archive, tags, kTwiceIdentity) {
    m_amount = fw::Slider(*this, "Amount", kAmount).Default(0.25);
    EndDeclarations(archive, "Number");
  }
  double Evaluate(Request* request) const { return 2.0 * fw::ReadFinite(m_amount, request); }

 private:
  Input* m_amount;
};

class Say : public fw::ModifierTool<Say> {
 public:
  Say(Registry* registry, CArchive* archive, TagList* tags)
      : ModifierTool(registry, archive, tags, kSayIdentity) {
    m_amount = fw::Slider(*this, "Amount", kAmount).Default(3.0);
    EndDeclarations(archive, "Text");
  }
  std::string Evaluate(Request* request) const {
    return "amount " + std::to_string(fw::ReadInt(m_amount, request));
  }

 private:
  Input* m_amount;
};

// Repeats are kept, which the registration test needs to see REG_OutputType twice.
std::vector<uint32_t> TagsOf(const TagList& tags) {
  std::vector<uint32_t> order;
  for (const TagItem& item : tags.Items()) order.push_back(item.tag);
  return order;
}

}  // namespace

TEST(ModifierTool, DeclaresTheHeaderFirstAndTheValuesOutputLast) {
  hostkit::ToolDriver twice(std::unique_ptr<Operator>(new Twice(nullptr, nullptr, nullptr)));
  const auto& inputs = twice.Op().Inputs();
  // Header and slider only: a modifier gets no image input.
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0]->ID(), FourCC("Idnt"));
  EXPECT_EQ(inputs[0]->Control(), CTRL_IdentityHeader);
  EXPECT_EQ(inputs[1]->ID(), kAmount);
  ASSERT_EQ(twice.Op().Outputs().size(), 1u);
  EXPECT_EQ(twice.Op().Outputs()[0]->Name(), "Number");
  EXPECT_EQ(twice.Op().Outputs()[0]->Type(), TYPE_Number);
  EXPECT_EQ(twice.Op().Outputs()[0]->ID(), ID_Output1);

  hostkit::ToolDriver say(std::unique_ptr<Operator>(new Say(nullptr, nullptr, nullptr)));
  ASSERT_EQ(say.Op().Outputs().size(), 1u);
  EXPECT_EQ(say.Op().Outputs()[0]->Type(), TYPE_Text);
}

TEST(ModifierTool, PublishesWhatEvaluateGivesForTheRequest) {
  hostkit::ToolDriver twice(std::unique_ptr<Operator>(new Twice(nullptr, nullptr, nullptr)));
  twice.In("Amnt").Keys() = {{0.0, 1.0}, {10.0, 3.0}};
  // At time 5 the keys 1 and 3 blend to 2, so the result is 4; these values are exact in binary,
  // which allows a comparison without tolerance.
  for (const auto& [time, expected] : {std::pair{0.0, 2.0}, {5.0, 4.0}, {10.0, 6.0}}) {
    const std::unique_ptr<Parameter> value = twice.Run(time);
    ASSERT_NE(value, nullptr) << time;
    // The type has to be certain before the static_cast, which checks nothing itself.
    ASSERT_EQ(value->DataType(), TYPE_Number) << time;
    EXPECT_EQ(static_cast<const Number&>(*value).Value(), expected) << time;
  }
  hostkit::ToolDriver say(std::unique_ptr<Operator>(new Say(nullptr, nullptr, nullptr)));
  say.Set("Amnt", 7.0);
  const std::unique_ptr<Parameter> text = say.Run();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->DataType(), TYPE_Text);
  EXPECT_EQ(static_cast<const Text&>(*text).Value(), "amount 7");
}

TEST(ModifierTool, SavesClassIdBaseDataAndTrailerAndReadsItsTrailer) {
  // The registry gets a list head of its own, apart from the ClassRegistry that the registration
  // test walks.
  Registry* list = nullptr;
  Registry registry(&list, "QT_Twice", fw::ModifierTags(&fw::Factory<Twice>, kTwiceIdentity));
  hostkit::ToolDriver twice(std::unique_ptr<Operator>(new Twice(&registry, nullptr, nullptr)));
  // 0.75 differs from the default of 0.25, so the loaded tool's 1.5 shows the saved value; the
  // default would give 0.5.
  twice.Set("Amnt", 0.75);
  CArchive archive;
  ASSERT_EQ(twice.Op().Save(&archive, nullptr), 1u);
  const std::vector<uint8_t> bytes = archive.Bytes();
  ASSERT_GE(bytes.size(), 12u);
  // Only the top byte needs widening: shifted by 24 as an int it could reach the sign bit, while
  // the lower three cannot.
  EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24,
            kTwiceIdentity.classId);
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "EndC");
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 8, bytes.end() - 4), std::vector<uint8_t>(4, 0));

  // Loading: the archive after the class ID word, the base's data, then the trailer.
  CArchive reading(bytes);
  reading.ReadWord();
  std::unique_ptr<Operator> again(new Twice(&registry, &reading, nullptr));
  // Has to come before the operator is moved into the driver, which leaves this pointer null.
  again->ApplySavedValues();
  // Ending at the last byte shows that the trailer was read too, not just the slider's value.
  EXPECT_EQ(reading.Position(), bytes.size());
  hostkit::ToolDriver loaded(std::move(again));
  EXPECT_EQ(static_cast<const Number&>(*loaded.Run()).Value(), 1.5);
}

TEST(ModifierRegistration, RegistersInTheHostOrderWithoutABitmap) {
  const std::vector<uint32_t> once = {REG_InitHook,    REG_CleanupHook,  REG_Factory,
                                      REG_ClassID,     REG_Type,         REG_Category,
                                      REG_Company,     REG_WebAddress,   REG_OutputType,
                                      REG_Description, REG_ModifierText, REG_DisplayName};
  std::vector<uint32_t> twice = once;
  // Index 5 is REG_Category, so the second output type lands right after REG_Type, ahead of the
  // one already in the list.
  twice.insert(twice.begin() + 5, REG_OutputType);
  auto find = []() -> Registry* {
    for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
      if (std::string(reg->ClassName()) == "QT_Twice") return reg;
    return nullptr;
  };
  for (const bool doubled : {false, true}) {
    {
      // The registration lives only in this inner block, so its destructor has run when the last
      // check looks for the class again.
      const fw::ModifierRegistration<Twice> registration(kTwiceIdentity, doubled);
      ASSERT_NE(find(), nullptr) << "the class is linked into the class list";
      Registry& reg = *find();
      EXPECT_STREQ(reg.ClassName(), "QT_Twice");
      EXPECT_EQ(TagsOf(reg.Tags()), doubled ? twice : once);
      EXPECT_EQ(reg.Tags().GetLong(REG_Type, 0), REGTYPE_Modifier);
      EXPECT_EQ(reg.Tags().GetLong(REG_OutputType, 0), long(TYPE_Number));
      EXPECT_EQ(reg.Tags().Find(REG_Bitmap), nullptr);
      // The factory hands back a raw pointer that the caller owns; declared after the
      // registration, the operator is destroyed before it.
      const std::unique_ptr<Operator> made(reg.Factory()(&reg, nullptr, nullptr));
      ASSERT_NE(made, nullptr);
      EXPECT_EQ(made->Outputs().size(), 1u);
    }
    EXPECT_EQ(find(), nullptr) << "the class is unlinked with its registration";
  }
}
