// QIF, the bank-account form: "!Type:Bank", then one record per
// transaction, ended by "^": D date, T amount, C cleared mark, N check
// number, P payee, M memo, A the address of a check to print (five lines,
// then its message), L its category, or for a split transaction S, E and $
// (category, memo, amount) per line. Lines end in CR LF.
#include <cstdio>

#include "tools/export/export_text.h"
#include "tools/export/export_writer.h"

namespace kestril {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The category levels, the class mark and the brackets of a transfer account.
constexpr std::string_view kPathReserved = ":/[]";
// The number field of a check to print.
constexpr std::string_view kToPrint = "Print";
// By ClearedStatus: the C field, none for a transaction not cleared.
constexpr std::string_view kClearedMarks[] = {"*", "", "X"};

std::string qifDate(PackedDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", month_of(date), day_of(date), full_year_of(date));
  return text;
}

class QifWriter : public ExportWriter {
 public:
  QifWriter(std::ostream& out, const CategoryCatalog& categories) : out_(out), categories_(categories) {}

  void begin(const ExportedRange&) override { line("!Type:Bank"); }

  void write(const ExportedTransaction& t) override {
    field('D', qifDate(t.date));
    field('T', decimalAmount(t.amount));
    field('C', kClearedMarks[static_cast<std::size_t>(t.cleared)]);
    field('N', t.kind == TransactionKind::CheckToPrint ? std::string(kToPrint) : t.checkNumber);
    field('P', t.payee);
    field('M', t.memo);
    if (t.address) {
      for (const std::string& addressLine : t.address->lines) line("A" + addressLine);
      field('A', t.address->message);
    }
    if (t.splits.empty()) field('L', path(t.whole.path));
    for (const ExportedSplitLine& split : t.splits) {
      line("S" + path(split.counted.path));
      field('E', split.memo);
      field('$', decimalAmount(split.counted.amount));
    }
    line("^");
  }

 private:
  std::string path(const CategoryPath& categories) const { return pathText(categories_, categories, kPathReserved); }
  void line(std::string_view text) { out_ << text << kLineEnd; }
  // Left out when empty.
  void field(char code, std::string_view value) {
    if (!value.empty()) out_ << code << value << kLineEnd;
  }

  std::ostream& out_;
  const CategoryCatalog& categories_;
};

}  // namespace

std::unique_ptr<ExportWriter> makeQifWriter(std::ostream& out, const CategoryCatalog& categories) {
  return std::make_unique<QifWriter>(out, categories);
}

}  // namespace kestril
