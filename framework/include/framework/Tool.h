// What every tool file shares: registration in the host's tag order, the factory, the tool
// file's bitmap and the saved trailer. Input declarations are in framework/Inputs.h, the frame
// of an image tool in framework/ImageTool.h.
//
// This library is compiled into every tool file with hidden visibility, so two tool files never
// share or clash on one of its symbols.
#pragma once

#include <cstdint>
#include <new>

#include "framework/Inputs.h"
#include "hostkit/HostKit.h"

namespace fw {

/// The attributes of a tool class (registration type 3).
struct ToolIdentity {
  const char* className;
  const char* displayName;
  const char* shortName;
  const char* description;
  uint32_t classId;
  int32_t bitmap;
  /// The word the identity header input passes in INP_Bound0 (1 for Audio, 0 for the others).
  long headerBound0 = 0;
};

/// The attributes of a modifier class (registration type 5).
struct ModifierIdentity {
  const char* className;
  const char* displayName;
  const char* description;
  const char* modifierText;
  uint32_t classId;
  uint32_t outputType;
};

/// The registration flag tags a file may set; passed in the host's order 2a, 2b, 2c, 0e, 22.
enum RegFlag : uint32_t {
  kRegFlag2A = 1u << 0,
  kRegFlag2B = 1u << 1,
  kRegFlag2C = 1u << 2,
  kRegSource = 1u << 3,
  kRegFlag22 = 1u << 4,
};

constexpr const char* kCategory = "Quillmere";
constexpr const char* kCompany = "Ostrel Works";
extern const char* const kWebAddress;

template <typename T>
Operator* Factory(Registry* registry, CArchive* archive, TagList* tags) {
  return new (std::nothrow) T(registry, archive, tags);
}

/// Registration tags of a tool: hooks, factory, class ID, type, category, company, web
/// address, bitmap, short name, description, display name, then the flag tags.
TagList ToolTags(OperatorFactory factory, const ToolIdentity& identity, uint32_t flags = 0);
/// Registration tags of a modifier; with `outputTypeTwice` the output type is also given right
/// after the type (as the number probe does).
TagList ModifierTags(OperatorFactory factory, const ModifierIdentity& identity,
                     bool outputTypeTwice = false, uint32_t flags = 0);

/// The bytes of the tool file's bitmap: the build embeds the file's .bmp (see
/// cmake/QuillmereTool.cmake); its resource number is the one in the tool's ToolIdentity.
extern const uint8_t kToolBitmap[];
extern const size_t kToolBitmapSize;

/// The factory of a control class: a new control, null when memory is short. Controls are
/// made from their registration alone and use none of the arguments.
template <typename T>
Object* ControlFactoryOf(Registry*, CArchive*, TagList*) {
  return new (std::nothrow) T();
}

/// Registration tags of a control class: factory, class ID and type, nothing else.
/// `type` is REGTYPE_PanelControl or REGTYPE_ViewControl.
TagList ControlTags(ControlFactory factory, uint32_t classId, long type);

/// Reads the tool trailer when loading (HostKit's archive format; nothing without an archive).
void ReadTrailer(CArchive* archive);
/// Writes the trailer every tool saves: length 0, then the end mark "EndC".
void WriteTrailer(CArchive* archive);
constexpr uint32_t kEndMark = CArchive::kToolEndMark;

/// The save frame: the class ID word, the base class's data, the trailer; the base result & 1.
template <typename Base, typename Self>
uint32_t SaveTool(Self* self, uint32_t classId, CArchive* archive, TagList* tags) {
  archive->WriteWord(classId);
  const uint32_t result = self->Base::Save(archive, tags);
  WriteTrailer(archive);
  return result & 1u;
}

/// Puts a bitmap resource of the tool file in the host's resource table for as long as the file
/// is loaded. The build makes one of these per tool from the tool's .bmp file.
class BitmapRegistrar {
 public:
  BitmapRegistrar(int32_t number, const uint8_t* data, size_t size);
  ~BitmapRegistrar();
  BitmapRegistrar(const BitmapRegistrar&) = delete;
  BitmapRegistrar& operator=(const BitmapRegistrar&) = delete;

 private:
  void* m_module;
  int32_t m_number;
};

/// The static registration of a tool class: the class record in the host's class list and the
/// tool file's bitmap under the identity's number, for as long as the file is loaded. One of
/// these stands at the bottom of every tool file.
template <class T>
class ToolRegistration {
 public:
  explicit ToolRegistration(const ToolIdentity& identity, uint32_t flags = 0)
      : m_registry(&ClassRegistry, identity.className, ToolTags(&Factory<T>, identity, flags)),
        m_bitmap(identity.bitmap, kToolBitmap, kToolBitmapSize) {}

 private:
  Registry m_registry;
  BitmapRegistrar m_bitmap;
};

}  // namespace fw
