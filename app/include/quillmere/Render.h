// The evaluator and the render loop.
#pragma once

#include <atomic>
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
};

/// The most frames whose files are encoded at once.
constexpr int kMaxFramesWritten = 8;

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
