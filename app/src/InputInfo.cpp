#include "quillmere/InputInfo.h"

#include <cstdio>

namespace quill {

using Json = nlohmann::ordered_json;

std::string HexCode(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", code);
  return text;
}

std::string ControlName(uint32_t control) {
  if (control == 0) return "";
  if (control == CTRL_IdentityHeader)
    return "identity header (placeholder: control class " + HexCode(control) + " is not loaded)";
  return FourCCText(control);
}

namespace {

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
  j["view_control"] = ControlName(input.ViewControl());
  j["default"] = DefaultJson(input);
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
