// JSON flow files and saved flows.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

namespace quill {
namespace {

using Json = nlohmann::ordered_json;

// The version written to new files and the highest one accepted when reading.
constexpr int kJsonVersion = 1;
// IsSavedFlow spells out the same four letters byte by byte, so the two must change together.
constexpr uint32_t kSavedMagic = FourCC("QMfl");
constexpr uint32_t kSavedVersion = 1;
constexpr uint32_t kFlowBlock = FourCC("QMhd");
constexpr uint32_t kFlowBlockVersion = 1;
// Bounds the node count a saved flow may claim before the loop over it starts.
constexpr uint32_t kMaxNodes = 100000;

// ---------------------------------------------------------------------------------------------
// Reading JSON

struct PendingLink {
  // Plain pointers stay valid while more nodes are read: the flow holds its nodes by unique_ptr,
  // so a growing vector moves the pointers and not the nodes.
  Node* node;
  Input* input;
  std::string from;
  std::string output;  // "" for the first output of the input's type
};

// A button press held back until the whole flow is set up; ApplyPresses looks up the key then.
struct Press {
  Node* node;
  std::string key;
  double frame;
};

// Fills one flow from one JSON document. Links and presses are only collected while the nodes are
// read and are applied afterwards, since a link may name a node that comes later in the list. The
// flow is held by reference, so it must outlive the reader.
class JsonReader {
 public:
  explicit JsonReader(Flow& flow) : m_flow(flow) {}

  // The flow's own keys are all read before any node, so "size" or "fields" may stand after
  // "nodes" in the file. "nodes" is the one required key; a file without "quillmere" is accepted.
  void Read(const Json& root) {
    const std::string file = m_flow.file;
    if (!root.is_object()) throw BadInput(file + ": a flow is a JSON object with \"nodes\"");
    for (const auto& [key, value] : root.items()) {
      if (key == "quillmere") {
        if (!value.is_number_integer() || value.get<int64_t>() < 1 ||
            value.get<int64_t>() > kJsonVersion)
          throw BadInput(file + ": \"quillmere\" is the format version, 1 for this program");
      } else if (key == "frames") {
        if (!value.is_string())
          throw BadInput(file + ": \"frames\" is a frame set such as \"1-24\"");
        m_flow.frames = value.get<std::string>();
        // Called only to refuse a bad frame set early: the frames are dropped and the text is what
        // the flow keeps.
        ParseFrameSet(m_flow.frames, file + ": \"frames\"");
      } else if (key == "size" || key == "proxy" || key == "fields" || key == "aspect") {
        ReadSourceSetting(key, value, m_flow.defaults, file);
      } else if (key == "nodes") {
        if (!value.is_array()) throw BadInput(file + ": \"nodes\" is a list of nodes");
      } else {
        throw BadInput(file + ": unknown key \"" + key + "\"");
      }
    }
    if (!root.contains("nodes")) throw BadInput(file + ": the flow has no \"nodes\"");
    if ((m_flow.defaults.width.has_value()) != (m_flow.defaults.height.has_value()))
      throw BadInput(file + ": \"size\" needs a width and a height");
    for (const Json& node : root["nodes"]) ReadNode(node);
    // The order matters from here on. Links need every node to exist, and presses come after links
    // and source settings so that a tool reacting to a button finds both in place. Validate comes
    // last to judge the result of all three.
    ResolveLinks();
    m_flow.ApplySourceSettings();
    ApplyPresses();
    m_flow.Validate();
  }

 private:
  // Tests the type first, so that a text, true or null is reported as not a number instead of
  // reaching the conversion.
  static double Finite(const Json& value, const std::string& what) {
    if (!value.is_number()) throw BadInput(what + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw BadInput(what + " is not a finite number");
    return number;
  }

  // Shared by the flow's defaults and by single nodes; where is the message prefix that tells them
  // apart. Both callers pass only the four keys handled here, and any other key would be ignored
  // without an error.
  static void ReadSourceSetting(const std::string& key, const Json& value, SourceSettings& into,
                                const std::string& where) {
    const std::string what = where + ": \"" + key + "\"";
    if (key == "size") {
      if (!value.is_array() || value.size() != 2) throw BadInput(what + " is [width, height]");
      const double w = Finite(value[0], what), h = Finite(value[1], what);
      // The limits are checked before the casts below, so an oversized number is refused instead
      // of being converted.
      CheckSize(w, h, what);
      if (w != std::floor(w) || h != std::floor(h)) throw BadInput(what + " is in whole pixels");
      into.width = int32_t(w);
      into.height = int32_t(h);
    } else if (key == "proxy") {
      const double p = Finite(value, what);
      if (p < 1 || p > kMaxImageDimension || p != std::floor(p))
        throw BadInput(what + " is a whole number from 1 (full size) up");
      into.proxy = int(p);
    } else if (key == "fields") {
      // A value that is not a string and an unknown word both end as an empty optional and share
      // one message.
      const auto fields = value.is_string() ? ParseFields(value.get<std::string>()) : std::nullopt;
      if (!fields) throw BadInput(what + " is \"off\", \"upper\" or \"lower\"");
      into.fields = *fields;
    } else if (key == "aspect") {
      if (!value.is_array() || value.size() != 2) throw BadInput(what + " is [x, y]");
      const double x = Finite(value[0], what), y = Finite(value[1], what);
      if (x <= 0 || y <= 0) throw BadInput(what + " needs two positive numbers");
      into.aspectX = x;
      into.aspectY = y;
    }
  }

  // The node joins the flow before its inputs are read, because links and presses keep a pointer
  // to it. An error part way through leaves by exception, and ReadJsonFlow then drops the whole
  // flow.
  void ReadNode(const Json& json) {
    const std::string file = m_flow.file;
    if (!json.is_object())
      throw BadInput(file + ": each node is an object with \"name\" and \"tool\"");
    // contains comes first each time: operator[] on a const Json needs the key to exist. The
    // number in the message counts from 1, so the first node in the list is node 1.
    if (!json.contains("name") || !json["name"].is_string() ||
        json["name"].get<std::string>().empty())
      throw BadInput(file + ": node " + std::to_string(m_flow.nodes.size() + 1) +
                     " has no \"name\"");
    auto node = std::make_unique<Node>();
    node->name = json["name"].get<std::string>();
    const std::string at = file + ": node \"" + node->name + "\"";
    // Done before the node is added, so it is compared only with earlier nodes and cannot match
    // itself.
    if (m_flow.Find(node->name)) throw BadInput(at + ": a second node has this name");
    if (!json.contains("tool") || !json["tool"].is_string())
      throw BadInput(at + " has no \"tool\"");
    try {
      node->op = hostkit::CreateOperator(FindTool(json["tool"].get<std::string>()));
    } catch (const QuillError& e) {
      throw BadInput(at + ": " + e.what());
    } catch (const std::exception& e) {
      throw BadInput(at + ": " + e.what());
    }
    // The operator carries the node's name as well; ReadSavedFlow compares the two when a saved
    // flow is loaded.
    node->op->Name = node->name;
    // The raw pointer survives the move below, which hands over ownership and leaves the node
    // where it is.
    Node* raw = node.get();
    m_flow.nodes.push_back(std::move(node));
    const bool isSource = dynamic_cast<SourceOperator*>(raw->op.get()) != nullptr;

    // Keys are handled in file order, which ordered_json keeps. If a node has both "size" and a
    // width among its "inputs", the one written later wins.
    for (const auto& [key, value] : json.items()) {
      if (key == "name" || key == "tool") continue;
      if (key == "inputs") {
        if (!value.is_object()) throw BadInput(at + ": \"inputs\" is an object of input values");
        for (const auto& [inputKey, inputValue] : value.items()) {
          try {
            ReadInput(*raw, inputKey, inputValue);
          } catch (const QuillError&) {
            // Errors from ReadInput already name the node and the input, so they pass through
            // without a second prefix.
            throw;
          } catch (const std::exception& e) {
            // The tool's change handler refused the value.
            throw BadInput(at + ", input \"" + inputKey + "\": " + e.what());
          }
        }
      } else if (key == "size" || key == "proxy" || key == "fields" || key == "aspect") {
        if (!isSource) throw BadInput(at + ": \"" + key + "\" applies to source tools only");
        // FieldsFor would honour a node's own Off while the flow has fields on, so the word is
        // refused here before it can be stored.
        if (key == "fields" && value == "off")
          throw BadInput(at +
                         ": \"fields\" on a node chooses \"upper\" or \"lower\"; field rendering "
                         "is switched on or off for the whole flow");
        ReadSourceSetting(key, value, raw->source, at);
        // A node's size lives in its width and height inputs, not in its settings: it is moved
        // there and the settings are cleared. ownSize then stops ApplySourceSettings from
        // replacing it with the flow's size. The cast holds because isSource was tested above.
        if (key == "size") {
          auto* source = static_cast<SourceOperator*>(raw->op.get());
          AutoNumber w(*raw->source.width), h(*raw->source.height);
          source->WidthInput->SetValue(&w, 0.0);
          source->HeightInput->SetValue(&h, 0.0);
          raw->source.width.reset();
          raw->source.height.reset();
          raw->ownSize = true;
        }
      } else if (key == "press") {
        if (!value.is_array()) throw BadInput(at + ": \"press\" is a list of [button, frame]");
        for (const Json& press : value) {
          if (!press.is_array() || press.size() != 2 || !press[0].is_string())
            throw BadInput(at + ": each press is [\"button ID\", frame]");
          m_presses.push_back(
              {raw, press[0].get<std::string>(), Finite(press[1], at + ": the frame of a press")});
        }
      } else {
        throw BadInput(at + ": unknown key \"" + key + "\"");
      }
    }
  }

  // The shape of the value decides: an object is a connection or a curve, a list that starts with
  // a list is a set of keyframes, and anything else is one fixed value.
  void ReadInput(Node& node, const std::string& key, const Json& value) {
    const std::string at = m_flow.file + ": node \"" + node.name + "\"";
    Input* input;
    try {
      input = hostkit::FindInputByKey(*node.op, key);
    } catch (const std::exception& e) {
      throw BadInput(at + ": " + e.what());
    }
    const std::string what = at + ", " + InputName(*input);
    auto* source = dynamic_cast<SourceOperator*>(node.op.get());
    const bool sizeInput = source && (input == source->WidthInput || input == source->HeightInput);
    // Set for a connection or keyframes too, so the flow's default size is not written over an
    // input the node sets up itself.
    if (sizeInput) node.ownSize = true;

    if (value.is_object()) {
      // Tested before "curve", so an object with both keys is taken as a connection and refused
      // for its unknown key "curve".
      if (value.contains("from")) {
        for (const auto& [k, v] : value.items())
          if (k != "from" && k != "output")
            throw BadInput(what + ": unknown key \"" + k + "\" in a connection");
        if (!value["from"].is_string()) throw BadInput(what + ": \"from\" names a node");
        std::string output;
        if (value.contains("output")) {
          if (!value["output"].is_string()) throw BadInput(what + ": \"output\" names an output");
          output = value["output"].get<std::string>();
        }
        // Only names are stored; the input gets its link in ResolveLinks, once all nodes are
        // known.
        m_links.push_back({&node, input, value["from"].get<std::string>(), output});
        return;
      }
      if (value.contains("curve") && value.size() == 1) {
        if (input->Type() != TYPE_Lut)
          throw BadInput(what + ": takes " + FourCCText(input->Type()) + ", not a curve");
        if (!value["curve"].is_array()) throw BadInput(what + ": \"curve\" is a list of entries");
        std::vector<uint16_t> entries;
        for (const Json& e : value["curve"]) {
          const double v = Finite(e, what + ": a curve entry");
          // The bounds are those of uint16_t, so the cast below keeps the value exactly.
          if (v < 0 || v > 65535 || v != std::floor(v))
            throw BadInput(what + ": curve entries are whole numbers from 0 to 65535");
          entries.push_back(uint16_t(v));
        }
        Lut lut(std::move(entries));
        input->SetValue(&lut, 0.0);
        return;
      }
      throw BadInput(
          what +
          ": an object value is a connection {\"from\": node} or a curve {\"curve\": [...]}");
    }
    if (input->Type() == TYPE_Image)
      throw BadInput(what + ": an image input takes a connection {\"from\": node}");
    // Looking at the first item tells a point from keyframes: [3, 4] is one point, while [[0, 3],
    // [10, 4]] is the value 3 at frame 0 and 4 at frame 10. An empty list counts as neither and is
    // refused by Value.
    const bool keyframes = value.is_array() && !value.empty() && value[0].is_array();
    if (keyframes) {
      if (input->Type() != TYPE_Number && input->Type() != TYPE_Point)
        throw BadInput(what + ": only numbers and points take keyframes");
      input->Keys().clear();
      for (const Json& key : value) {
        if (!key.is_array() || key.size() != 2)
          throw BadInput(what + ": a keyframe is [frame, value]");
        const double time = Finite(key[0], what + ": a keyframe's frame");
        // The value is converted and checked before the input is touched for this keyframe.
        std::unique_ptr<Parameter> v = Value(*input, key[1], what + ": a keyframe's value");
        if (sizeInput) CheckSizeValue(*input, v.get(), what);
        // The first keyframe is put in by hand with zeros, so that the list is not empty when
        // SetValue hands over the real value for the same time. Later keyframes go through
        // SetValue alone.
        if (input->Keys().empty()) {
          Keyframe first{time, 0.0, 0.0};
          input->Keys().push_back(first);
        }
        input->SetValue(v.get(), time);
      }
      return;
    }
    std::unique_ptr<Parameter> v = Value(*input, value, what);
    if (sizeInput) CheckSizeValue(*input, v.get(), what);
    // The list is emptied first, so that one fixed value replaces any keyframes the input had.
    input->Keys().clear();
    input->SetValue(v.get(), 0.0);
  }

  // Looks at one side by itself, early enough to stop a bad value before the tool sees it. The
  // pixel total and whole pixels are left to Validate. The cast relies on the size inputs being
  // numbers.
  static void CheckSizeValue(const Input&, const Parameter* value, const std::string& what) {
    const double v = static_cast<const Number*>(value)->Value();
    if (v < 1 || v > kMaxImageDimension)
      throw BadInput(what + ": the size " + std::to_string(v) + " is outside 1 to " +
                     std::to_string(kMaxImageDimension));
  }

  // Either returns a value of the input's type or throws; it does not return null. For a number
  // input true and false become 1 and 0, the only conversion between types made here.
  static std::unique_ptr<Parameter> Value(const Input& input, const Json& value,
                                          const std::string& what) {
    auto wrong = [&](const char* got) {
      return BadInput(what + ": takes " + FourCCText(input.Type()) + ", not " + got);
    };
    const char* kind = value.is_number()    ? "a number"
                       : value.is_string()  ? "a text"
                       : value.is_array()   ? "a list"
                       : value.is_boolean() ? "true or false"
                       : value.is_null()    ? "null"
                                            : "an object";
    switch (input.Type()) {
      case TYPE_Number:
        if (value.is_boolean()) return std::make_unique<Number>(value.get<bool>() ? 1.0 : 0.0);
        if (!value.is_number()) throw wrong(kind);
        return std::make_unique<Number>(Finite(value, what));
      case TYPE_Point:
        // A list of the wrong length or content gets its own wording, since "not a list" would
        // puzzle someone who did write a list.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number())
          throw wrong(value.is_array() ? "a list that is not [x, y]" : kind);
        return std::make_unique<Point>(Finite(value[0], what), Finite(value[1], what));
      case TYPE_Text:
        if (!value.is_string()) throw wrong(kind);
        return std::make_unique<Text>(value.get<std::string>());
      // Curves are written as {"curve": [...]}, which ReadInput handles before it gets here, so
      // any plain value is the wrong kind.
      case TYPE_Lut:
        throw wrong(kind);
      default:
        throw wrong(kind);
    }
  }

  // Turns each collected name into a link. The input keeps the source node's name and the output's
  // ID rather than pointers, so later users such as Validate look the node up again through Find.
  void ResolveLinks() {
    for (const PendingLink& link : m_links) {
      const std::string what =
          m_flow.file + ": node \"" + link.node->name + "\", " + InputName(*link.input);
      Node* from = m_flow.Find(link.from);
      if (!from) throw BadInput(what + ": connected from the missing node \"" + link.from + "\"");
      Output* output = nullptr;
      // With no output named, the first output of the matching type is taken, in the order the
      // tool lists them.
      if (link.output.empty()) {
        for (const auto& o : from->op->Outputs())
          if (o->Type() == link.input->Type()) {
            output = o.get();
            break;
          }
        if (!output)
          throw BadInput(what + ": node \"" + link.from + "\" has no output of type " +
                         FourCCText(link.input->Type()));
      } else {
        uint32_t id = 0;
        // The text may be an ID or a name, and both are tried on each output in turn: the first
        // output that fits either way is used.
        const bool isId = ParseFourCC(link.output, id);
        for (const auto& o : from->op->Outputs())
          if ((isId && o->ID() == id) || o->Name() == link.output) {
            output = o.get();
            break;
          }
        if (!output)
          throw BadInput(what + ": node \"" + link.from + "\" has no output \"" + link.output +
                         "\"");
      }
      // Matters for an output chosen by ID or name; one picked by type above already fits.
      if (output->Type() != link.input->Type())
        throw BadInput(what + ": it takes " + FourCCText(link.input->Type()) + " but output \"" +
                       output->Name() + "\" of node \"" + link.from + "\" gives " +
                       FourCCText(output->Type()));
      link.input->LinkNode = link.from;
      link.input->LinkOutput = output->ID();
    }
  }

  void ApplyPresses() {
    // Presses from all nodes are merged in order of frame, and a stable sort keeps file order
    // within a frame: B at 5, A at 2 and C at 5 are applied as A, B, C.
    std::stable_sort(m_presses.begin(), m_presses.end(),
                     [](const Press& a, const Press& b) { return a.frame < b.frame; });
    for (const Press& press : m_presses) {
      const std::string at = m_flow.file + ": node \"" + press.node->name + "\"";
      Input* input;
      try {
        input = hostkit::FindInputByKey(*press.node->op, press.key);
      } catch (const std::exception& e) {
        throw BadInput(at + ": " + e.what());
      }
      // FindInputByKey finds inputs of any kind, so without this test a press could overwrite an
      // ordinary value with 1.
      if (!input->IsButton()) throw BadInput(at + ", " + InputName(*input) + ": is not a button");
      AutoNumber one(1.0);
      input->SetValue(&one, press.frame);
    }
  }

  Flow& m_flow;
  std::vector<PendingLink> m_links;
  std::vector<Press> m_presses;
};

std::string LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n')
      ++line, column = 1;
    else
      ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// ---------------------------------------------------------------------------------------------
// Writing JSON

bool IsDefault(const Input& input) {
  // WriteJsonFlow uses this to leave out inputs that need no entry; an input without a fixed value
  // counts as unchanged. Keyframes and links are not looked at here, so the caller tests for them
  // first.
  const Parameter* value = input.StaticValue();
  if (!value) return true;
  switch (input.Type()) {
    case TYPE_Number:
      // The declared default goes through Constrain before the comparison, so the value left out
      // is the default as the input's limits allow it.
      return static_cast<const Number*>(value)->Value() == input.Constrain(input.DefaultValue);
    case TYPE_Point: {
      const auto* p = static_cast<const Point*>(value);
      return p->X == input.DefaultX && p->Y == input.DefaultY;
    }
    case TYPE_Text:
      return static_cast<const Text*>(value)->Value() ==
             input.Declaration().GetString(INP_TextDefault, "");
    case TYPE_Lut:
      return static_cast<const Lut*>(value)->Table().empty();
    default:
      return true;
  }
}

// Writes each type in the shape JsonReader takes back: a plain number or text, [x, y] for a point
// and {"curve": [...]} for a curve. The value must not be null for these types.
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

// A link goes before keyframes and keyframes before a fixed value, so an input that has several is
// written as the first of them.
Json InputJson(const Flow& flow, const Input& input) {
  if (!input.LinkNode.empty()) {
    Json link{{"from", input.LinkNode}};
    const Node* from = flow.Find(input.LinkNode);
    std::string output = FourCCText(input.LinkOutput);
    if (from)
      if (const Output* o = from->op->FindOutput(input.LinkOutput)) {
        // The readable name is used only if exactly one output has it. With two outputs of the
        // same name ResolveLinks would take the first, so the ID is written instead. The ID also
        // stands when the node or output cannot be found.
        int same = 0;
        for (const auto& other : from->op->Outputs()) same += other->Name() == o->Name();
        if (same == 1) output = o->Name();
      }
    link["output"] = output;
    return link;
  }
  if (!input.Keys().empty()) {
    Json keys = Json::array();
    // Written as [frame, value], or [frame, [x, y]] for a point. ReadInput knows keyframes by the
    // list inside the list.
    for (const Keyframe& key : input.Keys())
      keys.push_back(
          Json::array({key.time, input.Type() == TYPE_Point ? Json::array({key.value, key.y})
                                                            : Json(key.value)}));
    return keys;
  }
  return ValueJson(input, input.StaticValue());
}

// The display name is used only when looking it up leads back to this same registry entry. If it
// finds another tool or none, the class name is written instead.
std::string ToolName(const Registry& registry) {
  const char* display = registry.DisplayName();
  return FindClassByName(display) == &registry ? display : registry.ClassName();
}

// Writes only what is set, so that reading the file back leaves the rest to fall through to the
// defaults. Nodes pass withSize as false because their size is written with their inputs.
void WriteSourceSettings(Json& into, const SourceSettings& s, bool withSize) {
  if (withSize && s.width && s.height) into["size"] = Json::array({*s.width, *s.height});
  if (s.proxy) into["proxy"] = *s.proxy;
  if (s.fields) into["fields"] = FieldsName(*s.fields);
  if (s.aspectX && s.aspectY) into["aspect"] = Json::array({*s.aspectX, *s.aspectY});
}

// ---------------------------------------------------------------------------------------------
// Saved flows

void WriteSettings(CArchive& archive, const SourceSettings& s) {
  // Every field is written whether it is set or not, which keeps the record at a fixed layout; the
  // flags tell ReadSettings which fields count. A size together with a proxy gives 1 + 2 = 3, and
  // the other fields then hold placeholders.
  const uint32_t flags = (s.width && s.height ? 1u : 0u) | (s.proxy ? 2u : 0u) |
                         (s.fields ? 4u : 0u) | (s.aspectX && s.aspectY ? 8u : 0u);
  archive.WriteWord(flags);
  archive.WriteWord(uint32_t(s.width.value_or(0)));
  archive.WriteWord(uint32_t(s.height.value_or(0)));
  archive.WriteWord(uint32_t(s.proxy.value_or(1)));
  archive.WriteWord(uint32_t(s.fields.value_or(Fields::Off)));
  archive.WriteDouble(s.aspectX.value_or(1.0));
  archive.WriteDouble(s.aspectY.value_or(1.0));
}

// Reads the fields in the order WriteSettings writes them, so both must change together. The whole
// record is read before anything is judged, and a field whose flag is clear is ignored, whatever
// it holds.
SourceSettings ReadSettings(CArchive& archive, const std::string& what) {
  SourceSettings s;
  const uint32_t flags = archive.ReadWord();
  const uint32_t width = archive.ReadWord(), height = archive.ReadWord();
  const uint32_t proxy = archive.ReadWord(), fields = archive.ReadWord();
  const double ax = archive.ReadDouble(), ay = archive.ReadDouble();
  // Only the four lowest bits have a meaning; a higher one suggests data this code cannot
  // interpret.
  if (flags & ~15u) throw BadInput(what + " has unknown setting flags");
  if (flags & 1u) {
    // The unsigned words are passed as doubles, so a value too large for int32_t is refused before
    // the casts below.
    CheckSize(double(width), double(height), what);
    s.width = int32_t(width);
    s.height = int32_t(height);
  }
  if (flags & 2u) {
    if (proxy < 1 || proxy > uint32_t(kMaxImageDimension))
      throw BadInput(what + " has the proxy divisor " + std::to_string(proxy));
    s.proxy = int(proxy);
  }
  if (flags & 4u) {
    // Checked before the cast, which would accept any number and make an enum value without a
    // name.
    if (fields > 2)
      throw BadInput(what + " has an unknown field setting " + std::to_string(fields));
    s.fields = Fields(fields);
  }
  if (flags & 8u) {
    if (!std::isfinite(ax) || !std::isfinite(ay) || ax <= 0 || ay <= 0)
      throw BadInput(what + " has a pixel aspect that is not two positive numbers");
    s.aspectX = ax;
    s.aspectY = ay;
  }
  return s;
}

// Indented like dump(2), but a list of numbers (a point, a keyframe, a list of keyframes)
// stays on one line, so a flow reads as a person writes it.
bool IsFlat(const Json& value, int depth) {
  if (!value.is_array()) return !value.is_object();
  // Depth 2 is the deepest list still kept on one line: in [[0, [1, 2]], [10, [3, 4]]] the outer
  // list is depth 0, a keyframe 1 and its point 2. Objects are not flat, so a list holding one is
  // spread over lines.
  if (depth > 2) return false;
  for (const Json& item : value)
    if (!IsFlat(item, depth + 1)) return false;
  return true;
}

// indent is the column of the line the value starts on, and pad is that of its children. The
// opening bracket follows whatever the caller has already written; only the closing one is
// indented here.
void Pretty(const Json& value, int indent, std::string& out) {
  const std::string pad(size_t(indent) + 2, ' ');
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    size_t i = 0;
    for (const auto& [key, item] : value.items()) {
      // Dumping the key as a JSON value adds the quotes and escapes it.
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
    // dump without an indent writes [1,2]; the loop copies it with a blank after the comma, as in
    // [1, 2].
    if (value.is_array()) {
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

Flow ReadJsonFlow(const std::string& text, const std::string& file) {
  RegisterHostNodes();
  Json root;
  try {
    // parse_error is itself a Json::exception, so it has to be caught first or the line and column
    // would be lost.
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string reason = e.what();
    // Keeps only the text after the last colon of the library's message, because the position is
    // already given in this program's own words.
    const size_t colon = reason.rfind(": ");
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
    throw BadInput(file + ": malformed JSON at " + LineAndColumn(text, e.byte) + ": " + reason);
  } catch (const Json::exception& e) {
    // Numbers beyond the double range: the flow would carry an infinite value.
    std::string reason = e.what();
    // Cuts off the bracketed tag that the library puts in front of its messages.
    const size_t bracket = reason.find("] ");
    if (bracket != std::string::npos) reason = reason.substr(bracket + 2);
    throw BadInput(file + ": a value is not a finite number (" + reason + ")");
  }
  Flow flow;
  // Set before reading starts, because JsonReader takes the file name for its messages from the
  // flow.
  flow.file = file;
  try {
    JsonReader(flow).Read(root);
  } catch (const QuillError&) {
    throw;
  } catch (const std::exception& e) {
    // A tool's change handler or the JSON library itself refused something.
    throw BadInput(file + ": " + e.what());
  }
  return flow;
}

// Writes a flow in the form ReadJsonFlow reads. Inputs still at their default are left out, so the
// file lists what was changed. Presses are not part of a Flow and so do not appear.
std::string WriteJsonFlow(const Flow& flow) {
  Json root;
  root["quillmere"] = kJsonVersion;
  if (!flow.frames.empty()) root["frames"] = flow.frames;
  WriteSourceSettings(root, flow.defaults, true);
  Json nodes = Json::array();
  for (const auto& node : flow.nodes) {
    Json json;
    json["name"] = node->name;
    json["tool"] = ToolName(*node->op->GetRegistry());
    Json inputs = Json::object();
    auto add = [&](const Input& input, bool base) {
      // An image has no value of its own to write, and a button's value is not a setting, so both
      // appear only when connected.
      if (input.Type() == TYPE_Image && input.LinkNode.empty()) return;
      if (input.IsButton() && input.LinkNode.empty()) return;
      // Base inputs follow ownSize alone and skip the default test below. A node whose own size
      // happens to equal the default must still be written, or the flow's size would replace it
      // when the file is read back.
      if (base && !node->ownSize) return;
      if (!base && input.LinkNode.empty() && input.Keys().empty() && IsDefault(input)) return;
      // Keyed by the input's ID rather than its name.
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

// Lays out the magic word and version, then one block with the flow settings and a short record
// per node, then the data of each tool in the same node order. ReadSavedFlow depends on that
// order, because it pairs tool data with nodes by position.
std::vector<uint8_t> WriteSavedFlow(const Flow& flow) {
  CArchive archive;
  archive.WriteWord(kSavedMagic);
  archive.WriteWord(kSavedVersion);
  // The returned position is needed by EndBlock below, which must run before any tool data is
  // written.
  const size_t at = archive.BeginBlock(kFlowBlock, kFlowBlockVersion);
  archive.WriteString(flow.frames);
  WriteSettings(archive, flow.defaults);
  archive.WriteWord(uint32_t(flow.nodes.size()));
  for (const auto& node : flow.nodes) {
    archive.WriteString(node->name);
    archive.WriteWord(node->ownSize ? 1u : 0u);
    WriteSettings(archive, node->source);
  }
  archive.EndBlock(at);
  for (const auto& node : flow.nodes) {
    // The tool saves its own name, and ReadSavedFlow refuses a flow where it differs from the
    // node's, so a node renamed since loading is brought into line first. This changes the
    // operator even though the flow is const.
    node->op->Name = node->name;
    // The lowest bit of the result is what counts as success here; without it the whole save is
    // given up.
    if (!(node->op->Save(&archive, nullptr) & 1u))
      throw BadInput("node \"" + node->name + "\": the tool could not save itself");
  }
  return archive.Bytes();
}

bool IsSavedFlow(const std::vector<uint8_t>& bytes) {
  // The size is tested first, so an empty or very short file is not read past its end and goes to
  // the JSON reader instead.
  return bytes.size() >= 4 && bytes[0] == 'Q' && bytes[1] == 'M' && bytes[2] == 'f' &&
         bytes[3] == 'l';
}

// Works in two passes: the settings block creates all nodes without operators, then the tool data
// that follows gives each node its operator. context names the part being read, so that the
// handlers at the end can say where a failure happened.
Flow ReadSavedFlow(const std::vector<uint8_t>& bytes, const std::string& file) {
  RegisterHostNodes();
  Flow flow;
  flow.file = file;
  std::string context = "the header";
  CArchive archive(bytes);
  try {
    if (archive.ReadWord() != kSavedMagic) throw BadInput(file + ": not a saved flow");
    const uint32_t version = archive.ReadWord();
    if (version == 0 || version > kSavedVersion)
      throw BadInput(file + ": saved flow version " + std::to_string(version) +
                     " is newer than this program reads");
    CArchive block = archive.ReadBlock(kFlowBlock, kFlowBlockVersion, "the flow settings");
    flow.frames = block.ReadString();
    // Checks the text only; the frames themselves are worked out again when needed.
    if (!flow.frames.empty()) ParseFrameSet(flow.frames, file + ": the saved frames");
    flow.defaults = ReadSettings(block, file + ": the flow settings");
    const uint32_t count = block.ReadWord();
    if (count > kMaxNodes)
      throw BadInput(file + ": the flow claims " + std::to_string(count) + " nodes");
    for (uint32_t i = 0; i < count; ++i) {
      auto node = std::make_unique<Node>();
      node->name = block.ReadString();
      // Set once the name is known, so a failure while reading the name itself is reported under
      // the previous context.
      context = "node " + std::to_string(i + 1) + " (\"" + node->name + "\")";
      // The node is added further down, so Find sees only earlier ones. Links refer to nodes by
      // name, which is why a name has to be present and unique.
      if (node->name.empty() || flow.Find(node->name))
        throw BadInput(file + ": " + context + " has an empty or repeated name");
      const uint32_t flags = block.ReadWord();
      if (flags > 1u) throw BadInput(file + ": " + context + " has unknown flags");
      node->ownSize = flags & 1u;
      node->source = ReadSettings(block, file + ": " + context);
      flow.nodes.push_back(std::move(node));
    }
    // Bytes left over mean the block does not have the layout read here, even if every field
    // looked valid.
    if (block.Remaining())
      throw BadInput(file + ": the flow settings have " + std::to_string(block.Remaining()) +
                     " bytes too many");
    for (auto& node : flow.nodes) {
      context = "node \"" + node->name + "\"";
      node->op = hostkit::LoadOperator(archive);
      // Tool data and nodes are matched only by position, so comparing the names catches data that
      // is out of step with the node list.
      if (node->op->Name != node->name)
        throw BadInput(file + ": " + context + ": the tool data carries the name \"" +
                       node->op->Name + "\"");
    }
    context = "the end";
    if (archive.Remaining())
      throw BadInput(file + ": " + std::to_string(archive.Remaining()) +
                     " bytes follow the last node");
    // Only now does every node have its operator, which both calls depend on. The sizes go in
    // first so that Validate judges the final ones.
    flow.ApplySourceSettings();
    flow.Validate();
  } catch (const QuillError&) {
    // These messages already carry the file and the place, so they pass through unchanged.
    throw;
  } catch (const hostkit::DriverError& e) {
    // Most often a flow saved where a plug-in was loaded that is missing here.
    throw BadInput(file + ": " + context + ": " + e.what() +
                   " (is the plug-in that provides it in the plug-in folder?)");
  } catch (const std::exception& e) {
    // Remaining exceptions, such as those from reading damaged data, get the file and the last
    // context added here.
    throw BadInput(file + ": damaged saved flow at " + context + ": " + e.what());
  }
  return flow;
}

Flow LoadFlowFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (!std::filesystem::exists(path, error))
      throw MissingFile("flow file \"" + path + "\" does not exist");
    throw BadInput("flow file \"" + path + "\" cannot be read");
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) throw BadInput("flow file \"" + path + "\" cannot be read");
  Flow flow = IsSavedFlow(bytes) ? ReadSavedFlow(bytes, path)
                                 : ReadJsonFlow(std::string(bytes.begin(), bytes.end()), path);
  flow.folder = std::filesystem::path(path).parent_path().string();
  return flow;
}

// Takes saved flows as well as JSON, since the format is told from the first bytes of the file.
Flow LoadJsonFlowFile(const std::string& path) { return LoadFlowFile(path); }

}  // namespace quill
