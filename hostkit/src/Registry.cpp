/*
 * Keeps the classes in linked lists that the Registry objects join on construction and leave on
 * destruction. Lookups walk the list at ClassRegistry in registration order and return the first
 * match. An entry's details sit in its tag list, from which the factories and names are read.
 */
#include "hostkit/Registry.h"

#include <cstring>
#include <mutex>

Registry* ClassRegistry = nullptr;

namespace {
// The mutex is created on first use, so Registry objects built during static initialisation of
// another file can already lock it.
std::mutex& ListMutex() {
  static std::mutex mutex;
  return mutex;
}
void* g_loadingModule = nullptr;
}  // namespace

namespace hostkit {
// Set this before a module's Registry objects are constructed; each one copies the handle at that
// moment and ignores later changes.
void SetLoadingModule(void* module) { g_loadingModule = module; }
void* LoadingModule() { return g_loadingModule; }
}  // namespace hostkit

Registry::Registry(Registry** head, const char* className, TagList tags, uint32_t builtAgainst)
    : m_head(head),
      m_className(className),
      m_tags(std::move(tags)),
      m_module(g_loadingModule),
      m_builtAgainst(builtAgainst) {
  std::lock_guard<std::mutex> lock(ListMutex());
  // Appended, so the class list keeps the order in which files registered their classes.
  Registry** link = m_head;
  while (*link) link = &(*link)->m_next;
  *link = this;
}

Registry::~Registry() {
  std::lock_guard<std::mutex> lock(ListMutex());
  // Walking the links rather than the entries lets the first entry be removed like any other, with
  // no special case for the head.
  for (Registry** link = m_head; *link; link = &(*link)->m_next) {
    if (*link == this) {
      *link = m_next;
      break;
    }
  }
}

// Returns any kind of tag as one machine word. A missing tag gives 0, the same as a stored 0, and
// doubles lose their fraction: 2.7 comes back as 2. The module handle comes from the member, not
// from the tags.
uintptr_t Registry::GetData(uint32_t tag) const {
  if (tag == REG_ModuleHandle) return reinterpret_cast<uintptr_t>(m_module);
  const TagItem* item = m_tags.Find(tag);
  if (!item) return 0;
  switch (item->kind) {
    case TagItem::Kind::Long:
      return uintptr_t(item->l);
    case TagItem::Kind::Double:
      return uintptr_t(item->d);
    case TagItem::Kind::String:
      return reinterpret_cast<uintptr_t>(item->s);
    case TagItem::Kind::Pointer:
      return reinterpret_cast<uintptr_t>(item->p);
  }
  return 0;
}

const char* Registry::DisplayName() const { return m_tags.GetString(REG_DisplayName, m_className); }

// Tools and controls keep their factories under the same tag with different signatures, so the
// type is checked before the cast; other types get null.
OperatorFactory Registry::Factory() const {
  const long type = Type();
  if (type != REGTYPE_Tool && type != REGTYPE_Modifier) return nullptr;
  return reinterpret_cast<OperatorFactory>(
      const_cast<void*>(m_tags.GetPointer(REG_Factory, nullptr)));
}

ControlFactory Registry::ControlFactoryFn() const {
  const long type = Type();
  if (type != REGTYPE_PanelControl && type != REGTYPE_ViewControl) return nullptr;
  return reinterpret_cast<ControlFactory>(
      const_cast<void*>(m_tags.GetPointer(REG_Factory, nullptr)));
}

Registry* FindClass(uint32_t classId) {
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next())
    if (reg->ClassID() == classId) return reg;
  return nullptr;
}

// Accepts the class name, display name or short name, and name must not be null. List order
// decides first, so a short name in an earlier class beats a class name in a later one.
Registry* FindClassByName(const char* name) {
  for (Registry* reg = ClassRegistry; reg; reg = reg->Next()) {
    const char* shortName = reg->Tags().GetString(REG_ShortName, nullptr);
    if (std::strcmp(reg->ClassName(), name) == 0 || std::strcmp(reg->DisplayName(), name) == 0 ||
        (shortName && std::strcmp(shortName, name) == 0))
      return reg;
  }
  return nullptr;
}
