// Texts are UTF-8. Tools that count or draw characters read them one character at a time here,
// so that every one of them agrees on what a character is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hostkit {

/// One character of a UTF-8 text: its code point and its length in bytes.
struct Utf8Char {
  char32_t code;
  size_t bytes;
};

constexpr char32_t kReplacementCharacter = 0xfffd;

/// The character that starts at byte `at` (< text.size()) of a UTF-8 text. Only well-formed
/// sequences (the shortest form, no surrogates, at most U+10FFFF) are characters of more than
/// one byte; any other byte is one character of its own, read as U+FFFD, so a broken text is
/// still counted and drawn byte by byte and never read past its end.
inline Utf8Char DecodeUtf8(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return uint8_t(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  uint8_t low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return {kReplacementCharacter, 1};
  }
  if (text.size() - at < length) return {kReplacementCharacter, 1};
  char32_t code = lead & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = byte(at + i);
    const uint8_t lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xbf;
    if (next < lo || next > hi) return {kReplacementCharacter, 1};
    code = code << 6 | (next & 0x3f);
  }
  return {code, length};
}

/// The number of characters of a UTF-8 text, as DecodeUtf8 counts them.
inline size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += DecodeUtf8(text, at).bytes) ++count;
  return count;
}

/// The byte length of the first `count` characters (all of the text when it has fewer).
inline size_t Utf8Prefix(std::string_view text, size_t count) {
  size_t at = 0;
  for (; count > 0 && at < text.size(); --count) at += DecodeUtf8(text, at).bytes;
  return at;
}

}  // namespace hostkit
