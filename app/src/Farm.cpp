// `quillmere farm slurm`: writes a Slurm job array script for a render's chunks, and submits,
// waits for and verifies it through Slurm's own commands, each run from an argument vector
// (no shell ever reads a name the user gave, except in the quoted script).
#include "quillmere/Farm.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "quillmere/Errors.h"
#include "quillmere/LogText.h"
#include "quillmere/OutputFiles.h"
#include "quillmere/Render.h"
#include "quillmere/Verify.h"

// POSIX leaves it to the program to declare this. Passing it to posix_spawnp gives Slurm's
// commands the same environment as this process.
extern char** environ;

namespace quill {
namespace {

// Slurm's commands answer within their own message timeouts (10 s by default, with retries);
// past this the controller is taken for unreachable.
constexpr std::chrono::seconds kCommandTimeout{120};
// squeue is asked often at first, so that a short job is seen to end soon, then every few
// seconds, which a busy controller can bear.
constexpr std::chrono::milliseconds kFirstPoll{100};
constexpr std::chrono::milliseconds kLongestPoll{2000};
// A controller that cannot be reached for this long ends the wait (the job may still run).
constexpr std::chrono::seconds kLongestOutage{120};
// Counts the "quillmere-" prefix too, which leaves 54 characters for the flow's name.
constexpr size_t kLongestJobName = 64;

struct ProgramResult {
  int status = -1;  // the exit status, or -1 when it did not end by itself
  std::string out, err;
};

// Runs `argv` (argv[0] looked up in PATH) in `folder` with no standard input, collecting its
// output. Throws QuillError when it cannot be started or does not end in time.
ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string& folder) {
  // Close-on-exec keeps the pipe ends out of the started program, and out of any other program
  // started meanwhile. The copies that dup2 makes as its standard output and error do not inherit
  // the flag, so those two stay open.
  int outPipe[2], errPipe[2];
  if (pipe2(outPipe, O_CLOEXEC) != 0) throw QuillError(kExitFailed, std::strerror(errno));
  if (pipe2(errPipe, O_CLOEXEC) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    throw QuillError(kExitFailed, std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::vector<char*> args;
  // The pointers lead into `argv`, which outlives the call; posix_spawnp takes char* but does not
  // write through it. The list must end with a null pointer.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write ends, or the reads below would never see the end of the
  // output.
  close(outPipe[1]);
  close(errPipe[1]);
  // posix_spawnp returns its error number instead of setting errno, hence strerror(spawned).
  if (spawned != 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    throw QuillError(kExitFailed, "cannot run " + argv[0] + ": " + std::strerror(spawned) +
                                      (spawned == ENOENT ? " (is Slurm's client installed?)" : ""));
  }
  ProgramResult result;
  const auto deadline = std::chrono::steady_clock::now() + kCommandTimeout;
  // Both pipes are watched together: reading one to its end first could block for good once the
  // program had filled the other.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  bool late = false;
  while (open > 0) {
    // The time left is worked out anew each round, so a program that keeps printing cannot push
    // the deadline back.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      late = true;
      break;
    }
    const int ready = poll(fds, 2, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up counts as readable, because output may still be in the pipe; read() returning 0
      // is what ends a stream.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char block[4096];
      const ssize_t n = read(fds[i].fd, block, sizeof block);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(fds[i].fd);
        // poll() skips entries with a negative descriptor, and the closing loop below uses the
        // same mark to avoid closing twice.
        fds[i].fd = -1;
        --open;
      } else {
        sinks[i]->append(block, size_t(n));
      }
    }
  }
  // The kill comes before waitpid, which would otherwise wait on a program that may not end. The
  // timeout is thrown only after pipes and process have been cleaned up.
  if (late) kill(pid, SIGKILL);
  for (pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (late)
    throw QuillError(kExitFailed, argv[0] + " did not answer within " +
                                      std::to_string(kCommandTimeout.count()) + " seconds");
  // A program ended by a signal has no exit status and gives -1, which the callers' tests against
  // 0 treat as a failure.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Text that is empty or starts with a line break gives "(no message)", so an error never ends in a
// bare colon.
std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return OneLine(line.empty() ? std::string("(no message)") : line);
}

// A job name Slurm shows in squeue: the flow's name reduced to letters, digits, '.', '_', '-'.
std::string JobName(const std::string& flowFile) {
  // For example "shots/my flow.json" becomes "quillmere-my_flow". Replacement works byte by byte,
  // so a character of several bytes outside ASCII can give several underscores.
  std::string name = "quillmere-";
  for (char c : std::filesystem::path(flowFile).stem().string()) {
    if (name.size() >= kLongestJobName) break;
    name += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
  }
  return name;
}

// A partition name goes on an #SBATCH line, which sbatch reads with rules of its own, not the
// shell's: only the characters of Slurm names are let through (commas separate several).
void CheckPartition(const std::string& partition) {
  // Expects a name that is not empty, since front() and back() are read below; SlurmScript sees to
  // that. "cpu,gpu" passes, while ",cpu", "cpu,,gpu" and "cpu gpu" are refused.
  const bool plain = std::all_of(partition.begin(), partition.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ',';
  });
  if (!plain || partition.front() == ',' || partition.back() == ',' ||
      partition.find(",,") != std::string::npos)
    throw BadInput("--partition \"" + OneLine(partition) +
                   "\" is no Slurm partition name (letters, digits, '_', '-', '.'; several "
                   "separated by ',')");
}

// "UNKNOWN" stands for a task that scontrol did not list, or listed without a state.
struct TaskState {
  std::string state = "UNKNOWN";
  std::string exitCode;
};

// The tasks' states from `scontrol -o show job JOB`: one line per task of the array.
std::map<size_t, TaskState> TaskStates(const std::string& text) {
  std::map<size_t, TaskState> states;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word;
    long task = -1;
    TaskState state;
    while (words >> word) {
      const size_t eq = word.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
      // Takes plain numbers only: a range such as "3-7", which stands for tasks still pending
      // together, is passed over. At most nine digits keep std::stol from overflowing.
      if (key == "ArrayTaskId" && !value.empty() &&
          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
          value.size() < 10)
        task = std::stol(value);
      else if (key == "JobState")
        state.state = value;
      else if (key == "ExitCode")
        state.exitCode = value;
    }
    // A line without a usable task number is dropped. If a task is listed twice, the later line
    // counts.
    if (task >= 0) states[size_t(task)] = state;
  }
  return states;
}

// Waits until squeue lists no task of the job. Returns false when `stop` was raised.
bool WaitForJob(const std::string& job, const std::string& folder, const std::atomic<bool>& stop) {
  auto interval = kFirstPoll;
  // max() means that squeue is not failing at present. std::min then keeps the time of the first
  // failure in a row, and a success sets it back, so only an unbroken outage adds up.
  auto failingSince = std::chrono::steady_clock::time_point::max();
  for (;;) {
    // With -h squeue prints no header, so blank output together with status 0 means that no task
    // is left.
    const ProgramResult queue = RunProgram({"squeue", "-h", "-j", job, "-o", "%i"}, folder);
    // A job that finished long ago is forgotten: squeue then calls its ID invalid.
    if (queue.status == 0 && queue.out.find_first_not_of(" \n") == std::string::npos) return true;
    if (queue.status != 0 && queue.err.find("Invalid job id") != std::string::npos) return true;
    const auto now = std::chrono::steady_clock::now();
    if (queue.status != 0) {
      failingSince = std::min(failingSince, now);
      if (now - failingSince > kLongestOutage)
        throw QuillError(kExitFailed, "squeue keeps failing (" + FirstLine(queue.err) + "); job " +
                                          job + " may still run");
    } else {
      failingSince = std::chrono::steady_clock::time_point::max();
    }
    // Sleeps in steps of 50 ms so that `stop` is noticed quickly even when the interval has grown
    // to two seconds.
    for (auto slept = std::chrono::milliseconds(0); slept < interval;
         slept += std::chrono::milliseconds(50)) {
      if (stop.load()) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Grows by half each round: 100, 150, 225, 337 ms and so on, up to kLongestPoll.
    interval = std::min(kLongestPoll, interval * 3 / 2);
  }
}

}  // namespace

// Cuts the frames in their given order, the last chunk taking what is left: 10 frames by 4 give
// chunks of 4, 4 and 2. No frames give no chunks, which SlurmScript refuses. A chunk of 0 must be
// refused, or the loop would not advance.
std::vector<std::vector<long>> SplitIntoChunks(const std::vector<long>& frames, size_t chunk) {
  std::vector<std::vector<long>> chunks;
  if (chunk == 0) throw BadInput("--chunk: a chunk holds 1 frame or more");
  for (size_t i = 0; i < frames.size(); i += chunk)
    chunks.emplace_back(frames.begin() + long(i),
                        frames.begin() + long(std::min(frames.size(), i + chunk)));
  return chunks;
}

// Nothing is special to the shell inside single quotes except the quote itself, which is written
// by closing, escaping and reopening: it's becomes 'it'\''s'. Empty text gives '', which still
// counts as an argument.
std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

// Has to match the name the script builds from SLURM_ARRAY_JOB_ID and the task number, such as
// "manifests/812_3.json", as FarmSlurm looks for the manifests under it.
std::string TaskManifest(const FarmOptions& options, const std::string& job, size_t task) {
  return (std::filesystem::path(options.folder) / "manifests" /
          (job + "_" + std::to_string(task) + ".json"))
      .string();
}

// Builds the text without touching any file. The #SBATCH lines must stay ahead of the first
// command, because sbatch stops looking for options there. Values taken from names and paths go
// through ShellQuote in the shell part, while those on #SBATCH lines are restricted to plain
// characters or are numbers.
std::string SlurmScript(const FarmOptions& options) {
  if (!options.partition.empty()) CheckPartition(options.partition);
  const std::vector<std::vector<long>> chunks = SplitIntoChunks(options.frames, options.chunk);
  if (chunks.empty()) throw BadInput("--frames: no frame to render");
  // Task numbers start at 0, as the bash array does, so 3 chunks make --array=0-2.
  const std::string last = std::to_string(chunks.size() - 1);
  std::string s;
  s += "#!/bin/bash\n";
  s += "# A Slurm job array written by `quillmere farm slurm`: task N renders chunk N of the\n";
  s += "# frames below and keeps a manifest of it. Submit it with `sbatch`; check all chunks\n";
  s += "# with `quillmere verify` over the manifests (docs/farm.md).\n";
  s += "#SBATCH --job-name=" + JobName(options.flowFile) + "\n";
  s += "#SBATCH --array=0-" + last + "\n";
  s += "#SBATCH --ntasks=1\n";
  s += "#SBATCH --cpus-per-task=" + std::to_string(options.threads) + "\n";
  // Without a partition the line is left out and the choice falls to the cluster's default.
  if (!options.partition.empty()) s += "#SBATCH --partition=" + options.partition + "\n";
  s += "set -u\n";
  s += "chunks=(\n";
  for (const std::vector<long>& chunk : chunks) s += "  " + ShellQuote(FrameList(chunk)) + "\n";
  s += ")\n";
  // The trailing "-" gives empty text when the variable is unset. Under `set -u` the script would
  // otherwise stop here before it could print its own message.
  s += "task=${SLURM_ARRAY_TASK_ID-}\n";
  s += "if [[ ! $task =~ ^[0-9]{1,9}$ ]] || (( 10#$task > " + last + " )); then\n";
  s += "  echo \"quillmere farm: error: this script runs as task 0 to " + last +
       " of a Slurm job array (SLURM_ARRAY_TASK_ID is \\\"$task\\\")\" >&2\n";
  s += "  exit 2\n";
  s += "fi\n";
  // 10# forces base ten, as bash would take a leading zero for octal and reject "08". The result
  // also loses its leading zeros, so the manifest's name matches TaskManifest's.
  s += "task=$((10#$task))\n";
  s += "threads=${SLURM_CPUS_PER_TASK:-" + std::to_string(options.threads) + "}\n";
  // Made absolute while the script is being written, because the script changes folder on the next
  // line.
  s += "manifests=" +
       ShellQuote((std::filesystem::absolute(options.folder) / "manifests").string()) + "\n";
  // Relative flow and plugin paths are thus resolved from the work folder, wherever Slurm starts
  // the task.
  s += "cd -- " + ShellQuote(options.workFolder) + " || exit 2\n";
  // exec puts the render in the shell's place, so Slurm gets its signals and exit status directly.
  s += "exec " + ShellQuote(options.program) + " --plugins " + ShellQuote(options.pluginFolder) +
       " render " + ShellQuote(options.flowFile) + " \\\n";
  s += "  --frames \"${chunks[task]}\" --threads \"$threads\" \\\n";
  // SLURM_ARRAY_JOB_ID is the ID of the whole array, the one that sbatch prints. "local" allows a
  // trial run by hand with only the task number set.
  s += "  --manifest \"$manifests/${SLURM_ARRAY_JOB_ID:-local}_$task.json\"";
  for (const std::string& option : options.renderOptions) {
    s += ' ';  // appended apart: GCC 12 warns falsely about " " + a temporary string
    s += ShellQuote(option);
  }
  s += "\n";
  return s;
}

int FarmSlurm(const FarmOptions& options, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& stop) {
  // Comes first so that a bad partition, chunk or frame list throws before any folder or file is
  // made.
  const std::string script = SlurmScript(options);
  const std::string scriptPath =
      (std::filesystem::path(options.folder) /
       (std::filesystem::path(options.flowFile).stem().string() + ".sbatch"))
          .string();
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(options.folder) / "manifests", error);
  if (error)
    throw QuillError(kExitFailed, "cannot make the folder \"" + options.folder +
                                      "/manifests\": " + error.message());
  WriteFileAtomically(scriptPath, script.data(), script.size());
  if (stop.load()) throw Interrupted{};
  // Same frames and chunk size as in the script, so task N here is chunk N there.
  const size_t tasks = SplitIntoChunks(options.frames, options.chunk).size();
  out << "script=" << LoggedPath(scriptPath) << " tasks=" << tasks
      << " frames=" << FrameList(options.frames) << "\n";
  if (!options.submit) {
    // JOB is left for the user to replace, since the ID is known only after submission.
    out << "# submit: (cd " << ShellQuote(options.folder) << " && sbatch "
        << ShellQuote(std::filesystem::path(scriptPath).filename().string()) << ")\n"
        << "# verify: quillmere verify " << ShellQuote(options.folder) << "/manifests/JOB_*.json"
        << " --frames " << FrameList(options.frames) << "\n";
    return kExitOk;
  }

  // sbatch runs in the folder, so that Slurm's task logs (slurm-JOB_TASK.out) land there.
  const ProgramResult submitted =
      RunProgram({"sbatch", "--parsable", std::filesystem::path(scriptPath).filename().string()},
                 options.folder);
  // --parsable prints the ID alone or followed by ";" and the cluster's name, so "812;north" gives
  // "812".
  const std::string job = submitted.out.substr(0, submitted.out.find_first_of(";\n"));
  // The digits are checked as well as the status, because the ID becomes an argument of later
  // commands and part of file names.
  if (submitted.status != 0 || job.empty() ||
      !std::all_of(job.begin(), job.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw QuillError(kExitFailed,
                     "sbatch did not take " + OneLine(scriptPath) + ": " +
                         FirstLine(submitted.err.empty() ? submitted.out : submitted.err));
  // Flushed at once, so that the ID can be seen during a wait that may last hours.
  out << "job=" << job << " tasks=" << tasks << "\n" << std::flush;
  if (!options.wait) return kExitOk;

  const auto started = std::chrono::steady_clock::now();
  if (!WaitForJob(job, options.folder, stop)) {
    err << "quillmere: interrupted; job " << job << " still runs (scancel " << job << " ends it)\n";
    return kExitInterrupted;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  int status = kExitOk;
  const std::vector<std::vector<long>> chunks = SplitIntoChunks(options.frames, options.chunk);
  // Asked once the queue is empty. If it fails, `states` stays empty: the loop below is skipped,
  // completed is shown as "unknown", and the verdict rests on the manifests alone.
  const ProgramResult shown = RunProgram({"scontrol", "-o", "show", "job", job}, options.folder);
  const std::map<size_t, TaskState> states =
      shown.status == 0 ? TaskStates(shown.out) : std::map<size_t, TaskState>{};
  size_t completed = 0;
  for (size_t task = 0; task < tasks && !states.empty(); ++task) {
    const auto found = states.find(task);
    if (found != states.end() && found->second.state == "COMPLETED") {
      ++completed;
      continue;
    }
    // As soon as scontrol has told of at least one task, a task missing from its answer counts as
    // failed, with state UNKNOWN.
    const TaskState state = found == states.end() ? TaskState{} : found->second;
    err << "quillmere: error: job " << job << ", task " << task << " (frames "
        << FrameList(chunks[task]) << "): " << OneLine(state.state)
        << (state.exitCode.empty() ? "" : ", exit code " + OneLine(state.exitCode))
        << "; its log is "
        << LoggedPath((std::filesystem::path(options.folder) /
                       ("slurm-" + job + "_" + std::to_string(task) + ".out"))
                          .string())
        << "\n";
    status = kExitFailed;
  }
  char elapsed[32];
  std::snprintf(elapsed, sizeof elapsed, "%.1f", seconds);
  out << "finished job=" << job << " tasks=" << tasks
      << " completed=" << (states.empty() ? std::string("unknown") : std::to_string(completed))
      << " seconds=" << elapsed << "\n";
  std::vector<std::string> manifests;
  // Each chunk's manifest is passed on, also that of a task reported as failed, and `frames` gives
  // Verify the full list to check against.
  for (size_t task = 0; task < tasks; ++task) manifests.push_back(TaskManifest(options, job, task));
  const int verified = Verify(manifests, &options.frames, out);
  // A failure reported by Slurm takes precedence, even if the manifests verify.
  return status != kExitOk ? status : verified;
}

}  // namespace quill
