// The plug-in loader: opens every *.so of a folder; their static registration fills the class
// list. A file that fails is reported by name with the reason, and the rest still load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hostkit {

/// One opened plug-in file. Its address is the module handle its classes and resources carry.
struct Module {
  std::string path;
  void* handle = nullptr;
};

struct LoadFailure {
  std::string path;
  std::string reason;
};

/// A class whose ID a class loaded earlier already has. Files load in byte order of their
/// names, so the one used is the first in that order; the later one stays in the class list but
/// is never found by its ID.
struct DuplicateClass {
  uint32_t classId = 0;
  std::string className;
  std::string usedFile;  ///< "" when the class used is linked into the program
  std::string ignoredFile;
};

class PluginSet {
 public:
  PluginSet() = default;
  ~PluginSet();
  PluginSet(const PluginSet&) = delete;
  PluginSet& operator=(const PluginSet&) = delete;

  /// Loads every *.so of `folder` in byte order of the file names (so the same folder always
  /// loads in the same order, whatever order the file system lists it in). Returns false when
  /// the folder cannot be read.
  bool LoadFolder(const std::string& folder);
  /// Loads one file; false (and a failure entry) when it does not load.
  bool LoadFile(const std::string& path);
  /// Unloads one file: its classes leave the class list.
  bool Unload(const std::string& path);
  void UnloadAll();

  const std::vector<std::unique_ptr<Module>>& Modules() const { return m_modules; }
  const std::vector<LoadFailure>& Failures() const { return m_failures; }
  const std::vector<DuplicateClass>& Duplicates() const { return m_duplicates; }

 private:
  std::vector<std::unique_ptr<Module>> m_modules;
  std::vector<LoadFailure> m_failures;
  std::vector<DuplicateClass> m_duplicates;
};

/// Why a file cannot be a complete shared object for this machine, "" when it can: an ELF
/// header of this machine's class, byte order and machine, of a shared object, with its program
/// headers and the file bytes of every loadable segment inside the file. `head` holds the
/// file's first `headSize` bytes (at least up to the end of its program headers, or all of
/// it) and `fileSize` is its size. The loader asks this before dlopen, which maps the segments
/// and dies of a bus error when one reaches past the end of a cut file.
std::string SharedObjectProblem(const uint8_t* head, size_t headSize, uint64_t fileSize);

/// The plug-in folder: `override` when given, else QUILLMERE_PLUGIN_PATH, else the folder
/// "plugins" beside the running program.
std::string PluginFolder(const std::string& override = "");

}  // namespace hostkit
