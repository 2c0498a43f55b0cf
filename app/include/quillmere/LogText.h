// Text the host prints where programs read it: file names in the per-frame lines, and messages
// that must stay on one line whatever names they quote.
#pragma once

#include <string>

namespace quill {

/// True when `text` holds a control character (a line break, a tab, ... or DEL).
bool HasControlCharacter(const std::string& text);

/// `text` with each control character written as an escape (\n, \r, \t, \xHH), so that a
/// message quoting a name with a line break is still one line.
std::string OneLine(const std::string& text);

/// A path as a `wrote=` or `skipped=` value: as it is when it is plain (printable ASCII without
/// space, '"', '\' or '='), else in double quotes with '"' and '\' escaped and any byte outside
/// printable ASCII below 128 written as \xHH. The word "error" (in any case) is always quoted
/// with its first letter written as \x65 or \x45, so that the output of a successful render
/// never holds the word a farm's log parser looks for.
std::string LoggedPath(const std::string& path);

}  // namespace quill
