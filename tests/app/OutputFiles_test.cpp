// The host's file writer: every byte checked, nothing half-written, nothing left behind.
#include "quillmere/OutputFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/LogText.h"
#include "quillmere/Render.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using namespace quill;

namespace {

// Makes every file written fail once `bytes` of it are written, for as long as it lives.
class DiskFullAfter {
 public:
  // The limit is set through a free function and so reaches the writers deep inside Render without
  // being passed along. Keep one of these alive at a time: the end of either one lifts the limit
  // for both.
  explicit DiskFullAfter(size_t bytes) { FailWritesAfterForTesting(bytes); }
  ~DiskFullAfter() { FailWritesAfterForTesting(kNoWriteFault); }
};

// The paths are pasted into the JSON as they are, so they must hold no quote or backslash.
std::string NoiseFlow(const std::string& plate, const std::string& output) {
  return R"({"nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": ")" + plate +
         R"("}}, {"name": "out", "tool": "Saver", "inputs": {"File": ")" + output +
         R"(", "Image": {"from": "plate"}}}]})";
}

// Replaces `out` and `err` at each call, so a check after it sees the text of the last render
// alone. The stop flag is never raised, so a render ends by itself.
int RenderFlow(const std::string& json, const std::string& frames, std::string& out,
               std::string& err) {
  testing_support::Plugins();
  // This name is what the messages begin with; the tests look for "test.json: node".
  Flow flow = ReadJsonFlow(json, "test.json");
  RenderOptions options;
  options.frames = ParseFrameSet(frames, "test");
  std::ostringstream outText, errText;
  std::atomic<bool> stop{false};
  const int code = Render(flow, options, outText, errText, stop);
  out = outText.str();
  err = errText.str();
  return code;
}

}  // namespace

TEST(OutputFiles, ADiskThatFillsAnywhereInTheFileFailsTheFrameInEveryFormat) {
  ScratchFolder plates("writer-plates");
  WriteImageFile(*testing_support::MakeNoise(33, 21, 3), plates / "noise.png", {"png", 16});
  // SGI's writer cannot write to memory; it writes to an anonymous file in memory instead.
  for (const char* extension : {"png", "tif", "exr", "dpx", "jpg", "sgi"}) {
    ScratchFolder folder(std::string("writer-") + extension);
    const std::string output = folder / (std::string("o.#.") + extension);
    const std::string json = NoiseFlow(plates / "noise.png", output);
    std::string out, err;
    ASSERT_EQ(RenderFlow(json, "1", out, err), kExitOk) << err;
    // The first render runs without a limit to learn the size of a good file, from which the
    // limits below are worked out. One `#` gives one digit, hence "o.1.".
    const size_t size = ReadFile(folder / (std::string("o.1.") + extension)).size();
    // Removed so that the folder is empty again, as the check after each failed render demands.
    std::filesystem::remove(folder / (std::string("o.1.") + extension));
    // Nothing, one byte, inside the header, the middle, inside the last block.
    for (size_t limit : {size_t(0), size_t(1), size_t(12), size / 2, size - 1}) {
      const std::string what = std::string(extension) + " full after " + std::to_string(limit) +
                               " of " + std::to_string(size) + " bytes";
      // Made anew in each round, so the limit is lifted before the next one is set.
      DiskFullAfter full(limit);
      EXPECT_EQ(RenderFlow(json, "1-2", out, err), kExitFailed) << what << ": " << err;
      EXPECT_NE(
          err.find("test.json: node \"out\", frame 1: cannot write \"" +
                   folder / (std::string("o.1.") + extension) + "\": No space left on device"),
          std::string::npos)
          << what << ": " << err;
      // The log must not claim a file or a finished frame that the disk does not hold.
      EXPECT_EQ(out.find("wrote="), std::string::npos) << what << ": " << out;
      EXPECT_EQ(out.find("rendered"), std::string::npos) << what << ": " << out;
      EXPECT_TRUE(folder.Files().empty()) << what;
    }
    // Exactly enough room must not fail, which shows that the limit is not off by one. Both frames
    // succeed, so the count starts again with each file.
    DiskFullAfter roomForAll(size);
    EXPECT_EQ(RenderFlow(json, "1-2", out, err), kExitOk) << extension << ": " << err;
    EXPECT_EQ(ReadFile(folder / (std::string("o.2.") + extension)).size(), size) << extension;
  }
}

TEST(OutputFiles, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  ScratchFolder folder("writer-keep");
  const std::string path = folder / "flow.json";
  const std::string before = "the old content";
  WriteFileAtomically(path, before.data(), before.size());
  const std::string after(10000, 'x');
  {
    // The inner block ends the limit before the checks and the second write below. Of the 10000
    // bytes the first 4096 go through, so the failure comes with part of the new content already
    // written.
    DiskFullAfter full(4096);
    try {
      WriteFileAtomically(path, after.data(), after.size());
      ADD_FAILURE() << "a write past a full disk succeeded";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitFailed);
      EXPECT_NE(std::string(e.what()).find("(after 4096 of 10000 bytes)"), std::string::npos)
          << e.what();
    }
  }
  // The new content must not touch the old file until it is complete.
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"flow.json"}));
  // The same write with room on the disk shows that the failure left nothing behind that stands in
  // its way.
  WriteFileAtomically(path, after.data(), after.size());
  EXPECT_EQ(ReadFile(path), after);
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"flow.json"}));
}

TEST(OutputFiles, PicturesAFormatCannotHoldAreRefusedBeforeTheLibrarySeesThem) {
  // The JPEG library would end the process on a side above 65500 pixels.
  ScratchFolder folder("writer-jpeg");
  // One pixel over the limit on one side is enough, and a height of 1 keeps the image small.
  Image wide(65501, 1);
  try {
    WriteImageFile(wide, folder / "wide.jpg", {"jpeg", 0});
    ADD_FAILURE() << "a JPEG wider than 65500 pixels was written";
  } catch (const QuillError& e) {
    // The picture is at fault and not the disk, so the code is that for bad input, where a full
    // disk gives kExitFailed.
    EXPECT_EQ(e.ExitCode(), kExitBadInput);
    EXPECT_NE(std::string(e.what()).find("at most 65500 pixels on a side"), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(folder.Files().empty());
}

TEST(OutputFiles, ALinkIsWrittenThroughAndKept) {
  ScratchFolder folder("writer-links");
  std::filesystem::create_directories(folder.Path() / "plates");
  std::filesystem::create_directories(folder.Path() / "out");
  app_testing::WriteFile(folder / "plates/old.json", "old");
  struct Case {
    const char* what;
    std::string link;
    std::string pointsTo;  // as written in the link
    std::string target;    // the file that must get the bytes
  } cases[] = {
      {"link to a file", folder / "a.json", "plates/old.json", folder / "plates/old.json"},
      {"link to a missing file", folder / "b.json", "plates/new.json", folder / "plates/new.json"},
      {"relative link in another folder", folder / "out/c.json", "../plates/old.json",
       folder / "plates/old.json"},
      {"absolute link", folder / "d.json", folder / "plates/abs.json", folder / "plates/abs.json"},
      {"link to a link", folder / "e.json", "a.json", folder / "plates/old.json"},
  };
  // The order of the cases matters: "link to a link" points at a.json, which the first case makes.
  // Three cases end in old.json, so each writes its own text, and bytes left by an earlier case
  // cannot pass for its own.
  for (const Case& c : cases) {
    // A relative target counts from the folder of the link: out/c.json pointing to
    // ../plates/old.json means plates/old.json. The target may also be missing, and then the write
    // creates it.
    std::filesystem::create_symlink(c.pointsTo, c.link);
    const std::string bytes = std::string("written through ") + c.what;
    WriteFileAtomically(c.link, bytes.data(), bytes.size());
    // Renaming a finished file onto the link's own name would replace the link, so the writer has
    // to find the final target first.
    EXPECT_TRUE(std::filesystem::is_symlink(c.link)) << c.what << ": the link was replaced";
    EXPECT_EQ(std::filesystem::read_symlink(c.link), c.pointsTo) << c.what;
    EXPECT_EQ(ReadFile(c.target), bytes) << c.what;
  }
  for (const std::string& name : folder.Files())
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

TEST(OutputFiles, TargetsThatAreNoRegularFileAreRefusedAndKept) {
  ScratchFolder folder("writer-special");
  const std::string fifo = folder / "pipe.png", dir = folder / "folder.png";
  // Opening a pipe for writing waits until someone reads it, so the refusal must come before the
  // open or this test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink("pipe.png", folder / "to-pipe.png");
  // A link to itself never resolves, so the search for its target must give up at some point.
  std::filesystem::create_symlink("loop.png", folder / "loop.png");
  struct Case {
    std::string path;
    const char* message;
  } cases[] = {
      {fifo, "is a named pipe"},
      {dir, "is a folder"},
      {folder / "to-pipe.png", "is a named pipe"},
      {folder / "loop.png", "too many symbolic links"},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // A character device like /dev/null, where this process may make one.
  const std::string device = folder / "null.png";
  // Making a device needs rights that a test often lacks. Without them the case is left out and
  // the four others still run.
  if (mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
    all.push_back({device, "is a device"});
  for (const Case& c : all) {
    try {
      WriteFileAtomically(c.path, "x", 1);
      ADD_FAILURE() << c.path << " was written";
    } catch (const QuillError& e) {
      EXPECT_EQ(e.ExitCode(), kExitBadInput) << c.path;
      // The message names the path as the caller gave it, so for "to-pipe.png" it shows the link
      // and not the pipe behind it.
      EXPECT_NE(std::string(e.what()).find("\"" + c.path + "\" "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  struct stat status {};
  ASSERT_EQ(stat(fifo.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  // The list is longer than the fixed cases only if the device could be made; otherwise there is
  // nothing to look at.
  if (all.size() > std::size(cases)) {
    ASSERT_EQ(stat(device.c_str(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // Files() counts neither the pipe nor the folder here, so an empty list means that no temporary
  // file stayed either.
  EXPECT_TRUE(folder.Files().empty());
}

TEST(OutputFiles, OnlyTemporaryFilesOfEndedWritersOnThisMachineAreRemoved) {
  ScratchFolder folder("writer-stale");
  // The ID of a process that has ended.
  const pid_t ended = fork();
  // The child leaves through _exit, so it neither runs the exit handlers of the test program nor
  // writes out its buffered text a second time.
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child still holds its process ID and would look like a
  // running writer.
  waitpid(ended, nullptr, 0);
  const std::string target = folder / "o.0001.png";
  const std::string stale = TemporaryNameFor(target, ended);
  const std::string name = std::filesystem::path(stale).filename().string();
  // The 11 is the length of ".quillmere-". From ".o.0001.png.quillmere-box-42.tmp" this takes
  // "box"; searching for the last dash keeps a host name with dashes of its own whole.
  const std::string host =
      name.substr(name.find(".quillmere-") + 11, name.rfind('-') - name.find(".quillmere-") - 11);
  ASSERT_FALSE(host.empty()) << name;
  // Only the first two are stale. The others each miss one condition: the writer still runs, the
  // host is another or absent, the leading dot or the target's name is lacking, the process ID
  // ends in a letter, or the name is not of this form at all.
  for (const std::string& file :
       {stale, TemporaryNameFor(folder / "o.0002.png", ended),
        TemporaryNameFor(folder / "o.0003.png"),     // this writer runs
        TemporaryNameFor(folder / "o.0004.png", 1),  // so does process 1
        folder / (".o.0005.png.quillmere-" + host + "x-" + std::to_string(ended) + ".tmp"),
        folder / (".o.0006.png.quillmere-" + std::to_string(ended) + ".tmp"),  // no host
        folder / ("o.0007.png.quillmere-" + host + "-" + std::to_string(ended) + ".tmp"),
        folder / (".o.0008.png.quillmere-" + host + "-" + std::to_string(ended) + "x.tmp"),
        folder / (".quillmere-" + host + "-" + std::to_string(ended) + ".tmp"),
        folder / ".notes.tmp", folder / "o.0009.png"})
    app_testing::WriteFile(file, "x");
  // A link and a folder with a stale name are no files of a writer.
  std::filesystem::create_symlink("o.0009.png", TemporaryNameFor(folder / "link.png", ended));
  std::filesystem::create_directories(TemporaryNameFor(folder / "dir.png", ended));
  const std::vector<std::string> before = folder.Files();

  // The names come back without their folder and in no promised order, so a sorted copy is
  // compared.
  const std::vector<std::string> removed = RemoveStaleTemporaryFiles(folder.Path().string());
  std::vector<std::string> expected = {
      name, std::filesystem::path(TemporaryNameFor(folder / "o.0002.png", ended)).filename()};
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> sorted = removed;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);
  std::vector<std::string> kept;
  for (const std::string& file : before)
    if (std::find(expected.begin(), expected.end(), file) == expected.end()) kept.push_back(file);
  EXPECT_EQ(folder.Files(), kept);
  // The link points to a regular file, so the cleanup has to judge the link itself and not what it
  // leads to.
  EXPECT_TRUE(std::filesystem::is_symlink(TemporaryNameFor(folder / "link.png", ended)));
  EXPECT_TRUE(std::filesystem::is_directory(TemporaryNameFor(folder / "dir.png", ended)));
}

TEST(LogText, PathsAreQuotedOnlyWhenALineWouldNotHoldThem) {
  // A plain path stays bare. A space, an equals sign, a quote, a control character or a byte
  // beyond ASCII puts it in quotes, and an empty path becomes two quotes so that it still shows.
  // The first letter of "error" is written as its hex code, 65 for e and 45 for E, so a search of
  // the log for that word does not hit a file name.
  struct Case {
    std::string path, logged;
  } cases[] = {
      {"out/demo.0012.png", "out/demo.0012.png"},
      {"/abs/path-with_odd.chars+~,%.exr", "/abs/path-with_odd.chars+~,%.exr"},
      {"my shot.png", "\"my shot.png\""},
      {"a=b.png", "\"a=b.png\""},
      {"say \"hi\"\\.png", "\"say \\\"hi\\\"\\\\.png\""},
      {"tab\there.png", "\"tab\\there.png\""},
      {"del\x7f.png", "\"del\\x7f.png\""},
      {"caf\xc3\xa9.png", "\"caf\xc3\xa9.png\""},  // UTF-8 kept, quoted
      {"errors/ERROR.png", "\"\\x65rrors/\\x45RROR.png\""},
      {"terrorerror.png", "\"t\\x65rror\\x65rror.png\""},
      {"", "\"\""},
  };
  for (const Case& c : cases) EXPECT_EQ(LoggedPath(c.path), c.logged) << c.path;
  // Only control characters are replaced. Backslashes stay as they are, so a real newline and a
  // typed \n look the same afterwards and the text cannot be turned back.
  EXPECT_EQ(OneLine("a\nb\r\tc\x01"), "a\\nb\\r\\tc\\x01");
  EXPECT_EQ(OneLine("plain \"text\" \\ stays"), "plain \"text\" \\ stays");
}
