// The quillmere program as a user or a render farm runs it: exit statuses, messages, the
// per-frame lines, chunked renders and interrupts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <thread>

#include "AppTestSupport.h"
#include "quillmere/ImageFiles.h"

using app_testing::ReadFile;
using app_testing::ScratchFolder;
using app_testing::SmallFlow;
using app_testing::WriteFile;

namespace {

struct Result {
  int code = -1;
  std::string out, err;
};

// Starts the program in `folder` with its output going to files; Finish collects it. Several
// may run at once, which keeps the suite fast (each start loads the image library).
struct Running {
  pid_t pid;
  std::string stdoutPath, stderrPath;
};

// `environment` is put before the program as shell assignments ("QUILLMERE_THREADS='4'");
// `addressSpace`, when not 0, limits the program's virtual memory in bytes.
Running Start(const std::vector<std::string>& args, const ScratchFolder& folder,
              const std::string& environment = "", rlim_t addressSpace = 0) {
  static int counter = 0;
  const std::string tag = std::to_string(++counter);
  Running running{0, folder / (".stdout" + tag), folder / (".stderr" + tag)};
  std::string command =
      "cd '" + folder.Path().string() + "' && " + environment + " exec '" QUILLMERE_PROGRAM "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  command += " > '" + running.stdoutPath + "' 2> '" + running.stderrPath + "' < /dev/null";
  running.pid = fork();
  if (running.pid == 0) {
    if (addressSpace) {
      const rlimit limit{addressSpace, addressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return running;
}

Result Finish(const Running& running) {
  int status = 0;
  waitpid(running.pid, &status, 0);
  Result result;
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(running.stdoutPath);
  result.err = ReadFile(running.stderrPath);
  std::remove(running.stdoutPath.c_str());
  std::remove(running.stderrPath.c_str());
  return result;
}

Result Quillmere(const std::vector<std::string>& args, const ScratchFolder& folder) {
  return Finish(Start(args, folder));
}

}  // namespace

TEST(Cli, RenderPrintsOneStableLinePerFrameAndASummary) {
  ScratchFolder folder("cli-lines");
  WriteFile(folder / "f.json", SmallFlow("out/f.####.png"));
  Result r = Quillmere({"render", "f.json", "--frames", "2-3"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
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
  EXPECT_TRUE(std::regex_match(summary, std::regex(R"(rendered frames=2 files=2 skipped=0 seconds=\S+ fps=\S+)"))) << summary;
  EXPECT_EQ(r.out.find("error"), std::string::npos);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"f.json", "out/f.0002.png", "out/f.0003.png"}));

  // --skip-existing leaves what is there and says so.
  r = Quillmere({"render", "f.json", "--frames", "1-3", "--skip-existing"}, folder);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("frame=1 seconds="), std::string::npos);
  EXPECT_NE(r.out.find("skipped=out/f.0002.png"), std::string::npos);
  EXPECT_NE(r.out.find("files=1 skipped=2"), std::string::npos);
}

TEST(Cli, TwoChunksGiveTheSameBytesAsOneRender) {
  ScratchFolder whole("cli-whole"), chunks("cli-chunks");
  for (const ScratchFolder* f : {&whole, &chunks}) WriteFile(*f / "f.json", SmallFlow("o.####.png", 6, 4, "1-6"));
  ASSERT_EQ(Quillmere({"render", "f.json"}, whole).code, 0);
  ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "1-3"}, chunks).code, 0);
  ASSERT_EQ(Quillmere({"render", "f.json", "--frames", "4-6", "--threads", "1"}, chunks).code, 0);
  ASSERT_EQ(whole.Files(), chunks.Files());
  ASSERT_EQ(whole.Files().size(), 7u);
  for (const std::string& name : whole.Files())
    EXPECT_EQ(ReadFile(whole / name), ReadFile(chunks / name)) << name;
}

TEST(Cli, BadInputEndsWithItsStatusAndMessageAndWritesNothing) {
  ScratchFolder folder("cli-bad");
  WriteFile(folder / "good.json", SmallFlow("o.####.png"));
  WriteFile(folder / "broken.json", "{\"nodes\": [\n  {\"name\": }\n]}");
  WriteFile(folder / "notimage.png", "hello");
  const std::string loader = R"({"nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": "FILE"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "plate"}}}]})";
  WriteFile(folder / "missing.json", std::regex_replace(loader, std::regex("FILE"), "none.exr"));
  WriteFile(folder / "notimage.json", std::regex_replace(loader, std::regex("FILE"), "notimage.png"));
  WriteFile(folder / "cut.qmf", "QMfl\x01");
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
    const char* environment = "";
  } cases[] = {
      {{"render", "nothing.json"}, 3, "flow file \"nothing.json\" does not exist"},
      {{"render", "broken.json"}, 2, "broken.json: malformed JSON at line 2, column 12"},
      {{"render", "missing.json"}, 3, "node \"plate\", input \"LdFi\" (File), frame 1: image file \"none.exr\" does not exist"},
      {{"render", "notimage.json"}, 2, "image file \"notimage.png\" cannot be read"},
      {{"render", "good.json", "--frames", "4-2"}, 2, "--frames: frame set \"4-2\""},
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
      {{"run", "Pattern", "-o", "x.png", "--set", "SrcW=10.7"}, 2, "the size 10.7 is not in whole pixels"},
      {{"run", "Color", "-o", "x.png", "--time", "nan"}, 2, "--time"},
      {{"convert", "nothing.json", "x.qmf"}, 3, "does not exist"},
      // The thread setting of the environment is read as strictly as --threads.
      {{"run", "Pattern", "-o", "x.png", "--size", "4x4"}, 2,
       "QUILLMERE_THREADS=\"abc\" is not a whole number from 0 (one per core) to 1024",
       "QUILLMERE_THREADS=abc"},
      {{"run", "Pattern", "-o", "x.png"}, 2, "QUILLMERE_THREADS=\"-3\"", "QUILLMERE_THREADS=-3"},
      {{"run", "Pattern", "-o", "x.png"}, 2, "QUILLMERE_THREADS=\"1.5\"", "QUILLMERE_THREADS=1.5"},
      {{"render", "good.json"}, 2, "QUILLMERE_THREADS=\"40000\" is not", "QUILLMERE_THREADS=40000"},
      {{"render", "good.json"}, 2, "QUILLMERE_THREADS=\" 4\" is not", "QUILLMERE_THREADS=' 4'"},
      {{"render", "good.json", "--threads", "1025"}, 2, "--threads"},
  };
  std::vector<Running> running;
  for (const Case& c : cases) running.push_back(Start(c.args, folder, c.environment));
  for (size_t i = 0; i < running.size(); ++i) {
    const Case& c = cases[i];
    Result r = Finish(running[i]);
    std::string command;
    for (const auto& a : c.args) command += a + " ";
    EXPECT_EQ(r.code, c.code) << command << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << command << "\n" << r.err;
  }
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"broken.json", "cut.qmf", "good.json",
                                                       "missing.json", "notimage.json", "notimage.png"}));
}

TEST(Cli, AnInterruptedRenderLeavesNoPartialOrTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    ScratchFolder folder("cli-interrupt");
    // Large frames, so that the signal arrives while a frame is being made or written.
    WriteFile(folder / "f.json", SmallFlow("o.####.png", 1500, 1000, "1-500"));
    int pipes[2];
    ASSERT_EQ(pipe(pipes), 0);
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipes[1], STDOUT_FILENO);
      close(pipes[0]);
      if (chdir(folder.Path().c_str()) != 0) _exit(99);
      execl(QUILLMERE_PROGRAM, QUILLMERE_PROGRAM, "render", "f.json", static_cast<char*>(nullptr));
      _exit(98);
    }
    close(pipes[1]);
    FILE* out = fdopen(pipes[0], "r");
    char line[512];
    ASSERT_NE(fgets(line, sizeof line, out), nullptr);  // the first frame is written
    EXPECT_EQ(std::string(line).rfind("frame=1 ", 0), 0u) << line;
    kill(child, signal);
    std::string rest;
    while (fgets(line, sizeof line, out)) rest += line;
    fclose(out);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_EQ(rest.find("rendered"), std::string::npos) << "an interrupted render claimed success";
    const std::vector<std::string> files = folder.Files();
    EXPECT_LT(files.size(), 501u);
    for (const std::string& name : files) {
      if (name == "f.json") continue;
      EXPECT_EQ(name.find("tmp"), std::string::npos) << name;
      auto image = quill::ReadImageFile(folder / name);  // complete and readable
      EXPECT_EQ(image->Width(), 1500) << name;
    }
  }
}

TEST(Cli, AnInterruptedRunLeavesNoFile) {
  for (int signal : {SIGINT, SIGTERM}) {
    ScratchFolder folder("cli-run-interrupt");
    // Large enough that the file takes a while to encode: the signal arrives while it is written.
    const Running run = Start({"run", "Pattern", "-o", "big.png", "--size", "4000x3000"}, folder);
    bool writing = false;
    for (int wait = 0; wait < 20000 && !writing; ++wait) {
      for (const std::string& name : folder.Files())
        writing = writing || name.rfind(".big.png.quillmere-", 0) == 0;
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << "the temporary file never appeared";
    kill(run.pid, signal);
    const Result r = Finish(run);
    EXPECT_EQ(r.code, 130) << r.err;
    EXPECT_NE(r.err.find("interrupted"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("wrote="), std::string::npos) << r.out;
    EXPECT_EQ(folder.Files(), std::vector<std::string>{});
  }
}

TEST(Cli, AnInterruptWhileTheFlowIsReadEndsAtOnce) {
  ScratchFolder folder("cli-load-interrupt");
  // A flow that arrives slowly (a pipe here; a slow network share or a huge file in practice):
  // the signal comes while the program is reading it.
  const std::string fifo = folder / "slow.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Running render = Start({"render", "slow.json"}, folder);
  FILE* writer = fopen(fifo.c_str(), "w");  // returns once the program opened the flow
  ASSERT_NE(writer, nullptr);
  fputs(R"({"nodes": [{"name": "p", "tool": "Pattern"},)", writer);
  fflush(writer);
  kill(render.pid, SIGINT);
  fclose(writer);
  const Result r = Finish(render);
  EXPECT_EQ(r.code, 130) << r.err;
  EXPECT_EQ(r.err, "quillmere: interrupted\n");
}

TEST(Cli, RowThreadSettings) {
  ScratchFolder folder("cli-threads");
  WriteFile(folder / "f.json", SmallFlow("o.####.png"));
  // --threads is the stronger setting: the environment's is then not read.
  Result r = Quillmere({"render", "f.json", "--frames", "1", "--threads", "2"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  r = Finish(Start({"render", "f.json", "--frames", "2"}, folder, "QUILLMERE_THREADS=abc"));
  EXPECT_EQ(r.code, 2);
  r = Finish(Start({"render", "f.json", "--frames", "2", "--threads", "3"}, folder,
                   "QUILLMERE_THREADS=abc"));
  EXPECT_EQ(r.code, 0) << r.err;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers need more address space than the limit below leaves";
#else
  // With 1 GB of address space the system refuses long before 1024 thread stacks: an error
  // naming the cause, no hang and nothing written.
  r = Finish(Start({"run", "Pattern", "-o", "x.png", "--size", "4x4"}, folder,
                   "QUILLMERE_THREADS=1024", rlim_t(1) << 30));
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("cannot start 1024 row threads"), std::string::npos) << r.err;
  EXPECT_EQ(folder.Files(), (std::vector<std::string>{"f.json", "o.0001.png", "o.0002.png"}));
#endif
}

TEST(Cli, ACutPluginFileIsReportedAndEveryCommandStillRuns) {
  ScratchFolder folder("cli-cut-plugin");
  const std::string colour = ReadFile(std::string(QUILLMERE_TEST_PLUGIN_DIR) + "/OW_Colour.so");
  std::filesystem::create_directory(folder.Path() / "plugins");
  WriteFile(folder / "plugins/OW_Colour.so", colour);
  // Cut inside its segments: dlopen used to end every command with a bus error.
  WriteFile(folder / "plugins/Cut.so", colour.substr(0, 20000));
  Result r = Quillmere({"--plugins", "plugins", "list"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Color  (OW_Color"), std::string::npos);
  EXPECT_NE(r.out.find("not loaded: plugins/Cut.so: is cut: loadable segment"), std::string::npos)
      << r.out;
  r = Quillmere({"--plugins", "plugins", "run", "Pattern", "-o", "p.png", "--size", "3x2"}, folder);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("warning: plug-in plugins/Cut.so not loaded: is cut"), std::string::npos)
      << r.err;
}

TEST(Cli, ListInfoRunAndConvert) {
  ScratchFolder folder("cli-tools");
  Image grey(3, 2);
  grey.Fill(1000, 2000, 3000, 4000);
  quill::WriteImageFile(grey, folder / "in.png", "png", 16);
  WriteFile(folder / "f.json", SmallFlow("o.####.png"));
  const Running list = Start({"list", "--json"}, folder);
  const Running info = Start({"info", "Col", "--json"}, folder);
  // A run on an image: only the red channel becomes 0.5.
  const Running colour = Start({"run", "Color", "in.png", "-o", "out.tif", "--set", "CSRd=0.5",
                                "--set", "0x68436ec7=0", "--set", "0x68436cc2=0", "--set",
                                "0x68436cc1=0"}, folder);
  const Running pattern = Start({"run", "Pattern", "-o", "p.png", "--size", "7x5", "--set", "Pattern=3"}, folder);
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
  EXPECT_NE(r.out.find("placeholder"), std::string::npos);

  r = Finish(colour);
  ASSERT_EQ(r.code, 0) << r.err;
  Pixel p;
  quill::ReadImageFile(folder / "out.tif")->GetPixel(2, 1, p);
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
  ASSERT_EQ(Quillmere({"convert", "f.qmf", "g.json"}, folder).code, 0);
  ASSERT_EQ(Quillmere({"convert", "g.json", "g.qmf"}, folder).code, 0);
  EXPECT_EQ(ReadFile(folder / "f.qmf"), ReadFile(folder / "g.qmf"));
}
