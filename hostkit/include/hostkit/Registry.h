// Class registration: every tool file constructs one Registry record per class during its
// static initialisation; the record links itself into the host's class list and unlinks itself
// when the file is unloaded.
#pragma once

#include <cstdint>

#include "hostkit/TagList.h"

class CArchive;
class Object;
class Operator;
class Registry;

/// Bumped whenever a change to the HostKit headers breaks plug-ins built against older ones;
/// the loader refuses a plug-in whose records carry another number.
constexpr uint32_t kHostKitAbiVersion = 3;  // 3: the window and raster layers of controls

using OperatorFactory = Operator* (*)(Registry*, CArchive*, TagList*);
using ControlFactory = Object* (*)(Registry*, CArchive*, TagList*);
using RegistryHook = bool (*)(Registry*);

class Registry {
 public:
  /// `Registry(&ClassRegistry, "OW_Color", REG_InitHook, ..., TAG_DONE)`.
  template <typename... Args>
  Registry(Registry** head, const char* className, uint32_t firstTag, Args&&... rest)
      : Registry(head, className, TagList::Make(firstTag, std::forward<Args>(rest)...),
                 kHostKitAbiVersion) {}
  /// The same from a prepared list. `builtAgainst` is evaluated in the plug-in, so it records
  /// the HostKit version the plug-in was compiled with.
  Registry(Registry** head, const char* className, TagList tags,
           uint32_t builtAgainst = kHostKitAbiVersion);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  /// A registration value: a word, a string or function as an integer, or for
  /// REG_ModuleHandle the handle of the file the class came from (0 when linked in).
  uintptr_t GetData(uint32_t tag) const;

  const char* ClassName() const { return m_className; }
  const TagList& Tags() const { return m_tags; }
  uint32_t ClassID() const { return uint32_t(m_tags.GetLong(REG_ClassID, 0)); }
  long Type() const { return m_tags.GetLong(REG_Type, 0); }
  const char* DisplayName() const;
  OperatorFactory Factory() const;
  ControlFactory ControlFactoryFn() const;
  void* Module() const { return m_module; }
  uint32_t BuiltAgainst() const { return m_builtAgainst; }
  Registry* Next() const { return m_next; }

 private:
  Registry** m_head;
  const char* m_className;
  TagList m_tags;
  void* m_module;
  uint32_t m_builtAgainst;
  Registry* m_next = nullptr;
};

/// The head of the host's class list.
extern Registry* ClassRegistry;

/// Finds a registered class by class ID; null when none.
Registry* FindClass(uint32_t classId);
/// Finds a registered class by class name, display name or short name; null when none.
Registry* FindClassByName(const char* name);

namespace hostkit {
/// The module handle a Registry records; the plug-in loader sets it around dlopen.
void SetLoadingModule(void* module);
void* LoadingModule();
}  // namespace hostkit
