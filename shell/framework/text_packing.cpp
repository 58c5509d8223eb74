#include "shell/framework/text_packing.h"

#include <utility>

namespace kestril {

namespace {

constexpr int kFirstTableByte = 0x10;
constexpr int kLastTableByte = 0x1F;
constexpr int kLastDirectByte = 0x7F;
// A code that starts an escape: after it the text's 0 byte ends the text,
// so it pads the last half byte.
constexpr int kPadCode = 1;

bool isEscapeCode(int code) { return code >= 1 && code <= 7; }

std::uint8_t characterOf(int byte) {
  return byte >= kFirstTableByte && byte <= kLastTableByte ? kPackedCharacters[static_cast<std::size_t>(byte)]
                                                           : static_cast<std::uint8_t>(byte);
}

// The one-code character's code, or -1.
int oneCode(std::uint8_t c) {
  if (c == kPackedCharacters[0]) return 0;
  for (int code = 8; code < 16; ++code)
    if (kPackedCharacters[static_cast<std::size_t>(code)] == c) return code;
  return -1;
}

// The byte value that stands for `c` (10h..7Fh), or -1.
int escapedValue(std::uint8_t c) {
  for (int value = kFirstTableByte; value <= kLastTableByte; ++value)
    if (kPackedCharacters[static_cast<std::size_t>(value)] == c) return value;
  return c >= 0x20 && c <= kLastDirectByte ? c : -1;
}

// Writes codes into bytes, high half first. The packer never lets it
// complete a 0 byte.
class CodeWriter {
 public:
  bool inLowHalf() const { return pending_ >= 0; }
  int pending() const { return pending_; }
  void code(int c) {
    if (pending_ < 0) {
      pending_ = c;
      return;
    }
    out_.push_back(static_cast<std::uint8_t>(pending_ << 4 | c));
    pending_ = -1;
  }
  void byte(int b) { out_.push_back(static_cast<std::uint8_t>(b)); }
  std::vector<std::uint8_t> finish() {
    if (pending_ >= 0) code(kPadCode);
    out_.push_back(0);
    return std::move(out_);
  }

 private:
  std::vector<std::uint8_t> out_;
  int pending_ = -1;
};

}  // namespace

std::string unpackText(std::span<const std::uint8_t> packed, std::size_t* used) {
  std::string text;
  std::size_t at = 0;
  auto next = [&]() -> int { return at < packed.size() ? packed[at++] : 0; };
  auto emit = [&](std::uint8_t c) { text.push_back(static_cast<char>(c)); };
  int code = -1;  // a code in the low half of the last byte; -1 at a byte boundary
  for (;;) {
    if (code < 0) {
      const int byte = next();
      if (byte == 0) break;
      if (byte >= kFirstTableByte && byte <= kLastDirectByte) {
        emit(characterOf(byte));
        continue;
      }
      emit(kPackedCharacters[static_cast<std::size_t>(byte >> 4)]);
      code = byte & 0x0F;
    } else if (!isEscapeCode(code)) {
      emit(kPackedCharacters[static_cast<std::size_t>(code)]);
      code = -1;
    } else {
      const int following = next();
      if (following == 0) break;  // a half-finished escape is dropped
      emit(characterOf(code << 4 | following >> 4));
      code = following & 0x0F;
    }
  }
  if (used) *used = at;
  return text;
}

std::optional<std::vector<std::uint8_t>> packText(std::string_view text) {
  CodeWriter writer;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(text[i]);
    const int value = escapedValue(c);
    const int single = oneCode(c);
    if (value < 0 && single < 0) return std::nullopt;
    if (!writer.inLowHalf()) {
      // A one-code character starts a byte of two codes when more follows;
      // anything else is a byte of its own.
      if (single >= 0 && i + 1 < text.size()) {
        writer.code(single);
      } else {
        writer.byte(value);
      }
    } else if (single >= 0 && !(single == 0 && writer.pending() == 0)) {
      writer.code(single);
    } else {
      // An escape: its low half opens the next byte, whose low half comes next.
      writer.code(value >> 4);
      writer.code(value & 0x0F);
    }
  }
  return writer.finish();
}

}  // namespace kestril
