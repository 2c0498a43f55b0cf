// A tool over many files: the tool's rows run on the row threads for one file while the
// FrameWriter encodes and writes the files before it, as a render does its frames.
#include "quillmere/Batch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <system_error>

#include "RenderSteps.h"
#include "quillmere/Errors.h"
#include "quillmere/HostNodes.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/LogText.h"

namespace quill {
namespace {

// IsBatchPattern and BatchOutputName both walk this list. Placeholder tests for the first three
// and takes whatever is left as {dir}, so a new entry needs its own branch there.
constexpr const char* kPlaceholders[] = {"{name}", "{stem}", "{ext}", "{dir}"};

// For the input "shots/a.tar.gz" the values are "a.tar.gz", "a.tar", "gz" and "shots": only the
// last extension is split off.
std::string Placeholder(const std::string& which, const std::filesystem::path& input) {
  if (which == "{name}") return input.filename().string();
  if (which == "{stem}") return input.stem().string();
  if (which == "{ext}") {
    const std::string extension = input.extension().string();
    return extension.empty() ? "" : extension.substr(1);
  }
  const std::string folder = input.parent_path().string();
  // An input without a folder gives ".", so that "{dir}/x.png" becomes "./x.png" and not "/x.png"
  // in the root folder.
  return folder.empty() ? "." : folder;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", seconds);
  return text;
}

// The name two spellings of one output share: the file a link leads to, absolute and without
// "." or "..".
std::string SameFileKey(const std::string& path) {
  // weakly_canonical also takes a path whose last parts do not exist yet, as most outputs do not.
  // When it fails, the key is built from the text alone, with links unresolved.
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
  return (error ? std::filesystem::absolute(path).lexically_normal() : resolved).string();
}

// Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) of `"\"" + text + "\""`.
std::string Quoted(const std::string& path) {
  std::string quoted(1, '"');
  quoted += OneLine(path);
  quoted += '"';
  return quoted;
}

// The settings of one output: the batch's, with the format its own name gives unless the batch
// names one.
OutputSettings OutputFor(const Batch& batch, const std::string& path) {
  OutputSettings settings = batch.output;
  settings.format = OutputFormatFor(path, batch.output.format);
  return settings;
}

}  // namespace

bool IsBatchPattern(const std::string& pattern) {
  return IsSequence(pattern) ||
         std::any_of(std::begin(kPlaceholders), std::end(kPlaceholders),
                     [&](const char* p) { return pattern.find(p) != std::string::npos; });
}

// Walks the pattern from left to right. With "{dir}/{stem}.####.png", "in/a.exr" and index 3, the
// pieces "/" and ".####.png" go through ExpandFrame with 3, while "in" and "a" are appended
// untouched.
std::string BatchOutputName(const std::string& pattern, const std::string& input, size_t index) {
  std::string result;
  size_t done = 0;
  while (done < pattern.size()) {
    // A placeholder that does not occur is found at npos, which is never below `next`; the
    // earliest one wins whatever the order of the list, and `found` stays null when none is left.
    size_t next = std::string::npos;
    const char* found = nullptr;
    for (const char* p : kPlaceholders)
      if (const size_t at = pattern.find(p, done); at < next) next = at, found = p;
    // The text between placeholders is a pattern of its own, so the input's characters are
    // never read as a number's place or an escape.
    result += ExpandFrame(pattern.substr(done, next == std::string::npos ? next : next - done),
                          long(index));
    if (!found) break;
    result += Placeholder(found, input);
    done = next + std::char_traits<char>::length(found);
  }
  return result;
}

// Throws at the first file whose output is empty, unusable, shared with an earlier file or the
// same file as an input.
void CheckBatch(const Batch& batch) {
  std::map<std::string, size_t> outputs;  // SameFileKey -> position
  std::map<std::string, size_t> inputs;
  for (size_t i = 0; i < batch.files.size(); ++i)
    inputs.emplace(SameFileKey(batch.files[i].input), i);
  for (size_t i = 0; i < batch.files.size(); ++i) {
    const BatchFile& file = batch.files[i];
    const std::string at = "-o: file " + std::to_string(i + 1) + " (" + Quoted(file.input) +
                           ") would write " + Quoted(file.output);
    if (file.output.empty()) throw BadInput(at + ": the name is empty");
    try {
      CheckOutputSettings(file.output, OutputFor(batch, file.output));
      // Called only for its exception; the resolved path is not kept.
      ResolveOutputPath(file.output);
    } catch (const QuillError& e) {
      throw QuillError(e.ExitCode(), at + ": " + e.what());
    }
    const std::string key = SameFileKey(file.output);
    if (const auto [it, added] = outputs.emplace(key, i); !added)
      throw BadInput(at + ", which file " + std::to_string(it->second + 1) + " (" +
                     Quoted(batch.files[it->second].input) +
                     ") writes too (use {dir}, {stem} or #### to tell them apart)");
    for (size_t j = 0; j < batch.files.size(); ++j) {
      // Two tests, because each misses cases: IsSameFile sees hard links, whose paths differ, but
      // needs both files to exist; the key also matches names of a file that does not exist.
      if (!IsSameFile(batch.files[j].input, file.output) &&
          !(inputs.count(key) && inputs.at(key) == j))
        continue;
      // The option covers a file's own input only. File 1 writing over the input of file 2 is
      // still refused, since file 2 might then be read after it was replaced.
      if (j == i && batch.overwriteInputs) continue;
      throw BadInput(at + ", which is the input file " + std::to_string(j + 1) +
                     (j == i ? " (--overwrite-inputs writes over it)" : ""));
    }
  }
}

// Evaluates the tool for one file after another and hands each image to the writer, whose finished
// files are reported from the front of its queue. A tool's failure costs one file; a writer's
// failure or an interruption ends the batch.
int RunBatch(Batch& batch, std::ostream& out, std::ostream& err, const std::atomic<bool>& stop) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  HostContext context;
  if (!batch.quiet)
    context.warn = [&err](const std::string& warning) {
      err << "quillmere: warning: " << OneLine(warning) << "\n";
    };
  Evaluator evaluator(*batch.flow, context, batch.flags, &stop);
  Input* file = batch.loader->op->FindInput(ID_LoaderFile);
  const size_t maxPending = size_t(std::clamp(hostkit::ThreadCount(), 1, kMaxFramesWritten));
  FrameWriter writer(batch.flow->file, maxPending, stop);
  Node saver;  // named in the writer's targets only
  saver.name = batch.tool->name;

  size_t written = 0, failed = 0;
  int firstFailure = kExitOk;
  // `index` counts from 1, as in the messages, hence the subtraction.
  auto label = [&](size_t index) {
    return "file " + std::to_string(index) + " " + Quoted(batch.files[index - 1].input);
  };
  auto finish = [&] {
    // The writer's frame number is the file's index from 1. FinishFront may throw, so `written` is
    // raised only after it returns.
    const FinishedFrame done = writer.FinishFront();
    ++written;
    out << "file=" << done.frame << " seconds=" << Seconds(done.seconds)
        << " read=" << LoggedPath(batch.files[size_t(done.frame) - 1].input);
    for (const std::string& path : done.wrote) out << " wrote=" << LoggedPath(path);
    out << "\n" << std::flush;
  };
  auto summary = [&] {
    out << "ran files=" << batch.files.size() << " written=" << written << " failed=" << failed
        << " seconds=" << Seconds(std::chrono::duration<double>(Clock::now() - start).count())
        << "\n";
  };
  try {
    for (size_t index = 1; index <= batch.files.size(); ++index) {
      if (stop.load()) throw Interrupted{};
      const BatchFile& each = batch.files[index - 1];
      const auto started = Clock::now();
      std::shared_ptr<Parameter> value;
      // Only QuillError is caught here; Interrupted passes through to the outer handler.
      try {
        // Escaped so that a "#" in a real file name is not read as a frame number's place.
        Text name(EscapePattern(each.input));
        file->SetValue(&name, batch.time);
        value = evaluator.Evaluate(*batch.tool, batch.imageOutput, batch.time);
        if (!value || value->DataType() != TYPE_Image)
          throw QuillError(kExitFailed, "the tool gave no image");
      } catch (const QuillError& e) {
        // Every file is evaluated at the same batch.time, and the evaluator caches by node and
        // time. Without EndFrame on both paths, the next file could get results kept from this
        // one.
        evaluator.EndFrame();
        ++failed;
        if (firstFailure == kExitOk) firstFailure = e.ExitCode();
        err << "quillmere: error: " << OneLine(label(index) + ": " + e.what()) << "\n";
        continue;
      }
      evaluator.EndFrame();
      RenderTarget target{&saver, SaverTarget{each.output, OutputFor(batch, each.output)}};
      std::vector<std::pair<RenderTarget, std::shared_ptr<Image>>> images;
      // The cast relies on the TYPE_Image check above. `value` keeps the image alive after
      // EndFrame has emptied the cache.
      images.emplace_back(target, std::static_pointer_cast<Image>(value));
      writer.Start(long(index), started, std::move(images), {}, label(index));
      while (writer.FrontShouldFinish()) finish();
    }
    while (!writer.Empty()) finish();
  } catch (const Interrupted&) {
    writer.Discard();
    err << "quillmere: interrupted; " << written << " of " << batch.files.size()
        << " files written\n";
    return kExitInterrupted;
  } catch (const QuillError& e) {
    writer.Discard();
    err << "quillmere: error: " << OneLine(e.what()) << "\n";
    // Counts every file not written, including those never started: with 4 of 10 written,
    // failed=6.
    failed = batch.files.size() - written;
    summary();
    return written ? int(kExitFailed) : e.ExitCode();
  }
  summary();
  if (failed == 0) return kExitOk;
  // A partly written batch returns kExitFailed; when nothing was written, the first failure's own
  // code is returned.
  return written ? int(kExitFailed) : firstFailure;
}

}  // namespace quill
