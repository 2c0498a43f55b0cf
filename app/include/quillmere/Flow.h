// The flow model: named nodes (tools of the class list and the host's own nodes), their input
// values, keyframes and connections, a frame range and the settings of source tools; read from
// and written to JSON flow files and saved flows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hostkit/HostKit.h"

namespace quill {

/// A frame set: "1-10", "1,5,9", "10-20x2", "-5--1", or a mix separated by commas. The frames
/// come out in ascending order without repeats. Throws QuillError (exit 2) on bad text or a set
/// with no frames; `what` names the source of the text in the message.
std::vector<long> ParseFrameSet(const std::string& text, const std::string& what);

/// How source tools render fields: off (full frames), or two fields per frame with the upper
/// (even) rows first or the lower rows first.
enum class Fields { Off = 0, UpperFirst = 1, LowerFirst = 2 };
std::optional<Fields> ParseFields(const std::string& text);
const char* FieldsName(Fields fields);

/// The settings of source tools. At flow level every field is set; on a node only those that
/// override the flow are.
struct SourceSettings {
  std::optional<int32_t> width, height;
  std::optional<int> proxy;
  std::optional<Fields> fields;
  std::optional<double> aspectX, aspectY;
};

struct Node {
  std::string name;
  std::unique_ptr<Operator> op;
  /// True when the node sets its own size (SrcW/SrcH) rather than taking the flow's.
  bool ownSize = false;
  /// Overrides of proxy, field dominance and pixel aspect (width/height unused here).
  SourceSettings source;
};

struct Flow {
  /// Where the flow came from, for messages.
  std::string file = "flow";
  /// The folder of the flow file, from which a tool's relative file names are taken ("" for
  /// the working folder: a flow that was not read from a file, `quillmere run`).
  std::string folder;
  /// The frames rendered when the command line gives none ("" for frame 1).
  std::string frames;
  /// Flow-level source settings; absent ones leave the tools' own values.
  SourceSettings defaults;
  /// Nodes are appended with their names set and are neither renamed nor removed afterwards:
  /// Find keeps an index of the names on that understanding.
  std::vector<std::unique_ptr<Node>> nodes;

  /// The node of that name (the first, should two share it), or null. Constant time.
  Node* Find(const std::string& name) const;
  /// Proxy, field dominance and pixel aspect for a source node: its own, else the flow's.
  int ProxyFor(const Node& node) const;
  Fields FieldsFor(const Node& node) const;
  double AspectXFor(const Node& node) const;
  double AspectYFor(const Node& node) const;

  /// Puts the flow's size into every source node without its own size (through SetValue, so
  /// the change handler runs) and the proxy, dominance and aspect into every source node.
  void ApplySourceSettings();
  /// Checks what a render relies on: connections to existing nodes and outputs of the input's
  /// type, no cycle, finite values and keyframes, image sizes within the limits. Throws
  /// QuillError (exit 2) naming the file, node and input.
  void Validate() const;

 private:
  // Positions in `nodes` by name, for the nodes up to m_indexed; Find indexes newer ones.
  mutable std::unordered_map<std::string, size_t> m_index;
  mutable size_t m_indexed = 0;
};

/// The class of a tool named in a flow or on the command line: by display name, class name or
/// short name as written, else ignoring case and also by plug-in file name (ToolNames.h).
/// Throws QuillError (exit 2) when the name is unknown (naming the three closest names) or
/// names two tools (naming both).
Registry& FindTool(const std::string& name);

/// Parses a size "WxH" within the image limits; throws QuillError (exit 2).
std::pair<int32_t, int32_t> ParseSize(const std::string& text, const std::string& what);
void CheckSize(double width, double height, const std::string& what);

// JSON flow files; `"quillmere"` in a file is this format version (optional).
constexpr int kJsonFlowVersion = 1;
Flow ReadJsonFlow(const std::string& text, const std::string& file);
std::string WriteJsonFlow(const Flow& flow);

// Saved flows (the binary archive).
Flow ReadSavedFlow(const std::vector<uint8_t>& bytes, const std::string& file);
std::vector<uint8_t> WriteSavedFlow(const Flow& flow);

/// Reads a flow file of either kind: a saved flow when it starts with the saved flow's magic
/// word, JSON otherwise. Throws QuillError: exit 3 when the file is missing, 2 when bad.
Flow LoadFlowFile(const std::string& path);
bool IsSavedFlow(const std::vector<uint8_t>& bytes);

/// Parses a value typed for `input` on the command line: a number, "x,y" for a point, the
/// text itself for a text, comma-separated entries for a curve.
std::unique_ptr<Parameter> ParseInputValue(const Input& input, const std::string& text,
                                           const std::string& what);

/// A short description of an input for messages: `input "CSRd" (Red)`.
std::string InputName(const Input& input);

}  // namespace quill
