#pragma once
// The formats an account is exported in. A writer is given the
// transactions one at a time, in register order, and writes as it goes.
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "reports/category_catalog.h"
#include "tools/export/exported_transaction.h"

namespace kestril {

class ExportWriter {
 public:
  virtual ~ExportWriter() = default;
  // True for a format that must see every transaction once before it
  // writes the first: each is then given to survey() first.
  [[nodiscard]] virtual bool surveysFirst() const { return false; }
  virtual void survey(const ExportedTransaction&) {}
  virtual void begin(const ExportedRange&) {}
  virtual void write(const ExportedTransaction& transaction) = 0;
  virtual void end() {}
};

using WriterMaker = std::unique_ptr<ExportWriter> (*)(std::ostream& out, const CategoryCatalog& categories);

struct ExportFormat {
  std::string_view name;  // as --format names it
  WriterMaker make = nullptr;
};

// csv, qif and ledger.
[[nodiscard]] std::span<const ExportFormat> exportFormats();
[[nodiscard]] std::optional<ExportFormat> findExportFormat(std::string_view name);

// The writers of the formats.
[[nodiscard]] std::unique_ptr<ExportWriter> makeCsvWriter(std::ostream& out, const CategoryCatalog& categories);
[[nodiscard]] std::unique_ptr<ExportWriter> makeQifWriter(std::ostream& out, const CategoryCatalog& categories);
[[nodiscard]] std::unique_ptr<ExportWriter> makeLedgerWriter(std::ostream& out, const CategoryCatalog& categories);

}  // namespace kestril
