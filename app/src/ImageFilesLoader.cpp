// The host program's side of the image module: loads quillmere-images.so from the program's
// folder the first time a picture is read or written, and forwards to its table. Commands that
// never touch a picture (help, list, info, convert, verify, and check or deps on flows that
// read no file) so never load the image libraries, whose start-up costs more than the rest of
// such a command.
#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "ImageModule.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/OutputFiles.h"

namespace quill {
namespace {

std::atomic<int> g_libraryThreads{0};
std::atomic<bool> g_directCodecs{true};
std::atomic<const ImageModuleTable*> g_table{nullptr};

std::string ModulePath() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return kImageModuleFile;
  return (self.parent_path() / kImageModuleFile).string();
}

const ImageModuleTable& Module() {
  static std::once_flag once;
  static const ImageModuleTable* table = nullptr;
  static std::string failure;
  std::call_once(once, [] {
    const std::string path = ModulePath();
    // Never closed: the library's threads and static objects live until the program ends.
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
      const char* reason = dlerror();
      failure = "the image module \"" + path +
                "\" cannot be loaded: " + (reason ? reason : "unknown reason") +
                " (it belongs in the program's folder, beside quillmere)";
      return;
    }
    using Entry = const ImageModuleTable* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, kImageModuleEntry));
    const ImageModuleTable* found = entry ? entry() : nullptr;
    if (!found || found->version != kImageModuleVersion ||
        found->size != sizeof(ImageModuleTable)) {
      failure = "the image module \"" + path +
                "\" is not the one this program was built with (build them together)";
      return;
    }
    found->setThreads(g_libraryThreads.load());
    table = found;
    g_table.store(found);
  });
  if (!table) throw QuillError(kExitFailed, failure);
  return *table;
}

}  // namespace

void LoadImageModule() { Module(); }

bool ImageModuleLoaded() { return g_table.load() != nullptr; }

void SetDirectCodecs(bool on) { g_directCodecs.store(on); }

std::unique_ptr<Image> ReadImageFile(const std::string& path, const InputSettings& settings,
                                     ReadInfo* info) {
  return Module().readImageFile(path, settings, info);
}

void CheckColorSpace(const std::string& name, const std::string& what) {
  // No name, nothing to check: the module is not loaded for it.
  if (!name.empty()) Module().checkColorSpace(name, what);
}

void CheckImageFile(const std::string& path) { Module().checkImageFile(path); }

void SetImageLibraryThreads(int threads) {
  g_libraryThreads.store(threads);
  if (const ImageModuleTable* table = g_table.load()) table->setThreads(threads);
}

std::vector<uint8_t> EncodeImage(const Image& image, const std::string& path,
                                 const OutputSettings& settings, const EncodeWork& work) {
  // Settings are refused before the module is loaded for them.
  CheckOutputSettings(path, settings);
  return Module().encodeImage(image, path, settings, work);
}

std::vector<uint8_t> EncodePreviewPng(const Image& image) {
  return Module().encodePreviewPng(image);
}

void WriteImageFile(const Image& image, const std::string& path, const OutputSettings& settings) {
  const std::vector<uint8_t> bytes = EncodeImage(image, path, settings);
  WriteFileAtomically(path, bytes.data(), bytes.size());
}

}  // namespace quill
