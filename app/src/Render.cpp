#include "quillmere/Render.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/LogText.h"
#include "quillmere/Numbers.h"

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
  int32_t rows = upper.Height() + lower.Height();
  // The one row of a one-row frame's lower field is no row of the frame: the fields' frame
  // height says so when they still fit it (a tool may have changed their size since).
  const long height = upper.Attributes.GetLong(IMG_FrameHeight, 0);
  if (height > 0 && lower.Attributes.GetLong(IMG_FrameHeight, 0) == height &&
      upper.Height() == (height + 1) / 2 && lower.Height() == std::max(height / 2, 1l))
    rows = int32_t(height);
  Image* frame = NewImage(IMG_Template, &upper, IMG_Height, rows, TAG_DONE);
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

Evaluator::Evaluator(Flow& flow, HostContext context, uint32_t flags, const std::atomic<bool>* stop)
    : m_flow(flow), m_context(context), m_flags(flags), m_stop(stop) {}

void Evaluator::EndFrame() {
  m_cache.clear();
  m_running.clear();
  m_neighbourRequests.clear();
}

std::shared_ptr<Parameter> Evaluator::Fetch(Request& request, Input& input, long slot,
                                            double time) {
  if (!input.LinkNode.empty()) {
    Node* from = m_flow.Find(input.LinkNode);
    if (!from) throw BadInput("connected from the missing node \"" + input.LinkNode + "\"");
    const bool neighbour = slot != 0 || m_neighbourRequests.count(&request) != 0;
    Results& results = Run(*from, time, neighbour && ReadsSequence(*from));
    auto found = results.find(input.LinkOutput);
    return InFlowFolder(input, found == results.end() ? nullptr : found->second);
  }
  if (input.Type() == TYPE_Image) return nullptr;
  return InFlowFolder(input, input.ValueAt(time));
}

// A relative name in a tool's file-name input is taken from the flow's folder, so that a flow
// and the files it names move together; the Loader and the Saver keep their paths relative to
// the working folder (docs/host.md).
std::shared_ptr<Parameter> Evaluator::InFlowFolder(const Input& input,
                                                   std::shared_ptr<Parameter> value) const {
  if (m_flow.folder.empty() || input.Control() != CTRL_FileName || !value ||
      value->DataType() != TYPE_Text || IsLoader(*input.Owner()) || IsSaver(*input.Owner()))
    return value;
  const std::string& name = static_cast<const Text&>(*value).Value();
  if (name.empty() || std::filesystem::path(name).is_absolute()) return value;
  return std::make_shared<Text>((std::filesystem::path(m_flow.folder) / name).string());
}

std::shared_ptr<Parameter> Evaluator::Evaluate(Node& node, uint32_t outputId, double time) {
  Results& results = Run(node, time, false);
  auto found = results.find(outputId);
  return found == results.end() ? nullptr : found->second;
}

void Evaluator::Configure(Node& node, double time, bool neighbour) {
  Operator& op = *node.op;
  HostContext context = m_context;
  context.neighbour = neighbour;
  const Fields fields = m_flow.FieldsFor(node);
  // The first field of a frame sits at the frame time, the second half a frame later.
  const bool second = time - std::floor(time) >= 0.5;
  auto parity = [second](Fields order) {
    const int first = order == Fields::UpperFirst ? 0 : 1;
    return second ? 1 - first : first;
  };
  if (fields != Fields::Off) context.fieldParity = parity(fields);
  SetHostContext(op, context);
  if (auto* source = dynamic_cast<SourceOperator*>(&op)) {
    source->ProxyDivisor = m_flow.ProxyFor(node);
    source->FieldFlag = fields != Fields::Off ? 1 : 0;
    // The rows the Saver puts this field on follow the flow's order, also for a node whose own
    // dominance differs, so that the two fields always fit the frame.
    source->FieldParity = fields != Fields::Off ? parity(*m_flow.defaults.fields) : -1;
    source->FieldDominance = fields == Fields::LowerFirst ? 1 : 0;
    source->PixelAspectX = float(m_flow.AspectXFor(node));
    source->PixelAspectY = float(m_flow.AspectYFor(node));
  }
}

// Depth first from an explicit stack, each node after the nodes it is connected from, each
// answer kept: a chain of any length costs no stack and every node is visited once. A node met
// again while its own answer is open (a cycle, refused elsewhere) counts as reading none.
bool Evaluator::ReadsSequence(const Node& start) {
  if (auto found = m_readsSequence.find(&start); found != m_readsSequence.end())
    return found->second;
  std::vector<const Node*> stack{&start};
  std::set<const Node*> open{&start};
  while (!stack.empty()) {
    const Node& node = *stack.back();
    bool reads = false, waiting = false;
    if (IsLoader(*node.op)) {
      const Input* file = node.op->FindInput(ID_LoaderFile);
      const auto* text = static_cast<const Text*>(file->StaticValue());
      reads = !file->LinkNode.empty() || (text && IsSequence(text->Value()));
    }
    auto upstream = [&](const Input& input) {
      const Node* from = input.LinkNode.empty() ? nullptr : m_flow.Find(input.LinkNode);
      if (!from || open.count(from)) return;
      if (auto found = m_readsSequence.find(from); found != m_readsSequence.end()) {
        reads = reads || found->second;
      } else if (!waiting) {
        waiting = true;
        stack.push_back(from);
        open.insert(from);
      }
    };
    for (const auto& input : node.op->BaseInputs()) upstream(*input);
    for (const auto& input : node.op->Inputs()) upstream(*input);
    if (waiting) continue;
    m_readsSequence[&node] = reads;
    open.erase(&node);
    stack.pop_back();
  }
  return m_readsSequence.at(&start);
}

template <typename Step>
void Evaluator::Guarded(const Node& node, double time, Step step) {
  try {
    step();
  } catch (const NodeFailure&) {
    throw;
  } catch (const Interrupted&) {
    throw;
  } catch (const QuillError& e) {
    throw NodeFailure(e.ExitCode(), m_flow.file + ": node \"" + node.name + "\", frame " +
                                        FrameText(time) + ": " + e.what());
  } catch (const ImageError& e) {
    throw NodeFailure(kExitBadInput, m_flow.file + ": node \"" + node.name + "\", frame " +
                                         FrameText(time) + ": " + e.what());
  } catch (const std::exception& e) {
    throw NodeFailure(kExitFailed, m_flow.file + ": node \"" + node.name + "\", frame " +
                                       FrameText(time) + ": " + e.what());
  }
}

// Nodes are run depth first from an explicit stack, each after the nodes it is connected from,
// at the times its CheckRequest asks for: when its Process reads an input, the value is in the
// cache, so a chain of any length costs no stack. A value Process asks for that CheckRequest
// did not announce is still fetched on demand, through a Run of its own. A node reached through
// a slot other than 0, and everything upstream of it, runs as a neighbour.
Evaluator::Results& Evaluator::Run(Node& node, double time, bool neighbour) {
  const Key key{&node, time, neighbour};
  if (auto found = m_cache.find(key); found != m_cache.end()) return found->second;
  struct Pending {
    Node* node;
    double time;
    bool neighbour;
    std::unique_ptr<Request> request;
    std::vector<std::tuple<Node*, double, bool>> needs;
    size_t next = 0;
  };
  std::vector<Pending> stack;
  auto enter = [&](Node& at, double when, bool asNeighbour) {
    if (m_stop && m_stop->load()) throw Interrupted{};
    if (!m_running.insert({&at, when, asNeighbour}).second)
      throw BadInput(m_flow.file + ": node \"" + at.name + "\" needs its own output at frame " +
                     FrameText(when) + " (a cycle)");
    stack.push_back({&at, when, asNeighbour, std::make_unique<Request>(when, m_flags), {}, 0});
    Pending& pending = stack.back();
    pending.request->SetSource(this);
    if (asNeighbour) m_neighbourRequests.insert(pending.request.get());
    Guarded(at, when, [&] {
      Configure(at, when, asNeighbour);
      at.op->CheckRequest(pending.request.get());
    });
    auto need = [&](const Input& input) {
      if (input.LinkNode.empty()) return;
      // A missing node is reported by Fetch, with the input, if Process reads it.
      Node* from = m_flow.Find(input.LinkNode);
      if (!from) return;
      std::vector<long> slots = pending.request->InputSlots(&input);
      if (slots.empty()) slots.push_back(0);
      for (long slot : slots)
        pending.needs.emplace_back(from, pending.request->GetInputTime(&input, slot),
                                   (asNeighbour || slot != 0) && ReadsSequence(*from));
    };
    for (const auto& input : at.op->BaseInputs()) need(*input);
    for (const auto& input : at.op->Inputs()) need(*input);
  };
  try {
    enter(node, time, neighbour);
    while (!stack.empty()) {
      Pending& top = stack.back();
      if (top.next < top.needs.size()) {
        const auto [from, when, asNeighbour] = top.needs[top.next++];
        if (!m_cache.count({from, when, asNeighbour}))
          enter(*from, when, asNeighbour);  // `top` may move
        continue;
      }
      Results results;
      Operator& op = *top.node->op;
      Guarded(*top.node, top.time, [&] {
        Configure(*top.node, top.time, top.neighbour);
        op.Process(top.request.get());
        ++m_evaluations;
        for (const auto& output : op.Outputs())
          if (std::unique_ptr<Parameter> value = top.request->TakeOutputData(output.get()))
            results[output->ID()] = std::shared_ptr<Parameter>(std::move(value));
      });
      const Key done{top.node, top.time, top.neighbour};
      m_running.erase(done);
      m_neighbourRequests.erase(top.request.get());
      m_cache.emplace(done, std::move(results));
      stack.pop_back();
    }
  } catch (...) {
    for (const Pending& pending : stack) {
      m_running.erase({pending.node, pending.time, pending.neighbour});
      m_neighbourRequests.erase(pending.request.get());
    }
    throw;
  }
  return m_cache.at(key);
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
                                         from->name +
                                         "\" gave no image (is its image input connected?)");
  return std::static_pointer_cast<Image>(value);
}

std::shared_ptr<Image> Evaluator::SaverImage(Node& saver, long frame) {
  const Fields fields = m_flow.defaults.fields.value_or(Fields::Off);
  if (fields == Fields::Off) return PullImage(saver, double(frame));
  std::shared_ptr<Image> first = PullImage(saver, double(frame));
  std::shared_ptr<Image> second = PullImage(saver, double(frame) + 0.5);
  const bool upperFirst = fields == Fields::UpperFirst;
  const std::string what =
      m_flow.file + ": node \"" + saver.name + "\", frame " + std::to_string(frame);
  return std::shared_ptr<Image>(upperFirst ? Interleave(*first, *second, what)
                                           : Interleave(*second, *first, what));
}

// ---------------------------------------------------------------------------------------------

int Render(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop) {
  RenderReport report(out, err, options.progress, options.frames.size());
  HostContext context;
  context.missing = options.missing;
  if (!options.quiet)
    context.warn = [&report, &flow](const std::string& warning) {
      report.Note("warning: " + flow.file + ": " + warning);
    };
  Evaluator evaluator(flow, context, options.quick ? kQuickRequest : 0u, &stop);
  RenderPlan plan;
  try {
    plan = CheckBeforeRendering(flow, options, evaluator);
    if (!options.numbers.empty()) CheckNumbersFile(options.numbers);
  } catch (const QuillError& e) {
    return report.Failure(e.what(), e.ExitCode());
  }

  try {
    // The image libraries a Saver needs are mapped while the process has a single thread.
    for (const auto& [frame, list] : plan.targets)
      for (const RenderTarget& target : list) PrepareImageModuleFor(target.file.output);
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
  std::optional<ManifestRecorder> manifest;
  if (!options.manifest.empty()) {
    try {
      Manifest begun;
      begun.source = options.manifestSource;
      begun.threads = hostkit::ThreadCount();
      begun.frames = options.frames;
      manifest.emplace(options.manifest, std::move(begun));
    } catch (const QuillError& e) {
      return report.Failure(e.what(), e.ExitCode());
    }
  }
  // The manifest hears of every frame as the report does; its last word says how it ended.
  const auto finished = [&](const FinishedFrame& frame) {
    report.Frame(frame);
    if (manifest) manifest->Add(frame);
  };
  const auto endManifest = [&](const char* status) {
    try {
      if (manifest) manifest->Finish(status);
    } catch (const QuillError& e) {
      report.Note("error: " + std::string(e.what()));
    }
  };
  // Up to one frame per row thread, at most kMaxFramesWritten, is encoded at once, and no more
  // than fit in the memory budget: --max-memory, else half of what the system leaves (the other
  // half is the render's own).
  const size_t maxPending = size_t(std::clamp(hostkit::ThreadCount(), 1, kMaxFramesWritten));
  const uint64_t memoryBudget = options.maxMemory ? options.maxMemory : AvailableMemory() / 2;
  FrameWriter writer(flow.file, maxPending, stop, manifest.has_value(), memoryBudget);
  NumberTable numbers(flow);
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
      // Skipped frames too: the table of a resumed render is the whole table.
      if (!options.numbers.empty()) numbers.AddFrame(evaluator, frame);
      evaluator.EndFrame();
      writer.Start(frame, started, std::move(images), std::move(skipped));
      while (writer.FrontShouldFinish()) finished(writer.FinishFront());
    }
    while (!writer.Empty()) finished(writer.FinishFront());
    if (!options.numbers.empty()) {
      if (stop.load()) throw Interrupted{};
      numbers.Write(options.numbers);
      out << (options.progress ? "\n" : "") << "numbers rows=" << numbers.Rows()
          << " columns=" << numbers.Columns() << " wrote=" << LoggedPath(options.numbers) << "\n";
    }
    if (manifest) manifest->Finish("complete");
  } catch (const Interrupted&) {
    writer.Discard();
    endManifest("interrupted");
    return report.Interrupted();
  } catch (const QuillError& e) {
    writer.FinishEarlierFrames(finished);
    endManifest("failed");
    return report.Failure(e.what(), e.ExitCode());
  } catch (const std::exception& e) {
    writer.FinishEarlierFrames(finished);
    endManifest("failed");
    return report.Failure(flow.file + ": " + e.what(), kExitFailed);
  }
  report.Summary(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return kExitOk;
}

}  // namespace quill
