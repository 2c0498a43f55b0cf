// The checks a render makes before it writes its first file.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"

namespace quill {
namespace {

std::string NodeAtFrame(const Flow& flow, const Node& node, long frame) {
  return flow.file + ": node \"" + node.name + "\", frame " + std::to_string(frame);
}

// A file name may come from a Text output (a modifier): the evaluator follows it.
void FindSaverTargets(Flow& flow, const RenderOptions& options, Evaluator& evaluator,
                      RenderPlan& plan) {
  std::vector<Node*> savers;
  for (auto& node : flow.nodes)
    if (IsSaver(*node->op)) savers.push_back(node.get());
  if (savers.empty())
    throw BadInput(flow.file + ": the flow has no Saver node, so a render writes nothing");
  for (long frame : options.frames)
    for (Node* saver : savers) {
      try {
        const SaverTarget file = SaverTargetFor(*saver->op, frame, &evaluator);
        evaluator.EndFrame();
        CheckOutputSettings(file.path, file.format, file.bits);
        const std::string folder =
            std::filesystem::path(ResolveOutputPath(file.path)).parent_path().string();
        plan.folders.insert(folder.empty() ? "." : folder);
        plan.targets[frame].push_back({saver, file});
      } catch (const QuillError& e) {
        throw QuillError(e.ExitCode(), NodeAtFrame(flow, *saver, frame) + ": " + e.what());
      }
    }
}

// Two writes to one file would race on its temporary name and keep only one frame.
void CheckNoFileIsWrittenTwice(const Flow& flow, const RenderPlan& plan) {
  std::map<std::string, std::pair<const Node*, long>> owners;
  for (const auto& [frame, list] : plan.targets)
    for (const RenderTarget& target : list) {
      auto [at, fresh] = owners.emplace(target.file.path, std::make_pair(target.saver, frame));
      if (!fresh)
        throw BadInput(NodeAtFrame(flow, *target.saver, frame) + ": the file \"" +
                       target.file.path + "\" is also written by node \"" + at->second.first->name +
                       "\" at frame " + std::to_string(at->second.second) +
                       " (put #### into the File name for one file per frame)");
    }
}

// Every Loader file of every frame exists, and the first one is an image. A Loader whose File
// comes from a connection is checked when it runs. The frames of a sequence that have no file
// are all named: as an error, or with --missing black or hold as a warning of what is made up.
void CheckLoaderFiles(const Flow& flow, const RenderOptions& options, RenderPlan& plan) {
  for (const auto& node : flow.nodes) {
    if (!IsLoader(*node->op)) continue;
    Input* file = node->op->FindInput(ID_LoaderFile);
    if (!file->LinkNode.empty()) continue;
    const std::string pattern = static_cast<const Text*>(file->StaticValue())->Value();
    const std::string at = flow.file + ": node \"" + node->name + "\", " + InputName(*file);
    bool checked = false;
    std::vector<long> missing;
    std::string firstMissing;
    for (long frame : options.frames) {
      const std::string path = LoaderPath(*node->op, double(frame));
      const std::string what = at + ", frame " + std::to_string(frame);
      if (path.empty()) throw BadInput(what + ": no file name");
      std::error_code error;
      if (!std::filesystem::exists(path, error)) {
        if (!IsSequence(pattern))
          throw MissingFile(what + ": image file \"" + path + "\" does not exist");
        if (missing.empty()) firstMissing = path;
        missing.push_back(frame);
        continue;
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
    if (missing.empty()) continue;
    if (options.missing == MissingFrames::Error) {
      const std::vector<long> others(missing.begin() + 1, missing.end());
      throw MissingFile(at + ", frame " + std::to_string(missing.front()) + ": image file \"" +
                        firstMissing + "\" does not exist" +
                        (others.empty() ? "" : ", nor do those of frames " + FrameList(others)) +
                        " (--missing black or hold renders past " +
                        (others.empty() ? "it" : "them") + ")");
    }
    plan.warnings.push_back(at + ": no image file for frame" + (missing.size() > 1 ? "s " : " ") +
                            FrameList(missing) + " of the sequence \"" + pattern + "\"; " +
                            (options.missing == MissingFrames::Black
                                 ? "rendered black at the size of the nearest frame"
                                 : "held from the nearest frame"));
  }
}

// A Saver that writes a file a Loader reads would destroy the source plates (at a later frame,
// or for the next render). Only files that exist can be read, so only those are compared.
void CheckNoInputIsWrittenOver(const Flow& flow, const RenderOptions& options,
                               const RenderPlan& plan) {
  if (options.overwriteInputs) return;
  struct Reader {
    const Node* loader;
    long frame;
  };
  std::map<std::pair<dev_t, ino_t>, Reader> inputs;
  for (const auto& node : flow.nodes) {
    if (!IsLoader(*node->op) || !node->op->FindInput(ID_LoaderFile)->LinkNode.empty()) continue;
    for (long frame : options.frames) {
      struct stat status {};
      if (stat(LoaderPath(*node->op, double(frame)).c_str(), &status) == 0)
        inputs.emplace(std::make_pair(status.st_dev, status.st_ino), Reader{node.get(), frame});
    }
  }
  for (const auto& [frame, list] : plan.targets)
    for (const RenderTarget& target : list) {
      struct stat status {};
      if (stat(target.file.path.c_str(), &status) != 0) continue;
      auto found = inputs.find({status.st_dev, status.st_ino});
      if (found == inputs.end()) continue;
      throw BadInput(NodeAtFrame(flow, *target.saver, frame) + ": the file \"" + target.file.path +
                     "\" is read by node \"" + found->second.loader->name + "\" at frame " +
                     std::to_string(found->second.frame) + " (--overwrite-inputs writes over it)");
    }
}

}  // namespace

RenderPlan CheckBeforeRendering(Flow& flow, const RenderOptions& options, Evaluator& evaluator) {
  RenderPlan plan;
  FindSaverTargets(flow, options, evaluator, plan);
  CheckNoFileIsWrittenTwice(flow, plan);
  CheckLoaderFiles(flow, options, plan);
  CheckNoInputIsWrittenOver(flow, options, plan);
  return plan;
}

}  // namespace quill
