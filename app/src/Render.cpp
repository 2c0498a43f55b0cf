#include "quillmere/Render.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <system_error>

#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

namespace quill {
namespace {

// A failure already described with the node and frame it happened in.
class NodeFailure : public QuillError {
 public:
  using QuillError::QuillError;
};

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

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
    return InFlowFolder(input, Evaluate(*from, input.LinkOutput, time));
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

namespace {

struct Target {
  Node* saver;
  SaverTarget file;
};

std::string TemporaryName(const std::string& path) {
  const std::filesystem::path p(path);
  std::string name = ".";
  name += p.filename().string();
  name += ".quillmere-";
  name += std::to_string(getpid());
  name += ".tmp";
  return (p.parent_path() / name).string();
}

void Progress(std::ostream& out, size_t done, size_t total, long frame) {
  const int width = 30;
  const int filled = total ? int(done * width / total) : width;
  out << "\r[" << std::string(size_t(filled), '#') << std::string(size_t(width - filled), '.')
      << "] " << done << "/" << total << "  frame " << frame << "   " << std::flush;
}

}  // namespace

int Render(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err,
           const std::atomic<bool>& stop) {
  std::vector<Node*> savers;
  for (auto& node : flow.nodes)
    if (IsSaver(*node->op)) savers.push_back(node.get());
  std::vector<long> written;
  auto fail = [&](const std::string& message, int code) {
    if (options.progress) out << "\n";
    err << "quillmere: error: " << message << "\n";
    if (!written.empty()) {
      err << "quillmere: frames written before the failure: " << FrameList(written) << "\n";
      return code == kExitInterrupted ? code : int(kExitFailed);
    }
    return code;
  };
  if (savers.empty()) return fail(flow.file + ": the flow has no Saver node, so a render writes nothing", kExitBadInput);

  // Everything that can be checked without rendering is checked before the first file is
  // written: the Savers' file names and formats, and the Loaders' files.
  HostContext context;
  context.missing = options.missing;
  Evaluator evaluator(flow, context, options.quick ? 1u : 0u, &stop);
  std::map<long, std::vector<Target>> targets;
  try {
    for (long frame : options.frames)
      for (Node* saver : savers) {
        try {
          // A file name may come from a Text output (a modifier): the evaluator follows it.
          targets[frame].push_back({saver, SaverTargetFor(*saver->op, frame, &evaluator)});
          evaluator.EndFrame();
        } catch (const QuillError& e) {
          throw QuillError(e.ExitCode(), flow.file + ": node \"" + saver->name + "\", frame " + std::to_string(frame) + ": " + e.what());
        }
      }
    // Two writes to one file would race on its temporary name and keep only one frame.
    std::map<std::string, std::pair<const Node*, long>> owners;
    for (const auto& [frame, list] : targets)
      for (const Target& target : list) {
        auto [at, fresh] = owners.emplace(target.file.path, std::make_pair(target.saver, frame));
        if (!fresh)
          throw BadInput(flow.file + ": node \"" + target.saver->name + "\", frame " + std::to_string(frame) +
                         ": the file \"" + target.file.path + "\" is also written by node \"" + at->second.first->name +
                         "\" at frame " + std::to_string(at->second.second) +
                         " (put #### into the File name for one file per frame)");
      }
    for (auto& node : flow.nodes) {
      if (!IsLoader(*node->op)) continue;
      Input* file = node->op->FindInput(ID_LoaderFile);
      if (!file->LinkNode.empty()) continue;
      bool checked = false;
      for (long frame : options.frames) {
        const std::string path = LoaderPath(*node->op, double(frame));
        const std::string what = flow.file + ": node \"" + node->name + "\", " + InputName(*file) + ", frame " + std::to_string(frame);
        if (path.empty()) throw BadInput(what + ": no file name");
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
          const std::string pattern = static_cast<const Text*>(file->StaticValue())->Value();
          if (IsSequence(pattern) && options.missing != MissingFrames::Error) continue;
          throw MissingFile(what + ": image file \"" + path + "\" does not exist" +
                            (IsSequence(pattern) ? " (--missing black or hold renders past it)" : ""));
        }
        if (!checked) {
          try {
            CheckImageFile(path);
          } catch (const QuillError& e) {
            throw QuillError(e.ExitCode(), what + ": " + e.what());
          }
          checked = true;
        }
      }
    }
  } catch (const QuillError& e) {
    return fail(e.what(), e.ExitCode());
  }

  const auto start = std::chrono::steady_clock::now();
  size_t done = 0, skippedFiles = 0, writtenFiles = 0;

  // Frames are evaluated one after another on the row threads; encoding a file takes longer
  // than making its pixels, so up to kMaxPending frames are written at once on their own
  // threads. Files are renamed and reported in frame order.
  struct Pending {
    long frame;
    std::chrono::steady_clock::time_point started;
    std::vector<std::string> skipped;
    std::vector<std::pair<std::string, std::string>> files;  // temporary, final
    std::vector<std::future<void>> writes;
  };
  const size_t kMaxPending = size_t(std::clamp(hostkit::ThreadCount(), 1, 8));
  std::deque<Pending> pending;
  auto waitAll = [&] {
    for (Pending& p : pending)
      for (auto& w : p.writes)
        if (w.valid()) w.wait();
  };
  auto discardAll = [&] {
    waitAll();
    std::error_code error;
    for (Pending& p : pending)
      for (auto& [temporary, final] : p.files) std::filesystem::remove(temporary, error);
    pending.clear();
  };
  bool writeFailed = false;
  auto finishFront = [&] {
    Pending& p = pending.front();
    try {
      for (auto& w : p.writes) w.get();
    } catch (...) {
      writeFailed = true;
      throw;
    }
    if (stop.load()) throw Interrupted{};
    std::vector<std::string> files;
    while (!p.files.empty()) {
      auto [temporary, final] = p.files.front();
      std::error_code error;
      std::filesystem::rename(temporary, final, error);
      if (error)
        throw QuillError(kExitFailed, flow.file + ", frame " + std::to_string(p.frame) +
                                          ": cannot rename the finished file to \"" + final + "\": " + error.message());
      p.files.erase(p.files.begin());
      files.push_back(final);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - p.started).count();
    ++done;
    writtenFiles += files.size();
    skippedFiles += p.skipped.size();
    if (!files.empty()) written.push_back(p.frame);
    if (options.progress) {
      Progress(out, done, options.frames.size(), p.frame);
    } else {
      out << "frame=" << p.frame << " seconds=" << Seconds(seconds);
      for (const std::string& f : files) out << " wrote=" << f;
      for (const std::string& f : p.skipped) out << " skipped=" << f;
      out << "\n" << std::flush;
    }
    pending.pop_front();
  };
  // When a frame fails, the frames before it whose files are being written are still
  // completed, as a render one frame at a time would have left them.
  auto finishEarlierFrames = [&] {
    if (!writeFailed && !stop.load()) {
      try {
        while (!pending.empty()) finishFront();
      } catch (...) {
      }
    }
    discardAll();
  };
  try {
    for (long frame : options.frames) {
      if (stop.load()) throw Interrupted{};
      Pending p;
      p.frame = frame;
      p.started = std::chrono::steady_clock::now();
      std::vector<std::pair<Target, std::shared_ptr<Image>>> images;
      for (const Target& target : targets[frame]) {
        std::error_code error;
        if (options.skipExisting && std::filesystem::exists(target.file.path, error)) {
          p.skipped.push_back(target.file.path);
          continue;
        }
        images.emplace_back(target, evaluator.SaverImage(*target.saver, frame));
      }
      evaluator.EndFrame();
      for (auto& [target, image] : images) {
        const std::filesystem::path folder = std::filesystem::path(target.file.path).parent_path();
        std::error_code error;
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        const std::string temporary = TemporaryName(target.file.path);
        p.files.emplace_back(temporary, target.file.path);
        const std::string what = flow.file + ": node \"" + target.saver->name + "\", frame " + std::to_string(frame) + ": ";
        p.writes.push_back(std::async(std::launch::async, [image = image, temporary, file = target.file, what] {
          try {
            WriteImageFile(*image, temporary, file.format, file.bits);
          } catch (const QuillError& e) {
            throw QuillError(e.ExitCode(), what + e.what());
          }
        }));
      }
      pending.push_back(std::move(p));
      while (!pending.empty() && (pending.size() >= kMaxPending || pending.front().writes.empty() ||
                                  std::all_of(pending.front().writes.begin(), pending.front().writes.end(), [](auto& w) {
                                    return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                                  })))
        finishFront();
    }
    while (!pending.empty()) finishFront();
  } catch (const Interrupted&) {
    discardAll();
    if (options.progress) out << "\n";
    err << "quillmere: interrupted; frames written: " << FrameList(written) << "\n";
    return kExitInterrupted;
  } catch (const QuillError& e) {
    finishEarlierFrames();
    return fail(e.what(), e.ExitCode());
  } catch (const std::exception& e) {
    finishEarlierFrames();
    return fail(flow.file + ": " + e.what(), kExitFailed);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (options.progress) out << "\n";
  out << "rendered frames=" << done << " files=" << writtenFiles << " skipped=" << skippedFiles
      << " seconds=" << Seconds(seconds)
      << " fps=" << Seconds(seconds > 0 ? double(done) / seconds : 0.0) << "\n";
  return kExitOk;
}

}  // namespace quill
