// The root of the host's object tree and the values that pass between host and tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hostkit/TagList.h"

class CArchive;

/// The host's base object. Tools reach a handful of its operations; the rest are the host's.
class Object {
 public:
  virtual ~Object() = default;

  /// Changes attributes from a tag list; returns non-zero when anything was taken.
  virtual int SetAttrsTagList(const TagList& tags);
  /// Writes the object's saved data; bit 0 of the result is success.
  virtual uint32_t Save(CArchive* archive, TagList* tags);
  /// Releases an object the caller owns (a value or an image it made and did not output).
  virtual void Recycle();

  /// `SetAttrs(tag, value, ..., TAG_DONE)`: changes attributes at once.
  template <typename... Args>
  int SetAttrs(Args&&... args) {
    return SetAttrsTagList(TagList::Make(std::forward<Args>(args)...));
  }
};

/// A value handed through an input or an output: a number, text, point, curve or image.
class Parameter : public Object {
 public:
  virtual uint32_t DataType() const = 0;
  /// A new copy owned by the caller.
  virtual std::unique_ptr<Parameter> Clone() const = 0;
};

/// A "Numb" value.
class Number : public Parameter {
 public:
  explicit Number(double value = 0.0) : m_value(value) {}
  operator double() const { return m_value; }
  double Value() const { return m_value; }
  uint32_t DataType() const override { return TYPE_Number; }
  std::unique_ptr<Parameter> Clone() const override { return std::make_unique<Number>(m_value); }

 private:
  double m_value;
};

/// A temporary number made from a double, passed to an input's set-value operation.
class AutoNumber : public Number {
 public:
  explicit AutoNumber(double value) : Number(value) {}
};

/// A "Text" value.
class Text : public Parameter {
 public:
  explicit Text(const char* value = "") : m_value(value ? value : "") {}
  explicit Text(std::string value) : m_value(std::move(value)) {}
  operator const char*() const { return m_value.c_str(); }
  const std::string& Value() const { return m_value; }
  uint32_t DataType() const override { return TYPE_Text; }
  std::unique_ptr<Parameter> Clone() const override { return std::make_unique<Text>(m_value); }

 private:
  std::string m_value;
};

/// A "Poin" value: x and y in units of the image width and height.
class Point : public Parameter {
 public:
  Point(double x = 0.0, double y = 0.0) : X(x), Y(y) {}
  uint32_t DataType() const override { return TYPE_Point; }
  std::unique_ptr<Parameter> Clone() const override { return std::make_unique<Point>(X, Y); }
  double X, Y;
};

/// A "LUT!" curve: an entry count and that many 16-bit entries.
class Lut : public Parameter {
 public:
  Lut() = default;
  explicit Lut(std::vector<uint16_t> entries) : m_entries(std::move(entries)) {}
  int32_t Count() const { return int32_t(m_entries.size()); }
  const uint16_t* Entries() const { return m_entries.data(); }
  const std::vector<uint16_t>& Table() const { return m_entries; }
  uint32_t DataType() const override { return TYPE_Lut; }
  std::unique_ptr<Parameter> Clone() const override { return std::make_unique<Lut>(m_entries); }

 private:
  std::vector<uint16_t> m_entries;
};
