#include "quillmere/Render.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"

namespace quill {
namespace {

// A failure already described with the node and frame it happened in.
class NodeFailure : public QuillError {
 public:
  using QuillError::QuillError;
};

Image* Interleave(const Image& upper, const Image& lower, const std::string& what) {
  if (upper.Width() != lower.Width() || upper.Height() < lower.Height() ||
      upper.Height() > lower.Height() + 1)
    throw BadInput(what + ": the two fields differ in size (" + std::to_string(upper.Width()) +
                   " x " + std::to_string(upper.Height()) + " and " +
                   std::to_string(lower.Width()) + " x " + std::to_string(lower.Height()) + ")");
  Image* frame = NewImage(IMG_Template, &upper, IMG_Height, upper.Height() + lower.Height(),
                          TAG_DONE);
  const size_t row = size_t(upper.Width()) * Image::PixelStep();
  for (int32_t y = 0; y < frame->Height(); ++y) {
    const Image& field = y % 2 == 0 ? upper : lower;
    std::copy_n(field.Row(y / 2), row, frame->Row(y));
  }
  return frame;
}

}  // namespace

std::string FrameText(double time) {
  if (time == std::floor(time) && std::fabs(time) < 1e15) return std::to_string(long(time));
  std::ostringstream text;
  text << time;
  return text.str();
}

std::string FrameList(const std::vector<long>& frames) {
  std::string text;
  for (size_t i = 0; i < frames.size();) {
    size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    if (!text.empty()) text += ",";
    text += std::to_string(frames[i]);
    if (j > i) {
      text += '-';
      text += std::to_string(frames[j]);
    }
    i = j + 1;
  }
  return text.empty() ? "none" : text;
}

Evaluator::Evaluator(Flow& flow, HostContext context, uint32_t flags,
                     const std::atomic<bool>* stop)
    : m_flow(flow), m_context(context), m_flags(flags), m_stop(stop) {}

void Evaluator::EndFrame() {
  m_cache.clear();
  m_running.clear();
}

std::shared_ptr<Parameter> Evaluator::Fetch(Request&, Input& input, long, double time) {
  if (!input.LinkNode.empty()) {
    Node* from = m_flow.Find(input.LinkNode);
    if (!from) throw BadInput("connected from the missing node \"" + input.LinkNode + "\"");
    return Evaluate(*from, input.LinkOutput, time);
  }
  if (input.Type() == TYPE_Image) return nullptr;
  return input.ValueAt(time);
}

std::shared_ptr<Parameter> Evaluator::Evaluate(Node& node, uint32_t outputId, double time) {
  Results& results = Run(node, time);
  auto found = results.find(outputId);
  return found == results.end() ? nullptr : found->second;
}

Evaluator::Results& Evaluator::Run(Node& node, double time) {
  const auto key = std::make_pair(static_cast<const Node*>(&node), time);
  if (auto found = m_cache.find(key); found != m_cache.end()) return found->second;
  if (m_stop && m_stop->load()) throw Interrupted{};
  if (!m_running.insert(key).second)
    throw BadInput(m_flow.file + ": node \"" + node.name + "\" needs its own output at frame " +
                   FrameText(time) + " (a cycle)");
  Operator& op = *node.op;
  HostContext context = m_context;
  const Fields fields = m_flow.FieldsFor(node);
  if (fields != Fields::Off) {
    // The first field of a frame sits at the frame time, the second half a frame later.
    const bool second = time - std::floor(time) >= 0.5;
    const int first = fields == Fields::UpperFirst ? 0 : 1;
    context.fieldParity = second ? 1 - first : first;
  }
  SetHostContext(op, context);
  if (auto* source = dynamic_cast<SourceOperator*>(&op)) {
    source->ProxyDivisor = m_flow.ProxyFor(node);
    source->FieldFlag = fields != Fields::Off ? 1 : 0;
    source->FieldDominance = fields == Fields::LowerFirst ? 1 : 0;
    source->PixelAspectX = float(m_flow.AspectXFor(node));
    source->PixelAspectY = float(m_flow.AspectYFor(node));
  }
  Results results;
  try {
    Request request(time, m_flags);
    request.SetSource(this);
    op.CheckRequest(&request);
    op.Process(&request);
    ++m_evaluations;
    for (const auto& output : op.Outputs())
      if (std::unique_ptr<Parameter> value = request.TakeOutputData(output.get()))
        results[output->ID()] = std::shared_ptr<Parameter>(std::move(value));
  } catch (const NodeFailure&) {
    m_running.erase(key);
    throw;
  } catch (const Interrupted&) {
    m_running.erase(key);
    throw;
  } catch (const QuillError& e) {
    m_running.erase(key);
    throw NodeFailure(e.ExitCode(), m_flow.file + ": node \"" + node.name + "\", frame " +
                                        FrameText(time) + ": " + e.what());
  } catch (const ImageError& e) {
    m_running.erase(key);
    throw NodeFailure(kExitBadInput, m_flow.file + ": node \"" + node.name + "\", frame " +
                                         FrameText(time) + ": " + e.what());
  } catch (const std::exception& e) {
    m_running.erase(key);
    throw NodeFailure(kExitFailed, m_flow.file + ": node \"" + node.name + "\", frame " +
                                       FrameText(time) + ": " + e.what());
  }
  m_running.erase(key);
  return m_cache.emplace(key, std::move(results)).first->second;
}

std::shared_ptr<Image> Evaluator::PullImage(Node& saver, double time) {
  Input* input = saver.op->FindInput(ID_Image1);
  const std::string what = m_flow.file + ": node \"" + saver.name + "\", input \"Image\"";
  if (!input || input->LinkNode.empty()) throw BadInput(what + ": not connected");
  Node* from = m_flow.Find(input->LinkNode);
  if (!from) throw BadInput(what + ": connected from the missing node \"" + input->LinkNode + "\"");
  std::shared_ptr<Parameter> value = Evaluate(*from, input->LinkOutput, time);
  if (!value || value->DataType() != TYPE_Image)
    // Usually an image input left unconnected upstream: a fault of the flow.
    throw NodeFailure(kExitBadInput, what + ", frame " + FrameText(time) + ": node \"" +
                                         from->name + "\" gave no image (is its image input connected?)");
  return std::static_pointer_cast<Image>(value);
}

std::shared_ptr<Image> Evaluator::SaverImage(Node& saver, long frame) {
  const Fields fields = m_flow.defaults.fields.value_or(Fields::Off);
  if (fields == Fields::Off) return PullImage(saver, double(frame));
  std::shared_ptr<Image> first = PullImage(saver, double(frame));
  std::shared_ptr<Image> second = PullImage(saver, double(frame) + 0.5);
  const bool upperFirst = fields == Fields::UpperFirst;
  const std::string what = m_flow.file + ": node \"" + saver.name + "\", frame " + std::to_string(frame);
  return std::shared_ptr<Image>(upperFirst ? Interleave(*first, *second, what)
                                           : Interleave(*second, *first, what));
}

// ---------------------------------------------------------------------------------------------

int Render(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop) {
  RenderReport report(out, err, options.progress, options.frames.size());
  HostContext context;
  context.missing = options.missing;
  Evaluator evaluator(flow, context, options.quick ? kQuickRequest : 0u, &stop);
  RenderPlan plan;
  try {
    plan = CheckBeforeRendering(flow, options, evaluator);
  } catch (const QuillError& e) {
    return report.Failure(e.what(), e.ExitCode());
  }

  for (const std::string& warning : plan.warnings) report.Note("warning: " + warning);
  for (const std::string& folder : plan.folders) {
    const std::vector<std::string> removed = RemoveStaleTemporaryFiles(folder);
    if (!removed.empty())
      report.Note("removed " + std::to_string(removed.size()) +
                  " temporary file(s) of ended writers in \"" + folder + "\", such as \"" +
                  removed.front() + "\"");
  }

  const auto start = std::chrono::steady_clock::now();
  // Up to one frame per row thread, at most kMaxFramesWritten, is encoded at once.
  const size_t maxPending = size_t(std::clamp(hostkit::ThreadCount(), 1, kMaxFramesWritten));
  FrameWriter writer(flow.file, maxPending, stop);
  try {
    for (long frame : options.frames) {
      if (stop.load()) throw Interrupted{};
      const auto started = std::chrono::steady_clock::now();
      std::vector<std::pair<RenderTarget, std::shared_ptr<Image>>> images;
      std::vector<std::string> skipped;
      for (const RenderTarget& target : plan.targets[frame]) {
        std::error_code error;
        // Only a regular file (or a link to one) is a finished frame; the checks have refused
        // anything else.
        if (options.skipExisting && std::filesystem::is_regular_file(target.file.path, error)) {
          skipped.push_back(target.file.path);
          continue;
        }
        images.emplace_back(target, evaluator.SaverImage(*target.saver, frame));
      }
      evaluator.EndFrame();
      writer.Start(frame, started, std::move(images), std::move(skipped));
      while (writer.FrontShouldFinish()) report.Frame(writer.FinishFront());
    }
    while (!writer.Empty()) report.Frame(writer.FinishFront());
  } catch (const Interrupted&) {
    writer.Discard();
    return report.Interrupted();
  } catch (const QuillError& e) {
    writer.FinishEarlierFrames([&](const FinishedFrame& frame) { report.Frame(frame); });
    return report.Failure(e.what(), e.ExitCode());
  } catch (const std::exception& e) {
    writer.FinishEarlierFrames([&](const FinishedFrame& frame) { report.Frame(frame); });
    return report.Failure(flow.file + ": " + e.what(), kExitFailed);
  }
  report.Summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return kExitOk;
}

}  // namespace quill
