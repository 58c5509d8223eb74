/*
 * Splits a printer's byte stream into actions. Each byte put in joins waiting_, and decode takes
 * from the front of that buffer whatever later bytes can no longer change. flush runs the same
 * loop without waiting for more, so it has to follow the last byte of a job, or a code still held
 * back yields no action.
 */
#include "platform/machine/printer_language.h"

namespace kestril {

namespace {

constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kFormFeed = 0x0C;
constexpr std::uint8_t kFirstPrintable = 0x20;

}  // namespace

PrinterLanguage::PrinterLanguage(const PrinterDriverCodes* codes) {
  if (!codes) return;
  // Empty sequences are left out: one would match any buffer and remove nothing, so decode would
  // never end.
  for (int pitch = 0; pitch < kPitchCount; ++pitch)
    if (!codes->pitch[pitch].empty()) codes_.push_back({std::string(codes->pitch[pitch]), pitch});
  if (!codes->common.empty()) codes_.push_back({std::string(codes->common), -1});
}

void PrinterLanguage::put(std::uint8_t byte, std::vector<PrinterAction>& actions) {
  waiting_.push_back(static_cast<char>(byte));
  decode(false, actions);
}

void PrinterLanguage::flush(std::vector<PrinterAction>& actions) { decode(true, actions); }

bool PrinterLanguage::mayGrowIntoCode() const {
  for (const Code& code : codes_)
    if (code.bytes.size() > waiting_.size() && code.bytes.starts_with(waiting_)) return true;
  // An escape code of its own needs the byte after the escape.
  return waiting_.size() == 1 && static_cast<std::uint8_t>(waiting_[0]) == kEscape;
}

const PrinterLanguage::Code* PrinterLanguage::longestCodeAtStart() const {
  const Code* longest = nullptr;
  for (const Code& code : codes_)
    if (waiting_.starts_with(code.bytes) && (!longest || code.bytes.size() > longest->bytes.size())) longest = &code;
  return longest;
}

void PrinterLanguage::decode(bool atEnd, std::vector<PrinterAction>& actions) {
  while (!waiting_.empty()) {
    // This test comes before the match so that a short code cannot hide a longer one. With the
    // codes 12 and 12 0F (hex), the byte 12 waits; a following 0F selects pitch 2, while a letter
    // instead selects pitch 0 and is then printed.
    if (!atEnd && mayGrowIntoCode()) return;
    if (const Code* code = longestCodeAtStart()) {
      if (code->pitch >= 0) actions.push_back({PrinterAction::Kind::Pitch, static_cast<std::uint8_t>(code->pitch)});
      waiting_.erase(0, code->bytes.size());
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(waiting_[0]);
    std::size_t used = 1;
    if (byte == kEscape) {
      // At the end of a job the escape may be the last byte, with none after it to drop.
      used = std::min<std::size_t>(2, waiting_.size());
    } else if (byte == kCarriageReturn) {
      actions.push_back({PrinterAction::Kind::CarriageReturn, byte});
    } else if (byte == kLineFeed) {
      actions.push_back({PrinterAction::Kind::LineFeed, byte});
    } else if (byte == kFormFeed) {
      actions.push_back({PrinterAction::Kind::FormFeed, byte});
    } else if (byte >= kFirstPrintable) {
      actions.push_back({PrinterAction::Kind::Character, byte});
    }
    waiting_.erase(0, used);
  }
}

}  // namespace kestril
