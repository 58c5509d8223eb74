#include "platform/machine/cp437.h"

#include <string_view>
#include <unordered_map>

namespace kestril::cp437 {
namespace {

// What each byte shows on an IBM PC screen, 16 bytes a row. Byte 0 shows as
// a blank; 255 is the no-break space.
constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    U"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./"
    U"0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNO"
    U"PQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmno"
    U"pqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅ"
    U"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    U"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩"
    U"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

using ReverseTable = std::unordered_map<char32_t, std::uint8_t>;

// Glyphs back to bytes. The control characters map to themselves as well,
// so that line ends and tabs survive a conversion.
const ReverseTable& reverseTable() {
  static const ReverseTable table = [] {
    ReverseTable t;
    for (int byte = 1; byte < 256; ++byte) t.emplace(kGlyphs[byte], static_cast<std::uint8_t>(byte));
    for (char32_t control = 0; control < 32; ++control) t.emplace(control, static_cast<std::uint8_t>(control));
    t.emplace(U'\x7F', 0x7F);
    return t;
  }();
  return table;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes the UTF-8 sequence at `text[pos]`, advancing `pos`. A malformed
// sequence yields U+FFFD and skips one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  constexpr char32_t kInvalid = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length;
  char32_t c;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, c = lead & 0x07;
  } else {
    return kInvalid;
  }
  if (pos + length > text.size()) return kInvalid;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    c = (c << 6) | (next & 0x3F);
  }
  pos += length;
  return c;
}

// The console interprets these as the DOS console does instead of showing
// their glyphs: bell, backspace, tab, line feed and carriage return.
bool isConsoleControl(std::uint8_t byte) { return byte == 7 || byte == 8 || byte == 9 || byte == 10 || byte == 13; }

}  // namespace

char32_t toUnicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> fromUnicode(char32_t c) {
  const auto& table = reverseTable();
  const auto found = table.find(c);
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::string toUtf8(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (const char c : cp437Text) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
  return out;
}

std::string consoleToUtf8(std::string_view cp437Text) {
  std::string out;
  out.reserve(cp437Text.size());
  for (const char c : cp437Text) {
    const auto byte = static_cast<std::uint8_t>(c);
    appendUtf8(out, isConsoleControl(byte) ? char32_t{byte} : toUnicode(byte));
  }
  return out;
}

std::string fromUtf8(std::string_view utf8Text) {
  std::string out;
  out.reserve(utf8Text.size());
  for (std::size_t pos = 0; pos < utf8Text.size();) {
    out += static_cast<char>(fromUnicode(decodeUtf8(utf8Text, pos)).value_or('?'));
  }
  return out;
}

}  // namespace kestril::cp437
