// `quillmere farm slurm`: the job script (chunks, quoting, the #SBATCH lines) and the round trip
// through sbatch, squeue and scontrol, here stand-ins that run the tasks at once (the real
// cluster's test is farm_slurm_test.sh).
#include "quillmere/Farm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "AppTestSupport.h"
#include "TestSupport.h"
#include "quillmere/Errors.h"
#include "quillmere/Render.h"

using app_testing::ProgramRun;
using app_testing::ReadFile;
using app_testing::RunProgram;
using app_testing::ScratchFolder;
using app_testing::SmallFlow;
using app_testing::WriteFile;
namespace fs = std::filesystem;

namespace {

// Every character a shell or sbatch could read as something else.
const std::string kHostile =
    "it's \"q\" $(touch pwned1) `touch pwned2`; touch pwned3 & \\ | > x\n*";

// A program that records where it runs and its arguments (NUL-separated) in $RECORD.
void MakeRecorder(const std::string& path) {
  // The record is written only when the program starts, so a missing record proves that nothing
  // ran. Each run overwrites the one before, and the NUL after every argument lets arguments hold
  // spaces and line breaks without being mistaken for two.
  WriteFile(path, "#!/bin/bash\n{ pwd; printf '%s\\0' \"$@\"; } > \"$RECORD\"\n");
  fs::permissions(path, fs::perms::owner_all);
}

// Cuts at each NUL and drops whatever follows the last one, so every part must be terminated, not
// merely separated. Called without arguments, bash's printf still writes one NUL, which comes back
// here as one empty part.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find('\0', from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  return parts;
}

// Looks through all subfolders, at folder names as well as files. Only the start of a name counts:
// the scratch folders carry "pwned1" in the middle of their own names and must not match.
bool AnyFileNamed(const fs::path& folder, const std::string& start) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename().string().rfind(start, 0) == 0) return true;
  return false;
}

}  // namespace

TEST(FarmScript, ChunksCoverTheFramesInOrder) {
  // Covers a short last chunk, an even split, frames with gaps, a chunk larger than the whole list
  // and a single frame. In the fourth case "-2-1" is the range from -2 to 1, so a minus sign and a
  // range dash stand side by side.
  const struct {
    std::vector<long> frames;
    size_t chunk;
    std::vector<std::string> chunks;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7}, 3, {"1-3", "4-6", "7"}},
      {{1, 2, 3, 4, 5, 6}, 3, {"1-3", "4-6"}},
      {{1, 3, 5, 7, 9}, 2, {"1,3", "5,7", "9"}},
      {{-2, -1, 0, 1}, 10, {"-2-1"}},
      {{5}, 1, {"5"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& chunk : quill::SplitIntoChunks(c.frames, c.chunk))
      got.push_back(quill::FrameList(chunk));
    EXPECT_EQ(got, c.chunks);
  }
  // A chunk size of zero could never use up the frames, so it has to be refused with an exception.
  EXPECT_THROW(quill::SplitIntoChunks({1, 2}, 0), quill::QuillError);
}

// Puts the hostile text into every path and option at once, runs the generated script under bash
// as Slurm would, and compares the argument vector the recorder saw with the one intended. Running
// the script tests the quoting by its effect, not by its spelling.
TEST(FarmScript, EveryNameReachesTheRenderAsOneWordAndRunsNothing) {
  ScratchFolder scratch("farm-quoting");
  const fs::path work = scratch.Path() / ("work " + kHostile);
  const fs::path farm = scratch.Path() / ("farm " + kHostile);
  const fs::path bin = scratch.Path() / ("bin " + kHostile);
  fs::create_directories(work);
  fs::create_directories(farm);
  fs::create_directories(bin);
  const std::string program = (bin / ("quillmere " + kHostile)).string();
  MakeRecorder(program);

  quill::FarmOptions options;
  options.flowFile = (work / ("shot " + kHostile + ".json")).string();
  options.frames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Twelve frames in chunks of five give task 0 frames 1-5, task 1 frames 6-10 and task 2 frames
  // 11-12, so the valid task indexes are 0 to 2.
  options.chunk = 5;
  options.threads = 4;
  options.folder = farm.string();
  options.workFolder = work.string();
  options.program = program;
  options.pluginFolder = "/plug-ins " + kHostile;
  options.renderOptions = {"--missing", kHostile, "--size", "1x1"};
  const std::string script = quill::SlurmScript(options);
  WriteFile(scratch / "job.sbatch", script);
  const std::string record = scratch / "record";
  // What task 1 of job 77 must pass on. The thread count is the 3 from SLURM_CPUS_PER_TASK, not
  // the 4 in the options, and the manifest is named after job and task so that tasks do not
  // overwrite each other's. The checks on the last chunk below use positions 5 (frames) and 7
  // (threads) of this list.
  const std::vector<std::string> expected = {
      "--plugins",  options.pluginFolder,
      "render",     options.flowFile,
      "--frames",   "6-10",
      "--threads",  "3",
      "--manifest", (farm / "manifests" / "77_1.json").string(),
      "--missing",  kHostile,
      "--size",     "1x1"};

  // The script starts in the scratch folder, not the work folder, so the recorded folder shows
  // whether the script changed to it by itself.
  ProgramRun r = RunProgram("/bin/bash", {scratch / "job.sbatch"}, scratch.Path().string(),
                            {"SLURM_ARRAY_TASK_ID=1", "SLURM_ARRAY_JOB_ID=77",
                             "SLURM_CPUS_PER_TASK=3", "RECORD=" + record});
  ASSERT_EQ(r.code, 0) << r.err << script;
  std::string recorded = ReadFile(record);
  // This only proves that a line was written. The folder's name contains a line break itself, so
  // the cut between folder and arguments is made by the length of the expected folder, not at this
  // position.
  const size_t lineEnd = recorded.find('\n');
  ASSERT_NE(lineEnd, std::string::npos);
  // pwd prints the folder with its line break; the record's first line ends at the last one.
  const std::string cwd = work.string() + "\n";
  // Has to stop the test on a mismatch: cutting at cwd.size() below would throw if the record were
  // shorter than that.
  ASSERT_EQ(recorded.substr(0, cwd.size()), cwd) << "the task did not render in the work folder";
  EXPECT_EQ(Split(recorded.substr(cwd.size())), expected) << script;

  // Without Slurm's CPU count the task takes the threads asked for; the last chunk is short.
  r = RunProgram("/bin/bash", {scratch / "job.sbatch"}, scratch.Path().string(),
                 {"SLURM_ARRAY_TASK_ID=2", "SLURM_ARRAY_JOB_ID=77", "SLURM_CPUS_PER_TASK",
                  "RECORD=" + record});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> last = Split(ReadFile(record).substr(cwd.size()));
  // Guards the indexing below, which would read past the end if arguments were missing.
  ASSERT_EQ(last.size(), expected.size());
  EXPECT_EQ(last[5], "11-12");
  EXPECT_EQ(last[7], "4");

  // A task index the array does not have runs nothing.
  for (const char* task : {"3", "", "x", "1;touch pwned4", "0x1", "-1", "9999999999", "1 2"}) {
    // Without this the record of an earlier run would still be there, and the check that nothing
    // ran would fail for the wrong reason.
    fs::remove(record);
    r = RunProgram("/bin/bash", {scratch / "job.sbatch"}, scratch.Path().string(),
                   {std::string("SLURM_ARRAY_TASK_ID=") + task, "RECORD=" + record});
    // The values include one past the last task, and forms bash itself could accept as an index:
    // in arithmetic 0x1 is 1, and an array index of -1 means the last element. The script must
    // refuse them all before it picks a chunk.
    EXPECT_EQ(r.code, 2) << task;
    EXPECT_NE(r.err.find("this script runs as task 0 to 2 of a Slurm job array"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(record)) << task;
  }
  // The bare name, without an equals sign, stands for a variable that is not set at all, unlike
  // the empty value in the loop. Under set -u an unset variable needs its own handling to end in
  // this exit code.
  r = RunProgram("/bin/bash", {scratch / "job.sbatch"}, scratch.Path().string(),
                 {"SLURM_ARRAY_TASK_ID", "RECORD=" + record});
  EXPECT_EQ(r.code, 2);
  // Checked once after all the runs, since each started in the scratch folder and worked below it:
  // a touch from any of them would have left its file there.
  EXPECT_FALSE(AnyFileNamed(scratch.Path(), "pwned")) << "a name ran as a command";
}

TEST(FarmScript, SbatchLinesHoldOnlyCheckedNamesAndNumbers) {
  quill::FarmOptions options;
  options.flowFile = "/shots/" + kHostile + " shot.json";
  options.frames = {1, 2, 3};
  options.chunk = 2;
  options.threads = 8;
  options.folder = "/farm";
  options.workFolder = "/shots";
  options.program = "/bin/quillmere";
  options.pluginFolder = "/bin/plugins";
  options.partition = "render_a,gpu-2.x";
  const std::string script = quill::SlurmScript(options);
  std::vector<std::string> directives;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("#SBATCH", 0) == 0) directives.push_back(line);
  // Three frames in chunks of two make tasks 0 and 1, hence the array 0-1. In the job name each
  // character that is not allowed becomes one underscore, and "quillmere-" with its 10 characters
  // leaves 54 for the flow's name.
  EXPECT_EQ(directives, (std::vector<std::string>{
                            // The flow's name, as much as fits in 64 characters.
                            "#SBATCH --job-name=quillmere-it_s__q____touch_pwned1___touch_pwned2___"
                            "touch_pwned3_",
                            "#SBATCH --array=0-1", "#SBATCH --ntasks=1",
                            "#SBATCH --cpus-per-task=8", "#SBATCH --partition=render_a,gpu-2.x"}));
  // sbatch reads directives up to the first command: they come right after the comments.
  EXPECT_EQ(script.find("\nset -u\n"), script.find(directives.back()) + directives.back().size());

  for (const char* partition :
       {"a b", "a;b", "$(x)", ",a", "a,", "a,,b", "main\n#SBATCH --x", "a'b"}) {
    // Everything else in the options stays valid, so only the partition can cause the refusal. The
    // value with a line break would otherwise add a directive of its own to the script.
    options.partition = partition;
    try {
      quill::SlurmScript(options);
      // Reached only if no exception came. The try block is used in place of EXPECT_THROW because
      // the exit code and message are checked too.
      ADD_FAILURE() << "took the partition " << partition;
    } catch (const quill::QuillError& e) {
      EXPECT_EQ(e.ExitCode(), quill::kExitBadInput);
      EXPECT_NE(std::string(e.what()).find("is no Slurm partition name"), std::string::npos);
    }
  }
}

// ---------------------------------------------------------------------------------------------

namespace {

// Stand-ins for Slurm's commands: sbatch records how it was called and runs every task of the
// array at once (but those in $FAIL_TASKS, which it records as failed); squeue says the job is
// running once, then that it is gone; scontrol shows the tasks' states.
void MakeSlurm(const ScratchFolder& folder) {
  fs::create_directories(folder.Path() / "slurm");
  const std::string bin = folder / "slurm";
  // The call is recorded before a refusal, so even a refused submission leaves a record. The
  // script is taken from the second argument and the array's size from its #SBATCH line. All tasks
  // have ended before the job ID is printed, and a task listed in FAIL_TASKS leaves neither a log
  // nor a manifest.
  WriteFile(bin + "/sbatch", R"(#!/bin/bash
{ pwd; printf '%s\0' "$@"; } > "$SLURM_RECORD"
[ -n "${SBATCH_REFUSES-}" ] && { echo "sbatch: error: Batch job submission failed: $SBATCH_REFUSES" >&2; exit 1; }
last=$(sed -n 's/^#SBATCH --array=0-\([0-9]*\)$/\1/p' "$2")
: > "$SLURM_STATES"
for ((task = 0; task <= last; task++)); do
  if [[ " ${FAIL_TASKS-} " == *" $task "* ]]; then
    echo "JobId=$((50 + task)) ArrayJobId=42 ArrayTaskId=$task JobState=FAILED ExitCode=1:0" >> "$SLURM_STATES"
  else
    SLURM_ARRAY_TASK_ID=$task SLURM_ARRAY_JOB_ID=42 SLURM_CPUS_PER_TASK=1 bash "$2" > "slurm-42_$task.out" 2>&1
    echo "JobId=$((50 + task)) ArrayJobId=42 ArrayTaskId=$task JobState=COMPLETED ExitCode=0:0" >> "$SLURM_STATES"
  fi
done
echo "42;local"
)");
  // The marker file is never removed, so a second submission in the same scratch folder is told at
  // the first question that the job is gone. The answer is fixed to job 42 with two tasks; any
  // other arguments are an error.
  WriteFile(bin + "/squeue", R"(#!/bin/bash
[ "$*" = "-h -j 42 -o %i" ] || { echo "squeue: unexpected arguments: $*" >&2; exit 1; }
[ -e "$SLURM_STATES.seen" ] && exit 0
touch "$SLURM_STATES.seen"
echo "42_[0-1]"
)");
  WriteFile(bin + "/scontrol", "#!/bin/bash\ncat \"$SLURM_STATES\"\n");
  for (const char* name : {"sbatch", "squeue", "scontrol"})
    fs::permissions(bin + "/" + name, fs::perms::owner_all);
}

ProgramRun Farm(const ScratchFolder& folder, const std::vector<std::string>& args,
                std::vector<std::string> environment = {}) {
  environment.push_back("PATH=" + (folder / "slurm") + ":/usr/bin:/bin");
  environment.push_back("SLURM_RECORD=" + (folder / "sbatch.record"));
  environment.push_back("SLURM_STATES=" + (folder / "states"));
  return RunProgram(QUILLMERE_PROGRAM, args, folder.Path().string(), environment);
}

// Ignores line breaks at the end and returns "" if there is nothing else. For a single line start
// is npos, and the unsigned arithmetic wraps as needed: with "ab\n" end is 1, start + 1 is 0 and
// end - start is 2, which gives "ab".
std::string LastLine(const std::string& text) {
  const size_t end = text.find_last_not_of('\n');
  const size_t start = end == std::string::npos ? std::string::npos : text.rfind('\n', end);
  return end == std::string::npos ? "" : text.substr(start + 1, end - start);
}

}  // namespace

TEST(Farm, SubmitsWaitsAndVerifiesThroughSlurmsCommands) {
  ScratchFolder folder("farm-submit");
  MakeSlurm(folder);
  WriteFile(folder / "f.json", SmallFlow("out/o.####.png", 5, 3, "1-6"));
  ProgramRun r = Farm(
      folder, {"farm", "slurm", "f.json", "--frames", "1-6", "--chunk", "4", "--submit", "--wait"});
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("checked frames=6 files=6 inputs=0\n"
                       "script=farm/f/f.sbatch tasks=2 frames=1-6\n"
                       "job=42 tasks=2\n"
                       "finished job=42 tasks=2 completed=2 seconds="),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nverified frames=6 files=6 manifests=2\nredo=\n"), std::string::npos)
      << r.out;
  // sbatch ran in the farm folder, from an argument vector.
  const std::string record = ReadFile(folder / "sbatch.record");
  const std::string cwd = (folder.Path() / "farm/f").string() + "\n";
  ASSERT_EQ(record.substr(0, cwd.size()), cwd);
  EXPECT_EQ(Split(record.substr(cwd.size())), (std::vector<std::string>{"--parsable", "f.sbatch"}));
  for (const char* file : {"out/o.0001.png", "out/o.0006.png", "farm/f/manifests/42_0.json",
                           "farm/f/manifests/42_1.json", "farm/f/slurm-42_1.out"})
    EXPECT_TRUE(fs::exists(folder.Path() / file)) << file;

  // A task that failed is named with its frames and log, and its frames are to be rendered again.
  // (Slurm never gives a job ID twice; the stand-in does.)
  fs::remove_all(folder.Path() / "out");
  // The second run has job ID 42 again, so the manifest 42_1.json of the first run would otherwise
  // vouch for frames that the failed task never rendered.
  fs::remove_all(folder.Path() / "farm");
  r = Farm(folder,
           {"farm", "slurm", "f.json", "--frames", "1-6", "--chunk", "4", "--submit", "--wait"},
           {"FAIL_TASKS=1"});
  EXPECT_EQ(r.code, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("quillmere: error: job 42, task 1 (frames 5-6): FAILED, exit code 1:0; "
                       "its log is farm/f/slurm-42_1.out\n"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("finished job=42 tasks=2 completed=1 "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("missing: frames 5-6: in no manifest\n"), std::string::npos) << r.out;
  EXPECT_EQ(LastLine(r.out), "redo=5-6");
}

TEST(Farm, WritesTheScriptOnlyForAFlowTheRenderWouldTake) {
  ScratchFolder folder("farm-refusals");
  MakeSlurm(folder);
  WriteFile(folder / "f.json", SmallFlow("o.####.png", 5, 3, "1-6"));
  WriteFile(folder / "bad.json",
            R"({"nodes": [{"name": "plate", "tool": "Loader", "inputs": {"File": "none.exr"}},
      {"name": "out", "tool": "Saver", "inputs": {"File": "o.png", "Image": {"from": "plate"}}}]})");
  // Without --submit: the script and how to submit and verify it.
  ProgramRun r = Farm(folder, {"farm", "slurm", "f.json", "--frames", "2-6", "--chunk", "2",
                               "--dir", "jobs", "--threads", "3", "--quick"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("script=jobs/f.sbatch tasks=3 frames=2-6\n"), std::string::npos) << r.out;
  const std::string script = ReadFile(folder / "jobs/f.sbatch");
  EXPECT_NE(script.find("#SBATCH --cpus-per-task=3\n"), std::string::npos);
  // Frames 2-6 in chunks of two leave frame 6 alone in the third task.
  EXPECT_NE(script.find("  '2-3'\n  '4-5'\n  '6'\n)"), std::string::npos) << script;
  EXPECT_NE(script.find(" '--quick'\n"), std::string::npos) << script;
  EXPECT_FALSE(fs::exists(folder / "sbatch.record")) << "submitted without --submit";

  // The exit code tells the kinds of failure apart: 3 for an image the flow needs and cannot find,
  // 2 for wrong arguments, 1 for a submission that sbatch turned down.
  const struct {
    std::vector<std::string> args;
    int code;
    const char* message;
    std::vector<std::string> environment;
  } cases[] = {
      {{"bad.json", "--frames", "1", "--chunk", "1", "--submit"},
       3,
       "image file \"none.exr\" does not exist",
       {}},
      {{"f.json", "--chunk", "1"}, 2, "--frames is required", {}},
      {{"f.json", "--frames", "1-6", "--chunk", "0"}, 2, "--chunk", {}},
      {{"f.json", "--frames", "1-6", "--chunk", "2", "--threads", "0"}, 2, "--threads", {}},
      {{"f.json", "--frames", "1-6", "--chunk", "2", "--wait"}, 2, "--wait requires --submit", {}},
      {{"f.json", "--frames", "1-6", "--chunk", "2", "--partition", "a b"},
       2,
       "is no Slurm partition name",
       {}},
      {{"f.json", "--frames", "1-6", "--chunk", "2", "--submit"},
       1,
       "sbatch did not take farm/f/f.sbatch: sbatch: error: Batch job submission failed: no "
       "partition",
       {"SBATCH_REFUSES=no partition"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"farm", "slurm"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    r = Farm(folder, args, c.environment);
    EXPECT_EQ(r.code, c.code) << c.message << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(folder / "farm/bad")) << "a script for a flow the render refuses";

  // Without Slurm's client the submission fails and says why.
  r = RunProgram(QUILLMERE_PROGRAM,
                 {"farm", "slurm", "f.json", "--frames", "1", "--chunk", "1", "--submit"},
                 folder.Path().string(), {"PATH=" + (folder / "nothing")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(
      r.err.find("cannot run sbatch: No such file or directory (is Slurm's client installed?)"),
      std::string::npos)
      << r.err;
}
