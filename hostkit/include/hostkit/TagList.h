// Tag lists: runs of (tag, value) pairs, as used by registration, input declarations,
// attribute changes and image creation.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "hostkit/FourCC.h"

/// One (tag, value) pair. A double tag holds `d`; every other tag one of the word kinds.
struct TagItem {
  enum class Kind : uint8_t { Long, Double, String, Pointer };
  uint32_t tag = TAG_DONE;
  Kind kind = Kind::Long;
  long l = 0;
  double d = 0.0;
  const char* s = nullptr;
  const void* p = nullptr;
};

/// Thrown when a tag list pairs a tag with a value of the wrong kind.
class TagError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// An ordered tag list. The order is kept exactly as given (registration relies on it).
class TagList {
 public:
  TagList() = default;

  /// Builds a list from `tag, value, ..., TAG_DONE`. Double tags (top four bits 2) take any
  /// arithmetic value; other tags take an integer, a code, a string or a pointer.
  template <typename... Args>
  static TagList Make(Args&&... args) {
    static_assert(sizeof...(Args) % 2 == 1, "a tag list is (tag, value) pairs ended by TAG_DONE");
    TagList list;
    list.AddPairs(std::forward<Args>(args)...);
    return list;
  }

  /// Sets `tag` to `value`; with `replace` non-zero an existing entry is overwritten in place,
  /// otherwise the pair is appended.
  void Set(uint32_t tag, long value, int replace = 1);
  void SetDouble(uint32_t tag, double value, int replace = 1);
  void SetString(uint32_t tag, const char* value, int replace = 1);
  void SetPointer(uint32_t tag, const void* value, int replace = 1);

  /// The value of the first entry with `tag`, or `fallback` when absent.
  long GetLong(uint32_t tag, long fallback) const;
  double GetDouble(uint32_t tag, double fallback) const;
  const char* GetString(uint32_t tag, const char* fallback) const;
  const void* GetPointer(uint32_t tag, const void* fallback) const;

  /// The first entry with `tag`; null when absent.
  const TagItem* Find(uint32_t tag) const;
  /// Every value given for `tag`, in order (drop-down items, image channels).
  std::vector<const TagItem*> FindAll(uint32_t tag) const;

  const std::vector<TagItem>& Items() const { return m_items; }
  bool Empty() const { return m_items.empty(); }
  void Append(const TagItem& item) { m_items.push_back(item); }

 private:
  template <typename V, typename... Rest>
  void AddPairs(uint32_t tag, V&& value, Rest&&... rest) {
    m_items.push_back(MakeItem(tag, std::forward<V>(value)));
    AddPairs(std::forward<Rest>(rest)...);
  }
  void AddPairs(uint32_t last) {
    if (last != TAG_DONE) throw TagError("tag list does not end with TAG_DONE");
  }

  template <typename V>
  static TagItem MakeItem(uint32_t tag, V&& value) {
    using T = std::decay_t<V>;
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> ||
                      std::is_null_pointer_v<T>,
                  "a tag value is a number, a code, a string or a pointer");
    TagItem item;
    item.tag = tag;
    if (TagTakesDouble(tag)) {
      if constexpr (std::is_arithmetic_v<T>) {
        item.kind = TagItem::Kind::Double;
        item.d = double(value);
      } else {
        throw TagError("tag " + FourCCText(tag) + " takes a double");
      }
    } else if constexpr (std::is_floating_point_v<T>) {
      throw TagError("tag 0x" + HexOf(tag) + " takes a word, not a double");
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      item.kind = TagItem::Kind::Long;
      item.l = long(value);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
      item.kind = TagItem::Kind::String;
      item.s = value;
    } else if constexpr (std::is_null_pointer_v<T>) {
      item.kind = TagItem::Kind::Pointer;
      item.p = nullptr;
    } else {
      item.kind = TagItem::Kind::Pointer;
      item.p = reinterpret_cast<const void*>(value);
    }
    return item;
  }
  static std::string HexOf(uint32_t tag);

  std::vector<TagItem> m_items;
};
