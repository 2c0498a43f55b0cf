/*
 * Stores a list of tagged values, each marked as word, double, string or pointer, and reads them
 * back with a fallback for missing tags. TagTakesDouble decides which tags must hold doubles, and
 * the setters enforce it, either by converting or by throwing TagError. Strings and pointers are
 * kept as bare addresses, so what they point to must outlive its use through the list.
 */
#include "hostkit/TagList.h"

#include <cstdio>

// Pads to eight digits, so 255 gives 000000ff; the buffer has room for those and the terminator.
std::string TagList::HexOf(uint32_t tag) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x", tag);
  return hex;
}

namespace {
TagItem* FindMutable(std::vector<TagItem>& items, uint32_t tag) {
  for (auto& item : items)
    if (item.tag == tag) return &item;
  return nullptr;
}

// With replace set, the first item with this tag is overwritten in place, or the item is appended
// if there is none. With 0 it is always appended, which is how a tag can occur several times.
void Store(std::vector<TagItem>& items, const TagItem& item, int replace) {
  if (replace) {
    if (TagItem* existing = FindMutable(items, item.tag)) {
      *existing = item;
      return;
    }
  }
  items.push_back(item);
}
}  // namespace

// A word given for a double tag is converted, so 3 is stored as 3.0.
void TagList::Set(uint32_t tag, long value, int replace) {
  if (TagTakesDouble(tag)) {
    SetDouble(tag, double(value), replace);
    return;
  }
  TagItem item;
  item.tag = tag;
  item.kind = TagItem::Kind::Long;
  item.l = value;
  Store(m_items, item, replace);
}

// The opposite case is refused: storing a double under a word tag would lose its fraction, so it
// throws.
void TagList::SetDouble(uint32_t tag, double value, int replace) {
  if (!TagTakesDouble(tag)) throw TagError("tag 0x" + HexOf(tag) + " takes a word, not a double");
  TagItem item;
  item.tag = tag;
  item.kind = TagItem::Kind::Double;
  item.d = value;
  Store(m_items, item, replace);
}

void TagList::SetString(uint32_t tag, const char* value, int replace) {
  if (TagTakesDouble(tag)) throw TagError("tag 0x" + HexOf(tag) + " takes a double");
  TagItem item;
  item.tag = tag;
  item.kind = TagItem::Kind::String;
  item.s = value;
  Store(m_items, item, replace);
}

void TagList::SetPointer(uint32_t tag, const void* value, int replace) {
  if (TagTakesDouble(tag)) throw TagError("tag 0x" + HexOf(tag) + " takes a double");
  TagItem item;
  item.tag = tag;
  item.kind = TagItem::Kind::Pointer;
  item.p = value;
  Store(m_items, item, replace);
}

// Returns the first match. The pointer leads into the list's own storage, so adding an item may
// invalidate it.
const TagItem* TagList::Find(uint32_t tag) const {
  for (const auto& item : m_items)
    if (item.tag == tag) return &item;
  return nullptr;
}

// Keeps list order; these pointers also last only until the list changes.
std::vector<const TagItem*> TagList::FindAll(uint32_t tag) const {
  std::vector<const TagItem*> found;
  for (const auto& item : m_items)
    if (item.tag == tag) found.push_back(&item);
  return found;
}

// Converts whatever kind is stored: a double of 2.9 gives 2, and strings and pointers give their
// address. The fallback is for a missing tag.
long TagList::GetLong(uint32_t tag, long fallback) const {
  const TagItem* item = Find(tag);
  if (!item) return fallback;
  switch (item->kind) {
    case TagItem::Kind::Long:
      return item->l;
    case TagItem::Kind::Double:
      return long(item->d);
    case TagItem::Kind::String:
      return long(reinterpret_cast<intptr_t>(item->s));
    case TagItem::Kind::Pointer:
      return long(reinterpret_cast<intptr_t>(item->p));
  }
  return fallback;
}

// Words are widened, but a string or pointer has no numeric meaning here and yields the fallback.
double TagList::GetDouble(uint32_t tag, double fallback) const {
  const TagItem* item = Find(tag);
  if (!item) return fallback;
  if (item->kind == TagItem::Kind::Double) return item->d;
  if (item->kind == TagItem::Kind::Long) return double(item->l);
  return fallback;
}

// An item of another kind counts as missing. A stored null string is returned as null, not
// replaced by the fallback.
const char* TagList::GetString(uint32_t tag, const char* fallback) const {
  const TagItem* item = Find(tag);
  return item && item->kind == TagItem::Kind::String ? item->s : fallback;
}

const void* TagList::GetPointer(uint32_t tag, const void* fallback) const {
  const TagItem* item = Find(tag);
  return item && item->kind == TagItem::Kind::Pointer ? item->p : fallback;
}
