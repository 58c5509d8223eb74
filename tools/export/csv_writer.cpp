// CSV (RFC 4180): a header row, then one row per transaction and, after a
// split transaction's row, one row per split line. Lines end in CR LF.
#include <array>

#include "tools/export/export_text.h"
#include "tools/export/export_writer.h"

namespace kestril {

namespace {

constexpr std::string_view kHeader = "type,date,check_number,payee,memo,category,amount,cleared,kind,balance";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kPathReserved = ":";
// By ClearedStatus.
constexpr std::array<std::string_view, 3> kClearedNames = {"cleared", "not cleared", "reconciled"};
// By TransactionKind, in steps of 4.
constexpr std::array<std::string_view, 3> kKindNames = {"check", "check to print", "other"};

// A field quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

class CsvWriter : public ExportWriter {
 public:
  CsvWriter(std::ostream& out, const CategoryCatalog& categories) : out_(out), categories_(categories) {}

  void begin(const ExportedRange&) override { out_ << kHeader << kLineEnd; }

  void write(const ExportedTransaction& t) override {
    row("transaction", t, t.memo, t.memoPath, t.amount, decimalAmount(t.balance));
    for (const ExportedSplitLine& line : t.splits)
      row("split", t, line.memo, line.counted.path, line.counted.amount, "");
  }

 private:
  void row(std::string_view type, const ExportedTransaction& t, std::string_view memo, const CategoryPath& path,
           Amount amount, std::string_view balance) {
    out_ << type << ',' << isoDate(t.date) << ',' << field(t.checkNumber) << ',' << field(t.payee) << ',' << field(memo)
         << ',' << field(pathText(categories_, path, kPathReserved)) << ',' << decimalAmount(amount) << ','
         << kClearedNames[static_cast<std::size_t>(t.cleared)] << ','
         << kKindNames[static_cast<std::size_t>(t.kind) >> 2] << ',' << balance << kLineEnd;
  }

  std::ostream& out_;
  const CategoryCatalog& categories_;
};

}  // namespace

std::unique_ptr<ExportWriter> makeCsvWriter(std::ostream& out, const CategoryCatalog& categories) {
  return std::make_unique<CsvWriter>(out, categories);
}

}  // namespace kestril
