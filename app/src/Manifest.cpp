// Render manifests: hashing, the JSON form, and the recorder a render keeps its manifest with.
#include "quillmere/Manifest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "RenderSteps.h"
#include "hostkit/Loader.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/LogText.h"
#include "quillmere/OutputFiles.h"

#ifndef QUILLMERE_VERSION
#error "QUILLMERE_VERSION must be defined by the build"
#endif

namespace quill {
namespace {

using Json = nlohmann::ordered_json;

// 1 MiB, the most that Sha256OfFile reads at a time.
constexpr size_t kHashBlock = size_t(1) << 20;
// A SHA-256 has 32 bytes, each written as two hex digits.
constexpr size_t kSha256Digits = 64;

// Lets unique_ptr release the context, also when the Sha256 constructor throws after allocating
// it.
struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// One SHA-256 computation; every step's result is checked, so that a failure of the library
// (out of memory) is an error, never a wrong hash.
class Sha256 {
 public:
  Sha256() : m_context(EVP_MD_CTX_new()) {
    if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
      throw QuillError(kExitFailed, "cannot start a SHA-256 computation");
  }
  void Update(const void* data, size_t size) {
    // Size 0 never reaches the library, so data may be null for empty input and the result is the
    // hash of no bytes.
    if (size && EVP_DigestUpdate(m_context.get(), data, size) != 1)
      throw QuillError(kExitFailed, "SHA-256 computation failed");
  }
  // Ends the computation: call it once, and no Update after it. Each byte gives its high half
  // first, so 0xa7 becomes "a7".
  std::string HexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context.get(), digest, &length) != 1)
      throw QuillError(kExitFailed, "SHA-256 computation failed");
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
      text += kDigits[digest[i] >> 4];
      text += kDigits[digest[i] & 15];
    }
    return text;
  }

 private:
  std::unique_ptr<EVP_MD_CTX, DigestContextFree> m_context;
};

std::string MachineName() {
  // The buffer starts as zeros and gethostname is told it is one byte shorter, so the name is
  // terminated even if it is cut off.
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "localhost";
  return host;
}

// --- reading ---------------------------------------------------------------------------------

// Reads the members of one JSON object by name, with the type each must have; a message names
// the manifest file and the member.
class Members {
 public:
  // Only a reference to the object is kept, so the parsed JSON must outlive the Members made from
  // it.
  Members(const Json& object, std::string what) : m_object(object), m_what(std::move(what)) {
    if (!object.is_object()) throw Bad("is not an object");
  }
  // All typed readers below come through here, so a member that is asked for must exist. Members
  // nobody asks for are ignored.
  const Json& Get(const char* name) const {
    auto found = m_object.find(name);
    if (found == m_object.end()) throw Bad(std::string("has no \"") + name + "\"");
    return *found;
  }
  std::string Text(const char* name) const {
    const Json& value = Get(name);
    if (!value.is_string()) throw Bad(std::string("\"") + name + "\" is not a text");
    return value.get<std::string>();
  }
  // A text or null ("" for null).
  std::string OptionalText(const char* name) const {
    // Null is accepted but absence is not: Get still throws if the member is missing.
    const Json& value = Get(name);
    if (value.is_null()) return "";
    return Text(name);
  }
  bool Flag(const char* name) const {
    const Json& value = Get(name);
    if (!value.is_boolean()) throw Bad(std::string("\"") + name + "\" is not true or false");
    return value.get<bool>();
  }
  uint64_t Count(const char* name) const {
    const Json& value = Get(name);
    // The parser may hold a whole number as signed or unsigned, and both are accepted if not
    // negative. -1 is refused, and so is 3.0, which is a floating-point value.
    if (!value.is_number_unsigned() && !(value.is_number_integer() && value.get<int64_t>() >= 0))
      throw Bad(std::string("\"") + name + "\" is not a whole number of 0 or more");
    return value.get<uint64_t>();
  }
  long Frame(const char* name) const {
    const Json& value = Get(name);
    // Frame numbers have at most 15 digits, as in frame sets.
    constexpr int64_t kLargest = 999999999999999;
    // Negative frames are valid. A number written as 12.0 is refused because it is not an integer
    // to the parser.
    if (!value.is_number_integer() || value.get<int64_t>() > kLargest ||
        value.get<int64_t>() < -kLargest)
      throw Bad(std::string("\"") + name + "\" is not a frame number");
    return long(value.get<int64_t>());
  }
  std::string Hash(const char* name) const {
    const std::string text = Text(name);
    // Upper-case digits are refused, so an accepted hash has the same spelling as HexDigest gives
    // and the two can be compared as plain text.
    if (text.size() != kSha256Digits || !std::all_of(text.begin(), text.end(), [](char c) {
          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
      throw Bad(std::string("\"") + name + "\" is not a SHA-256 of 64 lower-case hex digits");
    return text;
  }
  // Returns the error instead of throwing it, so that each caller has a visible throw and the
  // compiler knows the path ends there.
  QuillError Bad(const std::string& why) const { return BadInput(m_what + " " + why); }

 private:
  const Json& m_object;
  std::string m_what;
};

// Reads both file lists of a manifest. Skipped files are passed with hashed false: their entries
// hold only a frame and a path, and size and hash are not looked for. Messages count entries from
// 1.
std::vector<ManifestFile> ReadFiles(const Json& list, const std::string& what, bool hashed) {
  if (!list.is_array()) throw BadInput(what + " is not a list");
  std::vector<ManifestFile> files;
  for (size_t i = 0; i < list.size(); ++i) {
    const Members entry(list[i], what + " entry " + std::to_string(i + 1));
    ManifestFile file;
    file.frame = entry.Frame("frame");
    file.path = entry.Text("path");
    if (file.path.empty()) throw entry.Bad("has an empty \"path\"");
    if (hashed) {
      file.size = entry.Count("size");
      file.sha256 = entry.Hash("sha256");
    }
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace

std::string Sha256Hex(const void* data, size_t size) {
  Sha256 hash;
  hash.Update(data, size);
  return hash.HexDigest();
}

// Hashes block by block, so memory use does not grow with the file. A missing file gets its own
// kind of error, apart from one that exists but cannot be read.
std::string Sha256OfFile(const std::string& path) {
  // O_CLOEXEC keeps the descriptor from being inherited by a program started meanwhile.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // errno is copied at once, since building the message could change it.
    const int error = errno;
    if (error == ENOENT) throw MissingFile("file \"" + path + "\" does not exist");
    throw QuillError(kExitFailed, "cannot read \"" + path + "\": " + std::strerror(error));
  }
  Sha256 hash;
  std::vector<char> block(kHashBlock);
  for (;;) {
    const ssize_t n = read(fd, block.data(), block.size());
    // A signal can interrupt the read before any data arrives; that is no failure, so the read is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved before close, which may set errno itself.
      const int error = errno;
      close(fd);
      throw QuillError(kExitFailed, "cannot read \"" + path + "\": " + std::strerror(error));
    }
    if (n == 0) break;
    // A read may return less than a full block, so only the n bytes it delivered are hashed.
    hash.Update(block.data(), size_t(n));
  }
  close(fd);
  return hash.HexDigest();
}

const char* HostVersion() { return QUILLMERE_VERSION; }

// dump() throws a type_error for text that is not valid UTF-8. Trying it here reports the bad name
// as an input error that says what it belongs to, before a manifest is written. OneLine keeps
// control characters in the name from breaking the message.
void CheckUtf8Name(const std::string& text, const std::string& what) {
  try {
    (void)Json(text).dump();
  } catch (const Json::type_error&) {
    throw BadInput(what + ": \"" + OneLine(text) +
                   "\" is no UTF-8 text, which a JSON file cannot hold");
  }
}

// Collects what a render is made from: the flow and plug-ins with their hashes, the host version
// and the settings. It reads each of these files in full and throws if one cannot be recorded.
RenderSource DescribeRenderSource(const std::string& flowFile, const hostkit::PluginSet& plugins,
                                  bool quick, const std::string& size, const std::string& missing) {
  RenderSource source;
  source.flowPath = flowFile;
  // With an error code the check below does not throw; a flow that does not exist simply counts as
  // no regular file.
  std::error_code error;
  // A named pipe or a device would give other bytes when read again (or block).
  if (!std::filesystem::is_regular_file(flowFile, error))
    throw BadInput("--manifest: the flow \"" + flowFile +
                   "\" is no regular file, so its bytes cannot be recorded");
  source.flowSha256 = Sha256OfFile(flowFile);
  source.hostVersion = HostVersion();
  CheckUtf8Name(flowFile, "--manifest: the flow's name");
  for (const auto& module : plugins.Modules()) {
    // Only the file name is recorded, not the folder, so the same plug-in installed elsewhere
    // gives the same entry.
    const std::string name = std::filesystem::path(module->path).filename().string();
    CheckUtf8Name(name, "--manifest: the plug-in file name");
    source.plugins.emplace_back(name, Sha256OfFile(module->path));
  }
  // Ordered by name, then hash, so the load order does not matter. ReadManifestJson sorts the same
  // way, which lets the two lists be compared directly.
  std::sort(source.plugins.begin(), source.plugins.end());
  source.quick = quick;
  if (!size.empty()) {
    // Parsing and printing again gives one spelling: a width of 64 and a height of 32 are recorded
    // as "64x32". An empty size stays empty and is written as null.
    const auto [width, height] = ParseSize(size, "--size");
    source.size = std::to_string(width) + "x" + std::to_string(height);
  }
  source.missing = missing;
  return source;
}

std::string WriteManifestJson(const Manifest& manifest) {
  const RenderSource& source = manifest.source;
  Json plugins = Json::array();
  for (const auto& [name, sha256] : source.plugins)
    plugins.push_back(Json{{"name", name}, {"sha256", sha256}});
  Json files = Json::array();
  for (const ManifestFile& file : manifest.files)
    files.push_back(Json{
        {"frame", file.frame}, {"path", file.path}, {"size", file.size}, {"sha256", file.sha256}});
  Json skipped = Json::array();
  for (const ManifestFile& file : manifest.skipped)
    skipped.push_back(Json{{"frame", file.frame}, {"path", file.path}});
  // The member order here is the order in the file, as the JSON type keeps insertion order.
  const Json json{
      {"quillmere_manifest", kManifestVersion},
      {"status", manifest.status},
      {"host", {{"version", source.hostVersion}, {"machine", manifest.machine}}},
      {"flow", {{"path", source.flowPath}, {"sha256", source.flowSha256}}},
      {"plugins", plugins},
      {"settings",
       {{"quick", source.quick},
        {"size", source.size.empty() ? Json(nullptr) : Json(source.size)},
        {"missing", source.missing}}},
      {"threads", manifest.threads},
      {"frames", FrameList(manifest.frames)},
      {"files", files},
      {"skipped", skipped},
  };
  // One member per line, and one line per file, so that the manifest can be read and grepped.
  std::string text = "{";
  bool firstMember = true;
  for (const auto& [key, value] : json.items()) {
    text += firstMember ? "\n " : ",\n ";
    firstMember = false;
    text += Json(key).dump() + ": ";
    // Only lists with entries are spread out, one entry per line, indented by two spaces; each
    // entry is dumped compactly. Everything else, such as "settings" or an empty list, stays on
    // the line of its key.
    if (!value.is_array() || value.empty()) {
      text += value.dump();
      continue;
    }
    text += "[";
    for (size_t i = 0; i < value.size(); ++i) text += (i ? ",\n  " : "\n  ") + value[i].dump();
    text += "\n ]";
  }
  return text + "\n}\n";
}

// Reads what WriteManifestJson writes and throws on the first member that is missing or of the
// wrong type, so a caller never gets a half-filled manifest. The file argument is used only in
// messages.
Manifest ReadManifestJson(const std::string& text, const std::string& file) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw BadInput(file + ": not a manifest: malformed JSON (" + e.what() + ")");
  }
  if (!json.is_object()) throw BadInput(file + ": not a manifest (not a JSON object)");
  if (!json.contains("quillmere_manifest"))
    throw BadInput(file + ": not a manifest (no \"quillmere_manifest\")");
  const Members top(json, file + ":");
  // The version is checked before the other members, so a manifest in another format is reported
  // as such and not as one with a missing member.
  const Json& version = top.Get("quillmere_manifest");
  if (!version.is_number_integer() || version.get<int64_t>() != kManifestVersion)
    throw BadInput(file + ": manifest version " + version.dump() + ", this program reads " +
                   std::to_string(kManifestVersion));
  Manifest manifest;
  manifest.status = top.Text("status");
  const Members host(top.Get("host"), file + ": \"host\"");
  manifest.source.hostVersion = host.Text("version");
  manifest.machine = host.Text("machine");
  const Members flow(top.Get("flow"), file + ": \"flow\"");
  manifest.source.flowPath = flow.Text("path");
  manifest.source.flowSha256 = flow.Hash("sha256");
  const Json& plugins = top.Get("plugins");
  if (!plugins.is_array()) throw top.Bad("\"plugins\" is not a list");
  for (size_t i = 0; i < plugins.size(); ++i) {
    const Members plugin(plugins[i], file + ": \"plugins\" entry " + std::to_string(i + 1));
    manifest.source.plugins.emplace_back(plugin.Text("name"), plugin.Hash("sha256"));
  }
  std::sort(manifest.source.plugins.begin(), manifest.source.plugins.end());
  const Members settings(top.Get("settings"), file + ": \"settings\"");
  manifest.source.quick = settings.Flag("quick");
  manifest.source.size = settings.OptionalText("size");
  manifest.source.missing = settings.Text("missing");
  const uint64_t threads = top.Count("threads");
  // Limited to 2^30 before the cast, so that it fits an int: a count of 5000000000 becomes
  // 1073741824.
  manifest.threads = int(std::min<uint64_t>(threads, uint64_t(1) << 30));
  manifest.frames = ParseFrameSet(top.Text("frames"), file + ": \"frames\"");
  manifest.files = ReadFiles(top.Get("files"), file + ": \"files\"", true);
  manifest.skipped = ReadFiles(top.Get("skipped"), file + ": \"skipped\"", false);
  return manifest;
}

Manifest ReadManifestFile(const std::string& path) {
  // The existence test comes first so that a missing manifest is told apart from a path that is,
  // for example, a folder. The error code keeps the tests themselves from throwing.
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw MissingFile("manifest \"" + path + "\" does not exist");
  // A named pipe or a device would block or never end.
  if (!std::filesystem::is_regular_file(path, error))
    throw BadInput("manifest \"" + path + "\" is no regular file");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Catches a file that could not be opened, where the stream has failed without reaching the end.
  // An empty file passes and is then refused by ReadManifestJson as malformed JSON.
  if (!in && !in.eof()) throw QuillError(kExitFailed, "cannot read manifest \"" + path + "\"");
  return ReadManifestJson(text.str(), path);
}

// ---------------------------------------------------------------------------------------------

ManifestRecorder::ManifestRecorder(std::string path, Manifest manifest)
    : m_path(std::move(path)), m_manifest(std::move(manifest)) {
  // A machine name the caller has set is kept; only an empty one is filled in.
  if (m_manifest.machine.empty()) m_manifest.machine = MachineName();
  // The manifest is written before any frame is added, so a render that stops without reaching
  // Finish leaves a file with the status "rendering".
  m_manifest.status = "rendering";
  Write();
}

// Records one frame's files, then writes the manifest if the interval has passed. The digests are
// matched to the written paths by index; a path without one is kept with size 0 and no hash.
void ManifestRecorder::Add(const FinishedFrame& frame) {
  for (size_t i = 0; i < frame.wrote.size(); ++i) {
    ManifestFile file{frame.frame, frame.wrote[i], 0, ""};
    if (i < frame.digests.size()) {
      file.size = frame.digests[i].first;
      file.sha256 = frame.digests[i].second;
    }
    m_manifest.files.push_back(std::move(file));
  }
  for (const std::string& path : frame.skipped)
    m_manifest.skipped.push_back(ManifestFile{frame.frame, path, 0, ""});
  // Each write puts out the whole manifest again, so writing after every frame would cost more and
  // more as the list grows. Frames added in between stay in memory until a later Add or Finish
  // writes them. The steady clock is not affected by changes of the system time.
  if (std::chrono::steady_clock::now() - m_written >= kManifestInterval) Write();
}

// Writes whatever the time since the last write, so the frames still held in memory reach the file
// together with the final status.
void ManifestRecorder::Finish(const std::string& status) {
  m_manifest.status = status;
  Write();
}

void ManifestRecorder::Write() {
  const std::string text = WriteManifestJson(m_manifest);
  try {
    WriteFileAtomically(m_path, text.data(), text.size());
  } catch (const QuillError& e) {
    // The exit code is passed on unchanged; only the message gains a prefix, to tell this failure
    // from one of a rendered file.
    throw QuillError(e.ExitCode(), std::string("the manifest: ") + e.what());
  }
  // Set only after a successful write. If writing throws, the old time stays and the next Add
  // tries again without waiting for a new interval.
  m_written = std::chrono::steady_clock::now();
}

}  // namespace quill
