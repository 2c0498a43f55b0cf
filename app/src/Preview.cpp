#include "quillmere/Preview.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ostream>
#include <thread>

#include "PreviewAssets.h"
#include "hostkit/Driver.h"
#include "hostkit/Registry.h"
#include "hostkit/Resources.h"
#include "quillmere/Errors.h"
#include "quillmere/ImageFiles.h"
#include "quillmere/InputInfo.h"
#include "quillmere/LogText.h"
#include "quillmere/OutputFiles.h"
#include "quillmere/PreviewGuard.h"
#include "quillmere/Render.h"

namespace quill {

using Json = nlohmann::ordered_json;

namespace {

// With image true this finds the first image output, with false the first output of another type.
// It returns null when there is none; the operator keeps ownership.
const Output* FirstOutputOf(const Operator& op, bool image) {
  for (const auto& output : op.Outputs())
    if ((output->Type() == TYPE_Image) == image) return output.get();
  return nullptr;
}

// The data is copied into the JSON, so the parameter may go right after the call. A missing value,
// an image or another type not listed becomes null.
Json ValueJson(const Parameter* value) {
  if (!value) return nullptr;
  switch (value->DataType()) {
    case TYPE_Number:
      return static_cast<const Number*>(value)->Value();
    case TYPE_Point: {
      const auto* p = static_cast<const Point*>(value);
      return Json::array({p->X, p->Y});
    }
    case TYPE_Text:
      return static_cast<const Text*>(value)->Value();
    case TYPE_Lut:
      return static_cast<const Lut*>(value)->Table();
    default:
      return nullptr;
  }
}

// The frame a request names: a finite number, else the message names what was asked.
double CheckedFrame(double frame, const std::string& node) {
  if (!std::isfinite(frame)) throw BadInput("node \"" + node + "\": the frame is not finite");
  return frame;
}

// A preview at 1/proxy size: every source node renders at its own proxy divisor times this
// one. The flow's own settings come back when the render ends, also when it fails, so that
// Save never sees the preview's divisor.
class PreviewProxy {
 public:
  // A source whose own divisor is 2 renders at 2 * 4 = 8 for a preview at 4. The old setting is
  // saved before it is overwritten, and nodes that are not sources stay untouched.
  PreviewProxy(Flow& flow, int proxy) {
    for (auto& node : flow.nodes) {
      if (!dynamic_cast<SourceOperator*>(node->op.get())) continue;
      m_saved.emplace_back(node.get(), node->source.proxy);
      node->source.proxy = flow.ProxyFor(*node) * proxy;
    }
  }
  ~PreviewProxy() {
    for (auto& [node, proxy] : m_saved) node->source.proxy = proxy;
  }
  // A copy would put the saved divisors back a second time, perhaps over a later change.
  PreviewProxy(const PreviewProxy&) = delete;
  PreviewProxy& operator=(const PreviewProxy&) = delete;

 private:
  // The optional is kept as it was, so a node with no divisor of its own gets back "unset" and not
  // the number ProxyFor worked out. The node pointers need the flow's nodes to stay in place while
  // this object lives.
  std::vector<std::pair<Node*, std::optional<int>>> m_saved;
};

}  // namespace

PreviewSession::PreviewSession(Flow flow, std::string path)
    : m_flow(std::move(flow)), m_path(std::move(path)) {}

Node& PreviewSession::FindNode(const std::string& name) {
  Node* node = m_flow.Find(name);
  if (!node) throw BadInput(m_flow.file + ": there is no node \"" + name + "\"");
  return *node;
}

// The code is compared as text, so the request must spell it just as HexCode does. The operator's
// own inputs are searched before the base inputs and win if both hold the same code.
Input& PreviewSession::FindInput(Node& node, const std::string& hex) {
  for (const auto* list : {&node.op->Inputs(), &node.op->BaseInputs()})
    for (const auto& input : *list)
      if (HexCode(input->ID()) == hex) return *input;
  throw BadInput(m_flow.file + ": node \"" + node.name + "\" has no input " + hex);
}

Json PreviewSession::FlowJson() {
  std::lock_guard lock(m_lock);
  // A flow that sets no frames is shown as frame 1 alone, so first and last are both 1.
  const std::vector<long> frames =
      ParseFrameSet(m_flow.frames.empty() ? "1" : m_flow.frames, m_flow.file);
  Json nodes = Json::array();
  for (const auto& node : m_flow.nodes)
    nodes.push_back(Json{{"name", node->name},
                         {"tool", node->op->GetRegistry()->DisplayName()},
                         {"image", FirstOutputOf(*node->op, true) != nullptr}});
  return Json{{"file", std::filesystem::path(m_path).filename().string()},
              {"first", frames.front()},
              {"last", frames.back()},
              {"nodes", nodes}};
}

// Set, Press and PressHeader answer with this same panel, so the page sees the effect of a change
// on the node's other inputs without asking again. Own inputs come first, base inputs after them.
Json PreviewSession::Panel(Node& node, double frame) {
  Operator& op = *node.op;
  Json inputs = Json::array();
  auto add = [&](const Input& input) {
    Json j = InputInfo(op, input);
    const TagList& tags = input.Declaration();
    // A group or member of -1 tells the page that the input declares none; the other tags fall
    // back to 0.
    j["group"] = tags.GetLong(INP_Group, -1);
    j["member"] = tags.GetLong(INP_Member, -1);
    j["width"] = tags.GetLong(INP_Width, 0);
    j["steps"] = tags.GetLong(INP_Steps, 0);
    j["reacts"] = tags.GetLong(INP_Reacts, 0) != 0;
    j["header"] = input.Control() == CTRL_IdentityHeader;
    j["view_visible"] = input.ViewVisible();
    j["from"] = input.LinkNode.empty() ? Json(nullptr) : Json(input.LinkNode);
    // An image input has no value to show here. For the rest, what ValueAt returns lives until
    // this statement ends, long enough for ValueJson to copy it.
    j["value"] = input.Type() == TYPE_Image ? Json(nullptr) : ValueJson(input.ValueAt(frame).get());
    j["animated"] = !input.Keys().empty();
    inputs.push_back(std::move(j));
  };
  for (const auto& input : op.Inputs()) add(*input);
  for (const auto& input : op.BaseInputs()) add(*input);
  // This may open the control on first use, so even a request that only reads a node can add to
  // m_headers. That is one reason why NodeJson needs the lock.
  OpenedPanelControl* header = Header(node);
  const hostkit::Window* headerWindow = header ? header->control->ControlWindow() : nullptr;
  return Json{{"name", node.name},
              {"tool", op.GetRegistry()->DisplayName()},
              {"class", op.GetRegistry()->ClassName()},
              {"frame", frame},
              {"image", FirstOutputOf(op, true) != nullptr},
              {"pages", op.Pages()},
              {"inputs", inputs},
              {"identity", headerWindow ? Json::parse(WindowTreeJson(*headerWindow)) : Json()},
              {"drawings", Drawings(node, frame)}};
}

// The control is kept per node and reused, so what a click changed in it is still there at the
// next request. A node without a header is stored as null, which saves searching its inputs again.
// The key is the node's address, so nodes may not move while the session lives.
OpenedPanelControl* PreviewSession::Header(Node& node) {
  if (auto found = m_headers.find(&node); found != m_headers.end()) return found->second.get();
  std::unique_ptr<OpenedPanelControl> opened;
  for (const auto& input : node.op->Inputs())
    if (input->Control() == CTRL_IdentityHeader) {
      opened = OpenPanelControl(CTRL_IdentityHeader, input->ShownLabel(), kPanelWidth);
      break;
    }
  return m_headers.emplace(&node, std::move(opened)).first->second.get();
}

// Gives one entry for each own input whose view control can be made. With no known size, or a side
// below 1, the list is empty, as there is no area to draw in.
Json PreviewSession::Drawings(Node& node, double frame) {
  Json drawings = Json::array();
  ImageSize size;
  if (auto known = m_imageSizes.find(&node); known != m_imageSizes.end()) {
    // This is the size of the node's last rendered image, which a preview divisor may have
    // reduced. The "view" entry passes it on, so the page knows the size the operations were drawn
    // for.
    size = known->second;
  } else {
    // Before the node's first image: the flow's size, which most chains keep.
    size.width = m_flow.defaults.width.value_or(0);
    size.height = m_flow.defaults.height.value_or(0);
  }
  if (size.width < 1 || size.height < 1) return drawings;
  auto add = [&](Input& input) {
    // An input is skipped when it names no view control, when its class is not registered or is of
    // another kind, or when the class has no factory.
    Registry* registry = input.ViewControl() ? FindClass(input.ViewControl()) : nullptr;
    if (!registry || registry->Type() != REGTYPE_ViewControl || !registry->ControlFactoryFn())
      return;
    // The factory's object is owned from here on, so it is also released when the cast below finds
    // that it is no PreviewControl.
    std::unique_ptr<Object> made(registry->ControlFactoryFn()(registry, nullptr, nullptr));
    auto* control = dynamic_cast<PreviewControl*>(made.get());
    if (!control) return;
    // A control made for this drawing alone: it binds to the inputs its carrier names, reading
    // them at the view's time, draws once and detaches when it goes. No state of an earlier
    // frame or value can linger in it.
    hostkit::PreviewView view;
    view.Info.ImageWidth = size.width;
    view.Info.ImageHeight = size.height;
    view.Info.PixelAspectX = size.aspectX;
    view.Info.PixelAspectY = size.aspectY;
    // The order matters: size and time are set before the control joins the view, its attributes
    // come before Repaint so that the drawing can use them, and Remove detaches it while both
    // objects still exist.
    view.Document.SetTickCount(frame);
    view.Add(control);
    control->SetAttrsTagList(input.Declaration());
    view.Repaint();
    view.Remove(control);
    drawings.push_back(Json{{"input", HexCode(input.ID())},
                            {"view", Json{{"width", size.width}, {"height", size.height}}},
                            {"ops", Json::parse(DrawingJson(view.Context.Operations()))}});
  };
  for (const auto& input : node.op->Inputs()) add(*input);
  return drawings;
}

// The child is a window ID inside the header's window tree. All checks come before the click, so a
// refused request changes nothing.
Json PreviewSession::PressHeader(const std::string& name, int child, double frame) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  CheckedFrame(frame, name);
  OpenedPanelControl* header = Header(node);
  hostkit::Window* window = header ? header->control->ControlWindow() : nullptr;
  if (!window) throw BadInput("node \"" + name + "\" has no identity header");
  hostkit::Window* button = window->FindChild(child);
  // FindChild may find a window of another kind, and only a button takes a click here.
  if (!button || button->Kind() != hostkit::WindowKind::Button)
    throw BadInput("node \"" + name + "\": the identity header has no button " +
                   std::to_string(child));
  button->Click();
  return Panel(node, frame);
}

std::vector<uint8_t> PreviewSession::HeaderBitmap(const std::string& name, int child) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  OpenedPanelControl* header = Header(node);
  hostkit::Window* window = header ? header->control->ControlWindow() : nullptr;
  const hostkit::Window* view = window ? window->FindChild(child) : nullptr;
  const hostkit::WindowBitmap* bitmap = view ? view->Bitmap() : nullptr;
  size_t size = 0;
  // Each step passes a null on: no header, window, child, bitmap or resource all end with null
  // bytes and the one message below.
  const uint8_t* bytes =
      bitmap ? hostkit::FindResource(const_cast<void*>(bitmap->module), bitmap->number, &size)
             : nullptr;
  if (!bytes)
    throw BadInput("node \"" + name + "\": the identity header shows no bitmap in window " +
                   std::to_string(child));
  // The bytes are copied while the lock is held, so the answer does not depend on the resource or
  // the control afterwards.
  return {bytes, bytes + size};
}

Json PreviewSession::NodeJson(const std::string& name, double frame) {
  std::lock_guard lock(m_lock);
  return Panel(FindNode(name), CheckedFrame(frame, name));
}

// The input type, the connection and the text are checked before SetValue, so a refused request
// leaves the flow as it was. The frame goes along with the value, and the panel returned is for
// that same frame.
Json PreviewSession::Set(const std::string& name, const std::string& hex, const std::string& text,
                         double frame) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  Input& input = FindInput(node, hex);
  CheckedFrame(frame, name);
  const std::string what = m_flow.file + ": node \"" + name + "\", " + InputName(input);
  if (input.Type() == TYPE_Image) throw BadInput(what + ": an image input takes a connection");
  // A connected input takes its value from the other node, so typed text is refused and the
  // message names the source.
  if (!input.LinkNode.empty())
    throw BadInput(what + ": the input is connected from node \"" + input.LinkNode + "\"");
  std::unique_ptr<Parameter> value = ParseInputValue(input, text, what);
  input.SetValue(value.get(), frame);
  return Panel(node, frame);
}

Json PreviewSession::Press(const std::string& name, const std::string& hex, double frame) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  Input& input = FindInput(node, hex);
  CheckedFrame(frame, name);
  if (!input.IsButton())
    throw BadInput(m_flow.file + ": node \"" + name + "\", " + InputName(input) +
                   " is not a button");
  // A press is passed on as the number 1 at this frame. The button check above keeps other inputs
  // from being overwritten with 1.
  AutoNumber one(1.0);
  input.SetValue(&one, frame);
  return Panel(node, frame);
}

// The divisor and the output are checked before the flow is touched. An operator that gives no
// image at this frame is a failed render, which Guarded answers with 422, while a wrong node name
// or divisor is bad input and gives 400.
std::vector<uint8_t> PreviewSession::RenderPng(const std::string& name, double frame, int proxy) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  CheckedFrame(frame, name);
  if (proxy != 1 && proxy != 2 && proxy != 4)
    throw BadInput("node \"" + name + "\": the proxy divisor is 1, 2 or 4, not " +
                   std::to_string(proxy));
  const Output* output = FirstOutputOf(*node.op, true);
  if (!output) throw BadInput("node \"" + name + "\" makes no image");
  m_flow.Validate();
  // Locals go in reverse order: the evaluator first, then this object, which restores the
  // divisors, and the lock last. Declared before the lock, it would restore them while another
  // request could already be reading the flow.
  PreviewProxy scaled(m_flow, proxy);
  Evaluator evaluator(m_flow, HostContext{}, 0u);
  std::shared_ptr<Parameter> value = evaluator.Evaluate(node, output->ID(), frame);
  if (!value)
    throw QuillError(kExitFailed,
                     "node \"" + name + "\" gave no image at frame " + FrameText(frame));
  const auto& image = static_cast<const Image&>(*value);
  // Kept for Drawings. A render that throws does not get this far, so the size of the last good
  // image stays.
  m_imageSizes[&node] = {image.Width(), image.Height(), image.XAspect, image.YAspect};
  return EncodePreviewPng(image);
}

// No PreviewProxy is used here, so the numbers come from the flow's own divisors and may differ
// from those of a reduced preview. An output without a value is listed with null.
Json PreviewSession::Values(const std::string& name, double frame) {
  std::lock_guard lock(m_lock);
  Node& node = FindNode(name);
  CheckedFrame(frame, name);
  m_flow.Validate();
  Evaluator evaluator(m_flow, HostContext{}, 0u);
  Json values = Json::array();
  for (const auto& output : node.op->Outputs()) {
    if (output->Type() == TYPE_Image) continue;
    std::shared_ptr<Parameter> value = evaluator.Evaluate(node, output->ID(), frame);
    values.push_back(Json{{"label", output->Name()}, {"value", ValueJson(value.get())}});
  }
  return values;
}

// The flow is turned into bytes in full before the file is touched, so an exception while writing
// it out leaves the old file alone. The lock keeps edits out until the file is written.
Json PreviewSession::Save() {
  std::lock_guard lock(m_lock);
  if (std::filesystem::path(m_path).extension() == ".json") {
    const std::string text = WriteJsonFlow(m_flow);
    WriteFileAtomically(m_path, text.data(), text.size());
  } else {
    const std::vector<uint8_t> bytes = WriteSavedFlow(m_flow);
    WriteFileAtomically(m_path, bytes.data(), bytes.size());
  }
  return Json{{"saved", std::filesystem::path(m_path).filename().string()}};
}

// ---------------------------------------------------------------------------------------------

namespace {

void SendJson(httplib::Response& res, const Json& body, int status = 200) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void SendError(httplib::Response& res, const std::string& message, int status) {
  SendJson(res, Json{{"error", message}}, status);
}

// Runs a page's request, answering a failure with its message: 400 for what the request asked
// wrong, 422 for a render that failed.
template <typename Answer>
void Guarded(httplib::Response& res, Answer answer) {
  // The QuillError handler comes first because only that type has the exit code that tells 400
  // from 422. The answer functions set the response as their last step, so an error does not
  // follow a half-made body.
  try {
    answer();
  } catch (const QuillError& e) {
    SendError(res, e.what(), e.ExitCode() == kExitBadInput ? 400 : 422);
  } catch (const std::exception& e) {
    SendError(res, e.what(), 422);
  }
}

Json BodyOf(const httplib::Request& req) {
  // With exceptions turned off, text that is not JSON gives a discarded value. That is no object
  // either, so broken JSON, an array and a bare number all end in the same message.
  Json body = Json::parse(req.body, nullptr, false);
  if (!body.is_object()) throw BadInput("the request body is not a JSON object");
  return body;
}

std::string StringField(const Json& body, const char* key) {
  auto found = body.find(key);
  if (found == body.end() || !found->is_string())
    throw BadInput(std::string("the request has no text \"") + key + "\"");
  return found->get<std::string>();
}

// Whole numbers and fractions both pass, but a number sent as text, such as "3", is refused.
double NumberField(const Json& body, const char* key) {
  auto found = body.find(key);
  if (found == body.end() || !found->is_number())
    throw BadInput(std::string("the request has no number \"") + key + "\"");
  return found->get<double>();
}

// 1, 2 or 4; anything else is 0, which the render refuses by name.
int ProxyOf(const Json& value) {
  // The divisor comes as a number in a JSON body and as text in a query. A fraction such as 2.0 is
  // not an integer in JSON and gives 0.
  if (value.is_number_integer()) {
    const auto v = value.get<long long>();
    return v == 1 || v == 2 || v == 4 ? int(v) : 0;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // A query without the parameter arrives as empty text and means full size, 1.
    return text == "1" || text.empty() ? 1 : text == "2" ? 2 : text == "4" ? 4 : 0;
  }
  return 0;
}

// The range is checked before the value is narrowed to int; otherwise 4294967297 would wrap to 1
// and name another window.
int WindowIdField(const Json& body, const char* key) {
  auto found = body.find(key);
  if (found == body.end() || !found->is_number_integer() || found->get<long long>() < INT32_MIN ||
      found->get<long long>() > INT32_MAX)
    throw BadInput(std::string("the request has no window number \"") + key + "\"");
  return int(found->get<long long>());
}

double FrameParam(const httplib::Request& req) {
  const std::string text = req.get_param_value("frame");
  char* end = nullptr;
  const double frame = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "12.5" passes, while "12x" stops at the x and is refused.
  // "nan" and "inf" are numbers to strtod and pass here; CheckedFrame refuses them.
  if (text.empty() || *end) throw BadInput("the request names no frame");
  return frame;
}

}  // namespace

// Blocks until stop is set or the server ends by itself. A bad port, a flow that does not load or
// a port that cannot be bound throws before any address is printed.
int RunPreview(const PreviewOptions& options, std::ostream& out, std::ostream& err,
               const std::atomic<bool>& stop) {
  if (options.port < 0 || options.port > 65535)
    throw BadInput("--port: " + std::to_string(options.port) + " is not a port (0 to 65535)");
  Flow flow = LoadFlowFile(options.flowFile);
  flow.Validate();
  PreviewSession session(std::move(flow), options.flowFile);
  const std::string token = NewPreviewToken();

  httplib::Server server;
  // A request body may hold at most 1 << 20 = 1048576 bytes.
  server.set_payload_max_length(1 << 20);
  // A browser keeps its connections open; a short wait lets a stop end them soon.
  server.set_keep_alive_timeout(1);
  server.set_socket_options([](int socket) {
    const int yes = 1;
    // The library's default also shares the port with any other socket of this user
    // (SO_REUSEPORT), so that a second server on a given --port would start and take half of
    // the page's requests; address reuse alone lets a port be taken again after a stop.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Small answers go out at once instead of waiting for the browser's delayed
    // acknowledgement; the accepted connections inherit it.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  });
  // With port 0 the system picks a free port and the variable takes its number. The request check
  // and the printed address use this variable, not the option, so the port must be settled before
  // them.
  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw QuillError(kExitFailed, "preview: no free port on 127.0.0.1");
  } else if (!server.bind_to_port("127.0.0.1", port)) {
    throw QuillError(kExitFailed,
                     "preview: port " + std::to_string(port) + " on 127.0.0.1 cannot be used");
  }

  // The server answers requests on several threads, so lines written to err need a lock of their
  // own; m_lock guards the session only.
  std::mutex logLock;
  // This runs before routing, so it covers the assets and unknown paths as well as the API.
  // Unhandled lets the request go on to its route, and Handled ends it with the 403 set here.
  server.set_pre_routing_handler([&](const httplib::Request& req, httplib::Response& res) {
    PreviewRequest facts;
    facts.method = req.method;
    facts.host = req.get_header_value("Host");
    facts.hasOrigin = req.has_header("Origin");
    facts.origin = req.get_header_value("Origin");
    facts.queryToken = req.get_param_value("token");
    facts.headerToken = req.get_header_value(kPreviewTokenHeader);
    const PreviewVerdict verdict = CheckPreviewRequest(facts, token, port);
    res.set_header("Cache-Control", "no-store");
    if (verdict == PreviewVerdict::Allowed) return httplib::Server::HandlerResponse::Unhandled;
    {
      std::lock_guard lock(logLock);
      err << "quillmere: preview: " << OneLine(req.method) << " " << OneLine(req.path) << " "
          << VerdictText(verdict) << std::endl;
    }
    res.status = 403;
    res.set_content(std::string(VerdictText(verdict)) + "\n", "text/plain");
    return httplib::Server::HandlerResponse::Handled;
  });

  for (size_t i = 0; i < kPreviewAssetCount; ++i) {
    const PreviewAsset& asset = kPreviewAssets[i];
    // The handler keeps references, which hold because the asset table is constant and the token
    // lives in RunPreview until the server has ended. Each request fills in its own copy of the
    // asset; the 9 below is the length of {{TOKEN}}.
    server.Get(asset.path, [&asset, &token](const httplib::Request&, httplib::Response& res) {
      std::string body(reinterpret_cast<const char*>(asset.data), asset.size);
      // The page's own links carry the token; it is 32 hexadecimal digits, safe in HTML.
      for (size_t at = body.find("{{TOKEN}}"); at != std::string::npos; at = body.find("{{TOKEN}}"))
        body.replace(at, 9, token);
      res.set_content(body, asset.type);
    });
  }
  server.Get("/api/flow", [&](const httplib::Request&, httplib::Response& res) {
    Guarded(res, [&] { SendJson(res, session.FlowJson()); });
  });
  server.Get("/api/node", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res,
            [&] { SendJson(res, session.NodeJson(req.get_param_value("node"), FrameParam(req))); });
  });
  server.Get("/api/image", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, [&] {
      // The query text is wrapped as a JSON string so that ProxyOf can serve this route and the
      // set route alike.
      const int divisor = ProxyOf(Json(req.get_param_value("proxy")));
      std::vector<uint8_t> png =
          session.RenderPng(req.get_param_value("node"), FrameParam(req), divisor);
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
  });
  server.Get("/api/values", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res,
            [&] { SendJson(res, session.Values(req.get_param_value("node"), FrameParam(req))); });
  });
  server.Post("/api/set", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, [&] {
      const Json body = BodyOf(req);
      const std::string node = StringField(body, "node");
      const double frame = NumberField(body, "frame");
      // The change is complete when Set returns. RenderPng below takes the lock anew, so another
      // request may run between the two.
      const Json panel =
          session.Set(node, StringField(body, "input"), StringField(body, "value"), frame);
      if (!body.contains("proxy")) return SendJson(res, panel);
      // With "proxy" the node's new image comes in the same answer, one round trip less between
      // a change and its picture: the panel's JSON, a line feed, then the PNG (or nothing when
      // the render failed, the change being made all the same; its message is in the JSON).
      Json answer{{"panel", panel}};
      std::vector<uint8_t> png;
      // Caught here and not in Guarded, which would answer with an error alone and drop the panel
      // that shows the change.
      try {
        png = session.RenderPng(node, frame, ProxyOf(body["proxy"]));
      } catch (const std::exception& e) {
        answer["png_error"] = e.what();
      }
      // A compact dump holds no raw line feed, since those inside strings are escaped. The first
      // line feed therefore marks where the JSON ends and the PNG begins.
      std::string bytes = answer.dump() + "\n";
      bytes.append(png.begin(), png.end());
      res.set_content(bytes, "application/x-quillmere-panel-and-png");
    });
  });
  server.Post("/api/press", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, [&] {
      const Json body = BodyOf(req);
      SendJson(res, session.Press(StringField(body, "node"), StringField(body, "input"),
                                  NumberField(body, "frame")));
    });
  });
  server.Post("/api/identity", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, [&] {
      const Json body = BodyOf(req);
      SendJson(res, session.PressHeader(StringField(body, "node"), WindowIdField(body, "child"),
                                        NumberField(body, "frame")));
    });
  });
  server.Get("/api/bitmap", [&](const httplib::Request& req, httplib::Response& res) {
    Guarded(res, [&] {
      const std::string child = req.get_param_value("child");
      char* end = nullptr;
      // A number too large for long is clamped to its limit, which the 32-bit range check then
      // refuses along with trailing characters.
      const long id = std::strtol(child.c_str(), &end, 10);
      if (child.empty() || *end || id < INT32_MIN || id > INT32_MAX)
        throw BadInput("the request names no window");
      std::vector<uint8_t> bmp = session.HeaderBitmap(req.get_param_value("node"), int(id));
      res.set_content(std::string(bmp.begin(), bmp.end()), "image/bmp");
    });
  });
  server.Post("/api/save", [&](const httplib::Request&, httplib::Response& res) {
    Guarded(res, [&] { SendJson(res, session.Save()); });
  });

  // The port is already bound at this point. The flush of endl hands the address at once to a
  // program that reads it through a pipe.
  out << "http://127.0.0.1:" << port << "/?token=" << token << std::endl;
  std::atomic<bool> ended{false};
  // listen_after_bind blocks this thread, so a second one looks at stop every 50 milliseconds and
  // ends the server from outside.
  std::thread watcher([&] {
    while (!stop.load() && !ended.load())
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
  });
  const bool listened = server.listen_after_bind();
  // This must come before the join: if the server ended by itself, stop is still false and the
  // watcher would loop forever.
  ended.store(true);
  watcher.join();
  // A server that ended without a stop request is a failure; once stop is set, its result no
  // longer counts and the exit code is the one for an interrupted run.
  if (!listened && !stop.load()) {
    err << "quillmere: error: preview: the server on port " << port << " stopped\n";
    return kExitFailed;
  }
  return kExitInterrupted;
}

}  // namespace quill
