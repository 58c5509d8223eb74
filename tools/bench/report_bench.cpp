// report-bench: the reports on accounts of 1,000, 10,000 and 30,000
// transactions made by the account maker, over all their years: the
// @Category report by month, the budget report by month and the
// transaction report by payee, each built as Start Report builds it (the
// selection pass, report memory gathered and given back, the grid filled),
// without a screen. Each measurement shows beside it the plain read of the
// data file made in the same run (read_ms) and the report's time as a
// multiple of that read (x_read); us_per_txn shows how the cost grows with
// the number of transactions. The transaction report by payee with a row
// per transaction does not fit the default machine's report memory at
// 30,000 transactions ("Out of Memory", as the program says); its totals
// do.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "reports/report_build.h"
#include "reports/screens/listed_categories.h"
#include "reports/screens/report_open_account.h"
#include "reports/screens/shown_report.h"
#include "storage/memorized_list_store.h"
#include "tools/bench/bench_profile.h"

namespace kestril {
namespace {

constexpr int kSizes[] = {1000, 10000, 30000};

// An account of one size in its own profile, made and opened once per process.
class BenchReports {
 public:
  explicit BenchReports(std::size_t transactions)
      : profile_("report-bench", transactions),
        store_(std::make_unique<MemorizedListStore>(tool().problems())),
        account_(std::make_unique<OpenAccount>(tool().files(), tool().bios(), tool().clock(), *store_)) {
    profile_.require(account_->openAccount(kBenchAccountPath, profile_.accountOptions()), "cannot open the account");
    const SpeedupIndex& index = account_->index();
    options_.from = index.entryAt(0).entryDate;
    options_.through = index.entryAt(index.entryCount() - 1).entryDate;
  }

  ToolMachine& tool() { return profile_.tool(); }

  // The report of `kind` subtotalled by `by`, with totals only or not; its
  // rows, or none when it does not fit the machine's report memory.
  std::optional<std::size_t> build(ReportKind kind, SubtotalBy by, bool totalsOnly) {
    options_.subtotal(kind) = by;
    options_.totalsOnly = totalsOnly;
    MemorizedList* list = store_->list();
    ShownReport shown(*account_);
    const ReportFilter filter = report_filter_for(kind, options_, list);
    const CategoryCatalog categories = category_catalog_of(list);
    shown.memory.gather(report_memory_sources(profile_.accountOptions().freeMemoryKb, *account_, list, shown.source));
    const ReportRequest request{.kind = kind,
                                .options = options_,
                                .filter = filter,
                                .categories = categories,
                                .accountName = "BENCH",
                                .today = options_.through,
                                .account = shown.source,
                                .memory = shown.memory};
    try {
      profile_.require(build_report(request, shown.report) == BuildResult::Built, "the report was not built");
    } catch (const ReportOutOfMemory&) {
      return std::nullopt;
    }
    return shown.report.grid->row_count();
  }

 private:
  BenchProfile profile_;
  std::unique_ptr<MemorizedListStore> store_;
  std::unique_ptr<OpenAccount> account_;
  ReportOptions options_;
};

BenchReports& reportsOf(std::int64_t transactions) {
  static std::map<std::int64_t, std::unique_ptr<BenchReports>> accounts;
  auto& account = accounts[transactions];
  if (!account) account = std::make_unique<BenchReports>(static_cast<std::size_t>(transactions));
  return *account;
}

// Each report timed by hand, each followed by an untimed read of the data
// file for the baseline.
void buildReport(benchmark::State& state, ReportKind kind, SubtotalBy by, bool totalsOnly) {
  BenchReports& bench = reportsOf(state.range(0));
  double reportSeconds = 0, readSeconds = 0;
  std::optional<std::size_t> rows;
  for (auto _ : state) {
    const double seconds = secondsOf([&] { rows = bench.build(kind, by, totalsOnly); });
    if (!rows) {
      state.SkipWithError("Out of Memory: the report does not fit the machine's report memory");
      break;
    }
    state.SetIterationTime(seconds);
    reportSeconds += seconds;
    readSeconds += secondsOf([&] {
      if (!readWholeDataFile(bench.tool())) state.SkipWithError("cannot read the data file");
    });
  }
  if (!rows) return;
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(*rows);
  state.counters["read_ms"] = 1000 * readSeconds / iterations;
  state.counters["x_read"] = reportSeconds / readSeconds;
  state.counters["us_per_txn"] = 1e6 * reportSeconds / iterations / static_cast<double>(state.range(0));
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (int size : kSizes) benchmark->Arg(size);
  benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK_CAPTURE(buildReport, categories_by_month, ReportKind::Category, SubtotalBy::Month, false)->Apply(sizes);
BENCHMARK_CAPTURE(buildReport, budget_by_month, ReportKind::Budget, SubtotalBy::Month, false)->Apply(sizes);
BENCHMARK_CAPTURE(buildReport, transactions_by_payee, ReportKind::Transaction, SubtotalBy::Payee, false)->Apply(sizes);
BENCHMARK_CAPTURE(buildReport, payee_totals, ReportKind::Transaction, SubtotalBy::Payee, true)->Apply(sizes);

}  // namespace
}  // namespace kestril

BENCHMARK_MAIN();
