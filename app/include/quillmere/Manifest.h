// Render manifests: what a render wrote (every file of every frame with its size and SHA-256)
// and what it was made from (the flow file, the host's version, every plug-in file, the
// settings that change the bytes), so that the chunks of a farm run can be proven complete and
// correct. The format and the round trip are in docs/farm.md.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hostkit {
class PluginSet;
}

namespace quill {

struct FinishedFrame;

/// The SHA-256 of the bytes as 64 lower-case hex digits (through OpenSSL's libcrypto).
std::string Sha256Hex(const void* data, size_t size);
/// The SHA-256 of a file's bytes. Throws QuillError naming the file: exit 3 when it does not
/// exist, 1 when it cannot be read.
std::string Sha256OfFile(const std::string& path);

/// This program's version, as manifests record it.
const char* HostVersion();

/// Throws QuillError (exit 2) when `text` (a file name) is no UTF-8 text: manifests and the
/// other JSON the host writes hold only UTF-8. `what` says where the text comes from.
void CheckUtf8Name(const std::string& text, const std::string& what);

/// Everything besides the frame numbers that decides the bytes a render writes. Two chunks
/// give the same bytes as one render of their frames only when these are equal.
struct RenderSource {
  std::string flowPath;
  std::string flowSha256;
  std::string hostVersion;
  /// Every plug-in file loaded: its file name and SHA-256, in name order.
  std::vector<std::pair<std::string, std::string>> plugins;
  bool quick = false;
  /// "WxH" given with --size, "" when the flow's sizes are used.
  std::string size;
  /// What a Loader does with a missing frame of a sequence: "error", "black" or "hold".
  std::string missing = "error";
};

/// The source of a render of `flowFile` with the plug-ins loaded: hashes the flow file and
/// every plug-in file. Throws QuillError naming a file that cannot be read.
RenderSource DescribeRenderSource(const std::string& flowFile, const hostkit::PluginSet& plugins,
                                  bool quick, const std::string& size, const std::string& missing);

/// One file of a frame. A file left alone by --skip-existing has no size and no SHA-256.
struct ManifestFile {
  long frame = 0;
  std::string path;
  uint64_t size = 0;
  std::string sha256;
};

struct Manifest {
  RenderSource source;
  /// The machine the render ran on (for tracing a damaged file to a farm node).
  std::string machine;
  int threads = 0;
  /// The frames the render was asked for.
  std::vector<long> frames;
  /// "rendering" while it runs (or when it ended without a word: a crash, kill -9), then
  /// "complete", "failed" or "interrupted".
  std::string status = "rendering";
  std::vector<ManifestFile> files;
  std::vector<ManifestFile> skipped;
};

/// The manifest format version written and read.
constexpr int kManifestVersion = 1;

std::string WriteManifestJson(const Manifest& manifest);
/// Reads a manifest; throws QuillError (exit 2) naming `file` and what is wrong.
Manifest ReadManifestJson(const std::string& text, const std::string& file);
/// Throws QuillError: exit 3 when the file does not exist, 2 when it is no manifest.
Manifest ReadManifestFile(const std::string& path);

/// Keeps a render's manifest on its disk through the host's checked atomic writer: written at
/// the start (no file yet), rewritten after frames, and at the end with the render's outcome.
/// Rewrites are spaced kManifestInterval apart, so that a render of many frames does not
/// spend its time rewriting a growing file; the last frames before a crash may therefore be
/// missing from it, never a file that is not complete.
class ManifestRecorder {
 public:
  static constexpr std::chrono::milliseconds kManifestInterval{250};

  /// Writes the manifest with no file. Throws QuillError when it cannot be written.
  ManifestRecorder(std::string path, Manifest manifest);
  /// Adds the frame's files; rewrites the manifest when the last write is kManifestInterval
  /// old. Throws QuillError when the write fails.
  void Add(const FinishedFrame& frame);
  /// Writes the manifest with its final status. Throws QuillError when the write fails.
  void Finish(const std::string& status);

 private:
  void Write();

  std::string m_path;
  Manifest m_manifest;
  std::chrono::steady_clock::time_point m_written;
};

}  // namespace quill
