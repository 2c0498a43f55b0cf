#include "framework/Tool.h"

#include <cmath>

namespace fw {

#ifndef QUILLMERE_WEB_ADDRESS
#define QUILLMERE_WEB_ADDRESS ""
#endif
const char* const kWebAddress = QUILLMERE_WEB_ADDRESS;

namespace {
void AddFlagTags(TagList& tags, uint32_t flags) {
  if (flags & kRegFlag2A) tags.Set(REG_Flag2A, 1, 0);
  if (flags & kRegFlag2B) tags.Set(REG_Flag2B, 1, 0);
  if (flags & kRegFlag2C) tags.Set(REG_Flag2C, 1, 0);
  if (flags & kRegSource) tags.Set(REG_SourceFlag, 1, 0);
  if (flags & kRegFlag22) tags.Set(REG_Flag22, 1, 0);
}

TagList CommonHead(const void* factory, uint32_t classId, long type) {
  return TagList::Make(REG_InitHook, &Operator::RegInit, REG_CleanupHook, &Operator::RegCleanup,
                       REG_Factory, factory, REG_ClassID, long(classId), REG_Type, type,
                       TAG_DONE);
}
}  // namespace

TagList ToolTags(OperatorFactory factory, const ToolIdentity& identity, uint32_t flags) {
  TagList tags = CommonHead(reinterpret_cast<const void*>(factory), identity.classId, REGTYPE_Tool);
  tags.SetString(REG_Category, kCategory, 0);
  tags.SetString(REG_Company, kCompany, 0);
  tags.SetString(REG_WebAddress, kWebAddress, 0);
  tags.Set(REG_Bitmap, identity.bitmap, 0);
  tags.SetString(REG_ShortName, identity.shortName, 0);
  tags.SetString(REG_Description, identity.description, 0);
  tags.SetString(REG_DisplayName, identity.displayName, 0);
  AddFlagTags(tags, flags);
  return tags;
}

TagList ModifierTags(OperatorFactory factory, const ModifierIdentity& identity,
                     bool outputTypeTwice, uint32_t flags) {
  TagList tags =
      CommonHead(reinterpret_cast<const void*>(factory), identity.classId, REGTYPE_Modifier);
  if (outputTypeTwice) tags.Set(REG_OutputType, long(identity.outputType), 0);
  tags.SetString(REG_Category, kCategory, 0);
  tags.SetString(REG_Company, kCompany, 0);
  tags.SetString(REG_WebAddress, kWebAddress, 0);
  tags.Set(REG_OutputType, long(identity.outputType), 0);
  tags.SetString(REG_Description, identity.description, 0);
  tags.SetString(REG_ModifierText, identity.modifierText, 0);
  tags.SetString(REG_DisplayName, identity.displayName, 0);
  AddFlagTags(tags, flags);
  return tags;
}

TagList ControlTags(ControlFactory factory, uint32_t classId, long type) {
  return TagList::Make(REG_Factory, reinterpret_cast<const void*>(factory), REG_ClassID,
                       long(classId), REG_Type, type, TAG_DONE);
}

Input* DeclareIdentityHeader(Operator& op, long bound0) {
  return op.AddInput("Ostrel Works", TYPE_Number, FourCC("Idnt"), INP_Control,
                     long(CTRL_IdentityHeader), INP_Tag30017, 1, INP_Tag30001, 0, INP_Bound0,
                     bound0, INP_Tag40008, -1, TAG_DONE);
}

ChannelBoxes DeclareChannelBoxes(Operator& op, double alphaDefault) {
  ChannelBoxes boxes;
  auto box = [&op](const char* label, uint32_t id, double start) {
    return op.AddInput(label, TYPE_Number, id, INP_Control, long(CTRL_CheckBox), INP_Default,
                       start, INP_Width, 4, TAG_DONE);
  };
  boxes.red = box("Red", ID_ChannelRed, 1.0);
  boxes.green = box("Green", ID_ChannelGreen, 1.0);
  boxes.blue = box("Blue", ID_ChannelBlue, 1.0);
  boxes.alpha = box("Alpha", ID_ChannelAlpha, alphaDefault);
  return boxes;
}

ChannelFlags ReadChannelFlags(const ChannelBoxes& boxes, Request* request) {
  ChannelFlags flags;
  flags.red = TruncToInt(ReadNumber(boxes.red, request));
  flags.green = TruncToInt(ReadNumber(boxes.green, request));
  flags.blue = TruncToInt(ReadNumber(boxes.blue, request));
  flags.alpha = TruncToInt(ReadNumber(boxes.alpha, request));
  return flags;
}

ColourGroup DeclareColourGroup(Operator& op, const uint32_t (&ids)[4], const char* caption,
                               long group, const double (&defaults)[4]) {
  const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
  Input* members[4];
  for (int m = 0; m < 4; ++m) {
    const TagList head = TagList::Make(INP_Control, long(CTRL_Colour), INP_Default, defaults[m],
                                       INP_ShownMin, 0.0, INP_ShownMax, 1.0, TAG_DONE);
    TagList tags = head;
    if (m == 0) tags.SetString(INP_Label, caption, 0);
    tags.Set(INP_Group, group, 0);
    tags.Set(INP_Member, m, 0);
    members[m] = op.AddInputTagList(names[m], TYPE_Number, ids[m], tags);
  }
  return {members[0], members[1], members[2], members[3]};
}

Pixel ReadColour(const ColourGroup& colour, Request* request) {
  Pixel pixel;
  pixel.Red = UnitToChannel(ReadNumber(colour.red, request));
  pixel.Green = UnitToChannel(ReadNumber(colour.green, request));
  pixel.Blue = UnitToChannel(ReadNumber(colour.blue, request));
  pixel.Alpha = UnitToChannel(ReadNumber(colour.alpha, request));
  return pixel;
}

Input* DeclareAngle(Operator& op, const char* label, uint32_t id, double defaultValue,
                    Input* bound0, Input* bound1, bool visible) {
  TagList tags = TagList::Make(INP_Control, long(CTRL_Scroll), INP_ViewControl, long(VIEW_Angle),
                               INP_Default, defaultValue, INP_LimitMin, 0.0, INP_LimitMax, 360.0,
                               TAG_DONE);
  if (!visible) tags.Set(INP_Visible, 0, 0);
  tags.Set(INP_Steps, 3601, 0);
  tags.Set(INP_Option0, 451, 0);
  tags.SetPointer(INP_Bound0, bound0, 0);
  if (bound1) tags.SetPointer(INP_Bound0 + 1, bound1, 0);
  return op.AddInputTagList(label, TYPE_Number, id, tags);
}

double ReadNumber(Input* input, Request* request, double fallback) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Number) return fallback;
  return double(*static_cast<Number*>(value));
}

double ReadFinite(Input* input, Request* request) {
  const double fallback = input ? input->DefaultValue : 0.0;
  const double value = ReadNumber(input, request, fallback);
  return std::isfinite(value) ? value : fallback;
}

double FiniteValue(const Input* input, const Parameter* value) {
  const double fallback = input ? input->DefaultValue : 0.0;
  if (!value || value->DataType() != TYPE_Number) return fallback;
  const double number = double(*static_cast<const Number*>(value));
  return std::isfinite(number) ? number : fallback;
}

Image* ReadImage(Input* input, Request* request) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Image) return nullptr;
  return static_cast<Image*>(value);
}

void ReadTrailer(CArchive* archive) {
  if (!archive) return;
  const uint32_t length = archive->ReadWord();
  // Any block length is skipped whole (bounds-checked), so a longer block cannot shift the
  // reading of the tools after this one.
  if (length != 0) archive->Skip(length);
  archive->ReadWord();
}

void WriteTrailer(CArchive* archive) {
  archive->WriteWord(0);
  archive->WriteWord(kEndMark);
}

BitmapRegistrar::BitmapRegistrar(int32_t number, const uint8_t* data, size_t size)
    : m_module(hostkit::LoadingModule()), m_number(number) {
  hostkit::AddResource(m_module, number, data, size);
}

BitmapRegistrar::~BitmapRegistrar() { hostkit::RemoveResource(m_module, m_number); }

}  // namespace fw
