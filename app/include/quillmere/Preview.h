// `quillmere preview FLOW`: a page on the loopback interface with the flow's node list, the
// chosen node's panel and a viewer of its output, served behind a per-run token.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "quillmere/Controls.h"
#include "quillmere/Flow.h"

namespace quill {

/// The flow the page edits, and what the page asks of it. Every operation holds the session's
/// lock, so the server's threads take turns with the tools' state. Failures come out as
/// QuillError naming the node, the input and the frame.
class PreviewSession {
 public:
  /// `path` is the file that Save writes (a saved flow unless its name ends in ".json").
  PreviewSession(Flow flow, std::string path);

  /// The node list and the frames: {"file", "first", "last", "nodes": [{name, tool, image}]}.
  nlohmann::ordered_json FlowJson();
  /// The node's panel at `frame`: its pages and every input with its current attributes and
  /// value (the declarations as `info --json` gives them, plus group, member, width, steps,
  /// whether the change handler watches it, its value and connection).
  nlohmann::ordered_json NodeJson(const std::string& node, double frame);
  /// Sets the input (by hex ID) to the value typed as on the command line, at `frame`: a
  /// keyframe there when the input is animated. The tool's change handler runs. Returns the
  /// node's panel after the change.
  nlohmann::ordered_json Set(const std::string& node, const std::string& input,
                             const std::string& value, double frame);
  /// Presses a button input at `frame`; returns the panel after the change handler ran.
  nlohmann::ordered_json Press(const std::string& node, const std::string& input, double frame);
  /// The node's first image output at `frame` as an 8-bit PNG, its sources rendered at
  /// 1/`proxy` of their size (1, 2 or 4).
  std::vector<uint8_t> RenderPng(const std::string& node, double frame, int proxy);
  /// The node's Number and Text outputs at `frame`: [{label, value}].
  nlohmann::ordered_json Values(const std::string& node, double frame);
  /// Clicks push button `child` of the node's identity header; returns the panel after it.
  nlohmann::ordered_json PressHeader(const std::string& node, int child, double frame);
  /// The BMP file of the bitmap that window `child` of the node's identity header shows.
  std::vector<uint8_t> HeaderBitmap(const std::string& node, int child);
  /// Writes the flow to its file through a temporary file renamed into place.
  nlohmann::ordered_json Save();

  /// The width of the panel the identity header is opened in, in pixels.
  static constexpr int32_t kPanelWidth = 320;

  const std::string& Path() const { return m_path; }

 private:
  Node& FindNode(const std::string& name);
  Input& FindInput(Node& node, const std::string& hex);
  nlohmann::ordered_json Panel(Node& node, double frame);
  /// The node's identity header, opened on first use and kept, so that what its button did
  /// stays; null when the tool has none or its control class is not loaded.
  OpenedPanelControl* Header(Node& node);
  /// What each of the node's registered on-screen controls draws at `frame` over the node's
  /// last image: [{input, view: {width, height}, ops}].
  nlohmann::ordered_json Drawings(Node& node, double frame);

  struct ImageSize {
    int32_t width = 0, height = 0;
    double aspectX = 1.0, aspectY = 1.0;
  };

  std::mutex m_lock;
  Flow m_flow;
  std::string m_path;
  std::map<const Node*, std::unique_ptr<OpenedPanelControl>> m_headers;
  std::map<const Node*, ImageSize> m_imageSizes;
};

struct PreviewOptions {
  std::string flowFile;
  /// 0 takes any free port.
  int port = 0;
};

/// Serves the page until `stop` is raised. Prints the page's address with its token as the
/// first line of `out` (flushed), then one line per refused request to `err`.
int RunPreview(const PreviewOptions& options, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop);

}  // namespace quill
