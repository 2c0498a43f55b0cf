// The quillmere program as a user or a render farm runs it: exit statuses, messages, the
// per-frame lines, chunked renders and interrupts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/ImageFiles.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using app_testing::SmallFlow;
using app_testing::WriteFile;

namespace {

// Both Finish overloads fill this in. Tests compare `code` with the exit statuses they expect (0,
// 1, 2, 3 or 130), so the starting -1 can't be mistaken for a normal end.
struct Result {
  int code = -1;
  std::string out, err;
};

// Starts the program in `folder` with its output going to files; Finish collects it. Several
// may run at once, which keeps the suite fast (each start loads the image library).
struct Running {
  // Names the program itself and not a shell around it, because the command line that Start builds
  // ends in exec. A test may therefore send a signal straight to it, and Finish must wait for it
  // once.
  pid_t pid;
  // Both files lie in the scratch folder while the program runs and would show up in
  // folder.Files(). Comparing that list exactly makes sense only after Finish has removed them.
  std::string stdoutPath, stderrPath;
};

// `environment` is put before the program as shell assignments ("QUILLMERE_THREADS='4'");
// `addressSpace`, when not 0, limits the program's virtual memory in bytes.
Running Start(const std::vector<std::string>& args, const ScratchFolder& folder,
              const std::string& environment = "", rlim_t addressSpace = 0) {
  // Numbers the output files across all runs of this test process, so that runs sharing a folder
  // don't write into each other's output: the first gets .stdout1 and .stderr1, the next .stdout2
  // and .stderr2.
  static int counter = 0;
  const std::string tag = std::to_string(++counter);
  Running running{0, folder / (".stdout" + tag), folder / (".stderr" + tag)};
  // The cd makes relative names in the arguments refer to the scratch folder. The exec replaces
  // the shell with the program, which keeps the process ID that fork returned and hands its own
  // exit status to waitpid.
  std::string command =
      "cd '" + folder.Path().string() + "' && " + environment + " exec '" QUILLMERE_PROGRAM "'";
  // Single quotes pass blanks, backslashes and empty arguments unchanged: --frames with an empty
  // value arrives as ''. An argument that itself holds a single quote would end the quoting early,
  // so tests must not pass one.
  for (const std::string& arg : args) command += " '" + arg + "'";
  // The shell opens these files after the cd, while Finish opens them from the test's own
  // directory, so both paths must be absolute. Input from /dev/null means that a read of standard
  // input ends at once instead of waiting.
  command += " > '" + running.stdoutPath + "' 2> '" + running.stderrPath + "' < /dev/null";
  running.pid = fork();
  if (running.pid == 0) {
    // The limit is set between fork and exec: it passes on through the shell to the program but
    // leaves the test process alone.
    if (addressSpace) {
      const rlimit limit{addressSpace, addressSpace};
      // 126 here and 127 below are statuses no test expects, so a failed start shows up as a wrong
      // code. _exit skips the exit handlers and buffered output that the child copied from the
      // test process.
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return running;
}

// Waits first and reads afterwards, because the output files are complete only once the program
// has ended. Call it once for each Running: it also deletes the files it reads.
Result Finish(const Running& running) {
  int status = 0;
  waitpid(running.pid, &status, 0);
  Result result;
  // A program killed by a signal has no exit status and gives -1, so a crash fails each check for
  // a status.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(running.stdoutPath);
  result.err = ReadFile(running.stderrPath);
  // Removed here so that a later folder.Files() shows what the program left and not the test's own
  // capture files.
  std::remove(running.stdoutPath.c_str());
  std::remove(running.stderrPath.c_str());
  return result;
}

// Runs one command to its end. Tests with several independent commands call Start for all of them
// first and Finish afterwards, so that the runs overlap.
Result Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  return Finish(Start(args, folder));
}

}  // namespace

// Checks the line format with whole-line matches, so an extra field or a change in the number of
// decimals fails. The second render then covers frames 1-3 in the same folder, where 2 and 3
// already exist.
TEST(Cli, RenderPrintsOneStableLinePerFrameAndASummary) {
  ScratchFolder folder("cli-lines");
  WriteFile(folder / "f.json", SmallFlow("out/f.####.png"));
  Result r = Quillmere({"render", "f.json", "--frames", "2-3"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  // Seconds have exactly three decimals and the file name holds no blank. Group 1 is the frame
  // number, which may be negative, and group 2 the written file.
  const std::regex line(R"(frame=(-?\d+) seconds=\d+\.\d{3} wrote=(\S+))");
  std::smatch m;
  std::istringstream lines(r.out);
  std::string first, second, summary;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, summary);
  ASSERT_TRUE(std::regex_match(first, m, line)) << first;
  EXPECT_EQ(m[1], "2");
  EXPECT_EQ(m[2], "out/f.0002.png");
  ASSERT_TRUE(std::regex_match(second, m, line)) << second;
  EXPECT_EQ(m[1], "3");
  EXPECT_TRUE(std::regex_match(
      summary, std::regex(R"(rendered frames=2 files=2 skipped=0 seconds=\S+ fps=\S+)")))
      << summary;
  EXPECT_EQ(r.out.find("error"), std::string::npos);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(folder.Files(),
            (std::vector<std::string>{"f.json", "out/f.0002.png", "out/f.0003.png"}));

  // --skip-existing leaves what is there and says so.
  r = Quillmere({"render", "f.json", "--frames", "1-3", "--skip-existing"}, folder);
  // Frame 1 is new and frames 2 and 3 are there from the first render, hence files=1 and skipped=2
  // in the summary.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("frame=1 seconds="), std::string::npos);
  EXPECT_NE(r.out.find("skipped=out/f.0002.png"), std::string::npos);
  EXPECT_NE(r.out.find("files=1 skipped=2"), std::string::npos);
}

// Renders frames 1-6 in one process and again as 1-3 and 4-6 in two, then compares every file byte
// for byte. The last chunk also runs with one thread, so the bytes must not depend on the thread
// count either.
TEST(Cli, TwoChunksGiveTheSameBytesAsOneRender) {
  ScratchFolder whole("cli-whole"), chunks("cli-chunks");
  // One Saver per format, each in a process of its own: no time or process ID in the files.
  std::string flow = SmallFlow("o.####.png", 6, 4, "1-6");
  // Must repeat the Saver line of SmallFlow character for character, because it is searched for in
  // the flow's text. The assertion below catches a mismatch before replace() would throw on a
  // position of npos.
  const std::string saver =
      R"({"name": "out", "tool": "Saver", "inputs": {"File": "o.####.png", "Image": {"from": "tint"}}})";
  ASSERT_NE(flow.find(saver), std::string::npos);
  std::string savers = saver;
  // The inner replacement changes the file extension and the outer one the node's name, so each
  // Saver has a name and an output of its own: for tif, a node "tif" that writes o.####.tif.
  for (const char* extension : {"tif", "exr", "dpx", "jpg"})
    savers +=
        ",\n    " + std::regex_replace(std::regex_replace(saver, std::regex("png"), extension),
                                       std::regex("\"out\""), std::string("\"") + extension + "\"");
  flow.replace(flow.find(saver), saver.size(), savers);
  for (const ScratchFolder* f : {&whole, &chunks}) WriteFile(*f / "f.json", flow);
  ASSERT_EQ(Quillmere({"render", "f.json"}, whole).code, 0);
  ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "1-3"}, chunks).code, 0);
  ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "4-6", "--threads", "1"}, chunks).code, 0);
  // The lists must agree before the loop below, which reads every name from both folders.
  ASSERT_EQ(whole.Files(), chunks.Files());
  // Six frames in five formats are 30 images, and f.json makes 31.
  ASSERT_EQ(whole.Files().size(), 31u);
  // Comparing inside EXPECT_TRUE keeps the image bytes out of a failure message, which then gives
  // just the file's name.
  for (const std::string& name : whole.Files())
    EXPECT_TRUE(ReadFile(whole / name) == ReadFile(chunks / name)) << name << " differs";
}

// Runs a table of bad commands in one shared folder and checks status and message of each. The
// render cases are then repeated with check and deps, and at the end the folder must hold nothing
// but the files prepared here.
TEST(Cli, BadInputEndsWithItsStatusAndMessageAndWritesNothing) {
  ScratchFolder folder("cli-bad");
  WriteFile(folder / "good.json", SmallFlow("o.####.png"));
  // The error sits in the second line: two blanks, the brace, "name" in its quotes, the colon and
  // a blank fill columns 1 to 11, so the unexpected closing brace is at column 12.
  WriteFile(folder / "broken.json", "{\"nodes\": [\n  {\"name\": }\n]}");
  WriteFile(folder / "notimage.png", "hello");
  // FILE is a placeholder for the image name. The replacement is case-sensitive, so the input
  // called "File" stays as it is.
  const std::string loader =
      R"({"nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": "FILE"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "plate"}}}]})";
  WriteFile(folder / "missing.json", std::regex_replace(loader, std::regex("FILE"), "none.exr"));
  WriteFile(folder / "notimage.json",
            std::regex_replace(loader, std::regex("FILE"), "notimage.png"));
  WriteFile(folder / "cut.qmf", "QMfl\x01");
  WriteFile(folder / "folder.json", SmallFlow("d.####.png"));
  // A folder now has the name that folder.json gives its first output. The case passes
  // --skip-existing to show that such a folder isn't taken for an existing frame and skipped.
  std::filesystem::create_directories(folder / "d.0001.png");
  // Opening a named pipe for writing blocks until somebody reads it, and nobody reads these two.
  // The program has to refuse them by their type; otherwise Finish would wait for it without end.
  ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
  struct Case {
    std::vector<std::string> args;
    // In this table 3 stands for a flow or image file that does not exist and 2 for every other
    // bad input.
    int code;
    // Any part of the error output may match, so a case gives just the words that matter.
    const char* message;
    // Goes into the shell command as it stands, so a value with a blank brings its own quotes, as
    // in QUILLMERE_THREADS=' 4'.
    const char* environment = "";
  } cases[] = {
      {{"render", "nothing.json"}, 3, "flow file \"nothing.json\" does not exist"},
      {{"render", "broken.json"}, 2, "broken.json: malformed JSON at line 2, column 12"},
      {{"render", "missing.json"},
       3,
       "node \"plate\", input \"LdFi\" (File), frame 1: image file \"none.exr\" does not exist"},
      {{"render", "notimage.json"}, 2, "image file \"notimage.png\" cannot be read"},
      {{"render", "good.json", "--frames", "4-2"}, 2, "--frames: frame set \"4-2\""},
      {{"render", "good.json", "--frames", ""}, 2, "--frames: frame set \"\" is empty"},
      {{"render", "good.json", "--frames", "99999999999999999999"},
       2,
       "the frame number 99999999999999999999 at character 1, beyond"},
      {{"render", "folder.json", "--skip-existing"},
       2,
       "node \"out\", frame 1: \"d.0001.png\" is a folder"},
      {{"render", "good.json", "--missing", "maybe"}, 2, "--missing"},
      {{"render", "good.json", "--size", "99999x2"}, 2, "outside the limits"},
      {{"render", "cut.qmf"}, 2, "cut.qmf: damaged saved flow"},
      {{"render"}, 2, "FLOW is required"},
      {{"frobnicate"}, 2, "subcommand"},
      {{"info", "NoSuchTool"}, 2, "unknown tool \"NoSuchTool\""},
      {{"run", "Color", "none.png", "-o", "x.png"}, 3, "image file \"none.png\" does not exist"},
      {{"run", "Color", "notimage.png", "-o", "x.png"}, 2, "cannot be read"},
      {{"run", "Color", "-o", "x.png", "--set", "Nope=1"}, 2, "no input \"Nope\""},
      {{"run", "Color", "-o", "x.png", "--set", "CSRd=abc"}, 2, "\"abc\" is not a number"},
      {{"run", "Color", "-o", "x.png", "--set", "CSRd=nan"}, 2, "not a finite number"},
      {{"run", "Pattern", "-o", "x.png", "--size", "70000x70000"}, 2, "outside the limits"},
      {{"run", "Pattern", "-o", "x.png", "--set", "SrcW=10.7"},
       2,
       "the size 10.7 is not in whole pixels"},
      {{"run", "Color", "-o", "x.png", "--time", "nan"}, 2, "--time"},
      {{"run", "Pattern", "-o", "wide.jpg", "--size", "65501x2"},
       2,
       "at most 65500 pixels on a side"},
      {{"convert", "good.json", "pipe.json"},
       2,
       "\"pipe.json\" is a named pipe; only regular files"},
      {{"run", "Pattern", "-o", "pipe.png"}, 2, "\"pipe.png\" is a named pipe"},
      {{"convert", "nothing.json", "x.qmf"}, 3, "does not exist"},
      // The thread setting of the environment is read as strictly as --threads.
      {{"run", "Pattern", "-o", "x.png", "--size", "4x4"},
       2,
       "QUILLMERE_THREADS=\"abc\" is not a whole number from 0 (one per core) to 1024",
       "QUILLMERE_THREADS=abc"},
      {{"run", "Pattern", "-o", "x.png"}, 2, "QUILLMERE_THREADS=\"-3\"", "QUILLMERE_THREADS=-3"},
      {{"run", "Pattern", "-o", "x.png"}, 2, "QUILLMERE_THREADS=\"1.5\"", "QUILLMERE_THREADS=1.5"},
      {{"render", "good.json"}, 2, "QUILLMERE_THREADS=\"40000\" is not", "QUILLMERE_THREADS=40000"},
      {{"render", "good.json"}, 2, "QUILLMERE_THREADS=\" 4\" is not", "QUILLMERE_THREADS=' 4'"},
      {{"render", "good.json", "--threads", "1025"}, 2, "--threads"},
  };
  std::vector<Running> running;
  // All runs start before the first is collected. They can share the folder because none of them
  // should write to it. running[i] belongs to cases[i].
  for (const Case& c : cases) running.push_back(Start(c.args, folder, c.environment));
  for (size_t i = 0; i < running.size(); ++i) {
    const Case& c = cases[i];
    Result r = Finish(running[i]);
    std::string command;
    for (const auto& a : c.args) command += a + " ";
    EXPECT_EQ(r.code, c.code) << command << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << command << "\n" << r.err;
  }
  // check and deps make the render's checks: the same status and message for every case.
  running.clear();
  // Points into `cases` and runs parallel to `running`. Each render case adds two entries, check
  // and then deps, which is why an even index below means check and an odd one deps.
  std::vector<const Case*> asked;
  for (const Case& c : cases) {
    if (c.args.empty() || c.args[0] != "render") continue;
    for (const char* command : {"check", "deps"}) {
      std::vector<std::string> args = c.args;
      // Only the command word changes. Options such as --threads, --size and --skip-existing stay,
      // so check and deps must accept and judge them as render does.
      args[0] = command;
      running.push_back(Start(args, folder, c.environment));
      asked.push_back(&c);
    }
  }
  for (size_t i = 0; i < running.size(); ++i) {
    const Result r = Finish(running[i]);
    std::string command = i % 2 ? "deps " : "check ";
    for (size_t a = 1; a < asked[i]->args.size(); ++a) command += asked[i]->args[a] + " ";
    EXPECT_EQ(r.code, asked[i]->code) << command << "\n" << r.err;
    EXPECT_NE(r.err.find(asked[i]->message), std::string::npos) << command << "\n" << r.err;
  }
  // The same good.json that failed above with bad options passes without them. It has three frames
  // with one output each and reads no image, and check must not write those outputs.
  const Result checked = Quillmere({"check", "good.json"}, folder);
  EXPECT_EQ(checked.code, 0) << checked.err;
  EXPECT_EQ(checked.out, "checked frames=3 files=3 inputs=0\n");
  // The folder d.0001.png and the two pipes still exist but aren't in this list, so it says
  // nothing about them. An o.####.png or x.png would show that a refused command wrote something.
  EXPECT_EQ(folder.Files(),
            (std::vector<std::string>{"broken.json", "cut.qmf", "folder.json", "good.json",
                                      "missing.json", "notimage.json", "notimage.png"}));
}

// Lets a long render finish its first frame, sends the signal and checks what is left: whole,
// readable frames and no temporary name. Both signals must lead to the same status.
TEST(Cli, AnInterruptedRenderLeavesNoPartialOrTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    ScratchFolder folder("cli-interrupt");
    // Large frames, so that the signal arrives while a frame is being made or written.
    WriteFile(folder / "f.json", SmallFlow("o.####.png", 1500, 1000, "1-500"));
    // A pipe instead of Start's files lets the test react to the first line as soon as the program
    // prints it.
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipes[1], STDOUT_FILENO);
      close(pipes[0]);
      if (chdir(folder.Path().c_str()) != 0) _exit(99);
      // No shell is involved here, so `child` is the program. Statuses 98 and 99 mark a failed
      // start and differ from the expected 130.
      execl(QUILLMERE_PROGRAM, QUILLMERE_PROGRAM, "render", "f.json", static_cast<char*>(nullptr));
      _exit(98);
    }
    // The parent must give up its copy of the write end. While it is open, the reading loop below
    // would never see the end of the output, even after the program has gone.
    close(pipes[1]);
    FILE* out = fdopen(pipes[0], "r");
    char line[512];
    ASSERT_NE(fgets(line, sizeof line, out), nullptr);  // the first frame is written
    EXPECT_EQ(std::string(line).rfind("frame=1 ", 0), 0u) << line;
    kill(child, signal);
    // Reading to the end of the output also keeps the program from blocking on a full pipe while
    // it shuts down.
    std::string rest;
    while (fgets(line, sizeof line, out)) rest += line;
    fclose(out);
    int status = 0;
    waitpid(child, &status, 0);
    // The program has to catch the signal and exit by itself. Being killed by the signal would
    // fail here.
    ASSERT_TRUE(WIFEXITED(status));
    // 130 is the shell convention 128 + 2 for SIGINT. SIGTERM is 15, but the program reports 130
    // for it too and not 143.
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(rest.find("rendered"), std::string::npos) << "an interrupted render claimed success";
    const std::vector<std::string> files = folder.Files();
    // A complete render would leave 500 frames and f.json, 501 files in all. Fewer show that the
    // signal really cut it short.
    EXPECT_LT(files.size(), 501u);
    for (const std::string& name : files) {
      if (name == "f.json") continue;
      EXPECT_EQ(name.find("tmp"), std::string::npos) << name;
      auto image = quill::ReadImageFile(folder / name);  // complete and readable
      EXPECT_EQ(image->Width(), 1500) << name;
    }
  }
}

// Watches the folder until the temporary file appears and sends the signal at that moment. Neither
// the temporary file nor big.dpx may remain.
TEST(Cli, AnInterruptedRunLeavesNoFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    ScratchFolder folder("cli-run-interrupt");
    // Images are encoded in memory and then written out, so the temporary file exists only
    // while its bytes go to the disk: an uncompressed 96 MB DPX keeps it there long enough for
    // the signal to arrive while it is written.
    const Running run = Start({"run", "Pattern", "-o", "big.dpx", "--size", "4000x3000"}, folder);
    bool writing = false;
    // Looks up to 20000 times with a pause of a millisecond, so the wait is bounded at a little
    // over 20 seconds. The pause is short because the file exists only briefly.
    for (int wait = 0; wait < 20000 && !writing; ++wait) {
      // The temporary name is the output name with a dot in front and an ending that starts with
      // ".quillmere-". rfind with position 0 tests just the beginning of the name.
      for (const std::string& name : folder.Files())
        writing = writing || name.rfind(".big.dpx.quillmere-", 0) == 0;
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << "the temporary file never appeared";
    kill(run.pid, signal);
    const Result r = Finish(run);
    EXPECT_EQ(r.code, 130) << r.err;
    EXPECT_NE(r.err.find("interrupted"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("wrote="), std::string::npos) << r.out;
    // Empty even of the capture files, because Finish has already removed those.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{});
  }
}

// Holds the program in the middle of reading its flow by writing just the beginning of it into a
// pipe. The signal must end the program with the interrupt's own message and not with a complaint
// about the unfinished JSON.
TEST(Cli, AnInterruptWhileTheFlowIsReadEndsAtOnce) {
  ScratchFolder folder("cli-load-interrupt");
  // A flow that arrives slowly (a pipe here; a slow network share or a huge file in practice):
  // the signal comes while the program is reading it.
  const std::string fifo = folder / "slow.json";
  // Opening a named pipe blocks each side until the other has opened it too. The program and the
  // test meet there without any timed wait.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Running render = Start({"render", "slow.json"}, folder);
  FILE* writer = fopen(fifo.c_str(), "w");  // returns once the program opened the flow
  ASSERT_NE(writer, nullptr);
  fputs(R"({"nodes": [{"name": "p", "tool": "Pattern"},)", writer);
  fflush(writer);
  // The signal must go out before the pipe is closed. In the other order the program could reach
  // the end of the half-written flow first and report malformed JSON with status 2.
  kill(render.pid, SIGINT);
  fclose(writer);
  const Result r = Finish(render);
  EXPECT_EQ(r.code, 130) << r.err;
  // An exact match, so a second message about the cut-off flow would fail too.
  EXPECT_EQ(r.err, "quillmere: interrupted\n");
}

// Covers which thread setting counts and what happens when the threads can't be started. Frames 1
// and 2 are rendered on the way and turn up in the file list at the end.
TEST(Cli, RowThreadSettings) {
  ScratchFolder folder("cli-threads");
  WriteFile(folder / "f.json", SmallFlow("o.####.png"));
  // --threads is the stronger setting: the environment's is then not read.
  Result r = Quillmere({"render", "f.json", "--frames", "1", "--threads", "2"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  // Without --threads the environment is read, so "abc" is an error. The next run adds --threads 3
  // to the same environment and succeeds.
  r = Finish(Start({"render", "f.json", "--frames", "2"}, folder, "QUILLMERE_THREADS=abc"));
  EXPECT_EQ(r.code, 2);
  r = Finish(Start({"render", "f.json", "--frames", "2", "--threads", "3"}, folder,
                   "QUILLMERE_THREADS=abc"));
  EXPECT_EQ(r.code, 0) << r.err;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // GTEST_SKIP leaves the test here, so the checks above have already run under the sanitizers and
  // just the memory limit part is left out.
  GTEST_SKIP() << "the sanitizers need more address space than the limit below leaves";
#else
  // With 1 GB of address space the system refuses long before 1024 thread stacks: an error
  // naming the cause, no hang and nothing written.
  r = Finish(Start({"run", "Pattern", "-o", "x.png", "--size", "4x4"}, folder,
                   "QUILLMERE_THREADS=1024", rlim_t(1) << 30));
  // Status 1 and not 2: the setting 1024 is within the permitted range, but the system couldn't
  // provide it.
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("cannot start 1024 row threads"), std::string::npos) << r.err;
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"f.json", "o.0001.png", "o.0002.png"}));
#endif
}

// Puts a whole plug-in and a cut copy side by side. The cut one must be reported and passed over,
// while the tools of the whole one stay usable.
TEST(Cli, ACutPluginFileIsReportedAndEveryCommandStillRuns) {
  ScratchFolder folder("cli-cut-plugin");
  // The bytes of a real plug-in from the build, so the cut copy has valid headers that promise
  // more than the file holds.
  const std::string colour = ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so");
  std::filesystem::create_directory(folder.Path() / "plugins");
  WriteFile(folder / "plugins/OW_Colour.so", colour);
  // Cut inside its segments: dlopen used to end every command with a bus error.
  WriteFile(folder / "plugins/Cut.so", colour.substr(0, 20000));
  Result r = Quillmere({"--plugins", "plugins", "list"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Color  (OW_Color"), std::string::npos);
  // list prints what it could not load as part of its normal output, while run, below, puts it on
  // the error stream as a warning. Both still end with 0.
  EXPECT_NE(r.out.find("not loaded: plugins/Cut.so: is cut: loadable segment"), std::string::npos)
      << r.out;
  r = Quillmere({"--plugins", "plugins", "run", "Pattern", "-o", "p.png", "--size", "3x2"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("warning: plug-in plugins/Cut.so not loaded: is cut"), std::string::npos)
      << r.err;
}

// Starts seven independent commands at once and then collects them one by one. Only the two
// conversions at the end run after each other, because each reads the file that the one before it
// wrote.
TEST(Cli, ListInfoRunAndConvert) {
  ScratchFolder folder("cli-tools");
  Image grey(3, 2);
  // The arguments are in the order blue, green, red, alpha: the checks on out.tif below find blue
  // 1000 and green 2000. Red starts at 3000.
  grey.Fill(1000, 2000, 3000, 4000);
  // 16 bits per channel, so that the values come back exactly and the untouched channels can be
  // compared without a tolerance.
  quill::WriteImageFile(grey, folder / "in.png", "png", 16);
  WriteFile(folder / "f.json", SmallFlow("o.####.png"));
  const Running list = Start({"list", "--json"}, folder);
  const Running info = Start({"info", "Col", "--json"}, folder);
  const Running duplicate = Start({"info", "Duplicate"}, folder);
  // A run on an image: only the red channel becomes 0.5.
  const Running colour =
      Start({"run", "Color", "in.png", "-o", "out.tif", "--set", "CSRd=0.5", "--set",
             "0x68436ec7=0", "--set", "0x68436cc2=0", "--set", "0x68436cc1=0"},
            folder);
  const Running pattern =
      Start({"run", "Pattern", "-o", "p.png", "--size", "7x5", "--set", "Pattern=3"}, folder);
  const Running help = Start({"--help"}, folder);
  const Running renderHelp = Start({"render", "--help"}, folder);
  const Running convert = Start({"convert", "f.json", "f.qmf"}, folder);

  Result r = Finish(list);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"class\": \"OW_Color\""), std::string::npos);
  EXPECT_NE(r.out.find("\"id\": \"0x802a000d\""), std::string::npos);
  EXPECT_NE(r.out.find("\"failures\": []"), std::string::npos);

  r = Finish(info);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"shown_label\": \"Colour\""), std::string::npos);
  EXPECT_NE(r.out.find("\"hex\": \"0x64525343\""), std::string::npos);
  // The identity header is the real control, opened in the 300-pixel panel: its button at
  // 280..300 and the version text over the logo.
  {
    // The header is the first input of the tool. JSON is parsed here because the positions of
    // nested windows can't be checked by searching the text.
    const nlohmann::json header = nlohmann::json::parse(r.out)["inputs"][0];
    EXPECT_EQ(header["control"], "identity header (OW_IdentityInput)");
    const nlohmann::json& windows = header["control_windows"]["children"];
    // An assertion, because the lines below index the three children directly.
    ASSERT_EQ(windows.size(), 3u) << header.dump();
    EXPECT_EQ(windows[0]["kind"], "button");
    // Left, top, right and bottom: the button is 20 pixels wide and 30 high and ends at the right
    // edge of the 300-pixel panel.
    EXPECT_EQ(windows[0]["rect"], nlohmann::json::array({280, 0, 300, 30}));
    EXPECT_EQ(windows[0]["text"], "Ostrel Works");
    EXPECT_EQ(windows[1]["bitmap"]["number"], 24000);
    EXPECT_EQ(windows[2]["text"], "Quillmere v2.2o");
  }
  r = Finish(duplicate);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("on-screen OW_FigureControl"), std::string::npos) << r.out;

  r = Finish(colour);
  ASSERT_EQ(r.code, 0) << r.err;
  Pixel p;
  quill::ReadImageFile(folder / "out.tif")->GetPixel(2, 1, p);
  // 0.5 of 65535 is 32767.5, and the fraction is dropped. Green, blue and alpha keep the values of
  // the input.
  EXPECT_EQ(p.Red, 32767);
  EXPECT_EQ(p.Green, 2000);
  EXPECT_EQ(p.Blue, 1000);
  EXPECT_EQ(p.Alpha, 4000);

  r = Finish(pattern);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(quill::ReadImageFile(folder / "p.png")->Width(), 7);
  EXPECT_EQ(Finish(help).code, 0);
  r = Finish(renderHelp);
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("--skip-existing"), std::string::npos);

  ASSERT_EQ(Finish(convert).code, 0);
  // f.json becomes f.qmf, then g.json, then g.qmf. If the two .qmf files are equal, the way
  // through JSON and back has kept what the first one held.
  ASSERT_EQ(Quillmere({"convert", "f.qmf", "g.json"}, folder).code, 0);
  ASSERT_EQ(Quillmere({"convert", "g.json", "g.qmf"}, folder).code, 0);
  EXPECT_EQ(ReadFile(folder / "f.qmf"), ReadFile(folder / "g.qmf"));
}

// ---------------------------------------------------------------------------------------------
// Writing files: a full disk, devices, links, stale temporary files, byte-identical output.

namespace {

// Runs the program with the size of any file it writes limited to `limit` bytes and SIGXFSZ
// ignored, so a write past the limit fails with EFBIG just as a full disk fails with ENOSPC.
// Its output comes through pipes, which the limit does not cover. Several may run at once.
struct Limited {
  pid_t pid;
  // The reading ends of two pipes. They belong to this object until Finish has read them to the
  // end and closed them.
  int out, err;
};

// Calls the program without a shell, so arguments need no quoting. The limit applies to the child
// alone, and Finish(const Limited&) must follow to empty the pipes and wait for the process.
Limited StartWithFileLimit(const std::vector<std::string>& args, const ScratchFolder& folder,
                           rlim_t limit) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {-1, -1, -1};
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    if (chdir(folder.Path().c_str()) != 0) _exit(99);
    // An ignored signal stays ignored across exec, which a handler would not. With the default
    // action the first write past the limit would kill the program before it could report
    // anything.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &bound) != 0) _exit(97);
    // execv wants a list of pointers that ends in null. They point into `args`, which stays alive
    // in the child until exec replaces it.
    std::vector<char*> argv{const_cast<char*>(QUILLMERE_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(QUILLMERE_PROGRAM, argv.data());
    _exit(98);
  }
  // Closed at once, before another call can fork. A later child would otherwise inherit these
  // writing ends and keep the pipes open after this program has ended.
  close(out[1]);
  close(err[1]);
  return {child, out[0], err[0]};
}

// Reads both pipes together. Emptying one and then the other could lock up: the program would
// block on the full second pipe while the test waited for the first to end.
Result Finish(const Limited& running) {
  Result result;
  pollfd fds[2] = {{running.out, POLLIN, 0}, {running.err, POLLIN, 0}};
  std::string* into[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      // POLLHUP counts as well, because a pipe that is empty and closed may report nothing else.
      // The read then returns 0 and the stream is finished.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, size_t(n));
      } else {
        close(fds[i].fd);
        // poll ignores negative descriptors, so a finished stream drops out while the other goes
        // on.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(running.pid, &status, 0);
  // A signal gives 128 plus its number, for example 137 for SIGKILL (9), where the other Finish
  // gives -1.
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

// One run under the limit from start to end, for tests that need no overlap.
Result QuillmereWithFileLimit(const std::vector<std::string>& args, const ScratchFolder& folder,
                              rlim_t limit) {
  return Finish(StartWithFileLimit(args, folder, limit));
}

// Color on the noise plate, setting only the red channel: the rest stays noise.
std::vector<std::string> RunRed(const std::string& output) {
  return {"run",   "Color",        "noise.png", "-o",           output,  "--set",   "0x68436ec7=0",
          "--set", "0x68436cc2=0", "--set",     "0x68436cc1=0", "--set", "CSRd=0.5"};
}

// The files of the folder whose name says they are temporary files of a writer.
std::vector<std::string> TemporaryFiles(const ScratchFolder& folder) {
  // Relies on the writers putting ".tmp" into their temporary names. The search covers subfolders
  // too, since Files() lists names with their path.
  std::vector<std::string> found;
  for (const std::string& name : folder.Files())
    if (name.find(".tmp") != std::string::npos) found.push_back(name);
  return found;
}

}  // namespace

// First writes each format without a limit to learn its size, then repeats the same command with
// four limits. Three must fail with a clear message, and the fourth, exactly the file's size, must
// succeed.
TEST(CliWrites, AFileTooLargeForTheDiskIsAFailureInEveryFormatAndLeavesNothing) {
  // A noise plate, so that the files do not compress to a few bytes. Each format writes into a
  // folder of its own, so that the runs can go at once.
  const std::vector<std::string> extensions = {"png", "tif", "exr", "dpx", "jpg"};
  // The folders are used until the last check, so they are kept here and not in the loop. Behind
  // unique_ptr each stays in place while the vector grows.
  std::vector<std::unique_ptr<ScratchFolder>> folders;
  std::vector<Running> wholes;
  for (const std::string& extension : extensions) {
    folders.push_back(std::make_unique<ScratchFolder>("cli-full-" + extension));
    quill::WriteImageFile(*testing_support::MakeNoise(40, 30, 5), *folders.back() / "noise.png",
                          "png", 16);
    wholes.push_back(Start(RunRed("x." + extension), *folders.back()));
  }
  struct Cut {
    // `format` is an index into extensions, sizes and folders, and `limit` the permitted file size
    // in bytes.
    size_t format, limit;
    std::string what;
    Limited running;
  };
  std::vector<Cut> cuts;
  std::vector<size_t> sizes;
  for (size_t f = 0; f < extensions.size(); ++f) {
    const ScratchFolder& folder = *folders[f];
    const std::string name = "x." + extensions[f];
    const Result whole = Finish(wholes[f]);
    ASSERT_EQ(whole.code, 0) << name << ": " << whole.err;
    sizes.push_back(ReadFile(folder / name).size());
    // Above 64 bytes the limits 8, half, size - 1 and the full size are all different and in
    // rising order, so each tests a cut of its own.
    ASSERT_GT(sizes[f], 64u) << name;
    // The measuring run's file must go, or it would look like the result of a limited run.
    std::remove((folder / name).c_str());
    // In the header, in the middle, in the last block, and exactly the whole file.
    for (size_t limit : {size_t(8), sizes[f] / 2, sizes[f] - 1, sizes[f]}) {
      const std::string what =
          name + " cut at " + std::to_string(limit) + " of " + std::to_string(sizes[f]) + " bytes";
      // The four runs of a format go on at the same time and aim at the same file name, so their
      // temporary files must not get in each other's way.
      cuts.push_back({f, limit, what, StartWithFileLimit(RunRed(name), folder, limit)});
    }
  }
  for (const Cut& cut : cuts) {
    const std::string name = "x." + extensions[cut.format];
    Result r = Finish(cut.running);
    // The limit forbids going past `limit` bytes, so a file of exactly that size still fits.
    if (cut.limit == sizes[cut.format]) {
      EXPECT_EQ(r.code, 0) << cut.what << ": " << r.err;
      continue;
    }
    EXPECT_EQ(r.code, 1) << cut.what << "\n" << r.err;
    // "File too large" is the system's text for EFBIG, so the message has to pass on the real
    // cause.
    EXPECT_NE(r.err.find("cannot write \"" + name + "\": File too large"), std::string::npos)
        << cut.what << "\n"
        << r.err;
    EXPECT_EQ(r.out.find("wrote="), std::string::npos) << cut.what << "\n" << r.out;
  }
  // Only the runs with room for the whole file left one, and it is whole.
  for (size_t f = 0; f < extensions.size(); ++f) {
    const std::string name = "x." + extensions[f];
    EXPECT_EQ(folders[f]->Files(), (std::vector<std::string>{"noise.png", name}));
    EXPECT_EQ(ReadFile(*folders[f] / name).size(), sizes[f]) << name;
  }
}

// Uses the size of one good frame to set a limit that is a single byte too small. The render must
// stop at frame 1, name the node and the frame, and leave no frame at all.
TEST(CliWrites, ARenderThatCannotWriteAFrameFailsAndNamesIt) {
  ScratchFolder folder("cli-full-render");
  quill::WriteImageFile(*testing_support::MakeNoise(40, 30, 6), folder / "noise.png", "png", 16);
  WriteFile(folder / "f.json", R"({"frames": "1-4", "nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "noise.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.####.jpg", "Image": {"from": "plate"}}}]})");
  ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "1"}, folder).code, 0);
  const size_t size = ReadFile(folder / "o.0001.jpg").size();
  std::remove((folder / "o.0001.jpg").c_str());
  // One byte short means that nearly the whole frame can be written before the failure, so a
  // writer that overlooked a late error would leave a damaged file.
  Result r = QuillmereWithFileLimit({"render", "f.json"}, folder, size - 1);
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("node \"out\", frame 1: cannot write \"o.0001.jpg\""), std::string::npos)
      << r.err;
  EXPECT_EQ(r.out.find("rendered"), std::string::npos) << r.out;
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"f.json", "noise.png"}));
}

TEST(CliWrites, AFullTmpfsGivesNoDamagedFrame) {
  // A real full disk where this machine lets the test mount a small tmpfs; the file size limit
  // tests above cover the same failures everywhere else.
  ScratchFolder folder("cli-tmpfs");
  const std::string disk = folder / "disk";
  std::filesystem::create_directories(disk);
  // Mounting normally needs special rights, so a refusal skips the test instead of failing it.
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  // Unmounts on every way out of the test. As it is declared after `folder`, it is destroyed
  // first, so the disk is gone before the folder's own destructor runs.
  struct Unmount {
    std::string path;
    ~Unmount() { umount(path.c_str()); }
  } unmount{disk};
  // Each 16-bit noise frame takes about 10 kB, so the disk fills after a few frames.
  quill::WriteImageFile(*testing_support::MakeNoise(40, 30, 7), folder / "noise.png", "png", 16);
  WriteFile(folder / "f.json", R"({"frames": "1-12", "nodes": [
      {"name": "plate", "tool": "Loader", "inputs": {"File": "noise.png"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "disk/o.####.png", "Image": {"from": "plate"}}}]})");
  Result r = Quillmere({"render", "f.json"}, folder);
  // Twelve frames of about 10 kB need some 120 kB and the disk has 64, so the render can't finish.
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("rendered"), std::string::npos) << r.out;
  EXPECT_TRUE(TemporaryFiles(folder).empty());
  size_t frames = 0;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) {
    ++frames;
    auto image = quill::ReadImageFile(entry.path().string());  // complete and readable
    EXPECT_EQ(image->Width(), 40) << entry.path();
    // Each file on the disk must also have been announced, so the log and the folder agree about
    // which frames are good.
    EXPECT_NE(r.out.find("wrote=disk/" + entry.path().filename().string()), std::string::npos)
        << entry.path() << "\n"
        << r.out;
  }
  EXPECT_LT(frames, 12u);
}

// Kills a render while a temporary file exists and then starts a normal one, which must clear the
// remains away and say how many there were.
TEST(CliWrites, ARenderRemovesTheTemporaryFilesOfAKilledRender) {
  ScratchFolder folder("cli-stale");
  WriteFile(folder / "f.json", SmallFlow("o.####.png", 1500, 1000, "1-500"));
  // Killed while a file is on its temporary name, as a crash or `kill -9` would. The kill may
  // land just after a rename; then the render is started again.
  std::vector<std::string> left;
  // Ends as soon as a kill has left something behind. Ten attempts are enough room for kills that
  // come just after a rename.
  for (int attempt = 0; attempt < 10 && left.empty(); ++attempt) {
    const pid_t child = fork();
    if (child == 0) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      if (chdir(folder.Path().c_str()) != 0) _exit(99);
      execl(QUILLMERE_PROGRAM, QUILLMERE_PROGRAM, "render", "f.json", static_cast<char*>(nullptr));
      _exit(98);
    }
    // Looks every half millisecond, at most 20000 times, which bounds the wait at a little over 10
    // seconds.
    for (int tries = 0; tries < 20000 && TemporaryFiles(folder).empty(); ++tries) usleep(500);
    // SIGKILL can't be caught, so the program gets no chance to tidy up as it does after SIGINT or
    // SIGTERM.
    kill(child, SIGKILL);
    // Once the process is reaped nothing changes in the folder any more, so the list taken next is
    // final.
    waitpid(child, nullptr, 0);
    left = TemporaryFiles(folder);
  }
  ASSERT_FALSE(left.empty()) << "the render was never killed while writing a file";

  // Renders frame 1 alone. The remains may belong to a later frame, so clearing them must not
  // depend on which frames are asked for.
  Result r = Quillmere({"render", "f.json", "--frames", "1"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(TemporaryFiles(folder).empty()) << left.front();
  EXPECT_NE(
      r.err.find("removed " + std::to_string(left.size()) + " temporary file(s) of ended writers"),
      std::string::npos)
      << r.err;
}

// ---------------------------------------------------------------------------------------------
// Log lines a farm reads: file names can neither break nor forge them.

TEST(CliLog, PathsThatWouldBreakAFrameLineAreQuotedAndEscaped) {
  // Four Savers write one frame each, so one line carries all four names: a plain one, one with a
  // blank, one with quotes, an equals sign and a backslash, and one that contains "Error".
  ScratchFolder folder("cli-quoted");
  const std::string flow = R"({"size": [4, 2], "nodes": [{"name": "p", "tool": "Pattern"},
      {"name": "a", "tool": "Saver", "inputs": {"File": "out/plain.####.png", "Image": {"from": "p"}}},
      {"name": "b", "tool": "Saver", "inputs": {"File": "out/my shot.####.png", "Image": {"from": "p"}}},
      {"name": "c", "tool": "Saver", "inputs": {"File": "out/a=b \"q\" \\.####.png", "Image": {"from": "p"}}},
      {"name": "d", "tool": "Saver", "inputs": {"File": "out/Error.####.png", "Image": {"from": "p"}}}]})";
  WriteFile(folder / "f.json", flow);
  Result r = Quillmere({"render", "f.json", "--frames", "7"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  std::getline(lines, line);
  // Cuts off the frame number and the seconds, which vary. The plain name stays bare and the
  // others are quoted. In the last one the E is written as \x45, its character code, which breaks
  // up the word "Error".
  EXPECT_EQ(
      line.substr(line.find(" wrote=")),
      R"( wrote=out/plain.0007.png wrote="out/my shot.0007.png" wrote="out/a=b \"q\" \\.0007.png")"
      R"( wrote="out/\x45rror.0007.png")");
  // The documented pattern still takes the line apart.
  const std::regex frameLine(
      R"(^frame=(-?\d+) seconds=([0-9.]+)( (wrote|skipped)=("([^"\\]|\\.)*"|[^" ]\S*))*$)");
  // A value is either a quoted string with backslash escapes or a run without blanks that doesn't
  // begin with a quote. That way an equals sign or a blank inside quotes can't be taken for a new
  // field.
  EXPECT_TRUE(std::regex_match(line, frameLine)) << line;
  // A successful render's output never holds the word a farm's parser looks for.
  std::string lower = r.out;
  // tolower is undefined for negative values, so the character is made unsigned first.
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(lower.find("error"), std::string::npos) << r.out;
  // Escaping concerns the log alone: on disk the files have their real names, Error included.
  EXPECT_EQ(folder.Files(),
            (std::vector<std::string>{"f.json", "out/Error.0007.png", "out/a=b \"q\" \\.0007.png",
                                      "out/my shot.0007.png", "out/plain.0007.png"}));
}

// Tries to smuggle a false summary line into the output through file names with line breaks.
// Output names of that kind are refused with status 2; an input name is merely reported as
// missing, with the breaks escaped.
TEST(CliLog, ControlCharactersInOutputNamesAreRefusedAndNoLineIsForged) {
  ScratchFolder folder("cli-forged");
  // In this raw string \n is a backslash and an n. The JSON parser turns it into a real line
  // break, so the name that reaches the Saver spans several lines.
  const std::string forged =
      R"(out/x\nrendered frames=6 files=6 skipped=0 seconds=1 fps=6\n.####.png)";
  WriteFile(folder / "saver.json", R"({"size": [4, 2], "nodes": [{"name": "p", "tool": "Pattern"},
      {"name": "s", "tool": "Saver", "inputs": {"File": ")" +
                                       forged + R"(", "Image": {"from": "p"}}}]})");
  WriteFile(folder / "loader.json", R"({"nodes": [
      {"name": "l", "tool": "Loader", "inputs": {"File": "in\nrendered frames=1 files=1 skipped=0 seconds=1 fps=1\n.png"}},
      {"name": "s", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "l"}}}]})");
  WriteFile(folder / "tab.json", R"({"size": [4, 2], "nodes": [{"name": "p", "tool": "Pattern"},
      {"name": "s", "tool": "Saver", "inputs": {"File": "o\t1.png", "Image": {"from": "p"}}}]})");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"render", "saver.json"},
       2,
       R"(node "s", frame 1: "out/x\nrendered frames=6 files=6 skipped=0 seconds=1 fps=6\n.0001.png" holds a control character)"},
      {{"render", "tab.json"}, 2, R"("o\t1.png" holds a control character)"},
      {{"render", "loader.json"},
       3,
       R"(image file "in\nrendered frames=1 files=1 skipped=0 seconds=1 fps=1\n.png" does not exist)"},
      {{"run", "Pattern", "-o", "bad\rname.png"},
       2,
       R"("bad\rname.png" holds a control character)"},
  };
  std::vector<Running> running;
  for (const Case& c : cases) running.push_back(Start(c.args, folder));
  for (size_t i = 0; i < running.size(); ++i) {
    const Case& c = cases[i];
    Result r = Finish(running[i]);
    EXPECT_EQ(r.code, c.code) << c.args[1] << "\n" << r.err;
    EXPECT_EQ(r.out, "") << c.args[1];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args[1] << "\n" << r.err;
    // One line per message: nothing on either stream starts like a line of a render.
    EXPECT_EQ(r.err.find("\nrendered"), std::string::npos) << r.err;
    // Exactly one line break means one message on one line, so no name has split it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"loader.json", "saver.json", "tab.json"}));
}

// Tries to write over an input directly, through another spelling, through a link, and through
// sequences with and without a frame offset. All must be refused with nothing changed; the switch
// then permits it.
TEST(CliWrites, AnInputIsNotWrittenOverUnlessAsked) {
  ScratchFolder folder("cli-inputs");
  Image grey(3, 2);
  grey.Fill(1000, 2000, 3000, 65535);
  // Three plates for a two-frame flow, because with an offset of 1 frame 2 reads plate.0003.png.
  for (const char* name : {"in.png", "plate.0001.png", "plate.0002.png", "plate.0003.png"})
    quill::WriteImageFile(grey, folder / name, "png", 16);
  std::filesystem::create_symlink("in.png", folder / "alias.png");
  // Builds a Loader and a Saver for frames 1-2. With offset 1 the Loader reads plate.0002.png at
  // frame 1, which is the file the Saver would write at frame 2, so the conflict lies between two
  // different frames.
  auto flow = [](const std::string& loader, const std::string& saver, int offset = 0) {
    return R"({"frames": "1-2", "nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": ")" +
           loader + R"(", "Frame offset": )" + std::to_string(offset) + R"(}},
        {"name": "out", "tool": "Saver", "inputs": {"File": ")" +
           saver + R"(", "Image": {"from": "plate"}}}]})";
  };
  // The pattern gives in.1.png and in.2.png, which are other files than in.png. This flow must run
  // without the switch.
  WriteFile(folder / "still.json", flow("in.png", "./in.#.png"));
  WriteFile(folder / "same.json", flow("in.png", "in.png"));
  WriteFile(folder / "sequence.json", flow("plate.####.png", "plate.####.png"));
  WriteFile(folder / "offset.json", flow("plate.####.png", "plate.####.png", 1));
  WriteFile(folder / "alias.json", flow("alias.png", "in.png"));
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"run", "Color", "in.png", "-o", "in.png"},
       "\"in.png\" is the input image 1 (--overwrite-inputs writes over it)"},
      {{"run", "Color", "in.png", "-o", "./in.png"}, "\"./in.png\" is the input image 1"},
      {{"run", "Color", "alias.png", "-o", "in.png"}, "\"in.png\" is the input image 1"},
      {{"render", "same.json", "--frames", "1"},
       "node \"out\", frame 1: the file \"in.png\" is read by node \"plate\" at frame 1"},
      {{"render", "sequence.json"},
       "node \"out\", frame 1: the file \"plate.0001.png\" is read by node \"plate\" at frame 1"},
      {{"render", "offset.json"},
       "node \"out\", frame 2: the file \"plate.0002.png\" is read by node \"plate\" at frame 1"},
      {{"render", "alias.json", "--frames", "1"},
       "the file \"in.png\" is read by node \"plate\" at frame 1"},
  };
  // Taken before the runs, so that the comparison below shows that no refused command added or
  // removed a file.
  const std::vector<std::string> files = folder.Files();
  std::vector<Running> running;
  for (const Case& c : cases) running.push_back(Start(c.args, folder));
  for (size_t i = 0; i < running.size(); ++i) {
    Result r = Finish(running[i]);
    EXPECT_EQ(r.code, 2) << cases[i].args[1] << "\n" << r.err;
    EXPECT_NE(r.err.find(cases[i].message), std::string::npos) << cases[i].args[1] << "\n" << r.err;
  }
  EXPECT_EQ(folder.Files(), files);
  // The link must still be a link; writing through a temporary file and a rename could have put a
  // regular file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "alias.png"));

  // Asked for, it happens; a Saver that writes other files of the sequence's folder is fine.
  Result r = Quillmere(
      {"run", "Color", "in.png", "-o", "in.png", "--set", "CSRd=1", "--overwrite-inputs"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  Pixel p;
  quill::ReadImageFile(folder / "in.png")->GetPixel(0, 0, p);
  // CSRd=1 is full scale, 65535, where the input had red 3000. The file was therefore really
  // written over.
  EXPECT_EQ(p.Red, 65535);
  EXPECT_EQ(Quillmere({"render", "sequence.json", "--overwrite-inputs"}, folder).code, 0);
  EXPECT_EQ(Quillmere({"render", "still.json"}, folder).code, 0);
}

// Runs two text tools from the command line, where their result is printed, and then inside flows,
// where it supplies a Saver's file name. The last part checks a font that isn't installed.
TEST(Cli, TextModifiersPrintTheirTextAndDriveTextInputs) {
  ScratchFolder folder("cli-text");
  const Running formula =
      Start({"run", "Formula", "--set", "Text=Speed n1 at p1x", "--set", "p1=0.5,0"}, folder);
  const Running write = Start({"run", "Write", "--set", "Text=Hello", "--set", "TxWr=0.5"}, folder);
  Result r = Finish(formula);
  EXPECT_EQ(r.code, 0) << r.err;
  // n1 and p1x are replaced by numbers padded to five characters, so " 0.00" and " 0.50" follow
  // the blanks of the text and two blanks appear in a row.
  EXPECT_EQ(r.out, "Text (0x017475cf) = Speed  0.00 at  0.50\n");
  r = Finish(write);
  EXPECT_EQ(r.code, 0) << r.err;
  // Half of the five letters of "Hello" is 2.5, which shows as two letters and an underscore.
  EXPECT_EQ(r.out, "Text (0x017475cf) = He_\n");

  // A Saver's file name from a Formula counting frames; a Text node whose font is missing.
  WriteFile(folder / "named.json", R"({"frames": "1-2", "size": [8, 4], "nodes": [
    {"name": "bars", "tool": "Pattern"},
    {"name": "clock", "tool": "Frame"},
    {"name": "name", "tool": "Formula",
     "inputs": {"Text": "shot_n1.png", "n1": {"from": "clock"}, "TePN": 0, "TeNM": 0}},
    {"name": "out", "tool": "Saver", "inputs": {"File": {"from": "name"}, "Image": {"from": "bars"}}}]})");
  r = Quillmere({"render", "named.json"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  // n1 takes the frame number from the clock node, so shot_n1.png becomes shot_1.png at frame 1.
  // Here the number comes without the padding and decimals seen above, which would have given
  // another file name.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shot_1.png")) << r.out;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shot_2.png")) << r.out;

  WriteFile(folder / "font.json", R"({"size": [8, 4], "nodes": [
    {"name": "bars", "tool": "Pattern"},
    {"name": "label", "tool": "Text",
     "inputs": {"Image": {"from": "bars"}, "Text": "hi", "Font": "No Such Font Quillmere"}},
    {"name": "out", "tool": "Saver", "inputs": {"File": "label.png", "Image": {"from": "label"}}}]})");
  r = Quillmere({"render", "font.json"}, folder);
  // A missing font gives 3, the same status as a missing flow or image file, and the message names
  // node, frame and input.
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("node \"label\", frame 1: input \"TxFo\" (Font): no font of the family "
                       "\"No Such Font Quillmere\" is installed"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "label.png"));
}
