// Writing JSON flow files: every node with the inputs that are connected, keyframed or not at
// their defaults, indented as a person writes a flow.
#include <nlohmann/json.hpp>

#include "quillmere/Flow.h"
#include "quillmere/ToolNames.h"

namespace quill {
namespace {

using Json = nlohmann::ordered_json;

// Says whether an input can be left out of the file. An input with no static value counts as
// default, and so does any type the switch does not list. WriteJsonFlow asks this only about
// inputs that have neither a link nor keyframes.
bool IsDefault(const Input& input) {
  const Parameter* value = input.StaticValue();
  if (!value) return true;
  switch (input.Type()) {
    case TYPE_Number:
      // The declared default goes through Constrain first, so a value equal to the raw default but
      // not to the constrained one is still written.
      return static_cast<const Number*>(value)->Value() == input.Constrain(input.DefaultValue);
    case TYPE_Point: {
      const auto* p = static_cast<const Point*>(value);
      return p->X == input.DefaultX && p->Y == input.DefaultY;
    }
    case TYPE_Text:
      // A declaration without a default text counts as having "", so an empty text is then left
      // out.
      return static_cast<const Text*>(value)->Value() ==
             input.Declaration().GetString(INP_TextDefault, "");
    case TYPE_Lut:
      // A table has no declared default to compare with; having no entries is what counts as
      // default.
      return static_cast<const Lut*>(value)->Table().empty();
    default:
      return true;
  }
}

// A number becomes a bare number, a point [x, y], a text a string and a table an object with the
// member "curve". Other types give null without looking at value.
Json ValueJson(const Input& input, const Parameter* value) {
  switch (input.Type()) {
    case TYPE_Number:
      return static_cast<const Number*>(value)->Value();
    case TYPE_Point: {
      const auto* p = static_cast<const Point*>(value);
      return Json::array({p->X, p->Y});
    }
    case TYPE_Text:
      return static_cast<const Text*>(value)->Value();
    case TYPE_Lut:
      return Json{{"curve", static_cast<const Lut*>(value)->Table()}};
    default:
      return nullptr;
  }
}

// The order of the tests is the precedence: a link hides keyframes, and keyframes hide the static
// value.
Json InputJson(const Flow& flow, const Input& input) {
  if (!input.LinkNode.empty()) {
    Json link{{"from", input.LinkNode}};
    const Node* from = flow.Find(input.LinkNode);
    std::string output = FourCCText(input.LinkOutput);
    if (from)
      if (const Output* o = from->op->FindOutput(input.LinkOutput)) {
        // An output is written by name only if exactly one output of that node has the name. With
        // two outputs both called "Mask", same is 2 and the four-character text stays, as it does
        // when the node or the output is not found.
        int same = 0;
        for (const auto& other : from->op->Outputs()) same += other->Name() == o->Name();
        if (same == 1) output = o->Name();
      }
    link["output"] = output;
    return link;
  }
  if (!input.Keys().empty()) {
    // A number key of 0.5 at time 1.5 becomes [1.5, 0.5]; a point key of 0.5, 0.25 at the same
    // time becomes [1.5, [0.5, 0.25]].
    Json keys = Json::array();
    for (const Keyframe& key : input.Keys())
      keys.push_back(
          Json::array({key.time, input.Type() == TYPE_Point ? Json::array({key.value, key.y})
                                                            : Json(key.value)}));
    return keys;
  }
  return ValueJson(input, input.StaticValue());
}

// The display name is used only if looking it up gives this tool and no other; a shared name falls
// back to the class name.
std::string ToolName(const Registry& registry) {
  const char* display = registry.DisplayName();
  const std::vector<Registry*> named = ToolsNamedExactly(display);
  return named.size() == 1 && named.front() == &registry ? display : registry.ClassName();
}

// Settings that are not set add no member. Size and aspect are written only as pairs, so a width
// without a height is left out.
void WriteSourceSettings(Json& into, const SourceSettings& s, bool withSize) {
  if (withSize && s.width && s.height) into["size"] = Json::array({*s.width, *s.height});
  if (s.proxy) into["proxy"] = *s.proxy;
  if (s.fields) into["fields"] = FieldsName(*s.fields);
  if (s.aspectX && s.aspectY) into["aspect"] = Json::array({*s.aspectX, *s.aspectY});
}

// Indented like dump(2), but a list of numbers (a point, a keyframe, a list of keyframes)
// stays on one line, so a flow reads as a person writes it.
constexpr int kDeepestFlatList = 2;  // a list of keyframes of points: [[1, [0, 0]], ...]

// Depth is 0 for the outermost list. In [[1, [0, 0]]] the keyframe has depth 1 and the point depth
// 2, which is still flat; one more level, or an object anywhere inside, spreads the outer list
// over several lines.
bool IsFlat(const Json& value, int depth) {
  if (!value.is_array()) return !value.is_object();
  if (depth > kDeepestFlatList) return false;
  for (const Json& item : value)
    if (!IsFlat(item, depth + 1)) return false;
  return true;
}

// Appends value to out. The caller has already written the padding and key before it, so indent is
// used only for the closing bracket, and pad for the members two columns deeper. Empty objects and
// lists take the last branch and come out as {} or [].
void Pretty(const Json& value, int indent, std::string& out) {
  const std::string pad(size_t(indent) + 2, ' ');
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    size_t i = 0;
    for (const auto& [key, item] : value.items()) {
      out += pad + Json(key).dump() + ": ";
      Pretty(item, indent + 2, out);
      out += ++i < value.size() ? ",\n" : "\n";
    }
    out += std::string(size_t(indent), ' ') + "}";
  } else if (value.is_array() && !value.empty() && !IsFlat(value, 0)) {
    out += "[\n";
    for (size_t i = 0; i < value.size(); ++i) {
      out += pad;
      Pretty(value[i], indent + 2, out);
      out += i + 1 < value.size() ? ",\n" : "\n";
    }
    out += std::string(size_t(indent), ' ') + "]";
  } else {
    std::string flat = value.dump();
    if (value.is_array()) {
      // dump() puts nothing after a comma, so [1,[0,0]] is respaced to [1, [0, 0]].
      std::string spaced;
      bool inString = false;
      for (size_t i = 0; i < flat.size(); ++i) {
        const char c = flat[i];
        if (c == '"' && (i == 0 || flat[i - 1] != '\\')) inString = !inString;
        spaced += c;
        if (c == ',' && !inString) spaced += ' ';
      }
      flat = spaced;
    }
    out += flat;
  }
}

}  // namespace

std::string WriteJsonFlow(const Flow& flow) {
  // Json is an ordered type, so members appear in the file in the order they are assigned here.
  Json root;
  root["quillmere"] = kJsonFlowVersion;
  if (!flow.frames.empty()) root["frames"] = flow.frames;
  WriteSourceSettings(root, flow.defaults, true);
  Json nodes = Json::array();
  for (const auto& node : flow.nodes) {
    Json json;
    json["name"] = node->name;
    json["tool"] = ToolName(*node->op->GetRegistry());
    Json inputs = Json::object();
    auto add = [&](const Input& input, bool base) {
      if (input.Type() == TYPE_Image && input.LinkNode.empty()) return;
      if (input.IsButton() && input.LinkNode.empty()) return;
      // The base inputs depend on ownSize alone: with it they are written even at their defaults,
      // without it they are left out even if set.
      if (base && !node->ownSize) return;
      if (!base && input.LinkNode.empty() && input.Keys().empty() && IsDefault(input)) return;
      inputs[FourCCText(input.ID())] = InputJson(flow, input);
    };
    for (const auto& input : node->op->BaseInputs()) add(*input, true);
    for (const auto& input : node->op->Inputs()) add(*input, false);
    WriteSourceSettings(json, node->source, false);
    json["inputs"] = inputs;
    nodes.push_back(json);
  }
  root["nodes"] = nodes;
  std::string text;
  Pretty(root, 0, text);
  return text + "\n";
}

}  // namespace quill
