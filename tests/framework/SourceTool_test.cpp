// The frame of a source tool: the frame from the base's size, proxy and field settings by
// default, or one the tool makes itself (of its own size, from an image input, or none), and
// the field marking that only the first kind takes part in.
#include "framework/SourceTool.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "hostkit/Driver.h"
#include "hostkit/HostKit.h"

namespace {

constexpr uint32_t kLevel = FourCC("Levl"), kSide = FourCC("Side");

struct LevelParams {
  // The channel value, already scaled from the slider or taken from the image, that passes from
  // ReadParams to Row.
  int32_t level = 0;
};

constexpr fw::ToolIdentity kFlatIdentity{"QT_Flat", "Flat", "Fla", "test", 0x7f000301, 1};
constexpr fw::ToolIdentity kSquareIdentity{"QT_Square", "Square", "Squ", "test", 0x7f000302, 1};

// Fills the base's frame with one grey level.
class Flat : public fw::SourceTool<Flat, LevelParams> {
 public:
  Flat(Registry* registry, CArchive* archive, TagList* tags)
      : SourceTool(registry, archive, tags, kFlatIdentity) {
    // Inputs are declared after the base is constructed and before EndDeclarations, which closes
    // the list; Square keeps the same order.
    m_level = fw::Slider(*this, "Level", kLevel).Default(0.5);
    EndDeclarations(archive);
  }
  LevelParams ReadParams(Request* request, const Image&) const {
    // Scales 0..1 to 0..65535 and drops the fraction, so the default 0.5 gives 32767.5 and is
    // stored as 32767.
    return {UnitToChannel(fw::ReadFinite(m_level, request))};
  }
  // Pixel starts with blue, so the level lands in Blue and the other channels stay 0. That is why
  // the tests look at Blue.
  void Row(const LevelParams& p, Image& frame, int32_t y) const {
    for (int32_t x = 0; x < frame.Width(); ++x) frame.PutPixel(x, y, Pixel{p.level, 0, 0, 0});
  }

 private:
  Input* m_level;
};

// A square of its own side holding the first pixel's blue of its image input; none without one.
class Square : public fw::SourceTool<Square, LevelParams> {
 public:
  // Turns off the field marking for this tool, so its frame keeps the size MakeFrame chose and a
  // YAspect of 1.
  static constexpr bool kFollowsFields = false;
  Square(Registry* registry, CArchive* archive, TagList* tags)
      : SourceTool(registry, archive, tags, kSquareIdentity) {
    m_side = fw::Slider(*this, "Side", kSide).Default(3.0);
    m_image = fw::ImageInput(*this, "Image", ID_Image1);
    EndDeclarations(archive);
  }
  // A null frame means no output. The image check comes first because ReadParams uses the image
  // without testing it again.
  fw::OwnedImage MakeFrame(Request* request) {
    if (!fw::ReadImage(m_image, request)) return nullptr;
    const int32_t side = fw::ReadInt(m_side, request);
    return fw::OwnedImage(NewImage(IMG_Width, side, IMG_Height, side, TAG_DONE));
  }
  LevelParams ReadParams(Request* request, const Image&) const {
    Pixel first;
    // Relies on MakeFrame having found an image for the same request; without one this would
    // dereference null.
    fw::ReadImage(m_image, request)->GetPixel(0, 0, first);
    return {first.Blue};
  }
  void Row(const LevelParams& p, Image& frame, int32_t y) const {
    for (int32_t x = 0; x < frame.Width(); ++x) frame.PutPixel(x, y, Pixel{p.level, 0, 0, 0});
  }

 private:
  Input* m_side;
  Input* m_image;
};

template <class T>
std::unique_ptr<hostkit::ToolDriver> Make() {
  return std::make_unique<hostkit::ToolDriver>(
      std::unique_ptr<Operator>(new T(nullptr, nullptr, nullptr)));
}

}  // namespace

TEST(SourceTool, TheDefaultFrameFollowsSizeProxyAndFields) {
  auto flat = Make<Flat>();
  // The driver keeps ownership; the cast only gives access to the proxy and field members of the
  // tool.
  auto& op = static_cast<SourceOperator&>(flat->Op());
  flat->Set("SrcW", 8.0);
  flat->Set("SrcH", 6.0);
  op.ProxyDivisor = 2;
  std::unique_ptr<Image> frame = flat->RunImage();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Width(), 4);
  EXPECT_EQ(frame->Height(), 3);
  Pixel p;
  // The last pixel of the 4 by 3 frame, so the check also shows that the bottom row was filled to
  // its end.
  frame->GetPixel(3, 2, p);
  EXPECT_EQ(p.Blue, 32767);

  // With the divisor back at 1, the height of 3 now comes from the field flag alone: 6 lines
  // halved, with YAspect doubled to make up for it.
  op.ProxyDivisor = 1;
  op.FieldFlag = 1;
  op.FieldParity = 0;
  op.FieldDominance = 1;
  frame = flat->RunImage();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Height(), 3);
  EXPECT_EQ(frame->YAspect, 2.0);
  EXPECT_EQ(frame->Attributes.GetLong(IMG_FieldDominance, -1), 1);
  EXPECT_EQ(op.FieldFlag, 0) << "the field flag holds for one request";
}

TEST(SourceTool, AFrameOfItsOwnTakesNoPartInFieldsAndNoneGivesNoOutput) {
  auto square = Make<Square>();
  auto& op = static_cast<SourceOperator&>(square->Op());
  op.FieldFlag = 1;
  EXPECT_EQ(square->RunImage(), nullptr) << "no image input, no frame, no output";
  // The flag is cleared even when the request ends without a frame, so it has to be set again
  // before the next run.
  EXPECT_EQ(op.FieldFlag, 0);

  square->SetImage("Image", testing_support::MakeImage(2, 2, [](int32_t, int32_t) {
                     return Pixel{1234, 0, 0, 0};
                   }));
  // A side of 5 differs from both the 2 by 2 image and the slider's default of 3, so the frame's
  // size can only have come from this setting.
  square->Set("Side", 5.0);
  op.FieldFlag = 1;
  op.FieldDominance = 1;
  std::unique_ptr<Image> frame = square->RunImage();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Width(), 5);
  EXPECT_EQ(frame->Height(), 5);
  EXPECT_EQ(frame->YAspect, 1.0);
  EXPECT_EQ(frame->YOffset, 0.0);
  EXPECT_EQ(frame->Attributes.Find(IMG_FieldDominance), nullptr);
  EXPECT_EQ(op.FieldFlag, 0);
  Pixel p;
  frame->GetPixel(4, 4, p);
  EXPECT_EQ(p.Blue, 1234);
}
