/*
 * Turns the cells of a report grid into text of exactly their column's width. A cell either holds
 * its value or refers to a transaction or split line, which is then read from the account.
 * row_text joins the results of cell_text, which gets amounts from amount_text and everything else
 * from content, and aligned does the padding and cutting. A reference that cannot be read throws
 * ReferenceUnreadable.
 */
#include "reports/grid_text.h"

#include <algorithm>

#include "common/amount_fixed.h"
#include "common/date_text.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::size_t kPayeeWidth = 40;
constexpr std::size_t kMemoWidth = 31;
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kShortDateWidth = 5;

bool is_amount(CellType type) {
  return type == CellType::Amount || type == CellType::WideAmount || type == CellType::WideAmountToo ||
         type == CellType::SplitAmount;
}

std::string aligned(std::string text, CellAlign align, int width) {
  // RightBlank keeps the last column free: "12.50" in a width of 8 has a room of 7, gets 2 blanks
  // before it and 1 after.
  const int room = std::max(0, width - (align == CellAlign::RightBlank ? 1 : 0));
  // Text that is too long loses its end, whatever the alignment.
  if (static_cast<int>(text.size()) > room) text.resize(static_cast<std::size_t>(room));
  const std::size_t gap = static_cast<std::size_t>(room) - text.size();
  switch (align) {
    case CellAlign::Left: text.append(gap, ' '); break;
    case CellAlign::Right:
    case CellAlign::RightBlank: text.insert(0, gap, ' '); break;
    case CellAlign::Centred:
      // An odd blank goes to the right: a gap of 3 puts 1 before the text and 2 after it.
      text.insert(0, gap / 2, ' ');
      text.append(gap - gap / 2, ' ');
      break;
  }
  text.resize(static_cast<std::size_t>(std::max(0, width)), ' ');
  return text;
}

std::string amount_text(WideAmount value, CellAlign align, int room) {
  if (room <= 0) return {};
  // The negative width is how format_amount_fixed is asked for the left-aligned form.
  if (align == CellAlign::Left) return format_amount_fixed(value, -room);
  if (align == CellAlign::Centred) {
    // The natural form is kept when it fits, so that aligned can centre it; the form made for the
    // room is the fallback.
    std::string natural = format_amount_fixed(value, 0);
    return static_cast<int>(natural.size()) <= room ? natural : format_amount_fixed(value, room);
  }
  return format_amount_fixed(value, room);
}

std::string printed_date(PackedDate date) { return std::string(without_trailing_blanks(date_to_printed_text(date))); }

}  // namespace

// Keeps the last transaction read, so neighbouring cells of one row that refer to it cost a single
// read. The reference holds until another position is asked for.
const ReportTransaction& GridText::transaction(std::size_t position) {
  if (position != readPosition_) {
    // Cleared before the read, so that after a failure the half-changed read_ is not taken for the
    // earlier transaction.
    readPosition_ = 0;
    if (position < 1 || position > account_.count() || !account_.read_transaction(position, read_))
      throw ReferenceUnreadable{};
    const IndexEntry& entry = account_.entry(position);
    // The amount and flags come from the index entry and replace those of the record just read.
    read_.amount = entry.entryAmount;
    read_.flags = entry.recordFlags();
    readPosition_ = position;
  }
  return read_;
}

std::string GridText::content(const CellValue& cell, int room) {
  const auto position = static_cast<std::size_t>(cell.number);
  switch (cell.type()) {
    case CellType::Date: return printed_date(static_cast<PackedDate>(cell.number));
    case CellType::ShortDate:
      return date_to_printed_text(static_cast<PackedDate>(cell.number)).substr(0, kShortDateWidth);
    case CellType::Fill:
      return std::string(static_cast<std::size_t>(std::max(0, room)), static_cast<char>(cell.number));
    case CellType::Text:
    case CellType::FixedText:
    case CellType::TextReference: return std::string(cell.text);
    case CellType::Character: return std::string(1, static_cast<char>(cell.number));
    case CellType::CheckNumber: {
      const ReportTransaction& t = transaction(position);
      std::string number(without_surrounding_blanks(t.checkNumber.substr(0, kNumberWidth)));
      // The number is set right in 5 places and a split mark follows: "123" becomes two blanks,
      // "123" and then "S" or a blank. The cut to 5 above keeps the subtraction from wrapping.
      number.insert(0, kNumberWidth - number.size(), ' ');
      return number + (t.split() ? "S" : " ");
    }
    case CellType::Payee: {
      const std::string_view payee = without_trailing_blanks(transaction(position).payee);
      // One place is kept for the closing blank: a room of 20 shows at most 19 letters, and no
      // room shows more than 40.
      const std::size_t shown = std::min({payee.size(), kPayeeWidth, static_cast<std::size_t>(std::max(0, room - 1))});
      return std::string(payee.substr(0, shown)) + " ";
    }
    case CellType::Memo:
      return std::string(without_trailing_blanks(std::string_view(transaction(position).memo).substr(0, kMemoWidth)));
    case CellType::SplitMemo: {
      const std::optional<SplitLine> line = account_.read_split_line(cell.line);
      if (!line) throw ReferenceUnreadable{};
      return std::string(without_trailing_blanks(std::string_view(line->memo).substr(0, kMemoWidth)));
    }
    case CellType::Amount:
    case CellType::WideAmount:
    case CellType::WideAmountToo:
    case CellType::SplitAmount: break;
  }
  // Amounts are handled by cell_text and do not belong here; question marks fill the room for them
  // and for an unknown type.
  return std::string(static_cast<std::size_t>(std::max(0, room)), '?');
}

std::string GridText::cell_text(std::size_t row, std::size_t column) {
  const int width = grid_.width(column);
  const std::optional<CellValue> cell = grid_.cell(row, column);
  if (!cell) return std::string(static_cast<std::size_t>(std::max(0, width)), ' ');
  const CellAlign align = cell->align();
  const int room = std::max(0, width - (align == CellAlign::RightBlank ? 1 : 0));
  if (!is_amount(cell->type())) return aligned(content(*cell, room), align, width);
  WideAmount value = WideAmount::wrapped(cell->number);
  // A split amount is read from the account by the cell's line, and the cell's own number is not
  // used for it.
  if (cell->type() == CellType::SplitAmount) {
    const std::optional<SplitLine> line = account_.read_split_line(cell->line);
    if (!line) throw ReferenceUnreadable{};
    value = line->amount;
  }
  return aligned(amount_text(value, align, room), align, width);
}

std::string GridText::row_text(std::size_t row) {
  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(0, grid_.total_width())));
  // No separator is needed, since each cell is padded or cut to its column's width and the columns
  // line up from row to row.
  for (std::size_t column = 0; column < grid_.column_count(); ++column) text += cell_text(row, column);
  return text;
}

}  // namespace kestril
