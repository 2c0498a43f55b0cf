// `quillmere farm slurm`: a render's frames as a Slurm job array, one chunk of frames and one
// manifest per task; optionally submitted, waited for and verified. See docs/farm.md.
#pragma once

#include <atomic>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace quill {

struct FarmOptions {
  /// The flow as the command line names it; the tasks read it by its absolute path.
  std::string flowFile;
  std::vector<long> frames;
  /// Frames per task.
  size_t chunk = 1;
  /// Slurm partition ("" for the cluster's default).
  std::string partition;
  /// CPUs asked for per task, and the row threads of its render unless Slurm says otherwise.
  int threads = 1;
  bool submit = false;
  bool wait = false;
  /// Where the job script, the manifests and Slurm's task logs go.
  std::string folder;
  /// The folder the tasks render in (output paths are relative to it): absolute.
  std::string workFolder;
  /// This program and its plug-in folder as the tasks run them: absolute.
  std::string program;
  std::string pluginFolder;
  /// Options of render passed on to every task as they are ("--quick", "--missing", "hold").
  std::vector<std::string> renderOptions;
};

/// The frames in consecutive chunks of `chunk` frames (the last may hold fewer).
std::vector<std::vector<long>> SplitIntoChunks(const std::vector<long>& frames, size_t chunk);

/// `text` as one word of a shell command line, whatever bytes it holds: in single quotes, each
/// single quote written as '\''.
std::string ShellQuote(const std::string& text);

/// The job array script: one task per chunk, each running
/// `PROGRAM --plugins DIR render FLOW --frames CHUNK --threads T --manifest FILE OPTIONS...`
/// in the work folder, with T from SLURM_CPUS_PER_TASK when Slurm sets it. Every path and
/// option is quoted for the shell; the #SBATCH lines hold only checked names and numbers.
/// Throws QuillError (exit 2) for a partition name that is no Slurm name.
std::string SlurmScript(const FarmOptions& options);

/// Where task `task` of job `job` keeps its manifest: FOLDER/manifests/JOB_TASK.json.
std::string TaskManifest(const FarmOptions& options, const std::string& job, size_t task);

/// Writes the script into the folder; with `submit` submits it through sbatch and prints the
/// job ID; with `wait` waits for every task, reports those that did not complete and verifies
/// their manifests over the frames (the last line is verify's `redo=`). Returns 0 when all
/// went well (and with `wait`, when every frame is verified), 1 when sbatch, squeue or a task
/// failed or the frames are not verified, 130 when `stop` was raised while waiting.
int FarmSlurm(const FarmOptions& options, std::ostream& out, std::ostream& err,
              const std::atomic<bool>& stop);

}  // namespace quill
