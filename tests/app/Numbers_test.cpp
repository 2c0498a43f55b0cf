// `render --numbers FILE`: every Number and Text output of the flow, one row per frame, as CSV
// or JSON, written like the images; the rows of chunks concatenate to those of the whole range,
// and each is the value the tool gives at that frame. Also `run` printing a modifier's value.
#include "quillmere/Numbers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "WaveFixtures.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using app_testing::WriteFile;
using namespace quill;

namespace {

// The code stays -1 when the shell was ended by a signal, a value no exit code can have.
struct Result {
  int code = -1;
  std::string out, err;
};

// Runs the program in `folder`; its output and errors come back.
Result Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  // The cd comes first so that relative names in `args` are looked up in the scratch folder. The
  // path and each argument stand in single quotes, which keep spaces and `#` from the shell; an
  // argument holding a single quote would end the quoting early, so the tests pass none.
  std::string command = "cd '" + folder.Path().string() + "' && '" QUILLMERE_PROGRAM "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  // The redirections belong to the program and not to the cd, so both files land in the scratch
  // folder. The empty input keeps a program that reads it from waiting.
  command += " > .stdout 2> .stderr < /dev/null";
  const int status = std::system(command.c_str());
  Result result;
  // std::system gives a wait status, not an exit code: on Linux an exit with 2 comes back as 512,
  // and WEXITSTATUS takes the 2 out.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(folder / ".stdout");
  result.err = ReadFile(folder / ".stderr");
  std::remove((folder / ".stdout").c_str());
  std::remove((folder / ".stderr").c_str());
  return result;
}

// A ramp sliding right; a Probe reads its brightness at the middle and drives the red of a
// Color over the ramp. The ramp is saved too, so that the test can probe it itself. Audio reads
// the sound beside the flow.
const char* kProbeFlow = R"({
  "frames": "1-10",
  "size": [40, 6],
  "nodes": [
    {"name": "sound", "tool": "Audio", "inputs": {"FiNa": "tone.wav"}},
    {"name": "ramp", "tool": "Pattern", "inputs": {"Pattern": 2, "Shift": [[1, 0.0], [10, 0.45]]}},
    {"name": "probe", "tool": "Probe", "inputs": {"PsIm": {"from": "ramp"},
     "0x746e65c3": [0.5, 0.5], "CuSh": 1, "PpWi": 0.1, "PpHe": 0.2, "PpMi": 0.1, "PpMa": 0.9}},
    {"name": "tint", "tool": "Color", "inputs": {"Image": {"from": "ramp"}, "CSRd": {"from": "probe"},
     "0x68436ec7": 0, "0x68436cc2": 0, "0x68436cc1": 0}},
    {"name": "plate", "tool": "Saver", "inputs": {"File": "ramp.####.png", "Image": {"from": "ramp"}}},
    {"name": "out", "tool": "Saver", "inputs": {"File": "tint.####.png", "Image": {"from": "tint"}}}
  ]
})";

// The probe's value for an image, from the Probe itself with the flow's settings.
double ProbeOf(const std::shared_ptr<Image>& image) {
  testing_support::Plugins();
  hostkit::ToolDriver probe("Probe");
  probe.SetImage("PsIm", image);
  // These settings repeat those of the probe node in kProbeFlow one by one. The test compares the
  // two values for exact equality, so a change to one place needs the same change in the other.
  probe.SetPoint("0x746e65c3", 0.5, 0.5);
  probe.Set("CuSh", 1);
  probe.Set("PpWi", 0.1);
  probe.Set("PpHe", 0.2);
  probe.Set("PpMi", 0.1);
  probe.Set("PpMa", 0.9);
  // The cast is unchecked; it holds because the Probe's output is a Number.
  return static_cast<const Number&>(*probe.Run()).Value();
}

// A stereo sound of half a second whose loudness changes from frame to frame.
void WriteTone(const std::string& path) {
  std::vector<int32_t> samples;
  for (int i = 0; i < 22050; ++i) {
    // The envelope climbs from 0 to just under 1, so the left channel swells towards 30000 while
    // the right fades from 20000. Both peaks fit in 16 bits, and 22050 pairs at 44100 Hz make the
    // half second.
    const double envelope = double(i) / 22050.0;
    samples.push_back(int32_t(30000 * envelope * std::sin(i * 0.05)));
    samples.push_back(int32_t(-20000 * (1 - envelope) * std::sin(i * 0.031)));
  }
  const wave_fixtures::Bytes bytes = wave_fixtures::PcmWave(2, 44100, 16, samples);
  // Copied by range, because the bytes of a sound file include zeros and a copy as a C string
  // would stop at the first.
  app_testing::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// Audio's Volume at a frame, from the tool itself.
double VolumeAt(const std::string& file, long frame) {
  testing_support::Plugins();
  hostkit::ToolDriver audio("Audio");
  audio.SetText("FiNa", file);
  return static_cast<const Number&>(*audio.Run(double(frame), 0, ID_Output2)).Value();
}

// The newline at the end of the text gives no empty last line: "a\nb\n" is two lines. A quoted CSV
// field with a newline inside would be cut in two, so the tests use this only on tables without
// one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A modifier of the test program whose Number and Text outputs are made from its request time,
// with texts and numbers that CSV and JSON must quote or cannot hold.
class Teller : public Operator {
 public:
  Teller(Registry* registry, CArchive* archive, TagList* tags) : Operator(registry, archive, tags) {
    m_number = AddOutput("Count", TYPE_Number, FourCC("Coun"), TAG_DONE);
    m_text = AddOutput("Say, \"it\"", TYPE_Text, FourCC("Sayy"), TAG_DONE);
    // A Teller made from an archive must read past the trailer that Save writes last, after the
    // base class has read its own part.
    if (archive) archive->ReadToolTrailer();
  }
  void Process(Request* request) override {
    // The frame modulo 4 picks the case, so the time must not be negative. Frame 3 sets no number
    // at all, while frame 7 picks the same text and does set -2.5e-300.
    const long frame = long(request->Time);
    const double numbers[] = {0.1, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), -2.5e-300};
    const char* texts[] = {"plain", "a, \"quoted\"\nline", " spaced ", "\xff\xfe bytes"};
    if (frame != 3) m_number->Set(request, new Number(numbers[frame % 4]));
    m_text->Set(request, new Text(texts[frame % 4]));
  }
  uint32_t Save(CArchive* archive, TagList* tags) override {
    // The class ID goes first and must be the one TellerClass registers; the operator's own part
    // and the trailer follow in the order the constructor takes them back.
    archive->WriteWord(FourCC("QTtl"));
    const uint32_t result = Operator::Save(archive, tags);
    archive->WriteToolTrailer();
    return result;
  }
  Output* m_number;
  Output* m_text;
};

// The registry holds this function as an untyped pointer, so the compiler does not notice if its
// signature stops matching the way a factory is called.
Operator* MakeTeller(Registry* registry, CArchive* archive, TagList* tags) {
  return new Teller(registry, archive, tags);
}

// The static is built at the first call and registers the class once, however often this is
// called. It must run before a flow that names the tool "Teller" is read.
Registry& TellerClass() {
  static Registry registry(&ClassRegistry, "QT_Teller", REG_Factory,
                           reinterpret_cast<const void*>(&MakeTeller), REG_ClassID,
                           long(FourCC("QTtl")), REG_Type, REGTYPE_Modifier, REG_DisplayName,
                           "Teller", TAG_DONE);
  return registry;
}

}  // namespace

// The whole range and the chunks render in separate folders, so neither run meets the other's
// images. The ramp and tint that the whole run saves are then the evidence for its rows.
TEST(Numbers, ChunksConcatenateToTheWholeRangeAndEachRowIsTheProbesValue) {
  ScratchFolder whole("numbers-whole"), chunks("numbers-chunks");
  for (const ScratchFolder* f : {&whole, &chunks}) {
    WriteFile(*f / "f.json", kProbeFlow);
    WriteTone(*f / "tone.wav");
  }
  for (const char* format : {"csv", "json"}) {
    const std::string all = std::string("all.") + format, first = std::string("a.") + format,
                      second = std::string("b.") + format;
    Result r = Quillmere({"render", "f.json", "--numbers", all}, whole);
    ASSERT_EQ(r.code, 0) << r.err;
    // Ten rows come from the flow's range 1-10. The two columns are the Volume of Audio and the
    // Number of the Probe; the other four nodes add none.
    EXPECT_NE(r.out.find("numbers rows=10 columns=2 wrote=" + all), std::string::npos) << r.out;
    ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "1-5", "--numbers", first}, chunks).code,
              0);
    // The second chunk runs on one thread, so the comparison also shows that the number of threads
    // leaves the rows unchanged.
    ASSERT_EQ(
        Quillmere({"render", "f.json", "--frames", "6-10", "--numbers", second, "--threads", "1"},
                  chunks)
            .code,
        0);
    if (std::string(format) == "csv") {
      const auto lines = Lines(ReadFile(whole / all));
      auto a = Lines(ReadFile(chunks / first)), b = Lines(ReadFile(chunks / second));
      ASSERT_EQ(lines.size(), 11u);
      EXPECT_EQ(lines[0], "frame,sound.Volume,probe.Number");
      EXPECT_EQ(a[0], lines[0]);
      EXPECT_EQ(b[0], lines[0]);
      // The second chunk's header is left out of the join: 6 lines and 5 rows make the 11 lines of
      // the whole.
      a.insert(a.end(), b.begin() + 1, b.end());
      EXPECT_EQ(a, lines);
      std::set<double> volumes;
      for (long frame = 1; frame <= 10; ++frame) {
        const std::string& row = lines[size_t(frame)];
        char* at = nullptr;
        // Each parse leaves `at` on the comma that ends its field, and the next starts one past
        // it. For "3,0.25,0.5" the frame is 3, the volume 0.25 and the probe's value 0.5.
        EXPECT_EQ(std::strtol(row.c_str(), &at, 10), frame);
        ASSERT_EQ(*at, ',') << row;
        const double volume = std::strtod(at + 1, &at);
        ASSERT_EQ(*at, ',') << row;
        const double value = std::strtod(at + 1, nullptr);
        // Compared exactly, without a tolerance: the CSV must carry enough digits for the same
        // double to be read back.
        EXPECT_EQ(volume, VolumeAt(whole / "tone.wav", frame)) << "frame " << frame;
        volumes.insert(volume);
        char name[32];
        std::snprintf(name, sizeof name, "ramp.%04ld.png", frame);
        EXPECT_EQ(value, ProbeOf(ReadImageFile(whole / name))) << "frame " << frame;
        // The value drove the red of the tint at that frame.
        std::snprintf(name, sizeof name, "tint.%04ld.png", frame);
        Pixel p;
        ReadImageFile(whole / name)->GetPixel(0, 0, p);
        EXPECT_EQ(p.Red, UnitToChannel(value)) << "frame " << frame;
      }
      // Without this, a table that repeated one loudness in ten rows would still pass if the tool
      // itself gave a constant.
      EXPECT_GT(volumes.size(), 5u) << "the loudness changes from frame to frame";
    } else {
      const auto json = nlohmann::json::parse(ReadFile(whole / all));
      const auto a = nlohmann::json::parse(ReadFile(chunks / first));
      const auto b = nlohmann::json::parse(ReadFile(chunks / second));
      EXPECT_EQ(
          json["columns"],
          (nlohmann::json::array({{{"node", "sound"}, {"output", "Volume"}, {"type", "Numb"}},
                                  {{"node", "probe"}, {"output", "Number"}, {"type", "Numb"}}})));
      EXPECT_EQ(a["columns"], json["columns"]);
      nlohmann::json rows = a["rows"];
      for (const auto& row : b["rows"]) rows.push_back(row);
      EXPECT_EQ(rows, json["rows"]);
      // This file was written by the CSV pass of the loop, so "csv" must stay ahead of "json" in
      // the list of formats.
      const auto csv = Lines(ReadFile(whole / "all.csv"));
      ASSERT_EQ(json["rows"].size(), 10u);
      for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(json["rows"][i]["frame"], long(i + 1));
        // The text after the last comma is the probe's column, the second entry of "values". Line
        // i + 1 of the CSV skips the header.
        EXPECT_EQ(json["rows"][i]["values"][1].get<double>(),
                  std::strtod(csv[i + 1].c_str() + csv[i + 1].rfind(',') + 1, nullptr));
      }
    }
  }
}

TEST(Numbers, SkippedFramesKeepTheirRowsAndABadFileIsRefusedBeforeAnythingIsWritten) {
  ScratchFolder folder("numbers-skip");
  WriteFile(folder / "f.json", kProbeFlow);
  WriteTone(folder / "tone.wav");
  ASSERT_EQ(
      Quillmere({"render", "f.json", "--frames", "1-4", "--numbers", "full.csv"}, folder).code, 0);
  Result r = Quillmere(
      {"render", "f.json", "--frames", "1-4", "--skip-existing", "--numbers", "again.csv"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  // Four frames times two Savers make eight images skipped. The table must still be worked out for
  // those frames, so it has to equal that of the first run.
  EXPECT_NE(r.out.find("skipped=8"), std::string::npos) << r.out;
  EXPECT_EQ(ReadFile(folder / "again.csv"), ReadFile(folder / "full.csv"));

  ScratchFolder empty("numbers-refused");
  WriteFile(empty / "f.json", kProbeFlow);
  WriteTone(empty / "tone.wav");
  // The name has a good ending, so only the check for a folder can refuse it.
  std::filesystem::create_directories(empty.Path() / "folder.csv");
  const struct {
    const char* file;
    const char* message;
  } refused[] = {{"n.txt", "--numbers \"n.txt\": the file ends in .csv or .json"},
                 {"n", "the file ends in .csv or .json"},
                 {"folder.csv", "\"folder.csv\" is a folder"}};
  for (const auto& c : refused) {
    r = Quillmere({"render", "f.json", "--numbers", c.file}, empty);
    EXPECT_EQ(r.code, kExitBadInput) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Files() does not list the folder made above. With no images there either, the refusal must
    // have come before the first frame was rendered.
    EXPECT_EQ(empty.Files(), (std::vector<std::string>{"f.json", "tone.wav"})) << c.file;
  }
}

TEST(Numbers, TextsAndValuesThatNeedQuotingOrHaveNoNumber) {
  testing_support::Plugins();
  TellerClass();
  Flow flow = ReadJsonFlow(R"({"nodes": [{"name": "tell, me", "tool": "Teller"},
                                          {"name": "p", "tool": "Pattern"}]})",
                           "tell.json");
  // The columns are settled from the flow alone, before a frame is added.
  NumberTable table(flow);
  ASSERT_EQ(table.Columns(), 2u) << "Pattern has no Number or Text output";
  Evaluator evaluator(flow, HostContext{}, 0);
  for (long frame = 0; frame < 4; ++frame) {
    // The row is taken before EndFrame closes the frame in the evaluator, and one evaluator serves
    // the four frames in turn.
    table.AddFrame(evaluator, frame);
    evaluator.EndFrame();
  }
  // A cell is quoted when it holds a comma, a quote or a newline, or has spaces at its ends, and
  // quotes inside are doubled. Frame 3 set no number, so its cell is empty, which differs from the
  // "nan" of frame 1. Bytes that are not UTF-8 pass through unchanged here, unlike in JSON.
  EXPECT_EQ(table.Csv(),
            "frame,\"tell, me.Count\",\"tell, me.Say, \"\"it\"\"\"\n"
            "0,0.1,plain\n"
            "1,nan,\"a, \"\"quoted\"\"\nline\"\n"
            "2,inf,\" spaced \"\n"
            "3,,\xff\xfe bytes\n");
  const auto json = nlohmann::json::parse(table.Json());
  EXPECT_EQ(json["columns"][1]["node"], "tell, me");
  EXPECT_EQ(json["columns"][1]["output"], "Say, \"it\"");
  EXPECT_EQ(json["columns"][1]["type"], "Text");
  EXPECT_EQ(json["rows"][0]["values"], nlohmann::json::array({0.1, "plain"}));
  EXPECT_EQ(json["rows"][1]["values"][0], nullptr) << "JSON has no NaN";
  EXPECT_EQ(json["rows"][1]["values"][1], "a, \"quoted\"\nline");
  EXPECT_EQ(json["rows"][2]["values"][0], nullptr) << "nor infinity";
  EXPECT_EQ(json["rows"][3]["values"][0], nullptr) << "no value at frame 3";
  EXPECT_EQ(json["rows"][3]["values"][1], "\xef\xbf\xbd\xef\xbf\xbd bytes")
      << "bytes that are not UTF-8 are replaced";

  // Numbers read back exactly.
  Flow tiny = ReadJsonFlow(R"({"nodes": [{"name": "t", "tool": "Teller"}]})", "tiny.json");
  NumberTable exact(tiny);
  Evaluator again(tiny, HostContext{}, 0);
  // Frame 7 gives the fourth number and text, since 7 % 4 is 3 and only frame 3 itself leaves the
  // number out.
  exact.AddFrame(again, 7);
  EXPECT_EQ(Lines(exact.Csv())[1], "7,-2.5e-300,\xff\xfe bytes");
}

TEST(Numbers, RunPrintsTheProbesValue) {
  ScratchFolder folder("numbers-run");
  auto red = testing_support::MakeImage(
      8, 4, [](int32_t x, int32_t) { return testing_support::Rgb(x < 4 ? 65535 : 0, 0, 0); });
  WriteImageFile(*red, folder / "plate.png", {"png", 16});
  // Point 0.25 of 8 columns is column 2, inside the red half that fills columns 0 to 3. Pure red
  // reads as 0.5 here, not 1.
  Result r = Quillmere({"run", "Probe", "plate.png", "--set", "0x746e65c3=0.25,0.5"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Number (0x017475cf) = 0.5\n");
  // Point 0.75 is column 6, in the black half, so the value is 0.
  r = Quillmere({"run", "Probe", "plate.png", "--set", "0x746e65c3=0.75,0.5", "--set", "PpCh=0"},
                folder);
  EXPECT_EQ(r.out, "Number (0x017475cf) = 0\n");
  r = Quillmere({"run", "Probe", "--set", "PpOI=0.25"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Number (0x017475cf) = 0.25\n") << "no image: the out-of-image value";
  // The Probe gives a Number, so an image file as output is refused as bad input and not reported
  // as a failed run.
  r = Quillmere({"run", "Probe", "plate.png", "-o", "x.png"}, folder);
  EXPECT_EQ(r.code, kExitBadInput);
  EXPECT_NE(r.err.find("makes no image"), std::string::npos) << r.err;
}
