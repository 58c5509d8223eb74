#pragma once
// The report grid: a table of typed cells in report memory, which the
// builders fill and the report window and printing show as text. Rows 0
// to 4 are the title block, rows 5 to 7 the column headings and rows from
// 8 on the body. A cell is one type byte (the type in the upper six bits,
// the alignment in the lowest two) followed by its value; cells that name
// a transaction or a split line keep only that reference and read the
// texts when they are shown, so that a long report does not hold them.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
#include "common/packed_date.h"
#include "common/wide_amount.h"
#include "reports/report_account.h"
#include "reports/report_memory.h"

namespace kestril {

enum class CellType : std::uint8_t {
  Date = 0x04,           // the printed date, trailing blanks cut
  ShortDate = 0x08,      // its month and day
  Amount = 0x0C,         // 32-bit cents
  Fill = 0x10,           // one character across the cell
  Text = 0x14,           // the characters, held in the cell
  FixedText = 0x18,      // a constant text
  TextReference = 0x1C,  // a text kept elsewhere for the report's life
  Character = 0x20,
  CheckNumber = 0x24,    // of the transaction at a position, "S" after it when split
  Payee = 0x28,          // of the transaction at a position
  Memo = 0x2C,           // of the transaction at a position
  SplitMemo = 0x30,      // of a split line
  SplitAmount = 0x34,    // of a split line
  WideAmount = 0x38,     // 48-bit cents
  WideAmountToo = 0x3C,  // shown as WideAmount
};

enum class CellAlign : std::uint8_t {
  Left = 0,
  Right = 1,
  RightBlank = 2,  // right, one blank after (the text gets one column less)
  Centred = 3,
};

// A cell read back from the grid. Texts point into report memory or at the
// texts referred to.
struct CellValue {
  std::uint8_t typeByte = 0;
  std::int64_t number = 0;  // amount, date, character or position
  std::string_view text;
  SplitLineRef line;

  [[nodiscard]] CellType type() const { return static_cast<CellType>(typeByte & 0xFC); }
  [[nodiscard]] CellAlign align() const { return static_cast<CellAlign>(typeByte & 0x03); }
};

namespace gridrow {
inline constexpr std::size_t kTitle = 0;
inline constexpr std::size_t kDateLine = 2;
inline constexpr std::size_t kAccount = 3;
inline constexpr std::size_t kToday = 4;
inline constexpr std::size_t kFirstHeading = 5;
inline constexpr std::size_t kLastHeading = 7;
inline constexpr std::size_t kBody = 8;
}  // namespace gridrow

class ReportGrid {
 public:
  explicit ReportGrid(ReportMemory& memory) : memory_(memory) {}

  // The columns with their widths and `rows` rows without cells; the
  // references live in report memory. REQUIRES: called once, before any cell.
  void lay_out(std::span<const int> widths, std::size_t rows);
  [[nodiscard]] std::size_t column_count() const { return columns_.size(); }
  [[nodiscard]] std::size_t row_count() const { return rows_; }
  [[nodiscard]] int width(std::size_t column) const { return columns_[column].width; }
  [[nodiscard]] int total_width() const { return totalWidth_; }
  // The offset of the column's first character from the grid's left edge.
  [[nodiscard]] int column_start(std::size_t column) const { return columns_[column].start; }
  // The column holding the character at `offset` (the last one beyond).
  [[nodiscard]] std::size_t column_at(int offset) const;
  void widen_first_column(int by);

  // While set, amount and wide amount cells are stored negated.
  void set_sign_flag(bool negate) { negate_ = negate; }

  // Each makes a new cell (replacing any there). REQUIRES: row and column
  // within the grid.
  void date(std::size_t row, std::size_t column, PackedDate date, CellAlign align);
  void short_date(std::size_t row, std::size_t column, PackedDate date, CellAlign align);
  void amount(std::size_t row, std::size_t column, Amount value, CellAlign align);
  void wide_amount(std::size_t row, std::size_t column, WideAmount value, CellAlign align);
  void fill(std::size_t row, std::size_t column, char character, CellAlign align);
  void text(std::size_t row, std::size_t column, std::string_view text, CellAlign align);
  // REQUIRES: the text outlives the grid.
  void fixed_text(std::size_t row, std::size_t column, const std::string_view& text, CellAlign align);
  void text_reference(std::size_t row, std::size_t column, const std::string& text, CellAlign align);
  void character(std::size_t row, std::size_t column, char character, CellAlign align);
  // The references to the transaction at `position`.
  void check_number(std::size_t row, std::size_t column, std::size_t position, CellAlign align);
  void payee(std::size_t row, std::size_t column, std::size_t position, CellAlign align);
  void memo(std::size_t row, std::size_t column, std::size_t position, CellAlign align);
  void split_memo(std::size_t row, std::size_t column, SplitLineRef line, CellAlign align);
  void split_amount(std::size_t row, std::size_t column, SplitLineRef line, CellAlign align);

  // Cuts `text` into left-aligned text cells along the columns from the
  // one holding `offset`: the first takes its width less the part before
  // the offset (led by blanks up to it), each further one its width, the
  // last reached the rest.
  void put_text(std::size_t row, int offset, std::string_view text);
  // A centred text cell.
  void centre_text(std::size_t row, std::size_t column, std::string_view text);

  [[nodiscard]] std::optional<CellValue> cell(std::size_t row, std::size_t column) const;

 private:
  static constexpr std::size_t kRowsPerChunk = 1024;
  struct Column {
    int width = 0;
    int start = 0;
    std::vector<MemoryRef> chunks;  // each holds the references of kRowsPerChunk rows
  };
  void make(std::size_t row, std::size_t column, CellType type, CellAlign align, std::span<const std::uint8_t> value);
  void set_ref(std::size_t row, std::size_t column, MemoryRef ref);
  [[nodiscard]] MemoryRef ref_at(std::size_t row, std::size_t column) const;
  void place_columns();

  ReportMemory& memory_;
  std::vector<Column> columns_;
  std::size_t rows_ = 0;
  int totalWidth_ = 0;
  bool negate_ = false;
};

// The title block: when the title with 4 more does not fit the total
// width the first column is widened; then the title and the date line
// centred in rows 0 and 2, the account name in row 3 and today's printed
// date (its leading blanks cut) in row 4, both from the left.
void put_title_block(ReportGrid& grid, std::string_view title, std::string_view dateLine, std::string_view account,
                     PackedDate today);

}  // namespace kestril
