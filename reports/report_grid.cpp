/*
 * Stores a report's table as small encoded blocks in report memory and decodes them again on
 * request. lay_out must come first: it reserves, column by column, chunks of 4-byte references
 * that start at 0, meaning no cell. The typed setters encode their value and pass it to make,
 * which allocates the block and enters its reference; cell follows that reference back. Column
 * starts and the total width are derived from the widths and must be recomputed whenever a width
 * changes.
 */
#include "reports/report_grid.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "common/date_text.h"
#include "common/little_endian.h"

namespace kestril {

namespace {

constexpr std::size_t kRefSize = sizeof(MemoryRef);
// A text cell keeps its length in one byte, so 255 is the most it can hold.
constexpr std::size_t kLongestText = 255;

template <std::size_t N>
using Value = std::array<std::uint8_t, N>;

// The address is split into bytes because a cell's value follows its type byte and need not be
// aligned for a pointer; pointer_of reassembles it in the same order.
Value<8> pointer_value(const void* pointer) {
  Value<8> bytes{};
  const auto address = reinterpret_cast<std::uintptr_t>(pointer);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(address >> (8 * i));
  return bytes;
}

const void* pointer_of(const std::uint8_t* bytes) {
  std::uintptr_t address = 0;
  for (std::size_t i = 0; i < 8; ++i) address |= static_cast<std::uintptr_t>(bytes[i]) << (8 * i);
  return reinterpret_cast<const void*>(address);
}

Value<2> u16_value(std::uint16_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
}

// Keeps the low 16 bits of the record number, low byte first, and then the half; cell reads the
// three bytes back in this order.
Value<3> line_value(SplitLineRef line) {
  return {static_cast<std::uint8_t>(line.record), static_cast<std::uint8_t>(line.record >> 8), line.half};
}

}  // namespace

void ReportGrid::lay_out(std::span<const int> widths, std::size_t rows) {
  assert(columns_.empty());
  rows_ = rows;
  // Rounds up: 2,500 rows need 3 chunks, the last for only 452 rows. Chunks keep the reference
  // blocks small enough for alloc, at 4,096 bytes or less.
  const std::size_t chunks = (rows + kRowsPerChunk - 1) / kRowsPerChunk;
  for (const int width : widths) {
    Column column{.width = width};
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
      const std::size_t count = std::min(kRowsPerChunk, rows - chunk * kRowsPerChunk);
      const MemoryBlock block = memory_.alloc(count * kRefSize);
      // Pool memory arrives uninitialized, and cell relies on a zero reference to recognize an
      // empty place.
      std::memset(block.bytes.data(), 0, block.bytes.size());
      column.chunks.push_back(block.ref);
    }
    columns_.push_back(std::move(column));
  }
  place_columns();
}

// Widths 10, 8 and 12 give the starts 0, 10 and 18 and a total of 30.
void ReportGrid::place_columns() {
  totalWidth_ = 0;
  for (Column& column : columns_) {
    column.start = totalWidth_;
    totalWidth_ += column.width;
  }
}

std::size_t ReportGrid::column_at(int offset) const {
  // The last column is not tested, so it catches every offset beyond the others; a negative offset
  // lands in column 0. Without columns the result 0 is no valid index, and callers must check for
  // that.
  for (std::size_t c = 0; c + 1 < columns_.size(); ++c)
    if (offset < columns_[c].start + columns_[c].width) return c;
  return columns_.empty() ? 0 : columns_.size() - 1;
}

void ReportGrid::widen_first_column(int by) {
  if (columns_.empty() || by <= 0) return;
  columns_.front().width += by;
  place_columns();
}

// Row 1,500 is in chunk 1 at byte 476 * 4 = 1,904. There is no bounds check here: make asserts the
// position and cell tests it beforehand.
MemoryRef ReportGrid::ref_at(std::size_t row, std::size_t column) const {
  const MemoryRef chunk = columns_[column].chunks[row / kRowsPerChunk];
  return getU32({memory_.at(chunk), kRowsPerChunk * kRefSize}, (row % kRowsPerChunk) * kRefSize);
}

void ReportGrid::set_ref(std::size_t row, std::size_t column, MemoryRef ref) {
  const MemoryRef chunk = columns_[column].chunks[row / kRowsPerChunk];
  putU32({memory_.at(chunk), kRowsPerChunk * kRefSize}, (row % kRowsPerChunk) * kRefSize, ref);
}

void ReportGrid::make(std::size_t row, std::size_t column, CellType type, CellAlign align,
                      std::span<const std::uint8_t> value) {
  assert(row < rows_ && column < columns_.size());
  // The block is allocated and filled before the reference changes, so if alloc throws, the
  // earlier cell remains. Replacing a cell only redirects the reference; the old block is not
  // handed back to the chain.
  const MemoryBlock block = memory_.alloc(1 + value.size());
  // Type values are multiples of 4, which leaves the low two bits for the alignment: Amount 0x0C
  // with Right 1 becomes 0x0D.
  block.bytes[0] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(type) | static_cast<std::uint8_t>(align));
  std::copy(value.begin(), value.end(), block.bytes.begin() + 1);
  set_ref(row, column, block.ref);
}

void ReportGrid::date(std::size_t row, std::size_t column, PackedDate date, CellAlign align) {
  make(row, column, CellType::Date, align, u16_value(date));
}

void ReportGrid::short_date(std::size_t row, std::size_t column, PackedDate date, CellAlign align) {
  make(row, column, CellType::ShortDate, align, u16_value(date));
}

void ReportGrid::amount(std::size_t row, std::size_t column, Amount value, CellAlign align) {
  // Negated in 64 bits because -2,147,483,648 has no positive 32-bit counterpart. That value goes
  // to a wide cell instead, and since wide_amount applies the sign flag itself, it is handed over
  // with its sign turned back.
  const std::int64_t stored = negate_ ? -static_cast<std::int64_t>(value) : value;
  if (stored > INT32_MAX) return wide_amount(row, column, WideAmount::wrapped(-stored), align);
  Value<4> bytes{};
  putI32(bytes, 0, static_cast<Amount>(stored));
  make(row, column, CellType::Amount, align, bytes);
}

void ReportGrid::wide_amount(std::size_t row, std::size_t column, WideAmount value, CellAlign align) {
  Value<WideAmount::kEncodedSize> bytes{};
  (negate_ ? -value : value).encode(bytes);
  make(row, column, CellType::WideAmount, align, bytes);
}

void ReportGrid::fill(std::size_t row, std::size_t column, char character, CellAlign align) {
  make(row, column, CellType::Fill, align, Value<1>{static_cast<std::uint8_t>(character)});
}

void ReportGrid::text(std::size_t row, std::size_t column, std::string_view text, CellAlign align) {
  // Longer text is cut without notice, so that the length fits the byte stored in front of the
  // characters.
  text = text.substr(0, kLongestText);
  std::vector<std::uint8_t> bytes(1 + text.size());
  bytes[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), bytes.begin() + 1);
  make(row, column, CellType::Text, align, bytes);
}

// The cell stores the address of the string_view object, not of its characters, so that object
// itself must stay alive; a temporary would leave the cell pointing at nothing.
void ReportGrid::fixed_text(std::size_t row, std::size_t column, const std::string_view& text, CellAlign align) {
  make(row, column, CellType::FixedText, align, pointer_value(&text));
}

// The string is read through its address whenever the cell is read, so later changes to it show in
// the grid.
void ReportGrid::text_reference(std::size_t row, std::size_t column, const std::string& text, CellAlign align) {
  make(row, column, CellType::TextReference, align, pointer_value(&text));
}

void ReportGrid::character(std::size_t row, std::size_t column, char character, CellAlign align) {
  make(row, column, CellType::Character, align, Value<1>{static_cast<std::uint8_t>(character)});
}

// Only 16 bits of the position are stored, so positions must stay below 65,536; the same holds for
// payee and memo.
void ReportGrid::check_number(std::size_t row, std::size_t column, std::size_t position, CellAlign align) {
  make(row, column, CellType::CheckNumber, align, u16_value(static_cast<std::uint16_t>(position)));
}

void ReportGrid::payee(std::size_t row, std::size_t column, std::size_t position, CellAlign align) {
  make(row, column, CellType::Payee, align, u16_value(static_cast<std::uint16_t>(position)));
}

void ReportGrid::memo(std::size_t row, std::size_t column, std::size_t position, CellAlign align) {
  make(row, column, CellType::Memo, align, u16_value(static_cast<std::uint16_t>(position)));
}

void ReportGrid::split_memo(std::size_t row, std::size_t column, SplitLineRef line, CellAlign align) {
  make(row, column, CellType::SplitMemo, align, line_value(line));
}

void ReportGrid::split_amount(std::size_t row, std::size_t column, SplitLineRef line, CellAlign align) {
  make(row, column, CellType::SplitAmount, align, line_value(line));
}

// With widths 10, 8 and 12, "Hello World" at offset 6 becomes six blanks and "Hell" in column 0
// and "o World" in column 1. Existing cells in the columns it reaches are replaced, while later
// columns are left alone.
void ReportGrid::put_text(std::size_t row, int offset, std::string_view text) {
  if (columns_.empty() || text.empty()) return;
  std::size_t column = column_at(offset);
  std::string piece(static_cast<std::size_t>(std::max(0, offset - columns_[column].start)), ' ');
  for (;; ++column) {
    const bool last = column + 1 == columns_.size();
    const auto width = static_cast<std::size_t>(std::max(0, columns_[column].width));
    // The last column takes whatever remains regardless of its width, so no text is lost for want
    // of columns; the 255-character limit of a text cell still applies.
    const std::size_t room = last ? text.size() : (width > piece.size() ? width - piece.size() : 0);
    const std::size_t taken = std::min(room, text.size());
    piece.append(text.substr(0, taken));
    text.remove_prefix(taken);
    this->text(row, column, piece, CellAlign::Left);
    if (text.empty() || last) break;
    piece.clear();
  }
}

void ReportGrid::centre_text(std::size_t row, std::size_t column, std::string_view text) {
  this->text(row, column, text, CellAlign::Centred);
}

std::optional<CellValue> ReportGrid::cell(std::size_t row, std::size_t column) const {
  if (row >= rows_ || column >= columns_.size()) return std::nullopt;
  const MemoryRef ref = ref_at(row, column);
  if (ref == 0) return std::nullopt;
  const std::uint8_t* bytes = memory_.at(ref);
  CellValue value{.typeByte = bytes[0]};
  const std::uint8_t* v = bytes + 1;
  // Kept as a lambda so that the second byte is read only for types that have one; a Fill or
  // Character cell ends after its first.
  const auto u16 = [v] { return static_cast<std::uint16_t>(v[0] | v[1] << 8); };
  switch (value.type()) {
    case CellType::Date:
    case CellType::ShortDate:
    case CellType::CheckNumber:
    case CellType::Payee:
    case CellType::Memo: value.number = u16(); break;
    case CellType::Amount:
      // The top byte is shifted as unsigned to keep it out of the sign bit of an int; the final
      // cast restores negative amounts.
      value.number = static_cast<std::int32_t>(v[0] | v[1] << 8 | v[2] << 16 | static_cast<std::uint32_t>(v[3]) << 24);
      break;
    case CellType::WideAmount:
    case CellType::WideAmountToo: value.number = WideAmount::decode({v, WideAmount::kEncodedSize}).cents(); break;
    case CellType::Fill:
    case CellType::Character: value.number = v[0]; break;
    // The view points straight into report memory, so it is valid only until that memory is
    // released.
    case CellType::Text: value.text = {reinterpret_cast<const char*>(v + 1), v[0]}; break;
    case CellType::FixedText: value.text = *static_cast<const std::string_view*>(pointer_of(v)); break;
    case CellType::TextReference: value.text = *static_cast<const std::string*>(pointer_of(v)); break;
    case CellType::SplitMemo:
    case CellType::SplitAmount: value.line = {u16(), v[2]}; break;
  }
  return value;
}

void put_title_block(ReportGrid& grid, std::string_view title, std::string_view dateLine, std::string_view account,
                     PackedDate today) {
  const int titleLength = static_cast<int>(title.size());
  // Widening comes before any centring, since the offsets depend on the final total. A title of 30
  // characters on a grid of 20 widens it by 14 to 34 and starts at offset 2.
  if (titleLength + 4 > grid.total_width()) grid.widen_first_column(titleLength + 4 - grid.total_width());
  const int total = grid.total_width();
  grid.put_text(gridrow::kTitle, std::max(0, (total - titleLength) / 2), title);
  grid.put_text(gridrow::kDateLine, std::max(0, (total - static_cast<int>(dateLine.size())) / 2), dateLine);
  grid.put_text(gridrow::kAccount, 0, account);
  const std::string printed = date_to_printed_text(today);
  // For an all-blank date the search returns npos, on which substr would throw; the minimum turns
  // that into an empty text, and put_text then writes nothing.
  grid.put_text(gridrow::kToday, 0,
                std::string_view(printed).substr(std::min(printed.find_first_not_of(' '), printed.size())));
}

}  // namespace kestril
