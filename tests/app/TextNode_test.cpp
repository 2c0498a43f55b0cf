// The host's Text node, against the same glyphs drawn independently through FreeType
// (TextReference), and the Frame node.
#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "TestSupport.h"
#include "TextReference.h"
#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

using testing_support::MakeImage;
using testing_support::MakeNoise;
using testing_support::MakeScene;
using namespace quill;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::unique_ptr<hostkit::ToolDriver> NewNode(const char* name) {
  return std::make_unique<hostkit::ToolDriver>(hostkit::CreateOperator(FindTool(name)));
}

// Writes every value input the Text node takes, so nothing is left at the node's own default. The
// image is not among them, and callers set it separately. The same Settings also go to BurnIn,
// which is what makes the two pictures comparable.
void Apply(hostkit::ToolDriver& node, const text_reference::Settings& s) {
  node.SetText("TxTx", s.text);
  node.SetText("TxFo", s.font);
  node.Set("TxSz", s.size);
  node.SetPoint("TxPo", s.x, s.y);
  node.Set("TxRd", s.red);
  node.Set("TxGn", s.green);
  node.Set("TxBl", s.blue);
  node.Set("TxAl", s.alpha);
  node.Set("TxAn", s.anchor);
}

// The hidden colour differs from pixel to pixel although alpha is 0. Over such a pixel the result
// must be the pure text colour, so a blend that let the invisible background through would show up
// as a difference.
std::shared_ptr<Image> Transparent(int32_t width, int32_t height) {
  return MakeImage(width, height, [](int32_t x, int32_t y) {
    return testing_support::Rgb(x * 500, y * 900, 20000, 0);
  });
}

// Feeds chosen inputs as a connection would (past their limits too); the others read their own
// values, the image comes from `image`.
class Feed : public ValueSource {
 public:
  // Keyed by input ID. An ID without an entry falls back to what the input itself holds at the
  // requested time.
  std::map<uint32_t, std::shared_ptr<Parameter>> values;
  std::shared_ptr<Image> image;
  // The image check comes first, so image inputs are served from `image` alone and an entry for
  // them in `values` is not consulted.
  std::shared_ptr<Parameter> Fetch(Request&, Input& input, long, double time) override {
    if (input.Type() == TYPE_Image) return image;
    const auto found = values.find(input.ID());
    return found != values.end() ? found->second : std::shared_ptr<Parameter>(input.ValueAt(time));
  }
};

// Runs the operator directly at time 0 with the feed as its source. The request is given the
// feed's address, so the feed has to outlive the call. Returns null when there is no output or it
// is not an image. The type is checked before the cast, and release() then passes ownership to the
// returned pointer.
std::unique_ptr<Image> RunFed(hostkit::ToolDriver& node, Feed& feed) {
  Request request(0.0);
  request.SetSource(&feed);
  node.Op().Process(&request);
  std::unique_ptr<Parameter> value = request.TakeOutputData(node.Op().FindOutput(ID_Output1));
  if (!value || value->DataType() != TYPE_Image) return nullptr;
  return std::unique_ptr<Image>(static_cast<Image*>(value.release()));
}

}  // namespace

// ---- The burn-in, pixel for pixel ----

TEST(TextNode, TheBurnInIsTheIndependentlyDrawnTextPixelForPixel) {
  using text_reference::Settings;
  // Settings are listed as text, font, size, x, y, red, green, blue, alpha, anchor, and those left
  // out keep the defaults of the struct. Positions are fractions of the image, so values below 0
  // or above 1 push the text over an edge.
  const struct {
    const char* what;
    Settings s;
    bool transparentBackground;
    bool runsOff;
  } cases[] = {
      {"left anchor, opaque white", {"Quill 012", "DejaVu Sans", 16, 0.05, 0.7}, false, false},
      {"centred, translucent yellow",
       {"frame 12", "DejaVu Sans", 24, 0.5, 0.6, 1, 1, 0, 0.6, 1},
       false,
       false},
      {"right anchor with kerning pairs",
       {"AV To Wa", "DejaVu Sans", 18, 0.95, 0.8, 0.2, 0.9, 0.4, 1, 2},
       false,
       false},
      {"UTF-8 characters",
       {"Caf\xc3\xa9 \xe2\x82\xac \xc3\xbc", "DejaVu Sans", 22, 0.1, 0.75},
       false,
       false},
      {"two lines", {"first\nsecond line", "DejaVu Sans", 14, 0.1, 0.35}, false, false},
      {"a CR LF and a lone CR break lines too",
       {"a\r\nb\rc", "DejaVu Sans", 11, 0.5, 0.25},
       false,
       false},
      {"another family and style",
       {"Mono bold", "DejaVu Sans Mono:bold", 16, 0.02, 0.5},
       false,
       false},
      {"a generic family", {"serif text", "serif", 16, 0.02, 0.5}, false, false},
      {"over a transparent image",
       {"ghost", "DejaVu Sans", 26, 0.2, 0.7, 0.3, 0.5, 1, 1},
       true,
       false},
      {"translucent over transparent",
       {"half", "DejaVu Sans", 26, 0.2, 0.7, 1, 0.2, 0.2, 0.5},
       true,
       false},
      {"running off the left", {"Leftward", "DejaVu Sans", 24, -0.15, 0.6}, false, true},
      {"running off the right", {"Rightward text", "DejaVu Sans", 24, 0.6, 0.6}, false, true},
      {"running off the top", {"Topmost", "DejaVu Sans", 30, 0.1, 0.2}, false, true},
      {"running off the bottom", {"Typography", "DejaVu Sans", 30, 0.05, 1.2}, false, true},
      {"centred wider than the image",
       {"a line far too long for it", "DejaVu Sans", 20, 0.5, 0.6, 1, 1, 1, 1, 1},
       false,
       true},
      {"an anchor beyond the list is left",
       {"seven", "DejaVu Sans", 20, 0.3, 0.6, 1, 1, 1, 1, 7},
       false,
       false},
  };
  auto scene = MakeScene(120, 48, 5);
  auto clear = Transparent(120, 48);
  for (const auto& c : cases) {
    auto node = NewNode("Text");
    Apply(*node, c.s);
    const auto& background = c.transparentBackground ? clear : scene;
    node->SetImage("Image", background);
    auto got = node->RunImage();
    ASSERT_NE(got, nullptr) << c.what;
    text_reference::Settings expected = c.s;
    // The anchor 7 becomes 0 for the reference. BurnIn would draw it from the left anyway, since
    // it shifts a line only for 1 and 2, but here the expectation is spelled out.
    if (expected.anchor != 1 && expected.anchor != 2) expected.anchor = 0;
    text_reference::Stats stats;
    // BurnIn draws on a copy, so the two shared backgrounds stay unchanged for the following
    // cases.
    auto want = text_reference::BurnIn(*background, expected, &stats);
    EXPECT_EQ(testing_support::FirstDifference(*got, *want), "") << c.what;
    // Each case reaches what it is about: anti-aliased edges on the picture, and glyphs cut by
    // its edge exactly when the case runs off it.
    EXPECT_GT(stats.partly, 0) << c.what;
    EXPECT_EQ(stats.offFrame > 0, c.runsOff) << c.what << ": " << stats.offFrame;
  }
}

TEST(TextNode, NarrowImagesAndTheRowsOfAField) {
  text_reference::Settings s{"Hg|", "DejaVu Sans", 24, 0.0, 0.7};
  // The text starts at column 0 and is cut by the right edge of these narrow images. The widths
  // include 4 and 8 and their neighbours, where a loop taking pixels in groups would have to deal
  // with a remainder.
  for (int32_t width : {1, 3, 4, 5, 8, 9, 17}) {
    auto node = NewNode("Text");
    Apply(*node, s);
    auto image = MakeNoise(width, 40, uint32_t(width));
    node->SetImage("Image", image);
    auto got = node->RunImage();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(testing_support::FirstDifference(*got, *text_reference::BurnIn(*image, s)), "")
        << "width " << width;
  }
  // A field of a 41-row frame: the upper field has 21 rows, the lower 20. The text is laid out
  // on the frame and each field takes its rows of it.
  s = {"Field", "DejaVu Sans", 20, 0.1, 0.6};
  // Parity 0 holds frame rows 0, 2, ... 40 and parity 1 holds 1, 3, ... 39. The baseline is 0.6 ×
  // 41 = 24.6, rounded to frame row 25, which is row 12 of the lower field.
  for (int parity : {0, 1}) {
    auto node = NewNode("Text");
    Apply(*node, s);
    auto field = MakeScene(60, parity == 0 ? 21 : 20, uint32_t(3 + parity));
    // The field's own height does not settle the frame's: 20 lower rows fit a frame of 40 or of 41
    // rows. The attribute removes the doubt, and the layout depends on it.
    field->Attributes.Set(IMG_FrameHeight, 41, 1);
    node->SetImage("Image", field);
    HostContext context;
    context.fieldParity = parity;
    // The parity reaches the node through the host context and not through the image, so it has to
    // be set before the run.
    SetHostContext(node->Op(), context);
    auto got = node->RunImage();
    ASSERT_NE(got, nullptr);
    text_reference::Stats stats;
    EXPECT_EQ(testing_support::FirstDifference(
                  *got, *text_reference::BurnIn(*field, s, &stats, parity, 41)),
              "")
        << "parity " << parity;
    EXPECT_GT(stats.partly, 0);
  }
}

TEST(TextNode, AProxyDrawsTheSizeInPixelsOfTheFullFrame) {
  text_reference::Settings s{"Proxy", "DejaVu Sans", 30, 0.1, 0.8};
  auto node = NewNode("Text");
  Apply(*node, s);
  auto image = MakeScene(80, 30, 2);
  // The image is 80 pixels wide and stands for 160, a scale of one half, so size 30 is drawn as
  // 15. The position is a fraction and needs no scaling: 0.1 × 80 gives column 8 and 0.8 × 30
  // gives row 24.
  image->Attributes.Set(IMG_FullWidth, 160, 1);
  image->Attributes.Set(IMG_FullHeight, 60, 1);
  node->SetImage("Image", image);
  auto got = node->RunImage();
  ASSERT_NE(got, nullptr);
  // Changed after the node has run, so only the reference sees the halved size.
  s.size = 15;
  EXPECT_EQ(testing_support::FirstDifference(*got, *text_reference::BurnIn(*image, s)), "");
}

TEST(TextNode, ValuesPastTheirBoundsAndNotFinite) {
  // A size past the limit is held to it: placed so that the picture holds the top left corner
  // of a "W" at the largest size, whose top edge moves with any other size.
  auto node = NewNode("Text");
  Feed feed;
  feed.image = MakeScene(96, 64, 8);
  // With the baseline at row top + 32, the glyph's highest row lands on (top + 32) - top = 32,
  // halfway down the 64-row picture. At any other size the glyph's top would be a different
  // distance from the baseline, and the edge would leave that row.
  const long top = text_reference::GlyphTop("DejaVu Sans", kMaxFontSize, U'W');
  const double x = 20.0 / 96.0, y = double(top + 32) / 64.0;
  feed.values[ID_TextText] = std::make_shared<Text>("W");
  feed.values[ID_TextSize] = std::make_shared<Number>(1e12);
  feed.values[ID_TextPosition] = std::make_shared<Point>(x, y);
  auto got = RunFed(*node, feed);
  ASSERT_NE(got, nullptr);
  text_reference::Settings huge{"W", "DejaVu Sans", kMaxFontSize, x, y};
  text_reference::Stats stats;
  EXPECT_EQ(
      testing_support::FirstDifference(*got, *text_reference::BurnIn(*feed.image, huge, &stats)),
      "");
  // Guards against an empty comparison: two pictures without any glyph would also match. The
  // counts prove that both the body of the letter and its soft edge lie inside the picture.
  EXPECT_GT(stats.covered, 100);
  EXPECT_GT(stats.partly, 0);

  // Values that are not finite read as the defaults.
  feed.values[ID_TextSize] = std::make_shared<Number>(kNaN);
  feed.values[ID_TextPosition] = std::make_shared<Point>(kInf, kNaN);
  feed.values[ID_TextRed] = std::make_shared<Number>(-kInf);
  feed.values[ID_TextAnchor] = std::make_shared<Number>(kNaN);
  got = RunFed(*node, feed);
  ASSERT_NE(got, nullptr);
  text_reference::Settings defaults{"W", "DejaVu Sans", 32, 0.05, 0.9};
  EXPECT_EQ(testing_support::FirstDifference(*got, *text_reference::BurnIn(*feed.image, defaults)),
            "");

  // A position beyond any image draws nothing.
  feed.values.erase(ID_TextRed);
  // The result is compared with the source image and not with BurnIn, whose Round converts to long
  // and cannot take a product this large.
  feed.values[ID_TextPosition] = std::make_shared<Point>(1e300, -1e300);
  got = RunFed(*node, feed);
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(testing_support::SameImage(*got, *feed.image));
}

// ---- Nothing to draw, and faults ----

TEST(TextNode, NothingToDrawGivesACopyOfTheImage) {
  // The cases stop at different stages: no characters, no alpha, no visible glyphs, or glyphs
  // outside the picture. For example, x = 2.0 starts at column 80 of 40, and y = -0.5 puts the
  // baseline at row -10. The missing font must not raise an error when there is no text to draw.
  const struct {
    const char* what;
    text_reference::Settings s;
  } cases[] = {
      {"an empty text", {"", "DejaVu Sans", 20, 0.1, 0.5}},
      {"an empty text needs no font", {"", "No Such Font Quillmere", 20, 0.1, 0.5}},
      {"a transparent colour", {"seen", "DejaVu Sans", 20, 0.1, 0.5, 1, 1, 1, 0}},
      {"only spaces and control characters", {"  \t \x01 ", "DejaVu Sans", 20, 0.1, 0.5}},
      {"wholly off the image", {"gone", "DejaVu Sans", 20, 2.0, 0.5}},
      {"above the image", {"gone", "DejaVu Sans", 20, 0.1, -0.5}},
  };
  auto image = MakeNoise(40, 20, 4);
  for (const auto& c : cases) {
    auto node = NewNode("Text");
    Apply(*node, c.s);
    node->SetImage("Image", image);
    auto got = node->RunImage();
    ASSERT_NE(got, nullptr) << c.what;
    // The node must give out an image object of its own with equal pixels, not the input object
    // itself.
    EXPECT_NE(got.get(), image.get()) << c.what;
    EXPECT_TRUE(testing_support::SameImage(*got, *image)) << c.what;
  }
  // A missing image gives no result at all, whereas an image with no columns gives an image of the
  // same dimensions.
  auto node = NewNode("Text");
  node->SetText("TxTx", "no image");
  EXPECT_EQ(node->RunImage(), nullptr);
  node->SetImage("Image", std::make_shared<Image>(0, 5));
  auto empty = node->RunImage();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Width(), 0);
  EXPECT_EQ(empty->Height(), 5);
}

TEST(TextNode, AFontThatIsNotInstalledIsNamedInTheError) {
  for (const char* font : {"No Such Font Quillmere", "No Such Font Quillmere:bold"}) {
    auto node = NewNode("Text");
    node->SetText("TxTx", "text");
    node->SetText("TxFo", font);
    node->SetImage("Image", MakeNoise(20, 10));
    // Caught by hand because the exit code and the message are both examined. ADD_FAILURE covers a
    // run that does not throw.
    try {
      node->RunImage();
      ADD_FAILURE() << font << " was drawn with";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitMissingFile);
      // The search includes both quotation marks, so for the ":bold" request the family must be
      // quoted without its style.
      EXPECT_NE(std::string(e.what()).find("\"No Such Font Quillmere\""), std::string::npos)
          << e.what();
      EXPECT_NE(std::string(e.what()).find("TxFo"), std::string::npos) << e.what();
    }
  }
  // The node draws again once the font is one that is installed.
  auto node = NewNode("Text");
  node->SetText("TxTx", "text");
  node->SetText("TxFo", "No Such Font Quillmere");
  auto image = MakeNoise(60, 30);
  node->SetImage("Image", image);
  // The same node object is used again below, so a failed run must not leave it stuck with the
  // missing font.
  EXPECT_THROW(node->RunImage(), QuillError);
  node->SetText("TxFo", "");  // empty: the default font
  node->SetPoint("TxPo", 0.1, 0.8);
  auto got = node->RunImage();
  ASSERT_NE(got, nullptr);
  // Size and colour were never set on this node, so the expectation also pins the default size of
  // 32 and the default colour.
  EXPECT_EQ(testing_support::FirstDifference(
                *got, *text_reference::BurnIn(*image, {"text", "DejaVu Sans", 32, 0.1, 0.8})),
            "");
}

// Several lines and a translucent colour make each result depend on the pixels beneath, so a row
// blended twice or left out by a split between threads changes the bytes.
TEST(TextNode, OneThreadGivesTheSameBytesAsAll) {
  auto node = NewNode("Text");
  std::string text;
  for (int line = 0; line < 8; ++line) text += "Line " + std::to_string(line) + " of AVAWAY gjpq\n";
  node->SetText("TxTx", text);
  node->Set("TxSz", 17);
  node->SetPoint("TxPo", 0.01, 0.1);
  node->Set("TxAl", 0.7);
  node->SetImage("Image", MakeScene(257, 131, 6));
  EXPECT_EQ(testing_support::OneThreadVersusMany(*node), "");
}

// ---- Declarations and saving ----

TEST(TextNode, InputsAndASavedNodeLoadingAsItWas) {
  auto node = NewNode("Text");
  const auto& inputs = node->Op().Inputs();
  const struct {
    const char* name;
    uint32_t id;
    uint32_t type;
  } expected[] = {
      {"Text", ID_TextText, TYPE_Text},       {"Font", ID_TextFont, TYPE_Text},
      {"Size", ID_TextSize, TYPE_Number},     {"Position", ID_TextPosition, TYPE_Point},
      {"Red", ID_TextRed, TYPE_Number},       {"Green", ID_TextGreen, TYPE_Number},
      {"Blue", ID_TextBlue, TYPE_Number},     {"Alpha", ID_TextAlpha, TYPE_Number},
      {"Anchor", ID_TextAnchor, TYPE_Number}, {"Image", ID_Image1, TYPE_Image},
  };
  // Has to be an ASSERT: the loop and the fixed indices 1, 2 and 8 below would otherwise read past
  // a shorter list. Inputs are compared by position, so their declared order is part of what is
  // tested.
  ASSERT_EQ(inputs.size(), std::size(expected));
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(inputs[i]->Name(), expected[i].name);
    EXPECT_EQ(inputs[i]->ID(), expected[i].id) << expected[i].name;
    EXPECT_EQ(inputs[i]->Type(), expected[i].type) << expected[i].name;
  }
  EXPECT_STREQ(inputs[1]->Declaration().GetString(INP_TextDefault, ""), kDefaultFont);
  EXPECT_EQ(inputs[2]->LimitMax, kMaxFontSize);
  EXPECT_EQ(inputs[8]->Items(), (std::vector<std::string>{"Left", "Centre", "Right"}));
  ASSERT_EQ(node->Op().Outputs().size(), 1u);
  EXPECT_EQ(node->Op().Outputs()[0]->Type(), TYPE_Image);
  Registry* reg = node->Op().GetRegistry();
  EXPECT_EQ(reg->ClassID(), kTextClassId);
  EXPECT_STREQ(reg->Tags().GetString(REG_Category, ""), "Host");

  // The values are varied and the text has a line break, so an input lost or altered by saving
  // would show in the comparison of the drawn images.
  Apply(*node, {"saved\ntext", "DejaVu Serif", 19, 0.3, 0.4, 0.1, 0.2, 0.3, 0.9, 1});
  const std::vector<uint8_t> bytes = node->Save();
  auto again = hostkit::ToolDriver::Load(bytes);
  EXPECT_EQ(again->Save(), bytes);
  auto image = MakeScene(90, 40, 1);
  node->SetImage("Image", image);
  again->SetImage("Image", image);
  auto first = node->RunImage(), second = again->RunImage();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(testing_support::FirstDifference(*first, *second), "");
  // Two nodes that both drew nothing would also agree, so this confirms that text really appeared.
  EXPECT_FALSE(testing_support::SameImage(*first, *image));
}

// ---- Frame ----

TEST(FrameNode, GivesTheFrameOfTheRequestPlusTheOffset) {
  auto node = NewNode("Frame");
  // The time is rounded down before the offset is added, not cut towards zero: -2.5 gives -3. The
  // last case leaves the offset at -10, which the saved node further down relies on.
  const struct {
    double time;
    double offset;
    double frame;
  } cases[] = {{1, 0, 1},     {12, 0, 12},     {12.5, 0, 12}, {-3, 0, -3},
               {-2.5, 0, -3}, {7, 1000, 1007}, {7, -10, -3}};
  for (const auto& c : cases) {
    node->Set("FrOf", c.offset);
    std::unique_ptr<Parameter> value = node->Run(c.time);
    ASSERT_NE(value, nullptr);
    ASSERT_EQ(value->DataType(), TYPE_Number);
    EXPECT_EQ(static_cast<Number&>(*value).Value(), c.frame) << c.time << " + " << c.offset;
  }
  Feed feed;
  // The fed NaN replaces the stored -10 for this request and counts as no offset, so time 5 gives
  // frame 5.
  feed.values[ID_FrameOffset] = std::make_shared<Number>(kNaN);
  Request request(5.0);
  request.SetSource(&feed);
  node->Op().Process(&request);
  auto value = request.TakeOutputData(node->Op().FindOutput(ID_Output1));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(static_cast<Number&>(*value).Value(), 5.0);
  // Feeding did not change the stored offset, so the loaded node still has -10 and gives 3 - 10 =
  // -7.
  auto again = hostkit::ToolDriver::Load(node->Save());
  EXPECT_EQ(static_cast<Number&>(*again->Run(3.0)).Value(), -7.0);
}
