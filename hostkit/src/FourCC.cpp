/*
 * Turns 32-bit codes into text and back, lowest byte first: 0x64636261 is "abcd". A code with an
 * unprintable byte takes the 0x form, which ParseFourCC also reads.
 */
#include "hostkit/FourCC.h"

#include <cstdio>
#include <cstdlib>

std::string FourCCText(uint32_t code) {
  std::string text(4, ' ');
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = (code >> (8 * i)) & 0xff;
    if (c < 0x20 || c > 0x7e) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%08x", code);
      return hex;
    }
    text[size_t(i)] = char(c);
  }
  return text;
}

bool ParseFourCC(const std::string& text, uint32_t& code) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    // Ten characters are 0x and eight digits, the most a uint32_t holds. This form is tried first,
    // so 0x12 is 18, not four characters.
    if (text.size() > 10) return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str() + 2, &end, 16);
    if (end == nullptr || *end != '\0') return false;
    code = uint32_t(value);
    return true;
  }
  if (text.size() != 4) return false;
  code = 0;
  for (int i = 0; i < 4; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[size_t(i)]);
    if (c < 0x20 || c > 0x7e) return false;
    code |= uint32_t(c) << (8 * i);
  }
  return true;
}
