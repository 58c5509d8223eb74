// A plain-text double-entry journal, as ledger and hledger read it: one
// entry per transaction against the account Assets:Checking:NAME, its
// amounts posted to Expenses:... and Income:... accounts named by their
// @Category paths ("Expenses:Auto:Gas"), those not categorized to
// Expenses:Uncategorized or Income:Uncategorized. A top-level category is
// income when its amounts add up to zero or more over the export, as the
// @Category report sorts it; so every category lies in one of the two.
// Reconciled transactions are cleared ("*"), cleared ones not yet
// reconciled pending ("!"). Memos, split-line memos and addresses become
// comments of the entry, which neither program reads any meaning into.
#include <algorithm>
#include <vector>

#include "tools/export/export_text.h"
#include "tools/export/export_writer.h"

namespace kestril {

namespace {

constexpr std::string_view kCommodity = "$";
constexpr std::string_view kPathReserved = ":";
constexpr std::string_view kIndent = "    ";
// By ClearedStatus: the entry's mark, with the blank after it.
constexpr std::string_view kStatusMarks[] = {"! ", "", "* "};
constexpr std::string_view kBroughtForward = "Balance brought forward";
constexpr std::string_view kEquity = "Equity:Opening Balances";

std::string money(WideAmount amount) { return std::string(kCommodity) + decimalAmount(amount); }

// A code ends at ")".
std::string code(std::string_view checkNumber) {
  std::string text(checkNumber);
  std::replace(text.begin(), text.end(), ')', '_');
  return "(" + text + ")";
}

class LedgerWriter : public ExportWriter {
 public:
  LedgerWriter(std::ostream& out, const CategoryCatalog& categories)
      : out_(out), categories_(categories), topTotals_(categories.size()) {}

  [[nodiscard]] bool surveysFirst() const override { return true; }
  void survey(const ExportedTransaction& t) override {
    forEachCounted(t, [&](const CountedAmount& counted) {
      if (!counted.path.empty()) topTotals_[counted.path.front()] += counted.amount;
    });
  }

  void begin(const ExportedRange& range) override {
    checking_ = "Assets:Checking:" + range.accountName;
    out_ << "; Kestril account " << range.accountName << "\n";
    if (range.balanceBefore) {
      out_ << "\n" << isoDate(range.from) << " () " << kBroughtForward << "\n";
      posting(checking_, *range.balanceBefore);
      out_ << kIndent << kEquity << "\n";
    }
  }

  void write(const ExportedTransaction& t) override {
    out_ << "\n"
         << isoDate(t.date) << ' ' << kStatusMarks[static_cast<std::size_t>(t.cleared)] << code(t.checkNumber)
         << (t.payee.empty() ? "" : " ") << t.payee << "\n";
    comment("", t.memo);
    for (std::size_t i = 0; i < t.splits.size(); ++i)
      comment("split " + std::to_string(i + 1) + ": ", t.splits[i].memo);
    if (t.address) {
      for (const std::string& line : t.address->lines) comment("address: ", line);
      comment("message: ", t.address->message);
    }
    WideAmount posted;
    forEachCounted(t, [&](const CountedAmount& counted) {
      posting(account(counted), -WideAmount(counted.amount));
      posted += counted.amount;
    });
    // Split lines that do not add up to the amount: the rest, so that the
    // entry balances and the checking account keeps the register's balance.
    if (const WideAmount rest = WideAmount(t.amount) - posted; rest != WideAmount{})
      posting(uncategorized(rest >= WideAmount{}), -rest);
    posting(checking_, t.amount);
  }

 private:
  template <typename Visit>
  static void forEachCounted(const ExportedTransaction& t, Visit&& visit) {
    if (t.splits.empty()) visit(t.whole);
    for (const ExportedSplitLine& line : t.splits) visit(line.counted);
  }

  static std::string uncategorized(bool income) { return income ? "Income:Uncategorized" : "Expenses:Uncategorized"; }

  std::string account(const CountedAmount& counted) const {
    if (counted.path.empty()) return uncategorized(counted.income);
    const bool income = topTotals_[counted.path.front()] >= WideAmount{};
    return (income ? "Income:" : "Expenses:") + pathText(categories_, counted.path, kPathReserved);
  }

  void posting(std::string_view account, WideAmount amount) {
    out_ << kIndent << account << "  " << money(amount) << "\n";
  }
  void comment(std::string_view label, std::string_view text) {
    if (!text.empty()) out_ << kIndent << "; " << label << text << "\n";
  }

  std::ostream& out_;
  const CategoryCatalog& categories_;
  std::vector<WideAmount> topTotals_;  // by catalog index
  std::string checking_;
};

}  // namespace

std::unique_ptr<ExportWriter> makeLedgerWriter(std::ostream& out, const CategoryCatalog& categories) {
  return std::make_unique<LedgerWriter>(out, categories);
}

}  // namespace kestril
