/*
 * Makes one panel control from its registered class inside a plain window, and writes window trees
 * and recorded drawing as compact JSON. OpenPanelControl gives back control, panel and rectangle
 * as one object, or null when a step fails. The two JSON functions only read what they are passed,
 * and build on the small helpers between them.
 */
#include "quillmere/Controls.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "hostkit/Registry.h"

namespace quill {

using Json = nlohmann::ordered_json;

// Controls are handed a pointer to this font, so it has to be a static that outlives them.
const hostkit::Font& DefaultPanelFont() {
  static const hostkit::Font font{"sans-serif", 11};
  return font;
}

std::unique_ptr<OpenedPanelControl> OpenPanelControl(uint32_t classId, const std::string& label,
                                                     int32_t width) {
  Registry* registry = FindClass(classId);
  if (!registry || registry->Type() != REGTYPE_PanelControl) return nullptr;
  ControlFactory factory = registry->ControlFactoryFn();
  if (!factory) return nullptr;
  // Held as an Object until the cast succeeds, so that a class that makes something else has its
  // object deleted on the early return.
  std::unique_ptr<Object> made(factory(registry, nullptr, nullptr));
  auto* control = dynamic_cast<InputControl*>(made.get());
  if (!control) return nullptr;
  made.release();
  auto opened = std::make_unique<OpenedPanelControl>();
  opened->control.reset(control);
  opened->panel = std::make_unique<hostkit::Window>(hostkit::WindowRect{0, 0, width, 0});
  control->SetAttrs(INP_Label, label.c_str(), TAG_DONE);
  control->Font = &DefaultPanelFont();
  opened->rect = {0, 0, width, 0};
  // When the control does not open, `opened` goes out of scope and takes control and panel with
  // it.
  if (!control->Open(opened->panel.get(), opened->rect)) return nullptr;
  if (hostkit::Window* own = control->ControlWindow()) own->SetRect(opened->rect);
  return opened;
}

namespace {

Json RectJson(const hostkit::WindowRect& r) {
  return Json::array({r.left, r.top, r.right, r.bottom});
}

// The mask drops the top byte: 0xff00ff80 gives "#00ff80". Without it the eight digits would be
// cut to fit `text`, giving "#ff00ff".
std::string Colour(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
  return text;
}

// Calls itself for the children, so one call on the root describes the whole tree. A window
// without font or bitmap still has both keys, as null.
Json WindowJson(const hostkit::Window& w) {
  Json j;
  j["kind"] = hostkit::WindowKindName(w.Kind());
  j["id"] = w.ID();
  j["rect"] = RectJson(w.Rect());
  j["text"] = w.GetText();
  j["visible"] = w.Visible();
  if (const hostkit::Font* font = w.GetFont())
    j["font"] = Json{{"family", font->family}, {"size", font->pixelSize}};
  else
    j["font"] = nullptr;
  if (const hostkit::WindowBitmap* b = w.Bitmap())
    j["bitmap"] = Json{{"number", b->number},
                       {"width", b->width},
                       {"height", b->height},
                       {"bits", b->bitsPerPixel}};
  else
    j["bitmap"] = nullptr;
  j["invalidations"] = w.Invalidations();
  Json children = Json::array();
  for (const auto& child : w.Children()) children.push_back(WindowJson(*child));
  j["children"] = std::move(children);
  return j;
}

Json PenJson(const hostkit::Pen& p) {
  return Json{{"colour", Colour(p.colour)}, {"width", p.width}, {"null", p.null}};
}

Json BrushJson(const hostkit::Brush& b) {
  return Json{{"colour", Colour(b.colour)}, {"null", b.null}};
}

}  // namespace

std::string WindowTreeJson(const hostkit::Window& root) {
  // Texts are shown as they are; invalid UTF-8 becomes U+FFFD rather than an exception.
  return WindowJson(root).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DrawingJson(const std::vector<hostkit::DrawOp>& ops) {
  Json list = Json::array();
  for (const hostkit::DrawOp& op : ops) {
    Json j;
    j["op"] = hostkit::DrawOpKindName(op.kind);
    switch (op.kind) {
      case hostkit::DrawOp::Kind::SetMixMode:
        j["mix"] = hostkit::MixModeName(op.mix);
        break;
      case hostkit::DrawOp::Kind::SelectPen:
        j["pen"] = PenJson(op.pen);
        break;
      case hostkit::DrawOp::Kind::SelectBrush:
        j["brush"] = BrushJson(op.brush);
        break;
      // The cases above list just the state they select; an operation that draws also carries mix
      // mode, pen and brush, so it can be read without replaying the earlier ones.
      default:
        j["from"] = Json::array({op.x0, op.y0});
        j["to"] = Json::array({op.x1, op.y1});
        j["mix"] = hostkit::MixModeName(op.mix);
        j["pen"] = PenJson(op.pen);
        j["brush"] = BrushJson(op.brush);
        break;
    }
    list.push_back(std::move(j));
  }
  return list.dump();
}

}  // namespace quill
