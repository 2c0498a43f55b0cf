// Declaring a tool's inputs one statement each, and reading them for a request.
//
//   m_softness = fw::Slider(*this, "Softness", kSoftness).Default(0.1).Shown(0, 1).Limit({}, 0.5);
//   m_space = fw::SpaceChoice(*this, "Color space", kSpace).Reacts();
//   m_match = fw::Button(*this, "Match", kMatch).Reacts();
//
// Each call opens one declaration; the chained calls append their tags in the order written
// (so a tool can give them in the order its parameter table lists them), and the declaration
// is made when the chain is converted to `Input*`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "hostkit/HostKit.h"

namespace fw {

/// One input declaration under construction.
class Declaration {
 public:
  Declaration(Operator& op, const char* label, uint32_t type, uint32_t id, uint32_t control);
  Declaration(Declaration&&) = default;
  Declaration& operator=(Declaration&&) = delete;

  Declaration& Default(double value) { return Double(INP_Default, value); }
  /// A point's start position.
  Declaration& Default(double x, double y) {
    return Double(INP_DefaultX, x).Double(INP_DefaultY, y);
  }
  Declaration& TextDefault(const char* text) { return String(INP_TextDefault, text); }
  /// The range the control shows; either end may be left to the host ({}).
  Declaration& Shown(std::optional<double> low, std::optional<double> high);
  /// The values the input accepts; either end may be open ({}).
  Declaration& Limit(std::optional<double> low, std::optional<double> high);
  /// Declared hidden (INP_Visible 0); the change handler shows it.
  Declaration& Hidden() { return Word(INP_Visible, 0); }
  /// The tool's change handler watches this input (INP_Reacts and INP_ReactsToo).
  Declaration& Reacts() { return Word(INP_Reacts, 1).Word(INP_ReactsToo, 1); }
  Declaration& Integer() { return Word(INP_Integer, 1); }
  Declaration& Steps(long steps) { return Word(INP_Steps, steps); }
  /// How many check boxes share a row.
  Declaration& Width(long boxes) { return Word(INP_Width, boxes); }
  Declaration& Label(const char* text) { return String(INP_Label, text); }
  /// The caption a slider shows (INP_Option1 as text).
  Declaration& Caption(const char* text) { return String(INP_Option1, text); }
  /// Member `member` of the control group `group` (colour channels, range ends).
  Declaration& Member(long group, long member) {
    return Word(INP_Group, group).Word(INP_Member, member);
  }
  /// The on-screen control drawn for the input.
  Declaration& View(uint32_t control) { return Word(INP_ViewControl, long(control)); }
  /// Input `n` (0..6) that the on-screen control uses besides this one.
  Declaration& Bound(int n, const Input* input) { return Pointer(INP_Bound0 + uint32_t(n), input); }
  /// An image input the tool can do without.
  Declaration& Optional() { return Word(INP_Required, 0); }
  Declaration& Items(std::initializer_list<const char*> items);

  /// Any other tag, for the few that only one tool passes.
  Declaration& Word(uint32_t tag, long value);
  Declaration& Double(uint32_t tag, double value);
  Declaration& String(uint32_t tag, const char* value);
  Declaration& Pointer(uint32_t tag, const void* value);

  /// Makes the declaration; the input is the operator's from then on.
  operator Input*();

 private:
  Operator& m_op;
  const char* m_label;
  uint32_t m_type;
  uint32_t m_id;
  TagList m_tags;
};

/// A number on a slider ("SliC").
Declaration Slider(Operator& op, const char* label, uint32_t id);
/// A number in a number control ("ScrC").
Declaration NumberBox(Operator& op, const char* label, uint32_t id);
/// An on/off check box ("ChBC").
Declaration CheckBox(Operator& op, const char* label, uint32_t id);
/// A drop-down list ("ComC"): 0 for the first item.
Declaration Choice(Operator& op, const char* label, uint32_t id,
                   std::initializer_list<const char*> items);
/// The colour-space drop-down: "RGB", "HLS", "YUV", "YIQ", "CMY", "HSV", "XYZ", "LAB".
Declaration SpaceChoice(Operator& op, const char* label, uint32_t id);
/// A push button ("BtnC"); the change handler reacts to its press.
Declaration Button(Operator& op, const char* label, uint32_t id);
/// One channel of a colour control ("ColC").
Declaration ColourChannel(Operator& op, const char* label, uint32_t id);
/// One end of a range control ("RngC").
Declaration RangeEnd(Operator& op, const char* label, uint32_t id);
/// A point with the offset control ("OffC").
Declaration Point(Operator& op, const char* label, uint32_t id);
/// A text in a text edit ("TEdC").
Declaration TextEdit(Operator& op, const char* label, uint32_t id);
/// A path in a file-name control ("FilC").
Declaration FileName(Operator& op, const char* label, uint32_t id);
/// A curve ("LUT!") in a spline control ("SplC").
Declaration Curve(Operator& op, const char* label, uint32_t id);
/// The falloff shape of the tools that weight by distance (Bevel, Smear): a curve whose
/// entries run 0..255 (shown and accepted), drawn as a linear Bézier spline ("LtBz"), member 0
/// of control group 1, with control options 0xff8f00 and 1.
Declaration ShapeCurve(Operator& op, const char* label, uint32_t id);
/// An image input (every one carries INP_MainImage -1).
Declaration ImageInput(Operator& op, const char* label, uint32_t id);

/// An angle in degrees: "ScrC" with the "AngC" on-screen control, limit 0..360, 3601 steps,
/// control option 0 = 451, bound to the point it is drawn around.
Declaration Angle(Operator& op, const char* label, uint32_t id, const Input* centre);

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

/// A colour control: four "ColC" inputs "Red", "Green", "Blue", "Alpha" of one group, the
/// caption given on the red member only, shown range 0..1.
struct ColourGroup {
  Input* red = nullptr;
  Input* green = nullptr;
  Input* blue = nullptr;
  Input* alpha = nullptr;
};
/// `reacts` marks every member as watched by the change handler.
ColourGroup DeclareColourGroup(Operator& op, const uint32_t (&ids)[4], const char* caption,
                               long group, const double (&defaults)[4], bool reacts = false);
/// The group's colour for the request: each unit value × 65535, truncated.
Pixel ReadColour(const ColourGroup& colour, Request* request);

/// An input's number for the request; `fallback` when it has none.
double ReadNumber(Input* input, Request* request, double fallback = 0.0);
/// An input's number for the request; a value that is not finite (NaN or infinite, as a
/// connection or an expression may deliver) reads as the input's declared default.
double ReadFinite(Input* input, Request* request);
/// ReadFinite as single precision for tools defined in it: values beyond the float range are
/// held to its largest finite values (a plain conversion of them is undefined).
float ReadFiniteFloat(Input* input, Request* request);
/// ReadFinite truncated toward zero (check boxes, drop-downs, counts).
int32_t ReadInt(Input* input, Request* request);
/// The number a change handler is given for `input`, read the same way: a value that is not
/// finite counts as the input's default. Null or non-number values give the default too.
double FiniteValue(const Input* input, const Parameter* value);
/// An input's point for the request; (0, 0) when it has none.
::Point ReadPoint(Input* input, Request* request);
/// An input's point for the request, each coordinate that is not finite (as a connection or
/// keyframes may deliver) read as the input's default coordinate.
::Point ReadFinitePoint(Input* input, Request* request);
/// An input's text for the request; "" when it has none.
std::string ReadText(Input* input, Request* request);
/// An input's image for the request; null when it has none.
Image* ReadImage(Input* input, Request* request);
/// An input's curve ("LUT!") for the request: its table of 16-bit entries, empty when the input
/// holds no curve. The entries belong to the request's value and stay valid until the request
/// ends, so a snapshot may keep the span for its rows.
std::span<const uint16_t> ReadCurve(Input* input, Request* request);

/// ReadColour with every channel read by ReadFinite: a value that is not finite counts as the
/// channel's default.
Pixel ReadFiniteColour(const ColourGroup& colour, Request* request);

}  // namespace fw
