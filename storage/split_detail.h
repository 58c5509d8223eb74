#pragma once
// The split detail record (kind 3): one link of a transaction's chain of
// split lines, two lines to a record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/amount.h"
#include "storage/record_bytes.h"

namespace kestril {

inline constexpr std::size_t kSplitLineSize = 36;
inline constexpr std::size_t kSplitLinesPerRecord = 2;
// A transaction is split into at most this many lines.
inline constexpr std::size_t kMostSplitLines = 16;

// The records a chain of `lines` split lines takes.
[[nodiscard]] constexpr std::size_t splitRecordCount(std::size_t lines) {
  return (lines + kSplitLinesPerRecord - 1) / kSplitLinesPerRecord;
}

namespace splitfield {
// Within a SplitLine.
inline constexpr std::size_t kEditorByte = 0;  // 1, kept by the split editor
inline constexpr std::size_t kAmount = 1;      // 4, signed cents
inline constexpr std::size_t kMemo = 5;        // 31, text
inline constexpr std::size_t kMemoWidth = 31;
// Within the record.
inline constexpr std::size_t kFirstLine = 0;
inline constexpr std::size_t kSecondLine = 36;
inline constexpr std::size_t kNextRecord = 85;  // 2, 0 = last of the chain
}  // namespace splitfield

struct SplitLine {
  std::uint8_t editorByte = 0;
  Amount amount = 0;
  std::string memo;  // as stored: blank padded to 31

  friend bool operator==(const SplitLine&, const SplitLine&) = default;
};

struct SplitDetailRecord {
  SplitLine first;
  std::optional<SplitLine> second;  // none in the last record of an odd chain
  RecordNumber nextRecord = 0;
  RecordNumber nextFree = 0;
  RecordNumber recordNumber = 0;

  friend bool operator==(const SplitDetailRecord&, const SplitDetailRecord&) = default;
};

// An absent second line leaves its 36 bytes zero, as do bytes 72-84.
[[nodiscard]] RecordBytes encodeSplitDetail(const SplitDetailRecord& record);
// Always decodes both halves; the chain's line count says whether the
// second one is used. REQUIRES: bytes.size() >= kRecordSize.
[[nodiscard]] SplitDetailRecord decodeSplitDetail(std::span<const std::uint8_t> bytes);
// Line `half` (0 the first, 1 the second) of a split detail record into
// `out`, the memory of its memo reused: a pass over many lines decodes
// them without allocating. REQUIRES: bytes.size() >= kRecordSize.
void decodeSplitLine(std::span<const std::uint8_t> bytes, std::size_t half, SplitLine& out);

}  // namespace kestril
