/*
 * Builds input declarations for tools and reads the inputs' values back for a request. A maker
 * such as Slider returns a Declaration that gathers tags through chained calls, and turning it
 * into an Input* is what adds the input to the operator. The readers take that pointer and check
 * that a value is there and has the expected type before casting it. The plain readers pass
 * numbers on as they come, while the finite ones replace NaN and infinities with the input's
 * default.
 */
#include "framework/Inputs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/ColourSpace.h"

namespace fw {

// Control 0 means no INP_Control tag at all, which is how ImageInput declares its input.
Declaration::Declaration(Operator& op, const char* label, uint32_t type, uint32_t id,
                         uint32_t control)
    : m_op(op), m_label(label), m_type(type), m_id(id) {
  if (control != 0) Word(INP_Control, long(control));
}

// A bound left empty sets no tag, so one end can be given without the other.
Declaration& Declaration::Shown(std::optional<double> low, std::optional<double> high) {
  if (low) Double(INP_ShownMin, *low);
  if (high) Double(INP_ShownMax, *high);
  return *this;
}

Declaration& Declaration::Limit(std::optional<double> low, std::optional<double> high) {
  if (low) Double(INP_LimitMin, *low);
  if (high) Double(INP_LimitMax, *high);
  return *this;
}

Declaration& Declaration::Items(std::initializer_list<const char*> items) {
  for (const char* item : items) String(INP_Item, item);
  return *this;
}

Declaration& Declaration::Word(uint32_t tag, long value) {
  m_tags.Set(tag, value, 0);
  return *this;
}

Declaration& Declaration::Double(uint32_t tag, double value) {
  m_tags.SetDouble(tag, value, 0);
  return *this;
}

Declaration& Declaration::String(uint32_t tag, const char* value) {
  m_tags.SetString(tag, value, 0);
  return *this;
}

Declaration& Declaration::Pointer(uint32_t tag, const void* value) {
  m_tags.SetPointer(tag, value, 0);
  return *this;
}

// Each conversion calls AddInputTagList, so a Declaration that is never converted adds nothing and
// one converted twice is added twice. Inputs are added in the order of the conversions, not of the
// makers' calls.
Declaration::operator Input*() { return m_op.AddInputTagList(m_label, m_type, m_id, m_tags); }

// This maker and its neighbours differ only in value type and control. Check boxes, choices and
// buttons are TYPE_Number too, so they are read back with the number readers.
Declaration Slider(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_Slider};
}
Declaration NumberBox(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_Scroll};
}
Declaration CheckBox(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_CheckBox};
}
Declaration Choice(Operator& op, const char* label, uint32_t id,
                   std::initializer_list<const char*> items) {
  Declaration d(op, label, TYPE_Number, id, CTRL_ComboBox);
  d.Items(items);
  return d;
}
Declaration SpaceChoice(Operator& op, const char* label, uint32_t id) {
  Declaration d(op, label, TYPE_Number, id, CTRL_ComboBox);
  for (const char* item : kSpaceItems) d.String(INP_Item, item);
  return d;
}
Declaration Button(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_Button};
}
Declaration ColourChannel(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_Colour};
}
Declaration RangeEnd(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Number, id, CTRL_Range};
}
Declaration Point(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Point, id, CTRL_Offset};
}
Declaration TextEdit(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Text, id, CTRL_TextEdit};
}
Declaration FileName(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Text, id, CTRL_FileName};
}
Declaration Curve(Operator& op, const char* label, uint32_t id) {
  return {op, label, TYPE_Lut, id, CTRL_Spline};
}
Declaration ShapeCurve(Operator& op, const char* label, uint32_t id) {
  Declaration d = Curve(op, label, id);
  d.Shown(0.0, 255.0)
      .Limit(0.0, 255.0)
      .Word(INP_SplineKind, long(FourCC("LtBz")))
      .Member(1, 0)
      .Word(INP_Option1, 0xff8f00)
      .Word(INP_Option2, 1);
  return d;
}
Declaration ImageInput(Operator& op, const char* label, uint32_t id) {
  Declaration d(op, label, TYPE_Image, id, 0);
  d.Word(INP_MainImage, -1);
  return d;
}

Declaration Angle(Operator& op, const char* label, uint32_t id, const Input* centre) {
  Declaration d(op, label, TYPE_Number, id, CTRL_Scroll);
  d.View(VIEW_Angle).Limit(0.0, 360.0).Steps(3601).Word(INP_Option0, 451).Bound(0, centre);
  return d;
}

Input* DeclareIdentityHeader(Operator& op, long bound0) {
  // The tags are read as a variable argument list that ends at TAG_DONE, so new pairs go before
  // it.
  return op.AddInput("Ostrel Works", TYPE_Number, FourCC("Idnt"), INP_Control,
                     long(CTRL_IdentityHeader), INP_Tag30017, 1, INP_Tag30001, 0, INP_Bound0,
                     bound0, INP_Tag40008, -1, TAG_DONE);
}

// Each assignment converts its Declaration, so the order of these lines is the order in which the
// boxes are added.
ChannelBoxes DeclareChannelBoxes(Operator& op, double alphaDefault) {
  ChannelBoxes boxes;
  boxes.red = CheckBox(op, "Red", ID_ChannelRed).Default(1.0).Width(4);
  boxes.green = CheckBox(op, "Green", ID_ChannelGreen).Default(1.0).Width(4);
  boxes.blue = CheckBox(op, "Blue", ID_ChannelBlue).Default(1.0).Width(4);
  boxes.alpha = CheckBox(op, "Alpha", ID_ChannelAlpha).Default(alphaDefault).Width(4);
  return boxes;
}

// Values are truncated, not rounded: 0.9 reads as 0 and 1.0 as 1.
ChannelFlags ReadChannelFlags(const ChannelBoxes& boxes, Request* request) {
  ChannelFlags flags;
  flags.red = TruncToInt(ReadNumber(boxes.red, request));
  flags.green = TruncToInt(ReadNumber(boxes.green, request));
  flags.blue = TruncToInt(ReadNumber(boxes.blue, request));
  flags.alpha = TruncToInt(ReadNumber(boxes.alpha, request));
  return flags;
}

// Declares four inputs that form one colour, tied together by the group number and their member
// index 0 to 3. ids and defaults are in red, green, blue, alpha order, as is the returned group.
ColourGroup DeclareColourGroup(Operator& op, const uint32_t (&ids)[4], const char* caption,
                               long group, const double (&defaults)[4], bool reacts) {
  const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
  Input* members[4];
  for (int m = 0; m < 4; ++m) {
    Declaration d = ColourChannel(op, names[m], ids[m]);
    d.Default(defaults[m]).Shown(0.0, 1.0);
    // Only the first member carries the caption.
    if (m == 0) d.Label(caption);
    d.Member(group, m);
    if (reacts) d.Reacts();
    // This conversion adds the input, so every tag must be set on d before it.
    members[m] = d;
  }
  return {members[0], members[1], members[2], members[3]};
}

// Uses ReadNumber, so a NaN goes on to UnitToChannel; ReadFiniteColour filters it out first.
Pixel ReadColour(const ColourGroup& colour, Request* request) {
  Pixel pixel;
  pixel.Red = UnitToChannel(ReadNumber(colour.red, request));
  pixel.Green = UnitToChannel(ReadNumber(colour.green, request));
  pixel.Blue = UnitToChannel(ReadNumber(colour.blue, request));
  pixel.Alpha = UnitToChannel(ReadNumber(colour.alpha, request));
  return pixel;
}

// The fallback covers a null input, a missing value and a value of another type. A NaN or infinity
// of the right type is returned unchanged.
double ReadNumber(Input* input, Request* request, double fallback) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Number) return fallback;
  return double(*static_cast<Number*>(value));
}

// The input's default serves both for a missing value and for one that is not finite: with a
// default of 0.5, a NaN reads as 0.5. A null input gives 0.
double ReadFinite(Input* input, Request* request) {
  const double fallback = input ? input->DefaultValue : 0.0;
  const double value = ReadNumber(input, request, fallback);
  return std::isfinite(value) ? value : fallback;
}

float ReadFiniteFloat(Input* input, Request* request) {
  const double largest = double(std::numeric_limits<float>::max());
  // Clamped before the cast, because converting a double beyond float's range is undefined; 1e300
  // becomes about 3.4e38.
  return float(std::clamp(ReadFinite(input, request), -largest, largest));
}

// Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
int32_t ReadInt(Input* input, Request* request) { return TruncToInt(ReadFinite(input, request)); }

// The same rule as ReadFinite for a value already at hand; the input only supplies the default and
// may be null.
double FiniteValue(const Input* input, const Parameter* value) {
  const double fallback = input ? input->DefaultValue : 0.0;
  if (!value || value->DataType() != TYPE_Number) return fallback;
  const double number = double(*static_cast<const Number*>(value));
  return std::isfinite(number) ? number : fallback;
}

::Point ReadPoint(Input* input, Request* request) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  // The leading :: is needed because plain Point in this namespace names the function that
  // declares a point input.
  if (!value || value->DataType() != TYPE_Point) return ::Point();
  return *static_cast<::Point*>(value);
}

::Point ReadFinitePoint(Input* input, Request* request) {
  ::Point point = ReadPoint(input, request);
  // Each coordinate is replaced on its own: (NaN, 0.3) with a default X of 0.5 becomes (0.5, 0.3).
  if (!std::isfinite(point.X)) point.X = input ? input->DefaultX : 0.0;
  if (!std::isfinite(point.Y)) point.Y = input ? input->DefaultY : 0.0;
  return point;
}

std::string ReadText(Input* input, Request* request) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Text) return "";
  return static_cast<Text*>(value)->Value();
}

// Returns the very object GetValue gave, not a copy; null stands for no input, no value or another
// type.
Image* ReadImage(Input* input, Request* request) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Image) return nullptr;
  return static_cast<Image*>(value);
}

std::span<const uint16_t> ReadCurve(Input* input, Request* request) {
  Parameter* value = input ? input->GetValue(request, 0) : nullptr;
  if (!value || value->DataType() != TYPE_Lut) return {};
  const std::vector<uint16_t>& table = static_cast<const Lut*>(value)->Table();
  // The span points into the Lut's own table, so it must not be used after that value is gone.
  return {table.data(), table.size()};
}

Pixel ReadFiniteColour(const ColourGroup& colour, Request* request) {
  Pixel pixel;
  Input* const members[4] = {colour.red, colour.green, colour.blue, colour.alpha};
  int32_t* const channels[4] = {&pixel.Red, &pixel.Green, &pixel.Blue, &pixel.Alpha};
  // Members and channels are paired by index, so both arrays must keep the same order. A channel
  // that is not finite takes its own input's default and leaves the other three as read.
  for (int m = 0; m < 4; ++m) *channels[m] = UnitToChannel(ReadFinite(members[m], request));
  return pixel;
}

}  // namespace fw
