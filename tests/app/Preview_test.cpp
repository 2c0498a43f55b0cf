// The preview server's request checks, its session (values set through the change handler,
// renders at a proxy size, saves) and its 8-bit images.
#include "quillmere/Preview.h"

#include <gtest/gtest.h>

#include <cctype>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/InputInfo.h"
#include "quillmere/PreviewGuard.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using app_testing::WriteFile;
using testing_support::Rgb;
using namespace quill;
using Json = nlohmann::ordered_json;

namespace {

// No server listens here; the port is only a number that the Host and Origin texts are compared
// with.
constexpr int kPort = 40123;
const std::string kToken = "0123456789abcdef0123456789abcdef";

// A GET carries the token in its query and has no Origin header until WithOrigin adds one.
PreviewRequest Get(const std::string& host, const std::string& queryToken = kToken) {
  PreviewRequest r;
  r.method = "GET";
  r.host = host;
  r.queryToken = queryToken;
  return r;
}

// The flag is kept apart from the text, because an Origin header that is present but empty is
// refused while a missing one is accepted.
PreviewRequest WithOrigin(PreviewRequest r, const std::string& origin) {
  r.hasOrigin = true;
  r.origin = origin;
  return r;
}

// A POST must carry the token in its header. The query token is there to show that it does not
// count for a POST.
PreviewRequest Post(const std::string& headerToken, const std::string& queryToken = "") {
  PreviewRequest r;
  r.method = "POST";
  r.host = "127.0.0.1:" + std::to_string(kPort);
  r.headerToken = headerToken;
  r.queryToken = queryToken;
  return r;
}

TEST(PreviewGuard, RequestsAreAllowedOnlyWithTheTokenFromALoopbackHostAndOrigin) {
  const std::string port = std::to_string(kPort);
  // The token ends in f, so this one has the right length and 31 right digits and differs in the
  // last alone.
  const std::string near = kToken.substr(0, 31) + "e";
  struct Case {
    const char* what;
    PreviewRequest request;
    PreviewVerdict verdict;
  } cases[] = {
      {"127.0.0.1 with the token", Get("127.0.0.1:" + port), PreviewVerdict::Allowed},
      {"localhost", Get("localhost:" + port), PreviewVerdict::Allowed},
      {"localhost in capitals", Get("LocalHost:" + port), PreviewVerdict::Allowed},
      {"IPv6 loopback", Get("[::1]:" + port), PreviewVerdict::Allowed},
      {"no Host header", Get(""), PreviewVerdict::ForeignHost},
      {"loopback without the port", Get("127.0.0.1"), PreviewVerdict::ForeignHost},
      {"another port", Get("127.0.0.1:" + std::to_string(kPort + 1)), PreviewVerdict::ForeignHost},
      {"a port that ends in this one", Get("127.0.0.1:1" + port), PreviewVerdict::ForeignHost},
      {"a rebinding name", Get("evil.example:" + port), PreviewVerdict::ForeignHost},
      {"a name that starts like loopback", Get("127.0.0.1.evil.example:" + port),
       PreviewVerdict::ForeignHost},
      {"a name that ends like localhost", Get("evil-localhost:" + port),
       PreviewVerdict::ForeignHost},
      {"another loopback address", Get("127.0.0.2:" + port), PreviewVerdict::ForeignHost},
      {"the page's own origin", WithOrigin(Get("127.0.0.1:" + port), "http://127.0.0.1:" + port),
       PreviewVerdict::Allowed},
      {"the localhost origin", WithOrigin(Get("127.0.0.1:" + port), "http://localhost:" + port),
       PreviewVerdict::Allowed},
      {"another site's origin", WithOrigin(Get("127.0.0.1:" + port), "http://evil.example"),
       PreviewVerdict::ForeignOrigin},
      {"a sandboxed page's origin", WithOrigin(Get("127.0.0.1:" + port), "null"),
       PreviewVerdict::ForeignOrigin},
      {"an empty Origin header", WithOrigin(Get("127.0.0.1:" + port), ""),
       PreviewVerdict::ForeignOrigin},
      {"an https origin", WithOrigin(Get("127.0.0.1:" + port), "https://127.0.0.1:" + port),
       PreviewVerdict::ForeignOrigin},
      {"the loopback origin on another port",
       WithOrigin(Get("127.0.0.1:" + port), "http://127.0.0.1:" + std::to_string(kPort + 1)),
       PreviewVerdict::ForeignOrigin},
      {"no token", Get("127.0.0.1:" + port, ""), PreviewVerdict::WrongToken},
      {"a token one digit off", Get("127.0.0.1:" + port, near), PreviewVerdict::WrongToken},
      {"the token's first half", Get("127.0.0.1:" + port, kToken.substr(0, 16)),
       PreviewVerdict::WrongToken},
      {"the token and more", Get("127.0.0.1:" + port, kToken + "0"), PreviewVerdict::WrongToken},
      {"a POST with the token in the header", Post(kToken), PreviewVerdict::Allowed},
      {"a POST with the token only in the query", Post("", kToken), PreviewVerdict::WrongToken},
      {"a POST with a wrong header token", Post(near, kToken), PreviewVerdict::WrongToken},
  };
  // The host must be one of three loopback names with exactly this port, in capitals or not. An
  // Origin, where present, must be http with such a host and port. The token must match in full,
  // so a first half or an extra digit fails.
  for (const Case& c : cases)
    EXPECT_EQ(CheckPreviewRequest(c.request, kToken, kPort), c.verdict) << c.what;
}

TEST(PreviewGuard, ForeignHostIsRefusedEvenWithTheToken) {
  // The rebinding page learns no token, but a leaked one must not open the door either.
  PreviewRequest r = Get("evil.example:" + std::to_string(kPort));
  // The right token is now in the query and in the header, so the host alone can be the reason for
  // the refusal.
  r.headerToken = kToken;
  EXPECT_EQ(CheckPreviewRequest(r, kToken, kPort), PreviewVerdict::ForeignHost);
}

TEST(PreviewGuard, TokensAre32HexDigitsAndDifferFromRunToRun) {
  const std::string a = NewPreviewToken(), b = NewPreviewToken();
  ASSERT_EQ(a.size(), 32u);
  // The cast is needed because isxdigit is undefined for a negative char.
  for (char c : a) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c)) && !std::isupper(c));
  EXPECT_NE(a, b);
  EXPECT_TRUE(SameToken(a, a));
  // Two empty texts do not count as a match, so a request without a token does not pass even where
  // the expected one is empty.
  EXPECT_FALSE(SameToken("", ""));
}

// ---- session --------------------------------------------------------------------------------

const char* kDuplicateFlow = R"({
  "frames": "1-5",
  "size": [64, 36],
  "nodes": [
    {"name": "flat", "tool": "Pattern",
     "inputs": {"Pattern": 3, "PaRd": 0.2, "PaGn": 0.4, "PaBl": 0.6, "PaAl": 1}},
    {"name": "copies", "tool": "Duplicate",
     "inputs": {"Image": {"from": "flat"}, "ShS1": 1, "OfS1": [[1, 0.1], [5, 0.3]]}}
  ]
})";

// The result points into `panel`, so the panel must outlive it: keep the panel in a variable, or
// copy the value out within the same statement, as the tests do. Of two inputs with the same label
// the first is found, and a missing one throws and so fails the test.
const Json& InputByLabel(const Json& panel, const std::string& label) {
  for (const Json& input : panel["inputs"])
    if (input["label"] == label) return input;
  throw std::runtime_error("the panel has no input " + label);
}

class PreviewSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::Plugins(); }
  // The flow goes through a real file, because the session gets the path as well and Save writes
  // back to it.
  std::unique_ptr<PreviewSession> Open(const std::string& name, const std::string& text) {
    const std::string path = m_folder / name;
    WriteFile(path, text);
    return std::make_unique<PreviewSession>(LoadFlowFile(path), path);
  }
  // A fixture is built anew for each test, so no test sees a file saved by another.
  ScratchFolder m_folder{"preview_session"};
};

TEST_F(PreviewSessionTest, ChoosingPolygonRunsTheChangeHandlerAndShowsShapeSides) {
  auto session = Open("dup.json", kDuplicateFlow);
  const Json before = session->NodeJson("copies", 1);
  const Json& sides = InputByLabel(before, "Shape sides");
  EXPECT_FALSE(sides["visible"].get<bool>());
  const std::string shape = InputByLabel(before, "Shape")["hex"];
  // Values travel as text, as a page would send them. Set returns the panel as it stands after the
  // change handler ran, so the new visibility can be read from it directly.
  const Json after = session->Set("copies", shape, "2", 1);
  EXPECT_TRUE(InputByLabel(after, "Shape sides")["visible"].get<bool>());
  EXPECT_EQ(InputByLabel(after, "Shape")["value"].get<double>(), 2.0);
  // Going on to a third shape hides the input again, so the handler works in both directions and
  // does not merely show it once.
  const Json back = session->Set("copies", shape, "3", 1);
  EXPECT_FALSE(InputByLabel(back, "Shape sides")["visible"].get<bool>());
}

TEST_F(PreviewSessionTest, AChangeOfAnAnimatedInputBecomesAKeyframeAtTheFrame) {
  auto session = Open("dup.json", kDuplicateFlow);
  const std::string size = InputByLabel(session->NodeJson("copies", 1), "Shape size")["hex"];
  // The size has keyframes at 1 and 5, so the change must add one at frame 3 and not replace the
  // animation with a fixed value.
  session->Set("copies", size, "0.5", 3);
  EXPECT_DOUBLE_EQ(InputByLabel(session->NodeJson("copies", 3), "Shape size")["value"], 0.5);
  // The keyframes at 1 and 5 stay; between them the value now passes through 0.5 at 3.
  EXPECT_DOUBLE_EQ(InputByLabel(session->NodeJson("copies", 1), "Shape size")["value"], 0.1);
  EXPECT_DOUBLE_EQ(InputByLabel(session->NodeJson("copies", 5), "Shape size")["value"], 0.3);
  // Frame 2 lies halfway between 0.1 at 1 and 0.5 at 3, which gives 0.3. Without the new keyframe
  // it would be 0.1 plus a quarter of 0.2, so 0.15.
  EXPECT_DOUBLE_EQ(InputByLabel(session->NodeJson("copies", 2), "Shape size")["value"], 0.3);
}

TEST_F(PreviewSessionTest, ProxyRendersAreSmallerAndLeaveTheFlowAsItWas) {
  auto session = Open("dup.json", kDuplicateFlow);
  // Each side is divided by the proxy: at 4 the 64 by 36 image becomes 16 by 9.
  struct Case {
    int proxy, width, height;
  } cases[] = {{1, 64, 36}, {2, 32, 18}, {4, 16, 9}};
  for (const Case& c : cases) {
    const std::vector<uint8_t> png = session->RenderPng("copies", 1, c.proxy);
    const std::string path = m_folder / ("proxy" + std::to_string(c.proxy) + ".png");
    WriteFile(path, std::string(png.begin(), png.end()));
    auto image = ReadImageFile(path);
    EXPECT_EQ(image->Width(), c.width) << "proxy " << c.proxy;
    EXPECT_EQ(image->Height(), c.height) << "proxy " << c.proxy;
  }
  // Saved right after a render at proxy 4, so a proxy left behind in the flow would reach the file
  // and show up below.
  session->Save();
  Flow saved = LoadFlowFile(m_folder / "dup.json");
  EXPECT_EQ(saved.ProxyFor(*saved.Find("flat")), 1);
  // The proxy must be absent and not merely 1, since the file had none before.
  EXPECT_FALSE(saved.Find("flat")->source.proxy.has_value());
}

TEST_F(PreviewSessionTest, SaveWritesTheChangedValueInTheFormatOfTheFileName) {
  for (const std::string name : {"dup.json", "dup.qmf"}) {
    std::string text = kDuplicateFlow;
    // For the second name the same flow is first turned into the binary form, so the session opens
    // a file whose content fits its name.
    if (name == "dup.qmf") {
      const std::vector<uint8_t> bytes = WriteSavedFlow(ReadJsonFlow(text, "dup"));
      text.assign(bytes.begin(), bytes.end());
    }
    auto session = Open(name, text);
    const std::string shape = InputByLabel(session->NodeJson("copies", 1), "Shape")["hex"];
    session->Set("copies", shape, "2", 1);
    session->Save();
    const std::string written = ReadFile(m_folder / name);
    // Saving must keep the form that belongs to the name: true for dup.qmf and false for dup.json.
    EXPECT_EQ(IsSavedFlow(std::vector<uint8_t>(written.begin(), written.end())), name == "dup.qmf");
    Flow back = LoadFlowFile(m_folder / name);
    const Input* input = back.Find("copies")->op->FindInput(FourCC("ShS1"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(static_cast<const Number*>(input->StaticValue())->Value(), 2.0) << name;
    // The loaded flow ran the change handler too: the sides are shown.
    EXPECT_TRUE(back.Find("copies")->op->FindInput(FourCC("PSS1"))->Visible()) << name;
  }
}

TEST_F(PreviewSessionTest, BadRequestsAreRefusedNamingTheNodeAndInput) {
  auto session = Open("dup.json", kDuplicateFlow);
  const Json panel = session->NodeJson("copies", 1);
  const std::string image = InputByLabel(panel, "Image")["hex"];
  const std::string shape = InputByLabel(panel, "Shape")["hex"];
  // `names` is the part of the message that must point to the culprit. The calls are kept as
  // functions so that they run one by one inside the try block below.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* names;
  } cases[] = {
      {"an unknown node", [&] { session->NodeJson("nobody", 1); }, "\"nobody\""},
      {"an unknown input", [&] { session->Set("copies", "0x00000000", "1", 1); }, "0x00000000"},
      {"a connected input", [&] { session->Set("copies", image, "1", 1); }, "Image"},
      {"a value that is no number", [&] { session->Set("copies", shape, "polygon", 1); },
       "\"polygon\""},
      {"an infinite value", [&] { session->Set("copies", shape, "inf", 1); }, "Shape"},
      {"a frame that is not finite",
       [&] { session->NodeJson("copies", std::numeric_limits<double>::quiet_NaN()); }, "copies"},
      {"a proxy of 3", [&] { session->RenderPng("copies", 1, 3); }, "3"},
      {"a press of no button", [&] { session->Press("copies", shape, 1); }, "not a button"},
  };
  for (const Case& c : cases) {
    try {
      // Only a QuillError counts as a refusal; an exception of another type leaves the loop and
      // fails the test.
      c.call();
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const QuillError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  // Nothing of the refused changes reached the flow.
  EXPECT_EQ(InputByLabel(session->NodeJson("copies", 1), "Shape")["value"].get<double>(), 1.0);
}

// Looks only at the direct children of `tree`, and the result points into it, so the tree must
// live as long as the result is used.
const Json& ChildWindow(const Json& tree, int id) {
  for (const Json& child : tree["children"])
    if (child["id"] == id) return child;
  throw std::runtime_error("the header has no window " + std::to_string(id));
}

TEST_F(PreviewSessionTest, TheIdentityHeaderIsKeptPerNodeAndItsButtonBlanksTheText) {
  auto session = Open("dup.json", kDuplicateFlow);
  const Json before = session->NodeJson("copies", 1);
  ASSERT_TRUE(before["identity"].is_object()) << "no identity header control loaded";
  EXPECT_EQ(ChildWindow(before["identity"], 1003)["text"], "Quillmere v2.2o");
  const int32_t width = PreviewSession::kPanelWidth;
  // The rectangle reads left, top, right, bottom: the button is 20 wide and 30 high and sits at
  // the right edge of the panel.
  EXPECT_EQ(ChildWindow(before["identity"], 1002)["rect"], Json::array({width - 20, 0, width, 30}));
  const Json after = session->PressHeader("copies", 1002, 1);
  // The press returns the new panel, in which the text is blank and the bitmap view shows its
  // number.
  EXPECT_EQ(ChildWindow(after["identity"], 1003)["text"], "");
  EXPECT_EQ(ChildWindow(after["identity"], 1001)["bitmap"]["number"], 24000);
  // Kept: the next look at the node shows the blank text too.
  EXPECT_EQ(ChildWindow(session->NodeJson("copies", 2)["identity"], 1003)["text"], "");
  const std::vector<uint8_t> bmp = session->HeaderBitmap("copies", 1001);
  // A BMP file starts with a header of 14 bytes and one of 40 for the picture, so more than 54
  // bytes means that pixels or a palette follow.
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
  EXPECT_THROW(session->PressHeader("copies", 1003, 1), QuillError);  // a text view, no button
  EXPECT_THROW(session->HeaderBitmap("copies", 1002), QuillError);    // a button shows no bitmap
  EXPECT_TRUE(session->NodeJson("flat", 1)["identity"].is_null());    // a host node has none
}

// The centres of the rectangles one on-screen control drew.
std::vector<std::pair<int, int>> MarkerCentres(const Json& panel, const std::string& input) {
  // The centres are halved as whole numbers and may lose half a pixel each, which is one reason
  // the test allows for a tolerance.
  std::vector<std::pair<int, int>> centres;
  for (const Json& drawing : panel["drawings"])
    if (drawing["input"] == input)
      for (const Json& op : drawing["ops"])
        if (op["op"] == "rectangle")
          centres.emplace_back((op["from"][0].get<int>() + op["to"][0].get<int>()) / 2,
                               (op["from"][1].get<int>() + op["to"][1].get<int>()) / 2);
  return centres;
}

TEST_F(PreviewSessionTest, FigureMarkersFollowTheCentreAtTheFrameOverTheLastImage) {
  auto session = Open("dup.json", kDuplicateFlow);
  // The markers are drawn under the input "Dumm" and not under Centre, so the drawings are looked
  // up by that code, while the change goes to Centre.
  const std::string carrier = HexCode(FourCC("Dumm"));
  const std::string centre = InputByLabel(session->NodeJson("copies", 1), "Centre")["hex"];
  // Shape size 0.1 at frame 1 grows to 0.3 at frame 5 (the keyframes): the markers spread.
  session->Set("copies", centre, "0.25,0.5", 1);
  const auto at1 = MarkerCentres(session->NodeJson("copies", 1), carrier);
  ASSERT_EQ(at1.size(), 16u);  // "Number of duplicates" starts at 16
  // The markers lie around the centre, so their mean should fall on it: 0.25 of 64 is 16 and 0.5
  // of 36 is 18.
  double meanX = 0, meanY = 0;
  for (auto [x, y] : at1) meanX += x, meanY += y;
  meanX /= double(at1.size());
  meanY /= double(at1.size());
  EXPECT_NEAR(meanX, 0.25 * 64, 1.5);
  EXPECT_NEAR(meanY, 0.5 * 36, 1.5);
  const auto at5 = MarkerCentres(session->NodeJson("copies", 5), carrier);
  // The count must agree first; otherwise the lists would differ for that reason and say nothing
  // about the spread.
  ASSERT_EQ(at5.size(), at1.size());
  EXPECT_NE(at5, at1);
  // Drawn over the image last shown: a quarter-size render moves them onto its pixels.
  session->RenderPng("copies", 1, 4);
  const Json quarter = session->NodeJson("copies", 1);
  // The view follows the size of the last render: 64 by 36 divided by 4.
  EXPECT_EQ(quarter["drawings"][0]["view"], (Json{{"width", 16}, {"height", 9}}));
  // At full size the markers centre on y = 18, beyond the 9 rows of this image, so coordinates
  // that were not scaled down would fail here.
  for (auto [x, y] : MarkerCentres(quarter, carrier)) {
    EXPECT_LE(x, 16);
    EXPECT_LE(y, 9);
  }
}

// ---- preview images -------------------------------------------------------------------------

TEST(PreviewPng, ChannelsAreRoundedToTheNearestOf256Steps) {
  // 16-bit value -> the 8-bit step it rounds to (read back scaled by 257).
  struct Case {
    // One step is 257 wide, so 128 is 0.498 of a step and gives 0, while 129 is 0.502 and gives 1.
    // The same border returns at 385 and 386 and at 65406 and 65407. Since 257 is odd, no whole
    // value lies exactly in the middle.
    int32_t in, step;
  } cases[] = {{0, 0},       {128, 0},     {129, 1},     {257, 1},     {385, 1},    {386, 2},
               {32767, 127}, {32768, 128}, {65406, 254}, {65407, 255}, {65535, 255}};
  const int32_t count = int32_t(std::size(cases));
  // One column per case. The top row carries the value in red and blue and its complement in
  // green, all opaque; the bottom row carries it in alpha over white.
  auto image = testing_support::MakeImage(count, 2, [&](int32_t x, int32_t y) {
    const int32_t v = cases[x].in;
    return y == 0 ? Rgb(v, 65535 - v, v, 65535) : Rgb(65535, 65535, 65535, v);
  });
  const std::vector<uint8_t> png = EncodePreviewPng(*image);
  ScratchFolder folder("preview_png");
  WriteFile(folder / "p.png", std::string(png.begin(), png.end()));
  auto back = ReadImageFile(folder / "p.png");
  // The size is settled first, since the loop reads every column of both rows.
  ASSERT_EQ(back->Width(), count);
  ASSERT_EQ(back->Height(), 2);
  for (int32_t x = 0; x < count; ++x) {
    Pixel colour, alpha;
    back->GetPixel(x, 0, colour);
    back->GetPixel(x, 1, alpha);
    const int32_t step = cases[x].step;
    EXPECT_EQ(colour.Red, step * 257) << "red from " << cases[x].in;
    EXPECT_EQ(colour.Blue, step * 257) << "blue from " << cases[x].in;
    // Green was stored as 65535 minus the value, and without ties it rounds to the mirrored step:
    // 129 gives step 1 in red, and 65406 gives 254 in green.
    EXPECT_EQ(colour.Green, (255 - step) * 257) << "green from " << 65535 - cases[x].in;
    EXPECT_EQ(alpha.Alpha, step * 257) << "alpha from " << cases[x].in;
  }
}

}  // namespace
