// `quillmere run TOOL IN... -o PATTERN`: one tool over many image files in one process, each
// file's output named from the pattern, written as a render writes its frames.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

#include "quillmere/Flow.h"
#include "quillmere/ImageFiles.h"

namespace quill {

/// True when an output name of `run` is a batch pattern: it holds a placeholder of the input
/// file ({name}, {stem}, {ext}, {dir}) or a place for the file's number (####, %d, %04d).
bool IsBatchPattern(const std::string& pattern);

/// The output name of the `index`-th input (from 1) of a batch: {name} is the input's file
/// name, {stem} that name without its extension, {ext} the extension without its dot, {dir}
/// its folder ("." when it has none); #### and %04d are the index as in a sequence, and "\#"
/// and "\%" a literal '#' and '%'. The input's own characters are put in as they are.
std::string BatchOutputName(const std::string& pattern, const std::string& input, size_t index);

struct BatchFile {
  std::string input, output;
};

/// Everything a batch needs: the flow of the tool and one Loader, the image output written,
/// and the files.
struct Batch {
  Flow* flow = nullptr;
  Node* tool = nullptr;
  Node* loader = nullptr;
  uint32_t imageOutput = 0;
  double time = 0.0;
  uint32_t flags = 0;
  bool overwriteInputs = false;
  std::vector<BatchFile> files;
  /// How every output is written: its format ("" takes each file's extension), bits,
  /// compression, colour space, alpha and channels.
  OutputSettings output;
  /// Leaves out the warnings of values clipped as the files are read.
  bool quiet = false;
};

/// Checks the whole batch before anything is written: every output name a file of a known
/// format that no other file of the batch writes, that is no input file (its own input with
/// `overwriteInputs` excepted). Throws QuillError (exit 2) naming the files.
void CheckBatch(const Batch& batch);

/// Runs the tool on every file in turn (its rows on the row threads) while the files before it
/// are encoded and written (up to one per row thread, at most kMaxFramesWritten), each through a
/// temporary file renamed when complete. Prints a line per file and a summary; a file that
/// cannot be read or processed is reported and the others still run; a write that fails ends
/// the batch. Returns 0 when every file was written, 1 when some were, else the status of the
/// first failure; 130 when `stop` was raised.
int RunBatch(Batch& batch, std::ostream& out, std::ostream& err, const std::atomic<bool>& stop);

}  // namespace quill
