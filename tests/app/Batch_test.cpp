// `quillmere run TOOL IN... -o PATTERN`: output names from the pattern, the checks made before
// any file is written, and a batch giving each file the bytes a run of its own gives.
#include "quillmere/Batch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

// POSIX leaves this declaration to the program; the interrupt test passes it to posix_spawn.
extern char** environ;

using app_testing::ProgramRun;
using app_testing::ReadFile;
using app_testing::RunProgram;
using app_testing::ScratchFolder;
using app_testing::WriteFile;
using namespace quill;

namespace {

// Puts the plugin folder ahead of the command and runs in the scratch folder, so relative names in
// the arguments, and the ones the program prints, are relative to that folder.
ProgramRun Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  std::vector<std::string> all{"--plugins", QUILLMERE_TEST_PLUGIN_DIR};
  all.insert(all.end(), args.begin(), args.end());
  return RunProgram(QUILLMERE_PROGRAM, all, folder.Path().string());
}

// Color setting only the red channel to one half: the other channels show the input.
std::vector<std::string> RedRun(std::vector<std::string> files) {
  std::vector<std::string> args{"run", "Color"};
  args.insert(args.end(), files.begin(), files.end());
  // Each setting becomes two arguments, "--set" and "NAME=VALUE". They follow the file names, and
  // the callers add the output options after them through With.
  for (const char* set : {"0x68436ec7=0", "0x68436cc2=0", "0x68436cc1=0", "CSRd=0.5"})
    args.insert(args.end(), {"--set", set});
  return args;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Equal seeds are meant to give equal pictures and different seeds different ones, so a mixed-up
// output shows as a byte difference. At 9 x 7 the pixel (4, 3) read later is the centre.
void WriteNoise(const std::string& path, uint32_t seed) {
  quill::WriteImageFile(*testing_support::MakeNoise(9, 7, seed), path,
                        quill::OutputSettings("png", 16));
}

}  // namespace

TEST(BatchNames, ThePatternNamesEachFilesOutput) {
  const struct {
    const char* pattern;
    const char* input;
    size_t index;
    // The index matters only to patterns with a number: 7 through #### gives 0007, and 12 through
    // %03d gives 012. {stem} drops just the last extension, so "a.b.png" keeps "a.b", and an input
    // without a folder has "." as its {dir}.
    const char* output;
  } cases[] = {
      {"out/{stem}.png", "in/plate.exr", 1, "out/plate.png"},
      {"out/{name}", "in/plate.exr", 1, "out/plate.exr"},
      {"{dir}/{stem}_graded.{ext}", "in/sub/plate.tif", 2, "in/sub/plate_graded.tif"},
      {"{dir}/{name}", "plate.png", 1, "./plate.png"},
      {"out/{stem}.{ext}", "noext", 1, "out/noext."},
      {"out/f.####.png", "a.png", 7, "out/f.0007.png"},
      {"out/f.%03d.png", "a.png", 12, "out/f.012.png"},
      {"out/{stem}.%d.png", "a.b.png", 3, "out/a.b.3.png"},
      {"out/{stem}\\#.png", "a.png", 3, "out/a#.png"},
      // The input's own '#', '%' and braces are its name, not a pattern.
      {"out/{stem}.png", "take#2 50%d {ext}.png", 4, "out/take#2 50%d {ext}.png"},
      {"out/{nam}.png", "a.png", 1, "out/{nam}.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BatchOutputName(c.pattern, c.input, c.index), c.output) << c.pattern;
}

TEST(BatchNames, OnlyAPlaceholderOrANumberMakesABatch) {
  for (const char* batch : {"{name}", "o/{stem}.png", "{dir}/x.{ext}", "f.####.png", "f.%04d.png"})
    EXPECT_TRUE(IsBatchPattern(batch)) << batch;
  // In turn: a plain name, an unknown placeholder, an escaped '#', a '%' that starts no number
  // format, and a brace that is never closed. Each is ordinary text, so the name stands for a
  // single output.
  for (const char* single : {"out.png", "o/{nam}.png", "f\\#.png", "50%.png", "{stem.png"})
    EXPECT_FALSE(IsBatchPattern(single)) << single;
}

TEST(Batch, EachFileGetsTheBytesOfARunOfItsOwn) {
  ScratchFolder folder("batch-same-bytes");
  std::filesystem::create_directories(folder.Path() / "in" / "sub");
  WriteNoise(folder / "in/a.png", 1);
  WriteNoise(folder / "in/b.png", 2);
  WriteNoise(folder / "in/sub/c.png", 3);
  const std::vector<std::string> inputs{"in/a.png", "in/b.png", "in/sub/c.png"};
  const ProgramRun batch = Quillmere(With(RedRun(inputs), {"-o", "out/{stem}.tif"}), folder);
  ASSERT_EQ(batch.code, 0) << batch.err;
  const char* stems[] = {"a", "b", "c"};
  // Every input is run again alone, with the same settings, into a file of its own. The batch's
  // file must match it byte for byte, so nothing may carry over from one file of the batch to the
  // next. The non-empty check comes first because ReadFile gives an empty string for a missing
  // file, and two missing files would compare equal.
  for (size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(inputs[i]);
    const std::string single = std::string("single_") + stems[i] + ".tif";
    const ProgramRun run = Quillmere(With(RedRun({inputs[i]}), {"-o", single}), folder);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string made = ReadFile(folder / ("out/" + std::string(stems[i]) + ".tif"));
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(made, ReadFile(folder / single));
    // Files are counted from 1 in the report, hence i + 1. The name after "read=" is the one given
    // on the command line, folder included.
    EXPECT_NE(batch.out.find("file=" + std::to_string(i + 1) + " seconds="), std::string::npos);
    EXPECT_NE(batch.out.find(" read=" + inputs[i] + " wrote=out/" + stems[i] + ".tif\n"),
              std::string::npos)
        << batch.out;
  }
  EXPECT_NE(batch.out.find("ran files=3 written=3 failed=0 seconds="), std::string::npos)
      << batch.out;
  // The red channel is the tool's, the others the input's.
  Pixel made, source;
  quill::ReadImageFile(folder / "out/b.tif")->GetPixel(4, 3, made);
  quill::ReadImageFile(folder / "in/b.png")->GetPixel(4, 3, source);
  // One half of 65535 is 32767.5, which is truncated to 32767.
  EXPECT_EQ(made.Red, 32767);
  EXPECT_EQ(made.Green, source.Green);
  EXPECT_EQ(made.Blue, source.Blue);
  EXPECT_EQ(made.Alpha, source.Alpha);

  // --out-dir keeps the names; #### numbers the files in the order given.
  const ProgramRun outDir = Quillmere(With(RedRun(inputs), {"--out-dir", "kept"}), folder);
  ASSERT_EQ(outDir.code, 0) << outDir.err;
  // The input was in/sub/c.png, so its subfolder is not carried over into the output folder.
  EXPECT_EQ(ReadFile(folder / "kept/c.png").empty(), false);
  // The inputs are given in the reverse of their name order, so c must become 0001 and a 0002;
  // numbering by sorted name would swap them. The single_ files made in the loop above serve as
  // the reference.
  const ProgramRun numbered =
      Quillmere(With(RedRun({"in/sub/c.png", "in/a.png"}), {"-o", "n/f.####.tif"}), folder);
  ASSERT_EQ(numbered.code, 0) << numbered.err;
  EXPECT_EQ(ReadFile(folder / "n/f.0001.tif"), ReadFile(folder / "single_c.tif"));
  EXPECT_EQ(ReadFile(folder / "n/f.0002.tif"), ReadFile(folder / "single_a.tif"));
}

// Whatever is wrong with the batch's names is found before a file is written.
TEST(Batch, BadNamesAreRefusedBeforeAnyFileIsWritten) {
  ScratchFolder folder("batch-refused");
  std::filesystem::create_directories(folder.Path() / "x");
  WriteNoise(folder / "a.png", 1);
  WriteNoise(folder / "x/a.png", 2);
  WriteNoise(folder / "b.png", 3);
  // Most rows break one rule each. In the "b.png.{ext}" row both inputs have the extension png, so
  // both map to "b.png.png". In the "{stem}.png" row a.png maps onto itself. The missing file
  // stands between two good ones, so a program that looked for its inputs only as it reached them
  // would already have written a.png.
  const struct {
    std::vector<std::string> files;
    std::vector<std::string> output;
    int code;
    const char* message;
  } cases[] = {
      {{"a.png", "x/a.png"},
       {"-o", "out/{stem}.png"},
       kExitBadInput,
       "file 2 (\"x/a.png\") would write \"out/a.png\", which file 1 (\"a.png\") writes too"},
      {{"a.png", "b.png"},
       {"-o", "out/{stem}.xyz"},
       kExitBadInput,
       "file 1 (\"a.png\") would write"},
      {{"a.png", "b.png"},
       {"-o", "{stem}.png"},
       kExitBadInput,
       "which is the input file 1 (--overwrite-inputs writes over it)"},
      {{"a.png", "b.png"},
       {"-o", "b.png.{ext}"},
       kExitBadInput,
       "would write \"b.png.png\", which file 1 (\"a.png\") writes too"},
      {{"a.png", "missing.png", "b.png"},
       {"-o", "out/{stem}.png"},
       kExitMissingFile,
       "missing.png"},
      {{}, {"-o", "out/{stem}.png"}, kExitBadInput, "no input files are given"},
      {{"a.png"}, {"-o", "out/{stem}.png", "--out-dir", "out"}, kExitBadInput, "give one of them"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output[1]);
    const ProgramRun run = Quillmere(With(RedRun(c.files), c.output), folder);
    EXPECT_EQ(run.code, c.code) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // All cases share the folder, so a case that created "out" would also fail the ones after it.
    // Creating the empty folder counts as a failure too.
    EXPECT_FALSE(std::filesystem::exists(folder / "out"));
  }
  // Even with --overwrite-inputs, no file's output is another file's input.
  const std::string before = ReadFile(folder / "b.png");
  // File 1, a.png, maps to "./b.png", which is the second input under another spelling. The option
  // lets a file replace its own input, but here file 1 would destroy file 2 before it was read.
  const ProgramRun later = Quillmere(
      With(RedRun({"a.png", "b.png"}), {"-o", "{dir}/b.png", "--overwrite-inputs"}), folder);
  EXPECT_EQ(later.code, kExitBadInput);
  EXPECT_NE(later.err.find("which is the input file 2"), std::string::npos) << later.err;
  // The status and message alone would not show whether b.png had been touched, so its bytes are
  // compared as well.
  EXPECT_EQ(ReadFile(folder / "b.png"), before);
}

// A file that cannot be read is reported with its name; the others are still written and the
// status says that not every file was.
TEST(Batch, AnUnreadableFileFailsAloneAndTheStatusSaysSo) {
  ScratchFolder folder("batch-unreadable");
  WriteNoise(folder / "a.png", 1);
  WriteNoise(folder / "c.png", 3);
  WriteFile(folder / "b.png", ReadFile(folder / "a.png").substr(0, 200));  // cut inside its data
  const ProgramRun run =
      Quillmere(With(RedRun({"a.png", "b.png", "c.png"}), {"-o", "o/{stem}.png"}), folder);
  // The damaged file is in the middle, so c.png being written shows that the batch went on after
  // the failure, and a.png that earlier work was kept.
  EXPECT_EQ(run.code, kExitFailed) << run.err;
  EXPECT_NE(run.err.find("error: file 2 \"b.png\": "), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder / "o/a.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "o/c.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "o/b.png"));
  EXPECT_NE(run.out.find("ran files=3 written=2 failed=1"), std::string::npos) << run.out;
  const ProgramRun alone = Quillmere(With(RedRun({"b.png"}), {"-o", "p/{stem}.png"}), folder);
  // With the damaged file as the only input the status is kExitBadInput, not the kExitFailed of a
  // batch in which other files were written.
  EXPECT_EQ(alone.code, kExitBadInput) << alone.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "p/b.png"));
}

// A signal while the files are written stops the batch: status 130, no temporary file, and
// every file left under its final name is whole.
TEST(Batch, AnInterruptLeavesNoPartialOrTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    ScratchFolder folder("batch-interrupt");
    ASSERT_EQ(Quillmere({"run", "Pattern", "-o", "big.png", "--size", "4000x3000"}, folder).code,
              0);
    // The second input leaves work to do after the first file, so the signal can arrive while the
    // batch is still unfinished.
    std::filesystem::copy_file(folder / "big.png", folder / "big2.png");
    // Uncompressed 96 MB DPX files stay on their temporary names long enough for the signal.
    std::vector<std::string> args{QUILLMERE_PROGRAM, "--plugins", QUILLMERE_TEST_PLUGIN_DIR};
    for (const std::string& arg : With(RedRun({"big.png", "big2.png"}), {"-o", "out/{stem}.dpx"}))
      args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // RunProgram returns only after its child has ended, so this test spawns the program itself to
    // keep a pid it can signal. The two logs lie beside "out", not in it, and so stay clear of the
    // listing of the results below.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / ".out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string cwd = folder.Path().string();
    pid_t pid = 0;
    // The program runs in the scratch folder through `sh -c cd`: posix_spawn has no chdir.
    std::string command = "cd '" + cwd + "' && exec";
    for (const std::string& arg : args) command += " '" + arg + "'";
    char* shell[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), command.data(), nullptr};
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", &actions, nullptr, shell, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    bool writing = false;
    // Waits for a temporary file to appear, up to 60000 rounds with a sleep of 1 ms each, at least
    // a minute. A fixed delay could send the signal before writing began or after it had ended.
    for (int wait = 0; wait < 60000 && !writing; ++wait) {
      std::error_code error;
      // Until the program creates "out" there is nothing to list; with the error_code the loop
      // then has no entries instead of throwing.
      for (const auto& entry : std::filesystem::directory_iterator(folder / "out", error))
        writing =
            writing || entry.path().filename().string().find(".quillmere-") != std::string::npos;
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << "no temporary file appeared";
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    // The program has to catch the signal and exit by itself; death by the signal would fail here.
    // The status is 130 for SIGTERM as well, not the 143 that 128 + 15 would give.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130) << ReadFile(folder / ".err");
    EXPECT_NE(ReadFile(folder / ".err").find("interrupted"), std::string::npos);
    // How many files were finished depends on when the signal arrived, so none, one or both are
    // accepted. A leftover temporary name fails the name check, and reading each picture back
    // checks that a file under its final name can be loaded.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "out")) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "big.dpx" || name == "big2.dpx") << name;
      EXPECT_EQ(quill::ReadImageFile(entry.path().string())->Width(), 4000) << name;
    }
  }
}
