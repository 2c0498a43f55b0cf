// How tools are named (display, class, short and plug-in file names, any case), what an unknown
// or ambiguous name says, which of two files registering one class ID wins, and the file name
// patterns of numbered sequences.
#include "quillmere/ToolNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"
#include "quillmere/ImageFiles.h"

using app_testing::ReadFile;
using app_testing::RunProgram;
using app_testing::ScratchFolder;
using app_testing::WriteFile;
using namespace quill;

namespace {

class Plain : public Operator {
 public:
  Plain(Registry* registry, CArchive* archive, TagList* tags) : Operator(registry, archive, tags) {
    if (archive) archive->ReadToolTrailer();
  }
  void Process(Request*) override {}
};

Operator* MakePlain(Registry* registry, CArchive* archive, TagList* tags) {
  return new Plain(registry, archive, tags);
}

// "COLOUR LAB" differs from the plug-in's display name "Color" in more than case, but its short
// name "col" is Color's short name "Col" in another case; "Hue/Saturation" spelled in lower case
// is its display name, so an exact "hue/saturation" finds it and any other case finds both.
Registry gColourLab(&ClassRegistry, "QT_ColourLab",
                    TagList::Make(REG_Factory, reinterpret_cast<const void*>(&MakePlain),
                                  REG_ClassID, long(FourCC("QTcl")), REG_Type, REGTYPE_Modifier,
                                  REG_DisplayName, "COLOUR LAB", REG_ShortName, "col", TAG_DONE));
Registry gLowerHue(&ClassRegistry, "QT_LowerHue",
                   TagList::Make(REG_Factory, reinterpret_cast<const void*>(&MakePlain),
                                 REG_ClassID, long(FourCC("QTlh")), REG_Type, REGTYPE_Modifier,
                                 REG_DisplayName, "hue/saturation", TAG_DONE));

void LoadPlugins() {
  testing_support::Plugins();
  RegisterHostNodes();
}

std::string ErrorOf(const std::string& name) {
  try {
    FindTool(name);
  } catch (const QuillError& e) {
    EXPECT_EQ(e.ExitCode(), kExitBadInput);
    return e.what();
  }
  return "(found)";
}

}  // namespace

TEST(ToolNames, EveryKindOfNameInAnyCaseFindsTheTool) {
  LoadPlugins();
  const struct {
    const char* name;
    const char* className;
  } cases[] = {
      {"Color", "OW_Color"},         // display name
      {"OW_Color", "OW_Color"},      // class name
      {"ow_color", "OW_Color"},      // class name, other case
      {"OW_Colour", "OW_Color"},     // plug-in file without .so
      {"ow_colour.SO", "OW_Color"},  // plug-in file, other case
      {"Dither", "OW_Dither"},       // display name
      {"dtr", "OW_Dither"},          // short name "Dtr"
      {"hsl", "OW_HueSaturation"},   // short name "HSL"
      {"OW_HueSaturation.so", "OW_HueSaturation"},
      {"Hue/Saturation", "OW_HueSaturation"},  // exact display name beats the other case
      {"hue/saturation", "QT_LowerHue"},       // and the other's exact name finds the other
      {"Col", "OW_Color"},                     // exact short name
      {"col", "QT_ColourLab"},
      {"Loader", "QM_Loader"},  // the host's own nodes
      {"saver", "QM_Saver"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      EXPECT_STREQ(FindTool(c.name).ClassName(), c.className);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(ToolNames, ANameOfTwoToolsIsRefusedNamingBoth) {
  LoadPlugins();
  for (const char* name : {"COL", "HUE/SATURATION"}) {
    SCOPED_TRACE(name);
    const std::string error = ErrorOf(name);
    EXPECT_NE(error.find("names 2 tools"), std::string::npos) << error;
  }
  const std::string error = ErrorOf("cOl");
  EXPECT_NE(error.find("\"Color\" (OW_Color, "), std::string::npos) << error;
  EXPECT_NE(error.find("OW_Colour.so"), std::string::npos) << error;
  EXPECT_NE(error.find("\"COLOUR LAB\" (QT_ColourLab, the host's own)"), std::string::npos)
      << error;
}

TEST(ToolNames, AnUnknownNameListsTheThreeClosestNames) {
  LoadPlugins();
  const struct {
    const char* name;
    const char* closest;  // the first suggestion
  } cases[] = {
      {"Hue/Saturaton", "\"Hue/Saturation\""},
      {"OW_Colr", "\"OW_Color\""},
      {"dithr.so", "\"Dither\""},
      {"Spherise", "\"Spherize\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string error = ErrorOf(c.name);
    const size_t open = error.find("did you mean ");
    ASSERT_NE(open, std::string::npos) << error;
    const std::string list = error.substr(open + 13, error.find('?') - open - 13);
    EXPECT_EQ(list.rfind(c.closest, 0), 0u) << list;
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 2) << list;  // three names
  }
}

TEST(ToolNames, EditDistanceCountsInsertionsDeletionsAndSubstitutionsIgnoringCase) {
  const struct {
    const char* a;
    const char* b;
    size_t distance;
  } cases[] = {
      {"", "", 0},         {"", "abc", 3},           {"abc", "", 3},
      {"Blur", "blur", 0}, {"kitten", "sitting", 3}, {"Colour", "Color", 1},
      {"abc", "acb", 2},   {"OW_Bend", "Bend", 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

// Two files registering one class ID: the first in byte order of the file names is the class,
// whatever order the files were made in, and `list` says which was ignored.
TEST(ToolNames, OfTwoFilesWithOneClassIdTheFirstByNameWinsAndListWarns) {
  ScratchFolder folder("names-duplicate");
  const std::string colour = ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so");
  std::filesystem::create_directory(folder.Path() / "plugins");
  WriteFile(folder / "plugins/Z_Colour.so", colour);  // made first: not the first by name
  WriteFile(folder / "plugins/B_Colour.so", colour);
  WriteFile(folder / "plugins/a_Colour.so", colour);  // 'a' sorts after 'Z' and 'B' in bytes
  const std::string dir = (folder.Path() / "plugins").string();
  const auto list =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "list", "--json"}, folder.Path().string());
  ASSERT_EQ(list.code, 0) << list.err;
  const auto json = nlohmann::json::parse(list.out);
  std::vector<std::string> files;
  for (const auto& entry : json["classes"])
    if (entry["class"] == "OW_Color") files.push_back(entry["file"]);
  EXPECT_EQ(files, std::vector<std::string>{dir + "/B_Colour.so"});
  std::vector<std::string> ignored;
  for (const auto& duplicate : json["duplicates"]) {
    EXPECT_EQ(duplicate["id"], "0x802a000d");
    EXPECT_EQ(duplicate["used"], dir + "/B_Colour.so");
    ignored.push_back(duplicate["ignored"]);
  }
  EXPECT_EQ(ignored, (std::vector<std::string>{dir + "/Z_Colour.so", dir + "/a_Colour.so"}));
  for (const std::string& file : ignored)
    EXPECT_NE(list.err.find("warning: class ID 0x802a000d (OW_Color) of " + file +
                            " is ignored: " + dir + "/B_Colour.so registers it first"),
              std::string::npos)
        << list.err;
  const auto text =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "list"}, folder.Path().string());
  EXPECT_NE(
      text.out.find("Color  (OW_Color, short Col, 0x802a000d)\n  file " + dir + "/B_Colour.so\n"),
      std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("ignored: " + dir +
                          "/a_Colour.so: class OW_Color (0x802a000d) is "
                          "already registered by " +
                          dir + "/B_Colour.so"),
            std::string::npos)
      << text.out;
  // The class is one tool, not two: its names are not ambiguous.
  const auto info =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "info", "color"}, folder.Path().string());
  EXPECT_EQ(info.code, 0) << info.err;
  EXPECT_EQ(info.out.rfind("Color (OW_Color, 0x802a000d)", 0), 0u) << info.out;
  const auto byFile =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "info", "b_colour"}, folder.Path().string());
  EXPECT_EQ(byFile.code, 0) << byFile.err;
}

TEST(ToolNames, TheCommandLineTakesEveryKindOfNameAndSaysWhatItDoesNotKnow) {
  ScratchFolder folder("names-cli");
  const std::string dir = QUILLMERE_TEST_PLUGIN_DIR;
  const auto info = RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "info", "OW_COLOUR.so"},
                               folder.Path().string());
  EXPECT_EQ(info.code, 0) << info.err;
  EXPECT_EQ(info.out.rfind("Color (OW_Color, 0x802a000d)", 0), 0u) << info.out;
  const auto run = RunProgram(QUILLMERE_PROGRAM,
                              {"--plugins", dir, "run", "colr", "-o", "x.png", "--size", "2x2"},
                              folder.Path().string());
  EXPECT_EQ(run.code, kExitBadInput);
  EXPECT_NE(run.err.find("unknown tool \"colr\" (did you mean \"Color\""), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
  WriteFile(folder / "f.json",
            R"({"nodes": [{"name": "p", "tool": "Pattern"}, {"name": "c", "tool": "ow_colour",
                "inputs": {"Image": {"from": "p"}}}, {"name": "s", "tool": "svr",
                "inputs": {"File": "o.png", "Image": {"from": "c"}}}]})");
  const auto render =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "render", "f.json"}, folder.Path().string());
  EXPECT_EQ(render.code, 0) << render.err;
  EXPECT_TRUE(std::filesystem::exists(folder / "o.png"));
}

// ---------------------------------------------------------------------------------------------

TEST(SequencePatterns, EveryFormOfFrameNumberExpands) {
  const struct {
    const char* pattern;
    long frame;
    const char* path;
  } cases[] = {
      {"plate.####.exr", 12, "plate.0012.exr"},
      {"plate.%04d.exr", 12, "plate.0012.exr"},
      {"plate.%d.exr", 12, "plate.12.exr"},
      {"plate.%d.exr", 12345, "plate.12345.exr"},
      {"plate.%010d.exr", 7, "plate.0000000007.exr"},
      {"plate.#.exr", 12, "plate.12.exr"},
      {"plate.##.exr", 12345, "plate.12345.exr"},  // wider than the place: all digits
      {"plate.####.exr", -3, "plate.-003.exr"},
      {"plate.%04d.exr", -3, "plate.-003.exr"},
      {"plate.%d.exr", -3, "plate.-3.exr"},
      {"plate.#.exr", -3, "plate.-3.exr"},
      {"v##/f.####.png", 5, "v05/f.0005.png"},
      {"take\\#2.####.png", 5, "take#2.0005.png"},
      {"100\\%d.png", 5, "100%d.png"},
      {"50%.png", 5, "50%.png"},      // a lone % is literal
      {"a%0d.png", 5, "a%0d.png"},    // %0 without width digits is literal
      {"a%04x.png", 5, "a%04x.png"},  // not a d
      {"a%4d.png", 5, "a%4d.png"},    // only zero padding is a frame number
      {"a\\b.png", 5, "a\\b.png"},    // a backslash before anything else stays
      {"a\\\\#.png", 5, "a\\#.png"},  // a backslash before an escape stays
      {"trail%", 5, "trail%"},
      {"trail\\", 5, "trail\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandFrame(c.pattern, c.frame), c.path) << c.pattern;
}

TEST(SequencePatterns, OnlyAnUnescapedFrameNumberMakesASequence) {
  EXPECT_TRUE(IsSequence("a.####.png"));
  EXPECT_TRUE(IsSequence("a.%04d.png"));
  EXPECT_TRUE(IsSequence("a.%d.png"));
  EXPECT_FALSE(IsSequence("a\\#.png"));
  EXPECT_FALSE(IsSequence("a\\%d.png"));
  EXPECT_FALSE(IsSequence("a%.png"));
  EXPECT_FALSE(IsSequence("a.png"));
  for (const std::string name : {"odd#name%d.png", "a\\#b.png", "100%.png", "x%04d#"}) {
    EXPECT_FALSE(IsSequence(EscapePattern(name))) << name;
    EXPECT_EQ(ExpandFrame(EscapePattern(name), 7), name);
  }
}

// A Loader reading a %04d sequence finds its frames, and the nearest one for a missing frame,
// as it does with ####; a file with '#' in its name is read by `run` as it is named.
TEST(SequencePatterns, APrintfSequenceAndALiteralHashAreRead) {
  ScratchFolder folder("names-sequence");
  const std::string dir = QUILLMERE_TEST_PLUGIN_DIR;
  for (int frame : {1, 3}) {
    Image image(2, 2);
    image.Fill(uint16_t(1000 * frame), 0, 0, 65535);
    quill::WriteImageFile(image, folder / (frame == 1 ? "in.0001.png" : "in.0003.png"),
                          quill::OutputSettings("png", 16));
  }
  Image odd(2, 2);
  odd.Fill(500, 600, 700, 65535);
  quill::WriteImageFile(odd, folder / "take#1 50%d.png", quill::OutputSettings("png", 16));
  WriteFile(folder / "f.json", R"({"frames": "1-3", "nodes": [
      {"name": "l", "tool": "Loader", "inputs": {"File": "in.%04d.png"}},
      {"name": "s", "tool": "Saver", "inputs": {"File": "out\\#%d.png", "Image": {"from": "l"}}}]})");
  auto render =
      RunProgram(QUILLMERE_PROGRAM, {"--plugins", dir, "render", "f.json", "--missing", "hold"},
                 folder.Path().string());
  ASSERT_EQ(render.code, 0) << render.err;
  for (int frame : {1, 2, 3}) {
    SCOPED_TRACE(frame);
    const auto image = quill::ReadImageFile(folder / ("out#" + std::to_string(frame) + ".png"));
    Pixel p;
    image->GetPixel(0, 0, p);
    EXPECT_EQ(p.Blue, frame == 3 ? 3000 : 1000);  // frame 2 holds frame 1
  }
  auto run = RunProgram(
      QUILLMERE_PROGRAM,
      {"--plugins", dir, "run", "Color", "take#1 50%d.png", "-o", "odd.png", "--set",
       "0x68436ec7=0", "--set", "0x68436cc2=0", "--set", "0x68436cc1=0", "--set", "CSRd=0.5"},
      folder.Path().string());
  ASSERT_EQ(run.code, 0) << run.err;
  Pixel p;
  quill::ReadImageFile(folder / "odd.png")->GetPixel(1, 1, p);
  EXPECT_EQ(p.Red, 32767);
  EXPECT_EQ(p.Green, 600);
  EXPECT_EQ(p.Blue, 500);
}
