// Reading JSON flow files: every key and value is checked, and refused with a message naming
// the file, node and input.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "hostkit/Driver.h"
#include "quillmere/Curves.h"
#include "quillmere/Errors.h"
#include "quillmere/Flow.h"
#include "quillmere/HostNodes.h"

namespace quill {
namespace {

using Json = nlohmann::ordered_json;

// A connection waiting for ResolveLinks. It keeps the source node by name, because that node may
// come later in the file.
struct PendingLink {
  Node* node;
  Input* input;
  std::string from;
  std::string output;  // "" for the first output of the input's type
};

// A button press waiting for ApplyPresses, which runs the presses of all nodes together in order
// of frame.
struct Press {
  Node* node;
  std::string key;
  double frame;
};

// Fills a flow in passes: the flow's settings, the nodes with their inputs, then connections,
// source settings, presses and the final validation. ReadNode and ReadInput queue in m_links and
// m_presses what has to wait for a later pass. A refusal is thrown and leaves the flow partly
// filled, so the caller must drop it. The queues are not emptied, so one reader serves one call of
// Read.
class JsonReader {
 public:
  explicit JsonReader(Flow& flow) : m_flow(flow) {}

  // The flow's own settings are all read before the first node, wherever "nodes" stands in the
  // file, because ReadInput copies the flow's size into a node.
  void Read(const Json& root) {
    const std::string file = m_flow.file;
    if (!root.is_object()) throw BadInput(file + ": a flow is a JSON object with \"nodes\"");
    for (const auto& [key, value] : root.items()) {
      if (key == "quillmere") {
        // The key may be left out. A whole number too large for int64_t turns negative in the
        // conversion and so fails the lower bound.
        if (!value.is_number_integer() || value.get<int64_t>() < 1 ||
            value.get<int64_t>() > kJsonFlowVersion)
          throw BadInput(file + ": \"quillmere\" is the format version, 1 for this program");
      } else if (key == "frames") {
        if (!value.is_string())
          throw BadInput(file + ": \"frames\" is a frame set such as \"1-24\"");
        m_flow.frames = value.get<std::string>();
        // The result is dropped: the call is there to refuse a malformed set now, while the flow
        // keeps the text.
        ParseFrameSet(m_flow.frames, file + ": \"frames\"");
      } else if (key == "size" || key == "proxy" || key == "fields" || key == "aspect") {
        ReadSourceSetting(key, value, m_flow.defaults, file);
      } else if (key == "nodes") {
        // Only the kind is checked here; the nodes themselves wait until the loop has seen every
        // setting.
        if (!value.is_array()) throw BadInput(file + ": \"nodes\" is a list of nodes");
      } else {
        throw BadInput(file + ": unknown key \"" + key + "\"");
      }
    }
    if (!root.contains("nodes")) throw BadInput(file + ": the flow has no \"nodes\"");
    if ((m_flow.defaults.width.has_value()) != (m_flow.defaults.height.has_value()))
      throw BadInput(file + ": \"size\" needs a width and a height");
    // The "nodes" key must have been found above: looking up a missing key in a const JSON object
    // is undefined behaviour.
    for (const Json& node : root["nodes"]) ReadNode(node);
    // Connections need every node to exist. Presses follow once all values, connections and source
    // settings are in place, and Validate sees the finished flow.
    ResolveLinks();
    m_flow.ApplySourceSettings();
    ApplyPresses();
    m_flow.Validate();
  }

 private:
  // Takes whole and fractional numbers alike. `what` names the place and opens the message.
  static double Finite(const Json& value, const std::string& what) {
    if (!value.is_number()) throw BadInput(what + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw BadInput(what + " is not a finite number");
    return number;
  }

  // Serves both the flow's defaults and a single source node, `where` telling them apart in
  // messages. `into` is written only after the whole value has passed, and a key other than the
  // four does nothing, so callers filter the keys.
  static void ReadSourceSetting(const std::string& key, const Json& value, SourceSettings& into,
                                const std::string& where) {
    const std::string what = where + ": \"" + key + "\"";
    if (key == "size") {
      if (!value.is_array() || value.size() != 2) throw BadInput(what + " is [width, height]");
      const double w = Finite(value[0], what), h = Finite(value[1], what);
      // The sides are checked as doubles, before the casts: 1920.5 is refused instead of being cut
      // to 1920.
      CheckSize(w, h, what);
      if (w != std::floor(w) || h != std::floor(h)) throw BadInput(what + " is in whole pixels");
      into.width = int32_t(w);
      into.height = int32_t(h);
    } else if (key == "proxy") {
      const double p = Finite(value, what);
      // The bounds come before the cast to int, which is undefined for a double outside the range
      // of int.
      if (p < 1 || p > kMaxImageDimension || p != std::floor(p))
        throw BadInput(what + " is a whole number from 1 (full size) up");
      into.proxy = int(p);
    } else if (key == "fields") {
      // A value that is not a text and a word ParseFields does not know both end as nullopt, and
      // so in the same message.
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

  // Creates the node's tool, adds the node to the flow and then handles the remaining keys. Values
  // are set on the tool at once; connections and presses are only queued.
  void ReadNode(const Json& json) {
    const std::string file = m_flow.file;
    if (!json.is_object())
      throw BadInput(file + ": each node is an object with \"name\" and \"tool\"");
    // The list holds the nodes already read, so its size plus one is this node's place counted
    // from 1: after two nodes the message says node 3.
    if (!json.contains("name") || !json["name"].is_string() ||
        json["name"].get<std::string>().empty())
      throw BadInput(file + ": node " + std::to_string(m_flow.nodes.size() + 1) +
                     " has no \"name\"");
    auto node = std::make_unique<Node>();
    node->name = json["name"].get<std::string>();
    const std::string at = file + ": node \"" + node->name + "\"";
    // Searched before this node joins the list, where it would find itself.
    if (m_flow.Find(node->name)) throw BadInput(at + ": a second node has this name");
    if (!json.contains("tool") || !json["tool"].is_string())
      throw BadInput(at + " has no \"tool\"");
    // Whatever looking up or creating the tool throws is reported again with the node's name in
    // front.
    try {
      node->op = hostkit::CreateOperator(FindTool(json["tool"].get<std::string>()));
    } catch (const QuillError& e) {
      throw BadInput(at + ": " + e.what());
    } catch (const std::exception& e) {
      throw BadInput(at + ": " + e.what());
    }
    node->op->Name = node->name;
    // Taken before the move below empties `node`. The object itself stays where it is, so this
    // pointer and those in the queues remain valid while the flow holds the node.
    Node* raw = node.get();
    m_flow.nodes.push_back(std::move(node));
    // Also what permits the static_cast in the "size" branch, which other tools do not reach.
    const bool isSource = dynamic_cast<SourceOperator*>(raw->op.get()) != nullptr;

    // The keys come in the file's order, so when a node has both "size" and a width among its
    // "inputs", the one written later is set last.
    for (const auto& [key, value] : json.items()) {
      if (key == "name" || key == "tool") continue;
      if (key == "inputs") {
        if (!value.is_object()) throw BadInput(at + ": \"inputs\" is an object of input values");
        // Two keys may name one input ("CSRd" and its hex ID); the later would win silently.
        std::map<const Input*, std::string> named;
        for (const auto& [inputKey, inputValue] : value.items()) {
          Input* input = nullptr;
          try {
            input = hostkit::FindInputByKey(*raw->op, inputKey);
          } catch (const std::exception&) {
            // ReadInput names the unknown key.
          }
          if (input) {
            auto [first, fresh] = named.emplace(input, inputKey);
            if (!fresh)
              throw BadInput(at + ": " + InputName(*input) + " is given twice, as \"" +
                             first->second + "\" and \"" + inputKey + "\"");
          }
          try {
            ReadInput(*raw, inputKey, inputValue);
          } catch (const QuillError&) {
            // ReadInput has already named the node and input in these, so they pass unchanged; the
            // handler below would name them a second time.
            throw;
          } catch (const std::exception& e) {
            // The tool's change handler refused the value.
            throw BadInput(at + ", input \"" + inputKey + "\": " + e.what());
          }
        }
      } else if (key == "size" || key == "proxy" || key == "fields" || key == "aspect") {
        if (!isSource) throw BadInput(at + ": \"" + key + "\" applies to source tools only");
        // A value that is not a text compares unequal here and is left for ReadSourceSetting to
        // refuse.
        if (key == "fields" && value == "off")
          throw BadInput(at +
                         ": \"fields\" on a node chooses \"upper\" or \"lower\"; field rendering "
                         "is switched on or off for the whole flow");
        ReadSourceSetting(key, value, raw->source, at);
        if (key == "size") {
          auto* source = static_cast<SourceOperator*>(raw->op.get());
          // The size moves into the tool's width and height inputs and is cleared from the node's
          // source settings, so it is held in one place. ownSize then keeps ReadInput from laying
          // the flow's size over it.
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
          // The frame is checked now, but the button is looked up only in ApplyPresses.
          m_presses.push_back(
              {raw, press[0].get<std::string>(), Finite(press[1], at + ": the frame of a press")});
        }
      } else {
        throw BadInput(at + ": unknown key \"" + key + "\"");
      }
    }
  }

  // Tells the forms of a value apart in a fixed order: an object is a connection or a curve, a
  // list of lists is keyframes, and the rest is one constant value. Connections are queued; the
  // other forms are set on the input at once.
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
    // True only when the tool is a source, which is why the block below uses `source` without
    // testing it.
    const bool sizeInput = source && (input == source->WidthInput || input == source->HeightInput);
    if (sizeInput && !node.ownSize) {
      // The node's own size starts from the flow's: setting one side keeps the flow's other.
      node.ownSize = true;
      // In a flow of 1920 by 1080, a node that gives only a width of 1280 becomes 1280 by 1080.
      // Without a size for the flow, the tool's other side stays as it is.
      if (m_flow.defaults.width && m_flow.defaults.height) {
        AutoNumber width(*m_flow.defaults.width), height(*m_flow.defaults.height);
        source->WidthInput->SetValue(&width, 0.0);
        source->HeightInput->SetValue(&height, 0.0);
      }
    }

    if (value.is_object()) {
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
        // Neither name is looked up yet. An "output" given as an empty text counts as left out.
        m_links.push_back({&node, input, value["from"].get<std::string>(), output});
        return;
      }
      // A curve must be the object's only key; with a second one the object falls through to the
      // message below.
      if (value.contains("curve") && value.size() == 1) {
        if (input->Type() != TYPE_Lut)
          throw BadInput(what + ": takes " + FourCCText(input->Type()) + ", not a curve");
        Lut lut(CurveFromJson(value["curve"], what));
        input->SetValue(&lut, 0.0);
        return;
      }
      throw BadInput(
          what +
          ": an object value is a connection {\"from\": node} or a curve {\"curve\": [...]}");
    }
    if (input->Type() == TYPE_Image)
      throw BadInput(what + ": an image input takes a connection {\"from\": node}");
    // The first element decides: [[0, 1], [24, 5]] is keyframes, while [0.5, 0.5] is a point. An
    // empty list is not keyframes and goes on to Value, which refuses it.
    const bool keyframes = value.is_array() && !value.empty() && value[0].is_array();
    if (keyframes) {
      if (input->Type() != TYPE_Number && input->Type() != TYPE_Point)
        throw BadInput(what + ": only numbers and points take keyframes");
      // Keys the input already has are dropped, so the animation consists of the list alone.
      input->Keys().clear();
      for (const Json& key : value) {
        if (!key.is_array() || key.size() != 2)
          throw BadInput(what + ": a keyframe is [frame, value]");
        const double time = Finite(key[0], what + ": a keyframe's frame");
        std::unique_ptr<Parameter> v = Value(*input, key[1], what + ": a keyframe's value");
        if (sizeInput) CheckSizeValue(*input, v.get(), what);
        // The first keyframe gets its entry by hand, filled with zeros, and SetValue then sets the
        // real value at the same frame. For [[10, 5], [20, 7]] an entry is made at 10 and set to
        // 5; at 20 the list is no longer empty, so SetValue works alone.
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
    // Reached only when the value has passed its checks. The old keys go first, so that the value
    // set at frame 0 does not join an earlier animation.
    input->Keys().clear();
    input->SetValue(v.get(), 0.0);
  }

  // The cast is unchecked: the value must be a Number, as Value makes for an input of the number
  // type. Both ends of the range are allowed.
  static void CheckSizeValue(const Input&, const Parameter* value, const std::string& what) {
    const double v = static_cast<const Number*>(value)->Value();
    if (v < 1 || v > kMaxImageDimension)
      throw BadInput(what + ": the size " + std::to_string(v) + " is outside 1 to " +
                     std::to_string(kMaxImageDimension));
  }

  // Makes a parameter of the input's type, owned by the caller, or throws a message with the type
  // wanted and the kind of value found. Curves and the types not listed are refused here in every
  // form, as they have no plain value.
  static std::unique_ptr<Parameter> Value(const Input& input, const Json& value,
                                          const std::string& what) {
    // Returns the error instead of throwing it, so each use reads as a throw and visibly ends its
    // case.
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
        // The JSON library does not count true and false as numbers, so they are taken first, as 1
        // and 0.
        if (value.is_boolean()) return std::make_unique<Number>(value.get<bool>() ? 1.0 : 0.0);
        if (!value.is_number()) throw wrong(kind);
        return std::make_unique<Number>(Finite(value, what));
      case TYPE_Point:
        // A list of three numbers is reported as "a list that is not [x, y]", since "a list" alone
        // would not tell what is wrong with it.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() ||
            !value[1].is_number())
          throw wrong(value.is_array() ? "a list that is not [x, y]" : kind);
        return std::make_unique<Point>(Finite(value[0], what), Finite(value[1], what));
      case TYPE_Text:
        if (!value.is_string()) throw wrong(kind);
        return std::make_unique<Text>(value.get<std::string>());
      case TYPE_Lut:
        throw wrong(kind);
      default:
        throw wrong(kind);
    }
  }

  // Turns the queued names into links once every node has been read. The input stores the source
  // node's name and the output's ID, not pointers.
  void ResolveLinks() {
    for (const PendingLink& link : m_links) {
      const std::string what =
          m_flow.file + ": node \"" + link.node->name + "\", " + InputName(*link.input);
      Node* from = m_flow.Find(link.from);
      if (!from) throw BadInput(what + ": connected from the missing node \"" + link.from + "\"");
      Output* output = nullptr;
      if (link.output.empty()) {
        // With no output named, the first one of the input's type is taken, in the tool's own
        // order.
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
        // The text may be an ID or a name, and the first output that fits either way is taken.
        // isId keeps `id` out of the comparison when the text is not a code.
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
      // Matters for an output chosen by name or ID; the search by type above can only find one
      // that fits.
      if (output->Type() != link.input->Type())
        throw BadInput(what + ": it takes " + FourCCText(link.input->Type()) + " but output \"" +
                       output->Name() + "\" of node \"" + link.from + "\" gives " +
                       FourCCText(output->Type()));
      link.input->LinkNode = link.from;
      link.input->LinkOutput = output->ID();
    }
  }

  void ApplyPresses() {
    // A stable sort keeps presses on the same frame in the order in which they were read, across
    // all nodes.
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
      if (!input->IsButton()) throw BadInput(at + ", " + InputName(*input) + ": is not a button");
      // A press is the value 1 set on the button at the frame of the press.
      AutoNumber one(1.0);
      input->SetValue(&one, press.frame);
    }
  }

  Flow& m_flow;
  std::vector<PendingLink> m_links;
  std::vector<Press> m_presses;
};

// The JSON library keeps one of two equal keys of an object silently; a flow must not, as it
// refuses unknown keys. Called by the parser for each event, it follows where it is
// ("nodes[2].inputs") to name the object in the message.
class DuplicateKeyCheck {
 public:
  explicit DuplicateKeyCheck(const std::string& file) : m_file(file) {}

  // Returns true throughout, because false would make the parser discard the value. A repeated key
  // is refused by throwing, which ends the parse.
  bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
    using Event = nlohmann::detail::parse_event_t;
    switch (event) {
      case Event::object_start:
        m_levels.emplace_back(false);
        break;
      case Event::array_start:
        m_levels.emplace_back(true);
        break;
      case Event::key: {
        // Keys occur only inside objects, so the innermost level is the object this key belongs
        // to.
        Level& object = m_levels.back();
        object.key = parsed.get<std::string>();
        // The set belongs to one object, so two nodes may each have a "name", but one node may not
        // have two.
        if (!object.keys.insert(object.key).second) {
          const std::string path = Path();
          throw BadInput(m_file + ": " + (path.empty() ? "" : path + ": ") + "the key \"" +
                         object.key + "\" is given twice");
        }
        break;
      }
      case Event::object_end:
      case Event::array_end:
        // The finished object or list is removed first, so that Next counts it as an element of
        // the list around it.
        m_levels.pop_back();
        Next();
        break;
      case Event::value:
        Next();
        break;
    }
    return true;
  }

 private:
  // One open object or list. A list uses `index`, the place of the element being read, counted
  // from 0; an object uses `key`, the latest key, and `keys`, all those met so far.
  struct Level {
    explicit Level(bool isArray) : array(isArray) {}
    bool array;
    size_t index = 0;
    std::string key;
    std::set<std::string> keys;
  };

  // One element of the enclosing list is complete.
  void Next() {
    // No level is left once the outermost value is complete.
    if (!m_levels.empty() && m_levels.back().array) ++m_levels.back().index;
  }

  // Where the innermost object sits: the keys and list places leading to it.
  std::string Path() const {
    std::string path;
    // The innermost level is left out, as its key is the repeated one and the message names it
    // separately. For a key repeated in the inputs of the third node, the outer levels give
    // "nodes", "[2]" and ".inputs"; at the top of the file the path is empty.
    for (size_t i = 0; i + 1 < m_levels.size(); ++i) {
      const Level& level = m_levels[i];
      if (level.array) {
        path += '[';
        path += std::to_string(level.index);
        path += ']';
      } else {
        if (!path.empty()) path += '.';
        path += level.key;
      }
    }
    return path;
  }

  std::string m_file;
  std::vector<Level> m_levels;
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

}  // namespace

// Parses the text, checking for repeated keys on the way, and hands the result to JsonReader.
// Standard exceptions from either step are turned into errors that begin with the file's name.
Flow ReadJsonFlow(const std::string& text, const std::string& file) {
  RegisterHostNodes();
  Json root;
  try {
    DuplicateKeyCheck check(file);
    // The reference makes the parser call this very object instead of a copy.
    root = Json::parse(text, std::ref(check));
  } catch (const QuillError&) {
    // A repeated key, already worded by the checker.
    throw;
  } catch (const Json::parse_error& e) {
    // A parse_error is also a Json::exception, so this handler has to stand before the general
    // one.
    std::string reason = e.what();
    // Keeps what follows the last colon and space, because the place is given here as line and
    // column. Without a colon the whole text stays.
    const size_t colon = reason.rfind(": ");
    if (colon != std::string::npos) reason = reason.substr(colon + 2);
    throw BadInput(file + ": malformed JSON at " + LineAndColumn(text, e.byte) + ": " + reason);
  } catch (const Json::exception& e) {
    // Numbers beyond the double range: the flow would carry an infinite value.
    std::string reason = e.what();
    // The library's messages open with a bracketed name such as [json.exception.out_of_range.406],
    // which is cut off.
    const size_t bracket = reason.find("] ");
    if (bracket != std::string::npos) reason = reason.substr(bracket + 2);
    throw BadInput(file + ": a value is not a finite number (" + reason + ")");
  }
  Flow flow;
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

}  // namespace quill
