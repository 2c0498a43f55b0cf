// Audio in a flow: its Volume drives another tool's number, its file name is taken from the
// flow's folder, and a file that does not load fails the render with its name.
#include <gtest/gtest.h>

#include <sstream>

#include "../tools/measure/WaveFixtures.h"
#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Render.h"

using app_testing::ScratchFolder;
using namespace quill;

namespace {

// A fifth of a second of 44.1 kHz stereo at half of full scale in both channels: a Volume of
// 0.5 at the defaults for the frames it covers.
wave_fixtures::Bytes HalfScale() {
  std::vector<int32_t> samples;
  for (int i = 0; i < 8820; ++i) {
    samples.push_back(i % 2 ? 16384 : -16384);
    samples.push_back(i % 2 ? -16384 : 16384);
  }
  return wave_fixtures::PcmWave(2, 44100, 16, samples);
}

void WriteBytes(const std::string& path, const wave_fixtures::Bytes& bytes) {
  app_testing::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

// Audio reading `file` drives Color's red (the first Number output) and green (the output
// named); both colours and the waveform (at the node's own size) are saved into `out`.
std::string AudioFlow(const std::string& file, const std::string& out) {
  return R"({"size": [4, 2], "frames": "1-2", "nodes": [
    {"name": "audio", "tool": "Audio", "size": [4, 8], "inputs": {"FiNa": ")" +
         file + R"("}},
    {"name": "flat", "tool": "Pattern", "inputs": {"Pattern": 3}},
    {"name": "red", "tool": "Color", "inputs": {"Image": {"from": "flat"}, "0x68436ec7": 0,
        "0x68436cc2": 0, "0x68436cc1": 0, "CSRd": {"from": "audio"}}},
    {"name": "green", "tool": "Color", "inputs": {"Image": {"from": "flat"}, "0x684364d2": 0,
        "0x68436cc2": 0, "0x68436cc1": 0, "CSGn": {"from": "audio", "output": "Volume"}}},
    {"name": "s1", "tool": "Saver", "inputs": {"File": ")" +
         out + R"(/red.#.png", "Image": {"from": "red"}}},
    {"name": "s2", "tool": "Saver", "inputs": {"File": ")" +
         out + R"(/green.#.png", "Image": {"from": "green"}}},
    {"name": "s3", "tool": "Saver", "inputs": {"File": ")" +
         out + R"(/wave.#.png", "Image": {"from": "audio"}}}]})";
}

int RenderQuietly(Flow& flow, std::string* err = nullptr) {
  RenderOptions options;
  options.frames = ParseFrameSet("1-2", "test");
  std::ostringstream out, errors;
  std::atomic<bool> stop{false};
  const int code = Render(flow, options, out, errors, stop);
  if (err) *err = errors.str();
  return code;
}

}  // namespace

TEST(AudioInAFlow, VolumeDrivesNumberInputsAndTheFileIsFoundBesideTheFlow) {
  testing_support::Plugins();
  ScratchFolder folder("audio-flow");
  std::filesystem::create_directories(folder.Path() / "shot");
  WriteBytes(folder / "shot/sound.wav", HalfScale());
  const std::string flowFile = folder / "shot/flow.json";
  app_testing::WriteFile(flowFile, AudioFlow("sound.wav", folder / "out"));
  Flow flow = LoadFlowFile(flowFile);
  EXPECT_EQ(flow.folder, (folder.Path() / "shot").string());
  std::string err;
  ASSERT_EQ(RenderQuietly(flow, &err), kExitOk) << err;
  for (const char* frame : {"1", "2"}) {
    Pixel red, green, wave;
    ReadImageFile(folder / ("out/red." + std::string(frame) + ".png"))->GetPixel(3, 1, red);
    ReadImageFile(folder / ("out/green." + std::string(frame) + ".png"))->GetPixel(3, 1, green);
    EXPECT_EQ(red.Red, 32767) << "frame " << frame;  // 0.5 × 65535, truncated
    EXPECT_EQ(green.Green, 32767) << "frame " << frame;
    // The waveform at its own size, 4 x 8: half scale at the default vertical scale gives
    // bars of rows 1 and 2 (left, red) and 5 and 6 (right, blue).
    auto image = ReadImageFile(folder / ("out/wave." + std::string(frame) + ".png"));
    for (int32_t y = 0; y < 8; ++y) {
      image->GetPixel(2, y, wave);
      EXPECT_EQ(wave.Red, y == 1 || y == 2 ? 65535 : 0) << "frame " << frame << ", row " << y;
      EXPECT_EQ(wave.Blue, y == 5 || y == 6 ? 65535 : 0) << "frame " << frame << ", row " << y;
      EXPECT_EQ(wave.Alpha, wave.Red || wave.Blue ? 65535 : 0) << "frame " << frame;
    }
  }
  // The same flow saved and loaded from the same folder finds the file there too.
  const std::vector<uint8_t> saved = WriteSavedFlow(flow);
  app_testing::WriteFile(folder / "shot/flow.qmf", std::string(saved.begin(), saved.end()));
  Flow again = LoadFlowFile(folder / "shot/flow.qmf");
  Evaluator evaluator(again, HostContext{}, 0);
  auto volume = evaluator.Evaluate(*again.Find("audio"), ID_Output2, 1.0);
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(static_cast<Number&>(*volume).Value(), 0.5);
}

TEST(AudioInAFlow, OnlyToolFileNamesAreTakenFromTheFlowsFolder) {
  testing_support::Plugins();
  ScratchFolder folder("audio-folder");
  std::filesystem::create_directories(folder.Path() / "shot");
  WriteBytes(folder / "sound.wav", HalfScale());
  // An absolute name stays as it is; the Saver's relative file stays relative to the working
  // folder.
  const std::string flowFile = folder / "shot/flow.json";
  app_testing::WriteFile(flowFile, AudioFlow(folder / "sound.wav", "out"));
  Flow flow = LoadFlowFile(flowFile);
  Evaluator evaluator(flow, HostContext{}, 0);
  auto volume = evaluator.Evaluate(*flow.Find("audio"), ID_Output2, 1.0);
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(static_cast<Number&>(*volume).Value(), 0.5);
  EXPECT_EQ(SaverTargetFor(*flow.Find("s1")->op, 7, &evaluator).path, "out/red.7.png");

  // A flow that was not read from a file takes names from the working folder.
  Flow unfiled = ReadJsonFlow(AudioFlow("no-such-sound.wav", folder / "out"), "text.json");
  EXPECT_EQ(unfiled.folder, "");
  Evaluator plain(unfiled, HostContext{}, 0);
  try {
    plain.Evaluate(*unfiled.Find("audio"), ID_Output2, 1.0);
    ADD_FAILURE() << "a missing file was read";
  } catch (const QuillError& e) {
    EXPECT_NE(std::string(e.what()).find("\"no-such-sound.wav\" does not exist"), std::string::npos)
        << e.what();
  }
}

TEST(AudioInAFlow, AFileThatDoesNotLoadFailsTheRenderNamingFileNodeInputAndFrame) {
  testing_support::Plugins();
  ScratchFolder folder("audio-bad-flow");
  std::filesystem::create_directories(folder.Path() / "shot");
  app_testing::WriteFile(folder / "shot/text.wav", "not a sound at all");
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"missing.wav", "does not exist"}, {"text.wav", "is not a RIFF WAVE file"}};
  for (const auto& c : cases) {
    const std::string flowFile = folder / "shot/flow.json";
    app_testing::WriteFile(flowFile, AudioFlow(c.name, folder / "out"));
    Flow flow = LoadFlowFile(flowFile);
    std::string err;
    EXPECT_EQ(RenderQuietly(flow, &err), kExitFailed) << c.name;
    const std::string expected = flowFile +
                                 ": node \"audio\", frame 1: input \"FiNa\" (Filename): \"" +
                                 (folder.Path() / "shot" / c.name).string() + "\" " + c.reason;
    EXPECT_NE(err.find(expected), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out")) << c.name;
  }
}
