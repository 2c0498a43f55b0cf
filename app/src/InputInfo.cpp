/*
 * Describes one input of a tool as a JSON object: its labels, its IDs as four characters and as
 * hexadecimal, its controls, default, ranges and choices. InputInfo builds the object, taking
 * control names from ControlName, which looks up the control's class in the registry, and the
 * default from DefaultJson. It may open a panel control to record the windows it builds, so a call
 * can do more than read the input's fields.
 */
#include "quillmere/InputInfo.h"

#include <cstdio>

#include "hostkit/Registry.h"
#include "quillmere/Controls.h"

namespace quill {

using Json = nlohmann::ordered_json;

// Pads with zeros to eight lowercase digits: 255 gives "0x000000ff".
std::string HexCode(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", code);
  return text;
}

// A registered panel or view control goes by its class name, empty if it has none; another code is
// shown as four characters.
std::string ControlName(uint32_t control) {
  if (control == 0) return "";
  Registry* reg = FindClass(control);
  const bool panelControl = reg && reg->Type() == REGTYPE_PanelControl;
  const bool viewControl = reg && reg->Type() == REGTYPE_ViewControl;
  const std::string className =
      (panelControl || viewControl) && reg->ClassName() ? reg->ClassName() : "";
  // Tested before the plain class name is returned, so this control is labelled even when its
  // class is not loaded.
  if (control == CTRL_IdentityHeader)
    return panelControl ? "identity header (" + className + ")"
                        : "identity header (control class " + HexCode(control) + " is not loaded)";
  if (panelControl || viewControl) return className;
  return FourCCText(control);
}

namespace {

// The width the host lays a tool's panel out in; panel controls divide it by their divisor.
constexpr int32_t kInfoPanelWidth = 300;

// Types without a default to show give JSON null.
Json DefaultJson(const Input& input) {
  switch (input.Type()) {
    case TYPE_Number:
      return input.DefaultValue;
    case TYPE_Point:
      return Json::array({input.DefaultX, input.DefaultY});
    case TYPE_Text: {
      const char* text = input.Declaration().GetString(INP_TextDefault, "");
      return std::string(text ? text : "");
    }
    default:
      return nullptr;
  }
}

}  // namespace

Json InputInfo(const Operator& op, const Input& input) {
  Json j;
  j["label"] = input.Name();
  j["shown_label"] = input.ShownLabel();
  j["caption"] = input.Caption();
  j["id"] = FourCCText(input.ID());
  j["hex"] = HexCode(input.ID());
  j["type"] = FourCCText(input.Type());
  j["page"] = input.Page() >= 0 && size_t(input.Page()) < op.Pages().size()
                  ? Json(op.Pages()[size_t(input.Page())])
                  : Json(input.Page() < 0 ? "Source" : "");
  j["control"] = ControlName(input.Control());
  // A panel control the plug-in folder supplies is opened as the host's panel would open it,
  // and what it built is shown.
  if (Registry* reg = FindClass(input.Control()); reg && reg->Type() == REGTYPE_PanelControl) {
    // When nothing is opened, "control_windows" is left out altogether.
    if (auto opened = OpenPanelControl(input.Control(), input.ShownLabel(), kInfoPanelWidth))
      j["control_windows"] = Json::parse(WindowTreeJson(*opened->control->ControlWindow()));
  }
  j["view_control"] = ControlName(input.ViewControl());
  j["default"] = DefaultJson(input);
  // A bound that is not set is written as null, so these four keys are present for every input.
  j["shown_min"] = input.ShownMin ? Json(*input.ShownMin) : Json(nullptr);
  j["shown_max"] = input.ShownMax ? Json(*input.ShownMax) : Json(nullptr);
  j["limit_min"] = input.LimitMin ? Json(*input.LimitMin) : Json(nullptr);
  j["limit_max"] = input.LimitMax ? Json(*input.LimitMax) : Json(nullptr);
  j["integer"] = input.IsInteger();
  j["visible"] = input.Visible();
  if (!input.Items().empty()) j["items"] = input.Items();
  return j;
}

}  // namespace quill
