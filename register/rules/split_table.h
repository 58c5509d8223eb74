#pragma once
// The split lines of a transaction as a form holds them, and the arithmetic
// that goes with them: the remainder line the split editor shows, total
// mode, closing the lines up when the editor is accepted, and the last line
// that makes the lines add up to the transaction when it is recorded.
//
// Line amounts carry the transaction's sign (negative for the lines of a
// payment); screens show and take them as magnitudes.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/amount.h"
#include "storage/split_detail.h"

namespace kestril {

inline constexpr int kSplitLineCount = static_cast<int>(kMostSplitLines);  // lines a table holds
inline constexpr int kTypedSplitLines = 15;  // the last line only ever receives the remainder

// Where a form's split lines are.
enum class SplitSource : std::uint8_t {
  NotLoaded = 0,        // in the account file, still to be read (load_split)
  Loaded = 1,           // read from the account file, or edited since
  RegisterNewLine = 2,  // held with the register's new-line image
  ChecksNewLine = 3,    // held with the write-checks screen's new-line image
};

// What a form's saved line image keeps of its split.
struct SplitDescriptor {
  std::uint16_t lineCount = 0;
  RecordNumber firstRecord = 0;  // the chain stored with the transaction; 0: none
  SplitSource source = SplitSource::NotLoaded;
  bool changed = false;  // the lines differ from the stored chain
  // The lines of the stored chain, which may differ from lineCount once
  // the lines were edited.
  std::uint16_t storedLines = 0;
  friend bool operator==(const SplitDescriptor&, const SplitDescriptor&) = default;
};

struct SplitTable {
  SplitDescriptor descriptor;
  // Lines 1 .. lineCount, then empty ones (while the lines are held).
  std::array<SplitLine, kSplitLineCount> lines{};

  // True when the lines are here rather than only in the account file.
  [[nodiscard]] bool linesHeld() const {
    return descriptor.lineCount == 0 || descriptor.source != SplitSource::NotLoaded;
  }
  [[nodiscard]] std::span<const SplitLine> usedLines() const { return std::span(lines).first(descriptor.lineCount); }
  friend bool operator==(const SplitTable&, const SplitTable&) = default;
};

[[nodiscard]] bool split_memo_is_blank(std::string_view memo);
// Amount 0 and a blank memo.
[[nodiscard]] bool split_line_is_empty(const SplitLine& line);

// The lines being edited, apart from the form's table until they are
// accepted. The transaction amount moves with the lines in total mode and
// stays fixed otherwise, when the remainder line takes up the difference.
class SplitWorksheet {
 public:
  // `sign` (+1 or -1) is what typed magnitudes are given.
  // REQUIRES: table.linesHeld().
  SplitWorksheet(const SplitTable& table, Amount transactionAmount, int sign, bool totalMode);

  [[nodiscard]] const SplitLine& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
  [[nodiscard]] Amount transactionAmount() const { return transactionAmount_; }
  [[nodiscard]] int sign() const { return sign_; }
  [[nodiscard]] bool totalMode() const { return totalMode_; }
  // Total mode ends: the transaction amount stays as it is from now on.
  void leaveTotalMode() { totalMode_ = false; }

  // The line's amount becomes `magnitude` with the lines' sign. In total
  // mode the sum of the lines becomes the transaction amount. False, and
  // nothing changes, when the lines would then add up to more than the
  // largest amount (kLargestEnteredAmount), so that the transaction amount
  // and the remainder stay amounts a user may enter.
  // REQUIRES: -kLargestEnteredAmount <= magnitude <= kLargestEnteredAmount.
  [[nodiscard]] bool setMagnitude(int index, Amount magnitude);
  void setMemo(int index, std::string_view memo);

  // The line showing the remainder: the first empty line after the last
  // used one, or the one after it while that line is `current` (so that
  // the line being typed stays empty). None in total mode, or when it
  // would lie beyond the last line.
  [[nodiscard]] std::optional<int> remainderLine(int current) const;
  // The transaction amount less the sum of the lines.
  [[nodiscard]] Amount remainder() const;
  // The last line that can be typed on: the one after the last used
  // line, at most line 15 (index 14).
  [[nodiscard]] int lastTypableLine() const;
  [[nodiscard]] bool lineIsUsed(int index) const { return !split_line_is_empty(line(index)); }

  [[nodiscard]] bool differsFrom(const SplitTable& original) const;
  // The table the editor hands back: empty lines taken out and the others
  // closed up, memos blank padded; a single line with a blank memo is no
  // split at all. The descriptor is `original`'s, marked changed.
  [[nodiscard]] SplitTable accepted(const SplitTable& original) const;

 private:
  std::array<SplitLine, kSplitLineCount> lines_{};
  Amount transactionAmount_ = 0;
  int sign_ = -1;
  bool totalMode_ = false;
};

// The sign a split's lines take outside total mode: that of the
// transaction amount, positive for 0.
[[nodiscard]] constexpr int split_sign_of(Amount amount) { return amount < 0 ? -1 : +1; }

// The table as it is recorded with a transaction of `amount`: the last line
// with a blank memo (or a new line after one with a memo) becomes the
// remainder, the amount less the lines before it; a last line left empty
// is dropped. Any change marks the table changed, so that its chain is
// written anew. Nothing when the remainder is not zero and the sixteen
// lines leave no line for it.
// REQUIRES: table.linesHeld().
[[nodiscard]] std::optional<SplitTable> complete_split(SplitTable table, Amount amount);

}  // namespace kestril
