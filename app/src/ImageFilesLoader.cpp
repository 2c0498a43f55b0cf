// The host program's side of the image modules: loads them from the program's folder the first
// time a picture is read or written, and forwards to their tables. Commands that never touch a
// picture (help, list, info, convert, verify, and check or deps on flows that read no file) so
// never load the image libraries, whose start-up costs more than the rest of such a command.
//
// PNG, TIFF and OpenEXR files go to the codec module first (quillmere-codecs.so, on the format
// libraries alone); what it declines goes to the full module (quillmere-images.so, on
// OpenImageIO, whose libraries take longer to load than a 1080p frame takes to render). The
// metadata an image carries from its file lives here, on the host's side, because an image read
// by one module may be written by the other.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "ImageModule.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/OutputFiles.h"

namespace quill {
namespace {

std::atomic<int> g_libraryThreads{0};
std::atomic<int64_t> g_codecUses{0};

std::string ModulePath(const char* file) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return file;
  return (self.parent_path() / file).string();
}

// One module: loaded on first use from the program's folder, its table checked against the
// version this program was built with. Every table begins with its version and size.
template <typename Table>
class ModuleSlot {
 public:
  ModuleSlot(const char* file, const char* entry, uint32_t version, const char* what)
      : m_file(file), m_entry(entry), m_version(version), m_what(what) {}

  // The table, or nullptr with `failure` saying why it cannot be loaded.
  const Table* Get(std::string* failure = nullptr) {
    std::call_once(m_once, [this] {
      const std::string path = ModulePath(m_file);
      // Never closed: the library's threads and static objects live until the program ends.
      void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
      if (!handle) {
        const char* reason = dlerror();
        m_failure = std::string(m_what) + " \"" + path +
                    "\" cannot be loaded: " + (reason ? reason : "unknown reason") +
                    " (it belongs in the program's folder, beside quillmere)";
        return;
      }
      using Entry = const Table* (*)();
      auto entry = reinterpret_cast<Entry>(dlsym(handle, m_entry));
      const Table* found = entry ? entry() : nullptr;
      if (!found || found->version != m_version || found->size != sizeof(Table)) {
        m_failure = std::string(m_what) + " \"" + path +
                    "\" is not the one this program was built with (build them together)";
        return;
      }
      found->setThreads(g_libraryThreads.load());
      m_table.store(found);
    });
    const Table* table = m_table.load();
    if (!table && failure) *failure = m_failure;
    return table;
  }

  // The table if it is loaded, without loading it.
  const Table* Loaded() const { return m_table.load(); }

 private:
  const char* m_file;
  const char* m_entry;
  uint32_t m_version;
  const char* m_what;
  std::once_flag m_once;
  std::atomic<const Table*> m_table{nullptr};
  std::string m_failure;
};

ModuleSlot<ImageModuleTable> g_images(kImageModuleFile, kImageModuleEntry, kImageModuleVersion,
                                      "the image module");
ModuleSlot<CodecModuleTable> g_codecs(kCodecModuleFile, kCodecModuleEntry, kCodecModuleVersion,
                                      "the codec module");

const ImageModuleTable& Module() {
  std::string failure;
  const ImageModuleTable* table = g_images.Get(&failure);
  if (!table) throw QuillError(kExitFailed, failure);
  return *table;
}

// -1 until decided: the environment's QUILLMERE_DIRECT_CODECS=0 turns the codec module off.
std::atomic<int> g_direct{-1};

bool DirectCodecs() {
  int direct = g_direct.load();
  if (direct < 0) {
    const char* setting = std::getenv("QUILLMERE_DIRECT_CODECS");
    direct = setting && std::strcmp(setting, "0") == 0 ? 0 : 1;
    int unset = -1;
    if (!g_direct.compare_exchange_strong(unset, direct)) direct = unset;
  }
  return direct == 1;
}

// The codec module when it is to be used; a codec module that cannot be loaded leaves every
// file to the full module.
const CodecModuleTable* Codecs() { return DirectCodecs() ? g_codecs.Get() : nullptr; }

// True when the file begins as a PNG, a (classic) TIFF or an OpenEXR file does.
bool HasCodecSignature(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char head[8] = {};
  if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static const unsigned char exr[4] = {0x76, 0x2F, 0x31, 0x01};
  return std::memcmp(head, png, 8) == 0 || std::memcmp(head, exr, 4) == 0 ||
         std::memcmp(head, "II*\0", 4) == 0 || std::memcmp(head, "MM\0*", 4) == 0;
}

bool IsCodecFormat(const std::string& format) {
  return format == "png" || format == "tiff" || format == "openexr";
}

// ---------------------------------------------------------------------------------------------
// Metadata

// The image attribute (a long) that names the metadata of the file an image comes from. Tools
// make their images from their input's (IMG_Template), so it travels down the chain; source
// tools start without it.
constexpr uint32_t IMG_FileMetadata = 0x10000101;

std::mutex g_metadataMutex;
// Every distinct set attached so far; an image names its set by position + 1. A sequence's
// frames usually share one set, so the list stays short.
std::vector<std::shared_ptr<const ImageMetadata>> g_metadata;

void AttachMetadata(Image& image, const ImageMetadata& metadata) {
  std::lock_guard<std::mutex> lock(g_metadataMutex);
  size_t at = 0;
  while (at < g_metadata.size() && !(*g_metadata[at] == metadata)) ++at;
  if (at == g_metadata.size()) g_metadata.push_back(std::make_shared<ImageMetadata>(metadata));
  image.Attributes.Set(IMG_FileMetadata, long(at + 1));
}

std::shared_ptr<const ImageMetadata> MetadataOf(const Image& image) {
  const long id = image.Attributes.GetLong(IMG_FileMetadata, 0);
  std::lock_guard<std::mutex> lock(g_metadataMutex);
  if (id < 1 || size_t(id) > g_metadata.size()) return nullptr;
  return g_metadata[size_t(id - 1)];
}

}  // namespace

void LoadImageModule() {
  // With the codec module, the full module waits for a file the codecs decline.
  if (!Codecs()) Module();
}

void PrepareImageModuleFor(const OutputSettings& settings) {
  const bool plain = IsCodecFormat(settings.format) && settings.colorspace.empty() &&
                     settings.alpha == AlphaMode::AsIs;
  if (!plain || !Codecs()) Module();
}

bool ImageModuleLoaded() { return g_images.Loaded() != nullptr; }

bool CodecModuleLoaded() { return g_codecs.Loaded() != nullptr; }

int64_t CodecModuleUses() { return g_codecUses.load(); }

void SetDirectCodecs(bool direct) { g_direct.store(direct ? 1 : 0); }

std::unique_ptr<Image> ReadImageFile(const std::string& path, const InputSettings& settings,
                                     ReadInfo* info) {
  ReadInfo own;
  ReadInfo* into = info ? info : &own;
  std::unique_ptr<Image> image;
  const bool plain = settings.colorspace.empty() && settings.alpha == AlphaMode::AsIs;
  if (plain && HasCodecSignature(path))
    if (const CodecModuleTable* codecs = Codecs())
      image = codecs->readImageFile(path, settings, into);
  if (image) {
    ++g_codecUses;
  } else {
    *into = ReadInfo{};
    image = Module().readImageFile(path, settings, into);
  }
  AttachMetadata(*image, into->metadata);
  return image;
}

void CheckColorSpace(const std::string& name, const std::string& what) {
  // No name, nothing to check: the module is not loaded for it.
  if (!name.empty()) Module().checkColorSpace(name, what);
}

void CheckImageFile(const std::string& path) {
  if (HasCodecSignature(path))
    if (const CodecModuleTable* codecs = Codecs(); codecs && codecs->checkImageFile(path)) {
      ++g_codecUses;
      return;
    }
  Module().checkImageFile(path);
}

void SetImageLibraryThreads(int threads) {
  g_libraryThreads.store(threads);
  if (const ImageModuleTable* table = g_images.Loaded()) table->setThreads(threads);
  if (const CodecModuleTable* table = g_codecs.Loaded()) table->setThreads(threads);
}

std::vector<uint8_t> EncodeImage(const Image& image, const std::string& path,
                                 const OutputSettings& settings, const EncodeWork& work) {
  // Settings are refused before a module is loaded for them.
  CheckOutputSettings(path, settings);
  const std::shared_ptr<const ImageMetadata> metadata = MetadataOf(image);
  if (IsCodecFormat(settings.format))
    if (const CodecModuleTable* codecs = Codecs())
      if (auto bytes = codecs->encodeImage(image, metadata.get(), settings, work)) {
        ++g_codecUses;
        return std::move(*bytes);
      }
  return Module().encodeImage(image, metadata.get(), path, settings, work);
}

std::vector<uint8_t> EncodePreviewPng(const Image& image) {
  return Module().encodePreviewPng(image);
}

void WriteImageFile(const Image& image, const std::string& path, const OutputSettings& settings) {
  const std::vector<uint8_t> bytes = EncodeImage(image, path, settings);
  WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace quill
