// The host's side of the two control kinds: opening a panel control from its registration,
// and the JSON form of the window and raster layers' recordings that `info` prints and the
// preview page receives as it is (docs/controls.md, "Recordings as JSON").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostkit/Controls.h"
#include "hostkit/Raster.h"
#include "hostkit/Window.h"

namespace quill {

/// A panel control opened in a panel window of its own. The control goes before the panel,
/// as the host closes a control before it destroys the window it sits in.
struct OpenedPanelControl {
  std::unique_ptr<hostkit::Window> panel;
  std::unique_ptr<InputControl> control;
  /// The area the control covers after Open.
  ControlRect rect;
};

/// Creates the panel control of class `classId` from its registration, gives it `label`,
/// and opens it in a panel `width` pixels wide (layout divisor 1) with the host's default font.
/// Null when no panel control of that ID is registered, its factory fails or Open refuses.
std::unique_ptr<OpenedPanelControl> OpenPanelControl(uint32_t classId, const std::string& label,
                                                     int32_t width);

/// The window tree under `root` (root included) as compact JSON text.
std::string WindowTreeJson(const hostkit::Window& root);
/// A list of drawing operations as compact JSON text (an array, in drawing order).
std::string DrawingJson(const std::vector<hostkit::DrawOp>& ops);

/// The host's default panel font.
const hostkit::Font& DefaultPanelFont();

}  // namespace quill
