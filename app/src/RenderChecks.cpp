// The checks a render makes before it writes its first file.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/Manifest.h"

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
        CheckOutputSettings(file.path, file.output);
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
      // An unknown colour space or alpha mode ends the render before anything is written.
      try {
        LoaderSettings(*node->op, double(frame));
      } catch (const QuillError& e) {
        throw QuillError(e.ExitCode(), NodeAtFrame(flow, *node, frame) + ": " + e.what());
      }
      std::error_code error;
      if (!std::filesystem::exists(path, error)) {
        if (!IsSequence(pattern))
          throw MissingFile(what + ": image file \"" + path + "\" does not exist");
        if (missing.empty()) firstMissing = path;
        missing.push_back(frame);
        continue;
      }
      plan.inputs.push_back({node.get(), frame, path});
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
    for (long frame : missing)
      if (const std::string nearest = LoaderNearestPath(*node->op, double(frame)); !nearest.empty())
        plan.inputs.push_back({node.get(), frame, nearest});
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

// The absolute path with links and "." and ".." resolved as far as it exists, for comparing
// names of files that may not exist yet.
std::filesystem::path Canonical(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return std::filesystem::path(path).lexically_normal();
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : canonical;
}

// The manifest is a file of its own: not an output, not a file the flow reads, not the flow.
// Its name and those of the outputs must be UTF-8 text, as JSON holds nothing else.
void CheckManifestIsNoOtherFile(const Flow& flow, const RenderOptions& options,
                                const RenderPlan& plan) {
  const std::string& manifest = options.manifest;
  const std::string what = "--manifest \"" + manifest + "\"";
  CheckUtf8Name(manifest, "--manifest");
  const std::filesystem::path written = Canonical(ResolveOutputPath(manifest));
  if (IsSameFile(manifest, flow.file)) throw BadInput(what + " is the flow file");
  for (const auto& [frame, list] : plan.targets)
    for (const RenderTarget& output : list) {
      CheckUtf8Name(output.file.path, NodeAtFrame(flow, *output.saver, frame));
      if (IsSameFile(manifest, output.file.path) || Canonical(output.file.path) == written)
        throw BadInput(what + " is also written by node \"" + output.saver->name + "\" at frame " +
                       std::to_string(frame));
    }
  for (const RenderInput& input : plan.inputs)
    if (IsSameFile(manifest, input.path))
      throw BadInput(what + " is read by node \"" + input.loader->name + "\" at frame " +
                     std::to_string(input.frame));
}

}  // namespace

RenderPlan CheckBeforeRendering(Flow& flow, const RenderOptions& options, Evaluator& evaluator) {
  RenderPlan plan;
  FindSaverTargets(flow, options, evaluator, plan);
  CheckNoFileIsWrittenTwice(flow, plan);
  CheckLoaderFiles(flow, options, plan);
  CheckNoInputIsWrittenOver(flow, options, plan);
  if (!options.manifest.empty()) CheckManifestIsNoOtherFile(flow, options, plan);
  return plan;
}

}  // namespace quill
