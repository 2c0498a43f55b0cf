// `quillmere check` and `quillmere deps`: the render's own checks, run without rendering.
#include "quillmere/Deps.h"

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/LogText.h"

namespace quill {
namespace {

using Json = nlohmann::ordered_json;

// The plan a render of these options would follow, from the same checks; a failure is printed
// as the render prints it and its status comes back in `status`.
bool Plan(Flow& flow, const RenderOptions& options, std::ostream& err, RenderPlan& plan,
          int& status) {
  // The missing-input setting and the quick flag are passed on as a render would have them, since
  // both can change what the checks evaluate.
  HostContext context;
  context.missing = options.missing;
  Evaluator evaluator(flow, context, options.quick ? kQuickRequest : 0u);
  try {
    plan = CheckBeforeRendering(flow, options, evaluator);
  } catch (const QuillError& e) {
    err << "quillmere: error: " << OneLine(e.what()) << "\n";
    status = e.ExitCode();
    return false;
  }
  // Warnings go to `err`, which keeps `out` free for the report that a script may parse.
  for (const std::string& warning : plan.warnings)
    err << "quillmere: warning: " << OneLine(warning) << "\n";
  status = kExitOk;
  return true;
}

// What is known of one input path: the loader that read it first, which is not owned here, and the
// frames in which it is read.
struct InputUse {
  const Node* loader;
  std::vector<long> frames;
};

}  // namespace

int CheckFlow(Flow& flow, const RenderOptions& options, std::ostream& out, std::ostream& err) {
  RenderPlan plan;
  int status;
  if (!Plan(flow, options, err, plan, status)) return status;
  size_t files = 0;
  // Targets are counted per frame: 3 frames with 2 targets each make files=6.
  for (const auto& [frame, list] : plan.targets) files += list.size();
  // Keyed by path, so an input read in several frames or by several loaders counts once.
  std::map<std::string, bool> inputs;
  for (const RenderInput& input : plan.inputs) inputs[input.path] = true;
  out << "checked frames=" << options.frames.size() << " files=" << files
      << " inputs=" << inputs.size() << "\n";
  return kExitOk;
}

int ListDependencies(Flow& flow, const RenderOptions& options, bool json, std::ostream& out,
                     std::ostream& err) {
  RenderPlan plan;
  int status;
  if (!Plan(flow, options, err, plan, status)) return status;
  // Each input once, in the order it is first read, with the frames that read it.
  std::vector<std::string> order;
  std::map<std::string, InputUse> uses;
  for (const RenderInput& input : plan.inputs) {
    // emplace leaves an existing entry alone, so the first loader stays the one named, and `fresh`
    // is true just once per path. `order` is kept apart because the map sorts by path.
    auto [at, fresh] = uses.emplace(input.path, InputUse{input.loader, {}});
    if (fresh) order.push_back(input.path);
    // Looks at the last frame alone, which catches the common run of reads within one frame. Reads
    // in frames 1, 1, 2, 1 leave 1, 2, 1 here.
    if (at->second.frames.empty() || at->second.frames.back() != input.frame)
      at->second.frames.push_back(input.frame);
  }
  if (!json) {
    out << "flow=" << LoggedPath(flow.file) << "\n";
    for (const std::string& path : order) out << "input=" << LoggedPath(path) << "\n";
    for (const auto& [frame, list] : plan.targets)
      for (const RenderTarget& target : list)
        out << "output=" << LoggedPath(target.file.path) << "\n";
    return kExitOk;
  }
  Json inputs = Json::array();
  for (const std::string& path : order) {
    InputUse& use = uses.at(path);
    // std::unique removes only neighbouring repeats, so the frames must be sorted first: 1, 2, 1
    // becomes 1, 1, 2 and then 1, 2.
    std::sort(use.frames.begin(), use.frames.end());
    use.frames.erase(std::unique(use.frames.begin(), use.frames.end()), use.frames.end());
    inputs.push_back(
        Json{{"path", path}, {"node", use.loader->name}, {"frames", FrameList(use.frames)}});
  }
  Json outputs = Json::array();
  // Outputs are listed per frame and not merged, unlike the inputs.
  for (const auto& [frame, list] : plan.targets)
    for (const RenderTarget& target : list)
      outputs.push_back(
          Json{{"path", target.file.path}, {"node", target.saver->name}, {"frame", frame}});
  // Paths go in as they are, not through LoggedPath as in the text form, so a program reading the
  // JSON gets the real names. The ordered JSON type keeps the keys in this order.
  const Json all{{"flow", flow.file},
                 {"frames", FrameList(options.frames)},
                 {"inputs", inputs},
                 {"outputs", outputs},
                 {"warnings", plan.warnings}};
  try {
    out << all.dump(2) << "\n";
  } catch (const Json::type_error&) {
    // Found before anything is printed: the dump throws before it writes.
    CheckUtf8Name(flow.file, "deps --json: the flow's name");
    // The exception does not say which path was at fault, so the names are checked one after
    // another to let the message point at it.
    for (const std::string& path : order) CheckUtf8Name(path, "deps --json: an input");
    for (const auto& [frame, list] : plan.targets)
      for (const RenderTarget& target : list)
        CheckUtf8Name(target.file.path, "deps --json: an output");
    throw BadInput("deps --json: a node name is no UTF-8 text, which a JSON file cannot hold");
  }
  return kExitOk;
}

}  // namespace quill
