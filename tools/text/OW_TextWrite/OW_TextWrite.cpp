// Write: a text that appears letter by letter as "Write" goes from 0 to 1, followed by an
// optional cursor (docs/text.md).
#include <algorithm>
#include <string>

#include "framework/Modifier.h"
#include "hostkit/Utf8.h"

namespace {

constexpr fw::ModifierIdentity kIdentity{
    "OW_TextWrite",
    "Write",
    "Makes a text appear, letter by letter, controlled by one slider. There's also an optional "
    "cursor.",
    "Easy writing of text",
    0x802a012c,
    TYPE_Text};

constexpr uint32_t kText = FourCC("Text");
constexpr uint32_t kWrite = FourCC("TxWr");
constexpr uint32_t kCursor = FourCC("CuTx");
constexpr uint32_t kCursorShow = FourCC("CuSh");

class OW_TextWrite : public fw::ModifierTool<OW_TextWrite> {
 public:
  OW_TextWrite(Registry* registry, CArchive* archive, TagList* tags)
      : ModifierTool(registry, archive, tags, kIdentity) {
    m_text = fw::TextEdit(*this, "Text", kText).Word(INP_Option0, 5);
    m_write = fw::Slider(*this, "Write", kWrite).Default(1.0).Shown(0.0, 1.0);
    m_cursor = fw::TextEdit(*this, "Text", kCursor).TextDefault("_").Word(INP_Option0, 2);
    m_cursorShow = fw::CheckBox(*this, "Cursor show", kCursorShow).Default(1.0);
    EndDeclarations(archive, "Text");
  }

  // The k-th character shows from Write = k / (L + 0.5) on, so Write 1 shows all L of them.
  // Characters are UTF-8 characters, not bytes, so a letter of two or more bytes appears in one
  // step and the text is never cut inside one.
  std::string Evaluate(Request* request) const {
    const std::string text = fw::ReadText(m_text, request);
    const double write = fw::ReadFinite(m_write, request);
    const bool cursor = TruncHalfUp(fw::ReadFinite(m_cursorShow, request)) != 0;
    const size_t length = hostkit::Utf8Length(text);
    const int64_t shown = TruncToLong((double(length) + 0.5) * write);
    const size_t count = shown <= 0 ? 0 : std::min(size_t(shown), length);
    std::string result = text.substr(0, hostkit::Utf8Prefix(text, count));
    if (cursor) result += fw::ReadText(m_cursor, request);
    return result;
  }

 private:
  Input* m_text;
  Input* m_write;
  Input* m_cursor;
  Input* m_cursorShow;
};

fw::ModifierRegistration<OW_TextWrite> gRegistration(kIdentity);

}  // namespace
