/*
 * Turns arbitrary text into something that can stand in one line of a log. OneLine replaces
 * control characters with visible escapes and leaves the rest alone. LoggedPath goes further: a
 * simple path is returned as it is, any other is put in quotes, with the word "error" broken up by
 * an escape. Both use the same test and escapes for control characters.
 */
#include "quillmere/LogText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace quill {
namespace {

// Bytes from 0x80 up are not control characters, so UTF-8 text passes through unchanged.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// The unsigned parameter matters: a negative char would be widened and print as more than two
// digits.
std::string Hex(unsigned char c) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02x", c);
  return text;
}

std::string Escape(unsigned char c) {
  switch (c) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      return Hex(c);
  }
}

// Where the word "error" starts, in any case, or npos.
size_t FindError(const std::string& text, size_t from) {
  static const std::string word = "error";
  auto at =
      std::search(text.begin() + long(from), text.end(), word.begin(), word.end(),
                  [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return at == text.end() ? std::string::npos : size_t(at - text.begin());
}

}  // namespace

bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return IsControl(static_cast<unsigned char>(c)); });
}

std::string OneLine(const std::string& text) {
  if (!HasControlCharacter(text)) return text;
  std::string line;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    line += IsControl(byte) ? Escape(byte) : std::string(1, c);
  }
  return line;
}

std::string LoggedPath(const std::string& path) {
  // The empty path is not plain, so it is logged as a visible pair of quotes.
  const bool plain = !path.empty() && FindError(path, 0) == std::string::npos &&
                     std::all_of(path.begin(), path.end(), [](char c) {
                       const auto byte = static_cast<unsigned char>(c);
                       return byte > 0x20 && byte < 0x7f && c != '"' && c != '\\' && c != '=';
                     });
  if (plain) return path;
  std::string quoted = "\"";
  size_t nextError = FindError(path, 0);
  for (size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (i == nextError) {
      // Escaping the first letter is enough to break the word: error.exr becomes "\x65rror.exr".
      // The search then goes on behind that letter for the next occurrence.
      quoted += Hex(byte);
      nextError = FindError(path, i + 1);
    } else if (byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += path[i];
    } else if (IsControl(byte)) {
      quoted += Escape(byte);
    } else {
      quoted += path[i];
    }
  }
  return quoted + "\"";
}

}  // namespace quill
