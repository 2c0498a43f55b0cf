// Formula: a text with placeholders for up to nine numbers (n1 … n9), nine points (p1x, p1y …
// p9x, p9y) and nine texts (t1 … t9), each replaced by its value, numbers and points formatted
// by their own settings (docs/text.md).
#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/Modifier.h"

namespace {

constexpr fw::ModifierIdentity kIdentity{
    "OW_TextFormula",
    "Formula",
    "Text formula allows numeric values to be used whitin text fields, or combines several texts "
    "(such as timecode, flow name, ...).",
    "Text formula",
    0x802a012d,
    TYPE_Text};

constexpr int kSlots = 9;
// Input i (0-based) of each group has the ID of the first plus i: only the first character in
// memory order changes ("nIuN", "oIuN", ...).
constexpr uint32_t kFirstNumber = 0x4e75496e;
constexpr uint32_t kFirstPoint = 0x4e75506f;
constexpr uint32_t kFirstText = 0x5465496e;
constexpr uint32_t kFormula = FourCC("Text");

struct SettingIds {
  uint32_t precision, digits, zeros, space;
};
constexpr SettingIds kNumberSettings{FourCC("TePN"), FourCC("TeDN"), FourCC("TeZN"),
                                     FourCC("TeNM")};
constexpr SettingIds kPointSettings{FourCC("TePP"), FourCC("TeDP"), FourCC("TeZP"), FourCC("TePM")};

// The sliders go up to 6; a precision or a digit count beyond that (a negative precision typed
// in, any value through a connection) is held to the sliders' range, so that no setting asks
// for an enormous text or for a pattern such as "%.-1f" that printf does not define.
constexpr int32_t kMaxPrecision = 6;
constexpr int32_t kMaxDigits = 6;
constexpr double kPowersOfTen[kMaxDigits] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5};

// Texts that feed one another (t1 holding t2 many times, t2 holding t3 ...) grow
// exponentially; a result may grow to this many bytes, far more than any picture shows.
constexpr size_t kMaxResultBytes = size_t(1) << 20;

struct FormatSettings {
  std::string pattern;  // the printf pattern for the precision, "%.2f" for 2
  int32_t digits;
  bool zeros;
  bool space;
};

std::string Format(double value, const FormatSettings& s) {
  value += 0.0;  // a negative zero is zero, and not negative
  const bool negative = value < 0.0;
  const double magnitude = std::fabs(value);
  std::string text = fmt::sprintf(s.pattern, s.zeros ? magnitude : value);
  // Filled by the size of the value before rounding: 9.999 at precision 2 and 2 digits is
  // "010.00".
  size_t fill = 0;
  for (int32_t k = 1; k < s.digits; ++k)
    if (kPowersOfTen[k] > magnitude) ++fill;
  text.insert(0, fill, s.zeros ? '0' : ' ');
  if (s.zeros && negative)
    text.insert(0, 1, '-');
  else if (!negative && s.space)
    text.insert(0, 1, ' ');
  return text;
}

// Every occurrence of `placeholder`, left to right; the inserted text is not searched again.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  size_t count = 0;
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + placeholder.size()))
    ++count;
  if (count == 0) return;
  const size_t size = text.size() - count * placeholder.size();  // what stays of the text
  if (value.size() > placeholder.size() &&
      (size > kMaxResultBytes || count > (kMaxResultBytes - size) / value.size()))
    throw std::length_error(fmt::format(
        "the formula's text would grow past {} bytes: \"{}\" is replaced {} times by a text of "
        "{} bytes (do the texts t1 … t9 hold one another's placeholders?)",
        kMaxResultBytes, placeholder, count, value.size()));
  std::string result;
  result.reserve(size + count * value.size());
  size_t from = 0;
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, from)) {
    result.append(text, from, at - from).append(value);
    from = at + placeholder.size();
  }
  result.append(text, from);
  text = std::move(result);
}

class OW_TextFormula : public fw::ModifierTool<OW_TextFormula> {
 public:
  OW_TextFormula(Registry* registry, CArchive* archive, TagList* tags)
      : ModifierTool(registry, archive, tags, kIdentity) {
    for (int i = 0; i < kSlots; ++i) {
      std::snprintf(m_numberLabels[i], sizeof m_numberLabels[i], "n%d", i + 1);
      std::snprintf(m_pointLabels[i], sizeof m_pointLabels[i], "p%d", i + 1);
      std::snprintf(m_textDefaults[i], sizeof m_textDefaults[i], "t%d", i + 1);
    }
    for (int i = 0; i < kSlots; ++i) {
      AddControlPage("Number In");
      m_numbers[i] =
          fw::NumberBox(*this, m_numberLabels[i], kFirstNumber + i).Default(0.0).Limit(0.0, 1.0);
      AddControlPage("Point In");
      m_points[i] = fw::Point(*this, m_pointLabels[i], kFirstPoint + i).View(VIEW_CrossHair);
      AddControlPage("Text In");
      m_texts[i] = fw::TextEdit(*this, "Text", kFirstText + i)
                       .TextDefault(m_textDefaults[i])
                       .Word(INP_Option0, 2);
    }
    AddControlPage("Text Out");
    m_formula = fw::TextEdit(*this, "Text", kFormula);
    m_numberSettings = DeclareSettings(
        kNumberSettings,
        {"Precision number values", "Minimum number value digits before dot",
         "Leading zero's (number values)", "Add space if not negative (number values)"});
    m_pointSettings = DeclareSettings(
        kPointSettings,
        {"Precision point values", "Minimum point value digits before dot",
         "Leading zero's (point values)", "Add space if not negative (point values)"});
    EndDeclarations(archive, "Text");
  }

  // Numbers first, then points (x before y), then texts, each group from 1 to 9: a text put in
  // for t1 that holds t2 is replaced again in the t2 step, a text that holds n1 keeps it.
  std::string Evaluate(Request* request) const {
    std::string result = fw::ReadText(m_formula, request);
    const FormatSettings numbers = ReadSettings(m_numberSettings, request);
    const FormatSettings points = ReadSettings(m_pointSettings, request);
    char placeholder[16];  // "p9x" needs 4; 16 hold any int, as the compiler's check counts
    for (int i = 0; i < kSlots; ++i) {
      std::snprintf(placeholder, sizeof placeholder, "n%d", i + 1);
      ReplaceAll(result, placeholder, Format(fw::ReadFinite(m_numbers[i], request), numbers));
    }
    for (int i = 0; i < kSlots; ++i) {
      const ::Point point = fw::ReadFinitePoint(m_points[i], request);
      std::snprintf(placeholder, sizeof placeholder, "p%dx", i + 1);
      ReplaceAll(result, placeholder, Format(point.X, points));
      std::snprintf(placeholder, sizeof placeholder, "p%dy", i + 1);
      ReplaceAll(result, placeholder, Format(point.Y, points));
    }
    for (int i = 0; i < kSlots; ++i) {
      std::snprintf(placeholder, sizeof placeholder, "t%d", i + 1);
      ReplaceAll(result, placeholder, fw::ReadText(m_texts[i], request));
    }
    return result;
  }

 private:
  struct SettingInputs {
    Input* precision;
    Input* digits;
    Input* zeros;
    Input* space;
  };

  SettingInputs DeclareSettings(const SettingIds& ids, const char* const (&labels)[4]) {
    SettingInputs inputs;
    inputs.precision = fw::Slider(*this, labels[0], ids.precision)
                           .Default(2.0)
                           .Shown(0.0, {})
                           .Limit({}, double(kMaxPrecision))
                           .Integer();
    inputs.digits = fw::Slider(*this, labels[1], ids.digits)
                        .Default(0.0)
                        .Shown(1.0, {})
                        .Limit({}, double(kMaxDigits))
                        .Integer();
    inputs.zeros = fw::CheckBox(*this, labels[2], ids.zeros).Default(1.0);
    inputs.space = fw::CheckBox(*this, labels[3], ids.space).Default(1.0);
    return inputs;
  }

  static FormatSettings ReadSettings(const SettingInputs& inputs, Request* request) {
    const int32_t precision =
        std::clamp(fw::ReadInt(inputs.precision, request), int32_t(0), kMaxPrecision);
    FormatSettings s;
    s.pattern = fmt::format("%.{}f", precision);
    s.digits = std::min(fw::ReadInt(inputs.digits, request), kMaxDigits);
    s.zeros = fw::ReadInt(inputs.zeros, request) != 0;
    s.space = fw::ReadInt(inputs.space, request) != 0;
    return s;
  }

  // The labels and the texts' defaults are held for the tool's life: the declarations refer
  // to them. "n9" needs 3 bytes; 16 hold any int, as the compiler's format check counts.
  char m_numberLabels[kSlots][16];
  char m_pointLabels[kSlots][16];
  char m_textDefaults[kSlots][16];
  Input* m_numbers[kSlots];
  Input* m_points[kSlots];
  Input* m_texts[kSlots];
  Input* m_formula;
  SettingInputs m_numberSettings;
  SettingInputs m_pointSettings;
};

fw::ModifierRegistration<OW_TextFormula> gRegistration(kIdentity);

}  // namespace
