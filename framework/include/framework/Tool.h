// What every tool file shares: registration in the host's tag order, the factory, the identity
// header input, the channel check boxes, input reading and the saved trailer.
//
// This library is compiled into every tool file with hidden visibility, so two tool files never
// share or clash on one of its symbols.
#pragma once

#include <cstdint>
#include <new>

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
/// Registration tags of a control: factory, class ID and type only.
TagList ControlTags(ControlFactory factory, uint32_t classId, long type);

/// Declares the identity header, the first input of every tool. Its value is never read.
Input* DeclareIdentityHeader(Operator& op, long bound0 = 0);

/// The four channel check boxes "Red", "Green", "Blue", "Alpha" that open most tool panels.
struct ChannelBoxes {
  Input* red = nullptr;
  Input* green = nullptr;
  Input* blue = nullptr;
  Input* alpha = nullptr;
};
/// The channel switches as read for one request (truncated toward zero; non-zero means on).
struct ChannelFlags {
  int32_t red = 0, green = 0, blue = 0, alpha = 0;
  bool Any() const { return red || green || blue || alpha; }
};
/// The boxes start ticked except alpha, which starts at `alphaDefault`.
ChannelBoxes DeclareChannelBoxes(Operator& op, double alphaDefault = 1.0);
ChannelFlags ReadChannelFlags(const ChannelBoxes& boxes, Request* request);

/// A "ColC" colour control: four inputs "Red", "Green", "Blue", "Alpha" of one group, the
/// caption given on the red member only.
struct ColourGroup {
  Input* red = nullptr;
  Input* green = nullptr;
  Input* blue = nullptr;
  Input* alpha = nullptr;
};
/// Declares a colour group with IDs `ids` (red, green, blue, alpha), shown range 0..1.
ColourGroup DeclareColourGroup(Operator& op, const uint32_t (&ids)[4], const char* caption,
                               long group, const double (&defaults)[4]);
/// The group's colour for the request: each unit value × 65535, truncated.
Pixel ReadColour(const ColourGroup& colour, Request* request);

/// An angle input: "ScrC" with the "AngC" on-screen control, limit 0..360, 3601 steps, control
/// option 0 = 451, bound to `bound0` (and `bound1` when given). Hidden at start unless `visible`.
Input* DeclareAngle(Operator& op, const char* label, uint32_t id, double defaultValue,
                    Input* bound0, Input* bound1 = nullptr, bool visible = true);

/// An input's number for the request; `fallback` when it has none.
double ReadNumber(Input* input, Request* request, double fallback = 0.0);
/// An input's number for the request; a value that is not finite (NaN or infinite, as a
/// connection or an expression may deliver) reads as the input's declared default.
double ReadFinite(Input* input, Request* request);
/// The number a change handler is given for `input`, read the same way: a value that is not
/// finite counts as the input's default. Null or non-number values give the default too.
double FiniteValue(const Input* input, const Parameter* value);
/// An input's image for the request; null when it has none.
Image* ReadImage(Input* input, Request* request);

/// Reads the tool trailer: a length word, that many bytes of a block the tool ignores (0, or 4
/// in flows whose tool block holds one word), then the end mark, read and not compared.
void ReadTrailer(CArchive* archive);
/// Writes the trailer every tool saves: length 0, then the end mark "EndC".
void WriteTrailer(CArchive* archive);
constexpr uint32_t kEndMark = 0x43646e45;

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

}  // namespace fw
