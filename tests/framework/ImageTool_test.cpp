// The tool skeleton and the one-statement declarations: the frame every image tool gets from
// the framework (identity header first, image input and output last, no image → no output,
// the identity short-cut, rows from the snapshot on the row threads, the passes of
// DoMultiProcess with a callable, saving), and the tags each builder declares.
#include "framework/ImageTool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "TestSupport.h"
#include "hostkit/Driver.h"
#include "hostkit/HostKit.h"

namespace {

// Drives a small tool that multiplies red by a whole number through the frame that ImageTool gives
// it, then checks the declaration builders and the curve reader on a bare operator. The tool's
// constructor declares its controls and closes with EndDeclarations. For a request, ReadParams
// turns the controls into a GainParams, IsIdentity tells whether the picture would stay as it is,
// and otherwise Render leads to the Row calls. The tests set inputs on a ToolDriver, run it and
// compare pixels, tags or saved bytes.
constexpr uint32_t kGain = FourCC("Gain");
constexpr uint32_t kPasses = FourCC("Pass");

struct GainParams {
  int32_t gain = 1;
  int32_t passes = 1;
};

constexpr fw::ToolIdentity kTestIdentity{"QT_Gain", "Gain", "Gai", "test tool", 0x7f000101, 1};

// Multiplies red by the gain; with more than one pass, a first pass over the rows counts them
// through DoMultiProcess's callable form before the rows are written.
class GainTool : public fw::ImageTool<GainTool, GainParams> {
 public:
  // The order of these calls is the order of the inputs: the base's header at 0, Gain at 1, Passes
  // at 2, and the image at 3 because EndDeclarations comes after the tool's own controls.
  GainTool(Registry* registry, CArchive* archive, TagList* tags)
      : ImageTool(registry, archive, tags, kTestIdentity) {
    m_gain = fw::Slider(*this, "Gain", kGain).Default(1.0).Limit(0.0, 100.0);
    m_passes = fw::NumberBox(*this, "Passes", kPasses).Default(1.0).Integer();
    EndDeclarations(archive);
  }

  GainParams ReadParams(Request* request) const {
    return {fw::ReadInt(m_gain, request), fw::ReadInt(m_passes, request)};
  }
  // Passes has no say here, so a gain of 1 may skip Render and leave rowsCounted at 0 even with
  // two passes.
  bool IsIdentity(const GainParams& p) const { return p.gain == 1; }

  fw::OwnedImage Render(Request* request, const GainParams& p, const Image& source) {
    if (p.passes > 1) {
      // Atomic, so that calls made from several threads at once lose no count.
      std::atomic<long> seen{0};
      DoMultiProcess(request, source.Height(), [&](long) { seen.fetch_add(1); });
      // Reading the count here, and letting the callable hold a reference to a local, both rely on
      // DoMultiProcess returning only after its last call.
      rowsCounted = seen.load();
    }
    return ImageTool::Render(request, p, source);
  }

  // Writes only line y of the result and changes no member, so the rows can be worked on in any
  // order.
  void Row(const GainParams& p, const Image& source, Image& result, int32_t y) const {
    for (int32_t x = 0; x < source.Width(); ++x) {
      Pixel pixel;
      source.GetPixel(x, y, pixel);
      pixel.Red *= p.gain;
      result.PutPixel(x, y, pixel);
    }
  }

  long rowsCounted = 0;

 private:
  Input* m_gain;
  Input* m_passes;
};

std::unique_ptr<hostkit::ToolDriver> MakeTool() {
  return std::make_unique<hostkit::ToolDriver>(
      std::unique_ptr<Operator>(new GainTool(nullptr, nullptr, nullptr)));
}

TEST(ImageTool, DeclaresTheIdentityHeaderFirstAndTheImagesLast) {
  auto tool = MakeTool();
  const auto& inputs = tool->Op().Inputs();
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[0]->ID(), FourCC("Idnt"));
  EXPECT_EQ(inputs[0]->Control(), CTRL_IdentityHeader);
  EXPECT_EQ(inputs[1]->ID(), kGain);
  EXPECT_EQ(inputs[3]->ID(), ID_Image1);
  EXPECT_EQ(inputs[3]->Type(), TYPE_Image);
  ASSERT_EQ(tool->Op().Outputs().size(), 1u);
  EXPECT_EQ(tool->Op().Outputs()[0]->ID(), ID_Output1);
}

TEST(ImageTool, NoImageGivesNoOutput) {
  auto tool = MakeTool();
  // A gain other than 1 keeps the identity short-cut out, so the null result comes from the
  // missing image alone.
  tool->Set("Gain", 3.0);
  EXPECT_EQ(tool->RunImage(), nullptr);
}

TEST(ImageTool, RowsWriteEveryPixelFromTheSnapshotAndIdentityCopies) {
  auto tool = MakeTool();
  // Red is 100 * x + y with y below 100, so each pixel has its own value and a swapped or shifted
  // one shows up.
  auto source = testing_support::MakeImage(
      7, 5, [](int32_t x, int32_t y) { return testing_support::Rgb(100 * x + y, 7, 9); });
  tool->SetImage("Image", source);
  // One driver runs all three: 1 takes the identity path, 3 the rows, and 1000 the rows with the
  // gain held at its limit of 100.
  for (double gain : {1.0, 3.0, 1000.0}) {
    tool->Set("Gain", gain);
    auto out = tool->RunImage();
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->Width(), 7);
    ASSERT_EQ(out->Height(), 5);
    for (int32_t y = 0; y < 5; ++y)
      for (int32_t x = 0; x < 7; ++x) {
        Pixel p;
        out->GetPixel(x, y, p);
        // At (6, 4) red is 604, which gives 604, 1812 and 60400 for the three gains.
        const int32_t expected =
            std::min<int32_t>(65535, (100 * x + y) * int32_t(gain > 100 ? 100 : gain));
        EXPECT_EQ(p.Red, expected) << "gain " << gain << " at " << x << "," << y;
        EXPECT_EQ(p.Green, 7);
      }
  }
}

TEST(ImageTool, ACallablePassRunsOncePerIndexBeforeTheRows) {
  auto tool = MakeTool();
  tool->SetImage("Image", testing_support::MakeNoise(9, 13));
  tool->Set("Gain", 2.0);
  tool->Set("Passes", 2.0);
  ASSERT_NE(tool->RunImage(), nullptr);
  EXPECT_EQ(static_cast<GainTool&>(tool->Op()).rowsCounted, 13);
}

TEST(ImageTool, SavesClassIdBaseDataAndTrailerAndReloads) {
  auto tool = MakeTool();
  tool->Set("Gain", 4.0);
  const std::vector<uint8_t> bytes = tool->Save();
  // The class ID, the zero word and the end mark take 4 bytes each, so from 12 bytes on the reads
  // below stay in range.
  ASSERT_GE(bytes.size(), 12u);
  auto word = [&](size_t at) {
    // Low byte first; widening before the shift keeps a top byte of 128 or more out of the sign
    // bit of an int.
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  EXPECT_EQ(word(0), kTestIdentity.classId);
  EXPECT_EQ(word(bytes.size() - 8), 0u);
  EXPECT_EQ(word(bytes.size() - 4), fw::kEndMark);

  CArchive archive(bytes);
  // The constructor expects the archive just past the class ID, so that word is consumed first.
  archive.ReadWord();
  GainTool loaded(nullptr, &archive, nullptr);
  loaded.ApplySavedValues();
  EXPECT_EQ(archive.Remaining(), 0u);
  Request request(0.0);
  EXPECT_EQ(fw::ReadInt(loaded.FindInput(kGain), &request), 4);
}

// ---- The builders ----

std::vector<uint32_t> TagsOf(const Input& input) {
  std::vector<uint32_t> order;
  for (const TagItem& item : input.Declaration().Items()) order.push_back(item.tag);
  return order;
}

TEST(Declarations, TagsFollowTheOrderOfTheCalls) {
  Operator op(nullptr, nullptr, nullptr);
  Input* slider =
      fw::Slider(op, "Softness", FourCC("Soft")).Default(0.1).Shown(0, 1).Limit({}, 0.5).Reacts();
  // Limit({}, 0.5) leaves out the lower limit's tag altogether, while the single Reacts call adds
  // two tags.
  EXPECT_EQ(TagsOf(*slider),
            (std::vector<uint32_t>{INP_Control, INP_Default, INP_ShownMin, INP_ShownMax,
                                   INP_LimitMax, INP_Reacts, INP_ReactsToo}));
  EXPECT_EQ(slider->Control(), CTRL_Slider);
  EXPECT_EQ(slider->DefaultValue, 0.1);
  EXPECT_FALSE(slider->LimitMin.has_value());
  EXPECT_EQ(slider->LimitMax.value_or(-1), 0.5);
}

TEST(Declarations, EachBuilderDeclaresItsTypeAndControl) {
  Operator op(nullptr, nullptr, nullptr);
  const struct {
    Input* input;
    uint32_t type;
    uint32_t control;
  } cases[] = {
      {fw::Slider(op, "a", FourCC("aaaa")), TYPE_Number, CTRL_Slider},
      {fw::NumberBox(op, "b", FourCC("bbbb")), TYPE_Number, CTRL_Scroll},
      {fw::CheckBox(op, "c", FourCC("cccc")), TYPE_Number, CTRL_CheckBox},
      {fw::Choice(op, "d", FourCC("dddd"), {"x", "y"}), TYPE_Number, CTRL_ComboBox},
      {fw::SpaceChoice(op, "e", FourCC("eeee")), TYPE_Number, CTRL_ComboBox},
      {fw::Button(op, "f", FourCC("ffff")), TYPE_Number, CTRL_Button},
      {fw::ColourChannel(op, "g", FourCC("gggg")), TYPE_Number, CTRL_Colour},
      {fw::RangeEnd(op, "h", FourCC("hhhh")), TYPE_Number, CTRL_Range},
      {fw::Point(op, "i", FourCC("iiii")).Default(0.25, 0.75), TYPE_Point, CTRL_Offset},
      {fw::TextEdit(op, "j", FourCC("jjjj")).TextDefault("hi"), TYPE_Text, CTRL_TextEdit},
      {fw::FileName(op, "k", FourCC("kkkk")), TYPE_Text, CTRL_FileName},
      {fw::Curve(op, "l", FourCC("llll")), TYPE_Lut, CTRL_Spline},
      {fw::ImageInput(op, "m", FourCC("mmmm")).Optional(), TYPE_Image, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.input->Type(), c.type) << c.input->Name();
    EXPECT_EQ(c.input->Control(), c.control) << c.input->Name();
  }
  EXPECT_EQ(op.FindInput(FourCC("dddd"))->Items(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(op.FindInput(FourCC("eeee"))->Items(),
            (std::vector<std::string>{"RGB", "HLS", "YUV", "YIQ", "CMY", "HSV", "XYZ", "LAB"}));
  EXPECT_EQ(op.FindInput(FourCC("iiii"))->DefaultX, 0.25);
  EXPECT_EQ(op.FindInput(FourCC("iiii"))->DefaultY, 0.75);
  const Input* image = op.FindInput(FourCC("mmmm"));
  EXPECT_EQ(image->Declaration().GetLong(INP_MainImage, 0), -1);
  EXPECT_TRUE(image->IsOptional());
}

}  // namespace

TEST(Readers, ACurveReadsAsItsTableAndNoCurveAsAnEmptyOne) {
  Operator op(nullptr, nullptr, nullptr);
  Input* curve = fw::Curve(op, "Shape", FourCC("Shap"));
  Input* number = fw::Slider(op, "Gain", kGain).Default(2.0);
  Request request(0.0);
  // Three ways to have no curve: a curve input without a value, an input of another type and a
  // null pointer.
  EXPECT_TRUE(fw::ReadCurve(curve, &request).empty());
  EXPECT_TRUE(fw::ReadCurve(number, &request).empty());
  EXPECT_TRUE(fw::ReadCurve(nullptr, &request).empty());
  Lut table({7, 0, 65535});
  curve->SetValue(&table, 0.0);
  Request next(0.0);
  const std::span<const uint16_t> read = fw::ReadCurve(curve, &next);
  // A span has no equality operator, so its values are copied into a vector to compare.
  EXPECT_EQ(std::vector<uint16_t>(read.begin(), read.end()), (std::vector<uint16_t>{7, 0, 65535}));
}
