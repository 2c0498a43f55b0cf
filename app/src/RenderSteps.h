// The steps of a render (Render in Render.cpp puts them together): the checks made before the
// first file is written, the writer that encodes and renames the frames' files, and the report
// on standard output and standard error.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <future>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "quillmere/OutputFiles.h"
#include "quillmere/Render.h"

namespace quill {

/// One file of a frame: the Saver and where it writes.
struct RenderTarget {
  Node* saver;
  SaverTarget file;
};

/// A file a Loader reads at a frame (for a frame a sequence lacks, with --missing black or
/// hold, the nearest frame's file it reads instead).
struct RenderInput {
  const Node* loader;
  long frame;
  std::string path;
};

/// What the checks found: the files of every frame, in the order of the Savers in the flow.
struct RenderPlan {
  std::map<long, std::vector<RenderTarget>> targets;
  /// The Loader files every frame reads, in the order of the frames (Loaders whose File comes
  /// from a connection are not among them: their names are known only as they run).
  std::vector<RenderInput> inputs;
  /// The folders the files go to (those of their targets when they are links).
  std::set<std::string> folders;
  /// What the render makes up (frames missing from a sequence): said before it starts.
  std::vector<std::string> warnings;
};

/// Everything that can be checked without rendering: the Savers' file names and formats for
/// every frame, that no file is written twice, and the Loaders' files. Throws QuillError naming
/// the file, node, input and frame.
RenderPlan CheckBeforeRendering(Flow& flow, const RenderOptions& options, Evaluator& evaluator);

/// A frame whose files are complete and renamed.
struct FinishedFrame {
  long frame = 0;
  double seconds = 0.0;
  std::vector<std::string> wrote;
  std::vector<std::string> skipped;
  /// The byte count and SHA-256 of each file of `wrote`, when the writer hashes them.
  std::vector<std::pair<uint64_t, std::string>> digests;
};

/// Encodes the files of several frames at once on their own threads (encoding takes longer
/// than making the pixels) and renames them in frame order.
class FrameWriter {
 public:
  /// With `hash`, the SHA-256 of every file is taken from the bytes written (for a manifest).
  /// At most `maxPending` frames are pending, and no more than fit in `memoryBudget` bytes
  /// (FramesInFlight; 0 for no bound by memory).
  FrameWriter(const std::string& flowFile, size_t maxPending, const std::atomic<bool>& stop,
              bool hash = false, uint64_t memoryBudget = 0);
  ~FrameWriter();

  /// Starts the frame's writes; `images` are the frame's targets with their pictures.
  void Start(long frame, std::chrono::steady_clock::time_point started,
             std::vector<std::pair<RenderTarget, std::shared_ptr<Image>>> images,
             std::vector<std::string> skipped);
  /// True while the oldest frame should be finished before the next one starts: too many are
  /// pending for their count or their memory, or its files are already complete.
  bool FrontShouldFinish() const;
  bool Empty() const { return m_pending.empty(); }
  /// Waits for the oldest frame's files and renames them. Throws QuillError when a write
  /// failed, Interrupted when the stop flag was raised.
  FinishedFrame FinishFront();
  /// After a failure: completes the frames before it as a render one frame at a time would
  /// have left them (not after a failed write or an interrupt), then drops the rest. `done`
  /// hears of each frame completed.
  void FinishEarlierFrames(const std::function<void(const FinishedFrame&)>& done);
  /// Waits for every write and removes the temporary files.
  void Discard();

 private:
  struct Encoded {
    std::unique_ptr<PendingFile> file;
    uint64_t size = 0;
    std::string sha256;
  };
  struct Pending {
    long frame;
    std::chrono::steady_clock::time_point started;
    std::vector<std::string> skipped;
    std::vector<std::future<Encoded>> writes;
    uint64_t bytes = 0;
  };
  /// The frames that may be pending at once, given those pending now.
  size_t PendingLimit() const;
  std::string m_flowFile;
  size_t m_maxPending;
  uint64_t m_memoryBudget;
  bool m_hash;
  const std::atomic<bool>& m_stop;
  std::deque<Pending> m_pending;
  bool m_writeFailed = false;
};

/// The render's lines: one per frame (or a progress bar on a terminal), the summary, and the
/// errors with the frames written before them.
class RenderReport {
 public:
  RenderReport(std::ostream& out, std::ostream& err, bool progress, size_t frames);

  void Frame(const FinishedFrame& frame);
  /// A line on standard error that is neither an error nor a frame.
  void Note(const std::string& note);
  /// Prints the error (and the frames written before it); returns the exit status: `code`
  /// when nothing was written, 1 after some frames were.
  int Failure(const std::string& message, int code);
  /// Prints the frames written before an interrupt; returns 130.
  int Interrupted();
  void Summary(double seconds);

 private:
  std::ostream& m_out;
  std::ostream& m_err;
  bool m_progress;
  size_t m_frames;
  size_t m_done = 0, m_files = 0, m_skipped = 0;
  std::vector<long> m_written;
};

}  // namespace quill
