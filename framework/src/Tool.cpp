/*
 * Builds the tag lists that describe tools, modifiers and controls for registration, and wraps the
 * saved trailer and bitmap resources. Tools and modifiers share a head with the init and cleanup
 * hooks, then add their identity and finally the flag tags; controls get only factory, class ID
 * and type.
 */
#include "framework/Tool.h"

namespace fw {

#ifndef QUILLMERE_WEB_ADDRESS
#define QUILLMERE_WEB_ADDRESS ""
#endif
const char* const kWebAddress = QUILLMERE_WEB_ADDRESS;

namespace {
// A clear bit adds no tag at all, rather than a tag with 0: kRegFlag2A | kRegSource yields just
// REG_Flag2A and REG_SourceFlag, both 1.
void AddFlagTags(TagList& tags, uint32_t flags) {
  if (flags & kRegFlag2A) tags.Set(REG_Flag2A, 1, 0);
  if (flags & kRegFlag2B) tags.Set(REG_Flag2B, 1, 0);
  if (flags & kRegFlag2C) tags.Set(REG_Flag2C, 1, 0);
  if (flags & kRegSource) tags.Set(REG_SourceFlag, 1, 0);
  if (flags & kRegFlag22) tags.Set(REG_Flag22, 1, 0);
}

TagList CommonHead(const void* factory, uint32_t classId, long type) {
  return TagList::Make(REG_InitHook, &Operator::RegInit, REG_CleanupHook, &Operator::RegCleanup,
                       REG_Factory, factory, REG_ClassID, long(classId), REG_Type, type, TAG_DONE);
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
  // With outputTypeTwice the same output type is set here, ahead of the category, and again after
  // the web address; otherwise only the later call runs.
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

// A null archive is skipped; an ArchiveError from a truncated trailer passes to the caller.
void ReadTrailer(CArchive* archive) {
  if (archive) archive->ReadToolTrailer();
}

// Needs a non-null archive, unlike ReadTrailer.
void WriteTrailer(CArchive* archive) { archive->WriteToolTrailer(); }

// Keeps the module found at construction, so the destructor removes the resource from the module
// it was added to.
BitmapRegistrar::BitmapRegistrar(int32_t number, const uint8_t* data, size_t size)
    : m_module(hostkit::LoadingModule()), m_number(number) {
  hostkit::AddResource(m_module, number, data, size);
}

BitmapRegistrar::~BitmapRegistrar() { hostkit::RemoveResource(m_module, m_number); }

}  // namespace fw
