// A tool's inputs as JSON, as `quillmere info --json` prints them and the preview page builds
// its panel from them.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "hostkit/HostKit.h"

namespace quill {

/// "0x0000abcd".
std::string HexCode(uint32_t code);

/// The name `info` shows for a panel or on-screen control kind ("" for none).
std::string ControlName(uint32_t control);

/// One input's declaration and current attributes: label, shown label, caption, ID, type,
/// page, controls, default, shown range and limits, integer, visible, drop-down items.
nlohmann::ordered_json InputInfo(const Operator& op, const Input& input);

}  // namespace quill
