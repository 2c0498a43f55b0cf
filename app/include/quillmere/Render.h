// The evaluator and the render loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"
#include "quillmere/Manifest.h"

namespace quill {

/// Pulls outputs through the flow. Within one frame every node is evaluated at most once per
/// time (the results are kept until EndFrame); a tool's CheckRequest decides at which time each
/// slot of an input is fetched.
class Evaluator : public ValueSource {
 public:
  Evaluator(Flow& flow, HostContext context, uint32_t flags,
            const std::atomic<bool>* stop = nullptr);

  /// The value of `node`'s output `outputId` at `time`, shared with the frame's cache.
  std::shared_ptr<Parameter> Evaluate(Node& node, uint32_t outputId, double time);
  /// The image a Saver receives for frame `frame`: one request at the frame time, or with
  /// field rendering two requests half a frame apart, interleaved.
  std::shared_ptr<Image> SaverImage(Node& saver, long frame);
  /// Frees what the frame kept.
  void EndFrame();
  /// How many node evaluations ran since the evaluator was made.
  long Evaluations() const { return m_evaluations; }

  /// An input's slot other than 0 (a time tool's neighbouring frames) is evaluated as a
  /// neighbour, and so is everything upstream of it: a Loader gives no image for a frame
  /// outside its sequence there (HostContext::neighbour).
  std::shared_ptr<Parameter> Fetch(Request& request, Input& input, long slot, double time) override;

 private:
  using Results = std::map<uint32_t, std::shared_ptr<Parameter>>;
  /// A node's results at a time, as the current frame or as a neighbour.
  using Key = std::tuple<const Node*, double, bool>;
  Results& Run(Node& node, double time, bool neighbour);
  /// The render's settings for the node's next request (host context, source settings).
  void Configure(Node& node, double time, bool neighbour);
  /// True when a Loader of a sequence (or of a file name that comes from a connection) is
  /// the node or upstream of it: only such nodes give other results as neighbours, so only
  /// they are evaluated apart as such.
  bool ReadsSequence(const Node& node);
  /// Runs a step of the node's request; errors come out naming the node and the frame.
  template <typename Step>
  void Guarded(const Node& node, double time, Step step);
  std::shared_ptr<Parameter> InFlowFolder(const Input& input,
                                          std::shared_ptr<Parameter> value) const;
  std::shared_ptr<Image> PullImage(Node& saver, double time);

  Flow& m_flow;
  HostContext m_context;
  uint32_t m_flags;
  const std::atomic<bool>* m_stop;
  std::map<Key, Results> m_cache;
  std::set<Key> m_running;
  std::set<const Request*> m_neighbourRequests;
  std::map<const Node*, bool> m_readsSequence;
  long m_evaluations = 0;
};

/// The request flag of a quick request (Request::IsQuick).
constexpr uint32_t kQuickRequest = 1u;

/// Thrown out of a render when the stop flag was raised.
struct Interrupted {};

struct RenderOptions {
  std::vector<long> frames;
  bool quick = false;
  bool skipExisting = false;
  MissingFrames missing = MissingFrames::Error;
  /// A progress bar (on a terminal) instead of one line per frame.
  bool progress = false;
  /// Lets a Saver write over a file a Loader of the flow reads (refused otherwise).
  bool overwriteInputs = false;
  /// Where the render keeps its manifest ("" for none), and what it records as the render's
  /// source (the flow file, plug-ins and settings).
  std::string manifest;
  RenderSource manifestSource;
  /// Where the numbers of every frame go (quillmere/Numbers.h); "" for none.
  std::string numbers;
  /// Leaves out the warnings of values clipped as files are read.
  bool quiet = false;
  /// The memory the frames being written may take (0: half of AvailableMemory()).
  uint64_t maxMemory = 0;
};

/// The most frames whose files are encoded at once.
constexpr int kMaxFramesWritten = 8;

/// How many frames may be in flight (rendered, their files being encoded) at once: as many as
/// `countLimit` allows, but no more than fit in `memoryBudget` at `frameBytes` each, and at
/// least one; a budget of 0 (memory unknown) bounds nothing. docs/host.md ("Frames in flight")
/// gives the rule.
size_t FramesInFlight(uint64_t frameBytes, uint64_t memoryBudget, size_t countLimit);
/// What one frame in flight holds, for files of these pixel counts: its pictures (8 bytes a
/// pixel), the rows converted for the library (at most a 64 MiB block, 16 bytes a pixel) and
/// the encoded file (taken as large as the picture, the worst case of an incompressible one).
uint64_t FrameWriteBytes(const std::vector<uint64_t>& filePixels);
/// The memory left to this process: MemAvailable of `meminfo` (/proc/meminfo's text), and no
/// more than the control group's limit less its use when one is set (`cgroupLimit` is
/// memory.max's text, "max" or empty for none; `cgroupUsage` memory.current's). 0 when nothing
/// can be read.
uint64_t AvailableMemoryFrom(const std::string& meminfo, const std::string& cgroupLimit,
                             const std::string& cgroupUsage);
/// AvailableMemoryFrom on this machine's files (cgroup v2, else v1).
uint64_t AvailableMemory();
/// "4G", "512M", "64K" or plain bytes (binary units, digits only); throws QuillError (exit 2)
/// naming `what` otherwise or when it is 0.
uint64_t ParseMemorySize(const std::string& text, const std::string& what);

/// Renders every Saver of `flow` over the frames. Writes the per-frame lines and the summary to
/// `out`, errors to `err`; returns the exit status (0 only when every frame was written or
/// skipped as existing). Every file is written to a temporary name in its folder and renamed
/// when complete; when `stop` is raised the render ends after removing the temporary file.
int Render(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop);

/// "1-3,7" for the frames 1, 2, 3, 7.
std::string FrameList(const std::vector<long>& frames);
/// A time as a frame number in messages ("12", "12.5").
std::string FrameText(double time);

}  // namespace quill
