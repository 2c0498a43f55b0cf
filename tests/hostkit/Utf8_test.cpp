// Reading UTF-8 texts one character at a time: well-formed sequences are one character, every
// other byte one character of its own (U+FFFD), and nothing is read past the end.
#include "hostkit/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Walks the text as a caller would, moving on by the byte count the decoder reports. That count
// must be at least 1 to make progress and must not reach past the end.
std::vector<char32_t> Codes(const std::string& text) {
  std::vector<char32_t> codes;
  for (size_t at = 0; at < text.size();) {
    const hostkit::Utf8Char c = hostkit::DecodeUtf8(text, at);
    EXPECT_GE(c.bytes, 1u);
    EXPECT_LE(at + c.bytes, text.size());
    codes.push_back(c.code);
    at += c.bytes;
  }
  return codes;
}

constexpr char32_t kBad = hostkit::kReplacementCharacter;

}  // namespace

TEST(Utf8, DecodesWellFormedSequencesAndReadsAnyOtherByteAsOneCharacter) {
  // Bad input is replaced byte by byte, so a three-byte form cut after two bytes gives two
  // replacements, not one. A good pair such as c3 a9 joins its payload bits: 3 * 64 + 0x29 = 0xe9.
  // Two literals are split in the middle because a hex escape would otherwise swallow the
  // following letter as another digit.
  const struct {
    const char* what;
    std::string text;
    std::vector<char32_t> codes;
  } cases[] = {
      {"ASCII", "Az 9", {'A', 'z', ' ', '9'}},
      {"a NUL byte", std::string("a\0b", 3), {'a', 0, 'b'}},
      {"two bytes", "\xc3\xa9", {0xe9}},
      {"the lowest two-byte form", "\xc2\x80", {0x80}},
      {"three bytes", "\xe2\x82\xac", {0x20ac}},
      {"the lowest three-byte form", "\xe0\xa0\x80", {0x800}},
      {"just below the surrogates", "\xed\x9f\xbf", {0xd7ff}},
      {"four bytes", "\xf0\x9f\x99\x82", {0x1f642}},
      {"the last code point", "\xf4\x8f\xbf\xbf", {0x10ffff}},
      {"an overlong two-byte form", "\xc1\xbf", {kBad, kBad}},
      {"an overlong three-byte form", "\xe0\x9f\xbf", {kBad, kBad, kBad}},
      {"an overlong four-byte form", "\xf0\x8f\xbf\xbf", {kBad, kBad, kBad, kBad}},
      {"a surrogate", "\xed\xa0\x80", {kBad, kBad, kBad}},
      {"past U+10FFFF", "\xf4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"a lead byte F5", "\xf5\x80", {kBad, kBad}},
      {"a stray continuation byte",
       "a\x80"
       "b",
       {'a', kBad, 'b'}},
      {"a sequence cut by the end", "a\xe2\x82", {'a', kBad, kBad}},
      {"a sequence cut by ASCII",
       "\xe2"
       "a",
       {kBad, 'a'}},
      {"a four-byte form cut after three", "\xf0\x9f\x99", {kBad, kBad, kBad}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Codes(c.text), c.codes) << c.what;
    // The length must agree with the decoder, counting bad bytes singly as well.
    EXPECT_EQ(hostkit::Utf8Length(c.text), c.codes.size()) << c.what;
  }
}

TEST(Utf8, PrefixesEndOnCharacterBoundaries) {
  const std::string text = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82z";  // a é € 🙂 z
  // Byte offsets after 0, 1, 2 and more characters, whose sizes are 1, 2, 3, 4 and 1. The text has
  // five characters, so counts 6 and 7 stop at its 11 bytes.
  const size_t ends[] = {0, 1, 3, 6, 10, 11, 11, 11};
  for (size_t count = 0; count < std::size(ends); ++count)
    EXPECT_EQ(hostkit::Utf8Prefix(text, count), ends[count]) << count;
  EXPECT_EQ(hostkit::Utf8Prefix("", 3), 0u);
}
