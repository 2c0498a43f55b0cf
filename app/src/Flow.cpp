/*
 * Turns text settings such as frame sets, sizes and input values into checked values, and gives a
 * flow its node look-up, its fallback from node to flow settings and its final check. Links are
 * stored as node names, so the link checks and the cycle search go through Find, whose name index
 * grows with the node list. A reader adds the nodes first, then calls ApplySourceSettings to push
 * sizes and render settings into the source operators, then Validate, which judges the sizes it
 * finds there. Bad frame sets, sizes, values and flows are thrown as BadInput with the place named
 * in the message; ParseFields returns an empty optional instead.
 */
#include "quillmere/Flow.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

#include "hostkit/Driver.h"
#include "quillmere/Errors.h"
#include "quillmere/HostNodes.h"

namespace quill {
namespace {

// Frame sets beyond this many frames are a typing slip, not a render.
constexpr long kMaxFrames = 1'000'000;

// Times are doubles, which hold every whole number of up to 15 digits exactly: a frame number
// with more would not come back as itself.
constexpr size_t kMaxFrameDigits = 15;

// TooLong is kept apart from NoNumber so that the caller can quote the digits it refuses.
enum class Parsed { Number, NoNumber, TooLong };

// A whole number at `at` ("-" and digits); `at` moves past it, also when it is too long.
Parsed ParseLong(const std::string& text, size_t& at, long& value) {
  size_t end = at;
  if (end < text.size() && text[end] == '-') ++end;
  const size_t digits = end;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == digits) return Parsed::NoNumber;
  // Leading zeros do not count towards the limit, but the last digit stays: "007" and "000" are
  // both measured as one digit.
  size_t significant = digits;
  while (significant + 1 < end && text[significant] == '0') ++significant;
  const bool tooLong = end - significant > kMaxFrameDigits;
  // Converted only after the length check, so at most 15 significant digits reach stol. A number
  // that is too long leaves value as it was.
  if (!tooLong) value = std::stol(text.substr(at, end - at));
  at = end;
  return tooLong ? Parsed::TooLong : Parsed::Number;
}

}  // namespace

// Frames come back sorted and without duplicates, whatever the order of the parts: "3,1-2,2" gives
// 1, 2, 3. A part is a frame, a range, or a range with a step, so "1-10x4" gives 1, 5, 9. Negative
// frames work because ParseLong takes a leading "-" as a sign: "-5--3" runs from -5 to -3.
std::vector<long> ParseFrameSet(const std::string& text, const std::string& what) {
  auto bad = [&](const std::string& why) {
    return BadInput(what + ": frame set \"" + text + "\" " + why);
  };
  std::set<long> frames;
  size_t at = 0;
  std::string compact;
  // Blanks go before parsing, so the character positions in later messages count in this compact
  // text, not in the text as typed.
  for (char c : text)
    if (c != ' ' && c != '\t') compact += c;
  if (compact.empty()) throw bad("is empty");
  // False when there is no number at `at`; a number too long is refused by name.
  auto number = [&](long& value, const char* noun) {
    // ParseLong moves past a number even when it refuses it; the start is kept so that the message
    // can show the number and where it stands.
    const size_t start = at;
    const Parsed parsed = ParseLong(compact, at, value);
    if (parsed == Parsed::TooLong)
      throw bad("has " + std::string(noun) + " " + compact.substr(start, at - start) +
                " at character " + std::to_string(start + 1) + ", beyond the " +
                std::to_string(kMaxFrameDigits) + " digits a frame number may have");
    return parsed == Parsed::Number;
  };
  // The <= gives a trailing comma one more turn: in "1," the second turn starts at the end of the
  // text, finds no number and is refused at character 3.
  while (at <= compact.size()) {
    long first = 0, last = 0, step = 1;
    if (!number(first, "the frame number"))
      throw bad("has no frame number at character " + std::to_string(at + 1));
    last = first;
    // A step is looked for only after a range, so "5x2" falls through to the unexpected-character
    // check below.
    if (at < compact.size() && compact[at] == '-') {
      ++at;
      if (!number(last, "the frame number"))
        throw bad("has no end frame at character " + std::to_string(at + 1));
      if (at < compact.size() && compact[at] == 'x') {
        ++at;
        if (!number(step, "the step") || step <= 0)
          throw bad("needs a step of 1 or more after 'x'");
      }
    }
    if (last < first)
      throw bad("has the range " + std::to_string(first) + "-" + std::to_string(last) +
                ", which holds no frames");
    // Counted before anything is stored: a slip such as "1-99999999999" must fail at once.
    const unsigned long span = (unsigned long)last - (unsigned long)first;
    // The range holds span / step + 1 frames, hence >= without the + 1: "1-1000000" gives 999999
    // and passes, "0-1000000" gives 1000000 and is refused. The frames stored by earlier parts are
    // added in.
    if (span / (unsigned long)step + frames.size() >= (unsigned long)kMaxFrames)
      throw bad("holds more than " + std::to_string(kMaxFrames) + " frames");
    for (long f = first;; f += step) {
      frames.insert(f);
      // Tested before the step is added, so f does not run past last: in "1-10x4" the loop stops
      // at 9, because 10 - 9 is less than 4.
      if (last - f < step) break;
    }
    if (at == compact.size()) break;
    if (compact[at] != ',')
      throw bad("has an unexpected '" + std::string(1, compact[at]) + "' at character " +
                std::to_string(at + 1));
    ++at;
  }
  if (frames.empty()) throw bad("holds no frames");
  return {frames.begin(), frames.end()};
}

// Matches these exact lower-case words; anything else gives an empty optional, and the caller
// words the error.
std::optional<Fields> ParseFields(const std::string& text) {
  if (text == "off") return Fields::Off;
  if (text == "upper") return Fields::UpperFirst;
  if (text == "lower") return Fields::LowerFirst;
  return std::nullopt;
}

// Gives the words ParseFields reads, so a written setting can be read back.
const char* FieldsName(Fields fields) {
  switch (fields) {
    case Fields::UpperFirst:
      return "upper";
    case Fields::LowerFirst:
      return "lower";
    default:
      return "off";
  }
}

// Const, yet it first brings the name index up to date: m_indexed counts the nodes already
// entered, and only those added since are read. An unknown name gives null.
Node* Flow::Find(const std::string& name) const {
  // Readers look every node up as they add it: a scan per look-up made loading quadratic.
  if (m_indexed > nodes.size()) {
    // Fewer nodes than were indexed means some were removed, so positions may have shifted and the
    // index is rebuilt from the start.
    m_index.clear();
    m_indexed = 0;
  }
  // emplace keeps an entry that is already there, so with a repeated name the first node wins.
  for (; m_indexed < nodes.size(); ++m_indexed) m_index.emplace(nodes[m_indexed]->name, m_indexed);
  auto found = m_index.find(name);
  if (found == m_index.end()) return nullptr;
  // A node may have been renamed after it was indexed. Comparing the name gives null instead of a
  // node that is now called something else.
  return nodes[found->second]->name == name ? nodes[found->second].get() : nullptr;
}

// The node's own divisor wins, then the flow's, then 1. The two aspect look-ups below fall back
// the same way.
int Flow::ProxyFor(const Node& node) const {
  return node.source.proxy.value_or(defaults.proxy.value_or(1));
}
// Off in the flow, or no setting there, turns fields off for every node whatever the node asks.
// Only when the flow has them on does a node's own order count.
Fields Flow::FieldsFor(const Node& node) const {
  const Fields flow = defaults.fields.value_or(Fields::Off);
  if (flow == Fields::Off) return Fields::Off;
  return node.source.fields.value_or(flow);
}
double Flow::AspectXFor(const Node& node) const {
  return node.source.aspectX.value_or(defaults.aspectX.value_or(1.0));
}
double Flow::AspectYFor(const Node& node) const {
  return node.source.aspectY.value_or(defaults.aspectY.value_or(1.0));
}

// Runs after the operators are in place; a node whose operator is not a source is passed over. A
// node with its own size keeps it, and the flow's size is used only when both sides are set.
void Flow::ApplySourceSettings() {
  for (auto& node : nodes) {
    auto* source = dynamic_cast<SourceOperator*>(node->op.get());
    if (!source) continue;
    if (!node->ownSize && defaults.width && defaults.height) {
      AutoNumber width(*defaults.width), height(*defaults.height);
      source->WidthInput->SetValue(&width, 0.0);
      source->HeightInput->SetValue(&height, 0.0);
    }
    source->ProxyDivisor = ProxyFor(*node);
    // Off and upper-first both give 0 here, so this value alone does not tell whether fields are
    // on.
    source->FieldDominance = FieldsFor(*node) == Fields::LowerFirst ? 1 : 0;
    source->PixelAspectX = float(AspectXFor(*node));
    source->PixelAspectY = float(AspectYFor(*node));
  }
}

std::string InputName(const Input& input) {
  std::string name = "input \"" + FourCCText(input.ID()) + "\"";
  if (!input.Name().empty()) name += " (" + input.Name() + ")";
  return name;
}

// Takes doubles so that a size is judged before it is cast to an integer: NaN, infinities and huge
// values stop here, and the pixel product cannot wrap. A fraction such as 1.5 passes; callers that
// need whole pixels test for that themselves.
void CheckSize(double width, double height, const std::string& what) {
  auto Number = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return std::string(text);
  };
  if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 ||
      width > kMaxImageDimension || height > kMaxImageDimension ||
      width * height > double(kMaxImagePixels))
    throw BadInput(what + ": the size " + Number(width) + " x " + Number(height) +
                   " is outside the limits (1 to " + std::to_string(kMaxImageDimension) +
                   " on a side, at most " + std::to_string(kMaxImagePixels) + " pixels)");
}

// Splits at the first x: "1920x1080" gives "1920" and "1080". In "10x20x30" the second part is
// "20x30", where strtod stops at the x, so the text is refused.
std::pair<int32_t, int32_t> ParseSize(const std::string& text, const std::string& what) {
  const size_t x = text.find_first_of("xX");
  auto number = [&](const std::string& part) -> double {
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (part.empty() || !end || *end)
      throw BadInput(what + ": the size \"" + text + "\" is not WIDTHxHEIGHT");
    return value;
  };
  if (x == std::string::npos)
    throw BadInput(what + ": the size \"" + text + "\" is not WIDTHxHEIGHT");
  const double width = number(text.substr(0, x)), height = number(text.substr(x + 1));
  CheckSize(width, height, what);
  if (width != std::floor(width) || height != std::floor(height))
    throw BadInput(what + ": the size \"" + text + "\" is not in whole pixels");
  return {int32_t(width), int32_t(height)};
}

// Throws at the first problem and changes no input. It needs an operator on every node, and the
// cycle search comes last because it relies on the link targets having been found.
void Flow::Validate() const {
  const std::string where = file + ": ";
  for (const auto& node : nodes) {
    const std::string at = where + "node \"" + node->name + "\"";
    auto check = [&](const Input& input) {
      const std::string what = at + ", " + InputName(input);
      if (const Parameter* value = input.StaticValue()) {
        if (value->DataType() == TYPE_Number &&
            !std::isfinite(static_cast<const Number*>(value)->Value()))
          throw BadInput(what + ": the value is not a finite number");
        if (value->DataType() == TYPE_Point) {
          const auto* p = static_cast<const Point*>(value);
          if (!std::isfinite(p->X) || !std::isfinite(p->Y))
            throw BadInput(what + ": the point is not finite");
        }
      }
      for (const Keyframe& key : input.Keys())
        if (!std::isfinite(key.time) || !std::isfinite(key.value) || !std::isfinite(key.y))
          throw BadInput(what + ": a keyframe is not finite");
      if (input.LinkNode.empty()) return;
      Node* from = Find(input.LinkNode);
      if (!from)
        throw BadInput(what + ": connected from the missing node \"" + input.LinkNode + "\"");
      Output* output = from->op->FindOutput(input.LinkOutput);
      if (!output)
        throw BadInput(what + ": node \"" + input.LinkNode + "\" has no output " +
                       FourCCText(input.LinkOutput));
      if (output->Type() != input.Type())
        throw BadInput(what + ": it takes " + FourCCText(input.Type()) + " but output \"" +
                       output->Name() + "\" of node \"" + input.LinkNode + "\" gives " +
                       FourCCText(output->Type()));
    };
    for (const auto& input : node->op->BaseInputs()) check(*input);
    for (const auto& input : node->op->Inputs()) check(*input);
    if (auto* source = dynamic_cast<SourceOperator*>(node->op.get())) {
      // A size is in whole pixels wherever it is written, as the flow's "size" is; between
      // keyframes the tool truncates the interpolated value.
      auto whole = [&](const Input& input) {
        auto check = [&](double v) {
          if (v == std::floor(v)) return;
          char text[32];
          std::snprintf(text, sizeof text, "%g", v);
          throw BadInput(at + ", " + InputName(input) + ": the size " + text +
                         " is not in whole pixels");
        };
        if (const Parameter* value = input.StaticValue())
          check(static_cast<const Number*>(value)->Value());
        for (const Keyframe& key : input.Keys()) check(key.value);
      };
      whole(*source->WidthInput);
      whole(*source->HeightInput);
      // The largest width is checked with the largest height even when they fall on different
      // keyframes: widths from 100 to 4000 with heights from 4000 to 100 are judged as 4000 x
      // 4000.
      auto largest = [](const Input& input) {
        double most =
            input.StaticValue() ? static_cast<const Number*>(input.StaticValue())->Value() : 1.0;
        for (const Keyframe& key : input.Keys()) most = std::max(most, key.value);
        return most;
      };
      CheckSize(largest(*source->WidthInput), largest(*source->HeightInput), at);
      if (ProxyFor(*node) < 1 || ProxyFor(*node) > kMaxImageDimension)
        throw BadInput(at + ": the proxy divisor " + std::to_string(ProxyFor(*node)) +
                       " is not 1 or more");
    }
  }
  // A cycle would make the evaluator ask a node for its own output. Depth first from an
  // explicit stack: a chain of any length is walked without recursion.
  std::unordered_map<const Node*, int> state;  // 1 on the current path, 2 done
  // One node on the walk: from lists the nodes it takes input from, and next is the position to
  // follow next, so the walk can resume here once a deeper node is done.
  struct Step {
    const Node* node;
    std::vector<const Node*> from;
    size_t next = 0;
  };
  // The node is marked as on the path before its inputs are followed, so a node linked to itself
  // is caught as a cycle too.
  auto enter = [&](std::vector<Step>& path, const Node* node) {
    state[node] = 1;
    Step step{node, {}, 0};
    auto follow = [&](const Input& input) {
      if (const Node* from = input.LinkNode.empty() ? nullptr : Find(input.LinkNode))
        step.from.push_back(from);
    };
    for (const auto& input : node->op->BaseInputs()) follow(*input);
    for (const auto& input : node->op->Inputs()) follow(*input);
    path.push_back(std::move(step));
  };
  for (const auto& root : nodes) {
    // operator[] gives an unseen node the state 0. Nodes finished under an earlier root are
    // skipped, so the inputs of a node are gathered once.
    if (state[root.get()] != 0) continue;
    std::vector<Step> path;
    enter(path, root.get());
    while (!path.empty()) {
      Step& top = path.back();
      if (top.next == top.from.size()) {
        state[top.node] = 2;
        path.pop_back();
        continue;
      }
      // The pointer is copied and next moves on before enter is called, because enter appends to
      // path and may leave top dangling.
      const Node* from = top.from[top.next++];
      // Meeting a node that is still on the path closes a loop; one marked 2 is merely shared. If
      // A takes from B and B from A, the path is A, B when A turns up again, and the message reads
      // "A" <- "B" <- "A".
      if (state[from] == 1) {
        std::string loop;
        auto start =
            std::find_if(path.begin(), path.end(), [&](const Step& s) { return s.node == from; });
        for (auto it = start; it != path.end(); ++it) loop += "\"" + it->node->name + "\" <- ";
        throw BadInput(where + "the connections form a cycle: " + loop + "\"" + from->name + "\"");
      }
      if (state[from] == 0) enter(path, from);
    }
  }
}

// Builds a value of the input's own type and leaves the input itself alone. A number must use up
// its whole text, so "12px" is refused, and so is "1,2,3" for a point, whose second half is "2,3".
std::unique_ptr<Parameter> ParseInputValue(const Input& input, const std::string& text,
                                           const std::string& what) {
  auto number = [&](const std::string& part) {
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (part.empty() || !end || *end) throw BadInput(what + ": \"" + text + "\" is not a number");
    if (!std::isfinite(value)) throw BadInput(what + ": \"" + text + "\" is not a finite number");
    return value;
  };
  switch (input.Type()) {
    case TYPE_Number:
      return std::make_unique<Number>(number(text));
    case TYPE_Point: {
      const size_t comma = text.find(',');
      if (comma == std::string::npos)
        throw BadInput(what + ": a point is written x,y, not \"" + text + "\"");
      return std::make_unique<Point>(number(text.substr(0, comma)), number(text.substr(comma + 1)));
    }
    case TYPE_Text:
      return std::make_unique<Text>(text);
    case TYPE_Lut: {
      std::vector<uint16_t> entries;
      size_t start = 0;
      // A missing comma counts as the end of the text, so after the last entry start is size + 1
      // and the loop ends. An empty text or a trailing comma yields an empty part, which number
      // refuses.
      while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const double v = number(text.substr(start, comma - start));
        if (v < 0 || v > 65535 || v != std::floor(v))
          throw BadInput(what + ": curve entries are whole numbers from 0 to 65535");
        entries.push_back(uint16_t(v));
        start = comma + 1;
      }
      return std::make_unique<Lut>(std::move(entries));
    }
    default:
      throw BadInput(what + ": takes an image, not a value");
  }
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

}  // namespace quill
