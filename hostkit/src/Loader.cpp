#include "hostkit/Loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "hostkit/Registry.h"

namespace hostkit {

PluginSet::~PluginSet() { UnloadAll(); }

bool PluginSet::LoadFolder(const std::string& folder) {
  std::error_code error;
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".so") files.push_back(entry.path().string());
  }
  if (error) {
    m_failures.push_back({folder, "cannot read the plug-in folder: " + error.message()});
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) LoadFile(file);
  return true;
}

bool PluginSet::LoadFile(const std::string& path) {
  const std::string canonical = std::filesystem::weakly_canonical(path).string();
  for (const auto& module : m_modules)
    if (module->path == canonical) return true;

  auto module = std::make_unique<Module>();
  module->path = canonical;
  SetLoadingModule(module.get());
  void* handle = dlopen(canonical.c_str(), RTLD_NOW | RTLD_LOCAL);
  SetLoadingModule(nullptr);
  if (!handle) {
    const char* reason = dlerror();
    m_failures.push_back({path, reason ? reason : "unknown loader error"});
    return false;
  }
  module->handle = handle;

  int classes = 0;
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    if (reg->Module() != module.get()) continue;
    ++classes;
    if (reg->BuiltAgainst() != kHostKitAbiVersion) {
      m_failures.push_back({path, std::string("class ") + reg->ClassName() +
                                      " was built against HostKit version " +
                                      std::to_string(reg->BuiltAgainst()) + ", this host is " +
                                      std::to_string(kHostKitAbiVersion)});
      dlclose(handle);
      return false;
    }
  }
  if (classes == 0) {
    m_failures.push_back({path, "registers no class (not a plug-in of this host)"});
    dlclose(handle);
    return false;
  }
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
    if (reg->Module() == module.get()) {
      auto init = reinterpret_cast<RegistryHook>(reg->GetData(REG_InitHook));
      if (init) init(reg);
    }
  m_modules.push_back(std::move(module));
  return true;
}

bool PluginSet::Unload(const std::string& path) {
  const std::string canonical = std::filesystem::weakly_canonical(path).string();
  for (auto it = m_modules.begin(); it != m_modules.end(); ++it) {
    if ((*it)->path != canonical) continue;
    for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
      if (reg->Module() == it->get()) {
        auto cleanup = reinterpret_cast<RegistryHook>(reg->GetData(REG_CleanupHook));
        if (cleanup) cleanup(reg);
      }
    dlclose((*it)->handle);
    m_modules.erase(it);
    return true;
  }
  return false;
}

void PluginSet::UnloadAll() {
  while (!m_modules.empty()) Unload(m_modules.back()->path);
}

std::string PluginFolder(const std::string& override) {
  if (!override.empty()) return override;
  if (const char* env = std::getenv("QUILLMERE_PLUGIN_PATH"); env && *env) return env;
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "plugins";
  return (self.parent_path() / "plugins").string();
}

}  // namespace hostkit
