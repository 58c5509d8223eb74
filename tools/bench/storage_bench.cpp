// storage-bench: the account storage on accounts of 1,000, 10,000 and
// 30,000 transactions made by the account maker, on the default machine.
// Measures opening with a current speedup file and with a rebuild,
// recording and deleting one transaction in the middle of the register,
// walking the whole register by position with balances, closing after a
// change, exporting the account in each format as kestril-export does,
// a Find Next that matches nothing, so that it reads every transaction,
// the totals that starting a reconciliation computes and printing the
// whole register to a file in each layout; and, as the baseline the
// rebuild, the export, the search, the totals and the printout are held
// against, just reading the data file; beside the printout, just writing
// a file of its size.
// The rebuild's line shows that baseline twice, with the rebuild's time as
// a multiple of each: read_ms and x_read for a read made right after a
// rebuild, as each timed rebuild is made, and hot_read_ms and x_hot_read
// for reads made over and over as readDataFile makes them (the file then
// stays in the processor's cache, which no rebuild finds it in).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "register/rules/reconcile_totals.h"
#include "register/rules/register_search_source.h"
#include "reports/print_register.h"
#include "shell/framework/window_ring.h"
#include "storage/memorized_list_store.h"
#include "tools/account_maker.h"
#include "tools/bench/bench_profile.h"
#include "tools/export/account_export.h"

namespace kestril {
namespace {

constexpr int kSizes[] = {1000, 10000, 30000};

// An account of one size in its own profile, made once per process.
class BenchAccount {
 public:
  explicit BenchAccount(std::size_t transactions)
      : profile_("storage-bench", transactions),
        store_(std::make_unique<MemorizedListStore>(tool().problems())),
        account_(std::make_unique<OpenAccount>(tool().files(), tool().bios(), tool().clock(), *store_)) {}

  ToolMachine& tool() { return profile_.tool(); }
  OpenAccount& account() { return *account_; }
  void open() {
    require(account_->openAccount(kBenchAccountPath, profile_.accountOptions()), "cannot open the account");
  }
  void close() { require(account_->saveAndCloseAccount(), "cannot close the account"); }
  // A check dated in the middle of the register, placed among its day.
  std::size_t recordInTheMiddle() {
    SpeedupIndex& index = account_->index();
    PlannedTransaction check;
    check.values.date = index.entryAt(index.entryCount() / 2).entryDate;
    check.values.amount = -4321;
    check.values.checkNumber = "555";
    check.values.payee = "Benchmark Hardware";
    check.values.memo = "@Household";
    const auto position = enterTransaction(*account_, check);
    require(position.has_value(), "cannot record a transaction");
    return *position;
  }
  void remove(std::size_t position) {
    require(deleteTransaction(*account_, position).has_value(), "cannot delete a transaction");
  }

 private:
  void require(bool done, const char* what) { profile_.require(done, what); }

  BenchProfile profile_;
  std::unique_ptr<MemorizedListStore> store_;
  std::unique_ptr<OpenAccount> account_;
};

BenchAccount& accountOf(std::int64_t transactions) {
  static std::map<std::int64_t, std::unique_ptr<BenchAccount>> accounts;
  auto& account = accounts[transactions];
  if (!account) account = std::make_unique<BenchAccount>(static_cast<std::size_t>(transactions));
  return *account;
}

void readWholeDataFile(BenchAccount& bench, benchmark::State& state) {
  if (!readWholeDataFile(bench.tool())) state.SkipWithError("cannot read the data file");
}

void readDataFile(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  for (auto _ : state) readWholeDataFile(bench, state);
}

void openCurrent(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  for (auto _ : state) {
    bench.open();
    state.PauseTiming();
    bench.account().closeAccountFiles();
    state.ResumeTiming();
  }
}

// The mean time of reading the data file over and over for a fifth of a
// second, as readDataFile does.
double hotReadMilliseconds(BenchAccount& bench, benchmark::State& state) {
  int reads = 0;
  double seconds = 0;
  for (; seconds < 0.2; ++reads) seconds += secondsOf([&] { readWholeDataFile(bench, state); });
  return 1000 * seconds / reads;
}

// Timed by hand, so that only the opens count. Each timed rebuild follows
// an untimed one, and so does each read of the baseline: both find the
// machine as a rebuild leaves it.
void openWithRebuild(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  const double hotReadMs = hotReadMilliseconds(bench, state);
  auto rebuild = [&] {
    (void)bench.tool().dos().remove(std::string(kBenchAccountPath) + ".KIX");
    const double seconds = secondsOf([&] { bench.open(); });  // "Missing Speedup File" is answered with OK
    bench.account().closeAccountFiles();
    return seconds;
  };
  double openSeconds = 0, readSeconds = 0;
  for (auto _ : state) {
    (void)rebuild();
    const double open = rebuild();
    state.SetIterationTime(open);
    openSeconds += open;
    readSeconds += secondsOf([&] { readWholeDataFile(bench, state); });
  }
  const double openMs = 1000 * openSeconds / static_cast<double>(state.iterations());
  state.counters["read_ms"] = 1000 * readSeconds / static_cast<double>(state.iterations());
  state.counters["x_read"] = openSeconds / readSeconds;
  state.counters["hot_read_ms"] = hotReadMs;
  state.counters["x_hot_read"] = openMs / hotReadMs;
}

void recordOne(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  bench.open();
  for (auto _ : state) {
    const std::size_t position = bench.recordInTheMiddle();
    state.PauseTiming();
    bench.remove(position);
    state.ResumeTiming();
  }
  bench.close();
}

void deleteOne(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  bench.open();
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t position = bench.recordInTheMiddle();
    state.ResumeTiming();
    bench.remove(position);
  }
  bench.close();
}

void walkRegister(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  bench.open();
  OpenAccount& account = bench.account();
  for (auto _ : state) {
    for (std::size_t position = 1; position <= account.index().entryCount(); ++position) {
      const auto transaction = account.readTransaction(position);
      if (!transaction) state.SkipWithError("cannot read a transaction");
      benchmark::DoNotOptimize(account.index().balanceThrough(position));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(account.index().entryCount()));
  account.closeAccountFiles();
}

void closeAfterChange(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    bench.open();
    const std::size_t position = bench.recordInTheMiddle();
    state.ResumeTiming();
    bench.close();
    state.PauseTiming();
    bench.open();
    bench.remove(position);
    bench.close();
    state.ResumeTiming();
  }
}

// A stream that keeps nothing and counts what it is given.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int overflow(int c) override {
    ++count;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

// The whole export: the account opened read only (its speedup file
// checked against the data file), every transaction written.
void exportAs(benchmark::State& state, std::string_view format) {
  BenchAccount& bench = accountOf(state.range(0));
  const ExportRequest request{.format = *findExportFormat(format), .accountName = "BENCH"};
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    std::string error;
    const auto account = ReadOnlyAccount::open(bench.tool().dos(), kBenchAccountPath, error);
    if (!account || !exportAccount(*account, request, out)) state.SkipWithError("cannot export the account");
  }
  state.counters["out_MB"] = static_cast<double>(buffer.count) / 1e6 / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A search that goes on to the end.
class NeverStopped : public SearchWatch {
 public:
  bool goOn() override { return true; }
  void unreadable(std::size_t) override { ++failures; }
  int failures = 0;
};

// Find Next after a Find for a payee that no transaction has: the other
// fields of the Find dialog empty, as every text field takes part, it
// looks at every transaction's texts. x_hot_read holds its time against
// reading the data file over and over, as readDataFile does.
void findNextNoMatch(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  const double hotReadMs = hotReadMilliseconds(bench, state);
  bench.open();
  OpenAccount& account = bench.account();
  const FindCriteria criteria = text_criteria("", "..No Such Payee..", "");
  NeverStopped watch;
  double seconds = 0;
  for (auto _ : state) {
    seconds += secondsOf([&] {
      RegisterSearchSource source(account);
      if (search(criteria, 1, +1, source, watch).end != SearchResult::End::NoMatch)
        state.SkipWithError("a transaction matched");
    });
  }
  if (watch.failures) state.SkipWithError("a transaction could not be read");
  const double findMs = 1000 * seconds / static_cast<double>(state.iterations());
  state.counters["hot_read_ms"] = hotReadMs;
  state.counters["x_hot_read"] = findMs / hotReadMs;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(account.index().entryCount()));
  account.closeAccountFiles();
}

// The full recomputation of the reconciliation totals, which starting
// reconcile mode makes: x_hot_read is its time as a multiple of the read.
void reconcileTotals(benchmark::State& state) {
  BenchAccount& bench = accountOf(state.range(0));
  const double hotReadMs = hotReadMilliseconds(bench, state);
  bench.open();
  double seconds = 0;
  for (auto _ : state) {
    seconds += secondsOf([&] { benchmark::DoNotOptimize(reconcile_totals(bench.account().index())); });
  }
  state.counters["hot_read_ms"] = hotReadMs;
  state.counters["x_hot_read"] = 1000 * seconds / static_cast<double>(state.iterations()) / hotReadMs;
  bench.account().closeAccountFiles();
}

constexpr const char* kListingFile = "C:\\KESTRIL\\REGISTER.TXT";
constexpr const char* kBytesAloneFile = "C:\\KESTRIL\\BYTES.TXT";

// The mean time of writing `size` bytes to a new file in writes of 64,000
// bytes, as the print engine writes a print file: what the machine's file
// writes alone cost for a printout of that size.
double writeAloneMilliseconds(BenchAccount& bench, std::uintmax_t size, benchmark::State& state) {
  CheckedFileAccess& files = bench.tool().files();
  const std::vector<std::uint8_t> piece(64000, ' ');
  constexpr int kRounds = 20;
  double seconds = 0;
  for (int round = 0; round < kRounds; ++round) {
    CheckedFile file;
    if (!files.checkedCreate(kBytesAloneFile, file, true)) state.SkipWithError("cannot create a file");
    seconds += secondsOf([&] {
      for (std::uintmax_t done = 0; done < size; done += piece.size())
        if (!files.checkedWrite(file, std::span(piece).first(std::min<std::uintmax_t>(piece.size(), size - done)),
                                true))
          state.SkipWithError("cannot write the file");
    });
    (void)files.checkedClose(file);
  }
  (void)bench.tool().dos().remove(kBytesAloneFile);
  return 1000 * seconds / kRounds;
}

// The whole register printed to a file, as Print Register does once
// "Print To" has chosen the file: x_hot_read is its time as a multiple of
// the read, and write_alone_ms what just writing a file of the printout's
// size takes (x_write_alone the printout's time as a multiple of that).
void printRegister(benchmark::State& state, bool oneLine) {
  BenchAccount& bench = accountOf(state.range(0));
  const double hotReadMs = hotReadMilliseconds(bench, state);
  bench.open();
  const std::array<PageSetup, kPageSetupCount> setups = {defaultPageSetup(1), defaultPageSetup(2), defaultPageSetup(3),
                                                         defaultPageSetup(4), defaultPageSetup(5), defaultPageSetup(6)};
  // The account was made without a desktop; "Print To" needs one.
  Desktop desktop(bench.tool().machine());
  WindowRing ring(desktop);
  const int floppyCount = 2;
  PrintEngine engine({ring, bench.tool().files(), bench.tool().bios(), setups, floppyCount});
  const ListingRequest request{.from = kFirstEnteredDate, .to = kLastEnteredDate, .oneLine = oneLine};
  double seconds = 0;
  for (auto _ : state) {
    // "Print To": "File" and its name, and OK when asked to overwrite the file of the last round.
    for (const keys::KeyCode key : {keys::Tab, keys::Tab, keys::Space, keys::Tab})
      desktop.putBackEvent(Event::key(key));
    for (const char c : std::string(kListingFile)) desktop.putBackEvent(Event::key(static_cast<keys::KeyCode>(c)));
    desktop.putBackEvent(Event::key(keys::Enter));
    if (std::filesystem::exists(bench.tool().dos().hostPath(kListingFile)))
      desktop.putBackEvent(Event::key(keys::Enter));
    if (engine.print_to_dialog(false, -1, 0) != 0 || !engine.begin_job(0))
      state.SkipWithError("cannot print to a file");
    seconds += secondsOf([&] {
      if (!print_listing(engine, bench.account(), "BENCH", make_packed_date(2026, 12, 22), request))
        state.SkipWithError("cannot print the register");
    });
  }
  const double printMs = 1000 * seconds / static_cast<double>(state.iterations());
  const std::uintmax_t printout = std::filesystem::file_size(bench.tool().dos().hostPath(kListingFile));
  const double writeAloneMs = writeAloneMilliseconds(bench, printout, state);
  state.counters["hot_read_ms"] = hotReadMs;
  state.counters["x_hot_read"] = printMs / hotReadMs;
  state.counters["printout_kb"] = static_cast<double>(printout) / 1000;
  state.counters["write_alone_ms"] = writeAloneMs;
  state.counters["x_write_alone"] = printMs / writeAloneMs;
  bench.account().closeAccountFiles();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (int size : kSizes) benchmark->Arg(size);
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(readDataFile)->Apply(sizes);
BENCHMARK(openCurrent)->Apply(sizes);
BENCHMARK(openWithRebuild)->Apply(sizes)->UseManualTime();
BENCHMARK(recordOne)->Apply(sizes);
BENCHMARK(deleteOne)->Apply(sizes);
BENCHMARK(walkRegister)->Apply(sizes);
BENCHMARK(closeAfterChange)->Apply(sizes)->Iterations(20);
BENCHMARK_CAPTURE(exportAs, csv, "csv")->Apply(sizes);
BENCHMARK_CAPTURE(exportAs, qif, "qif")->Apply(sizes);
BENCHMARK_CAPTURE(exportAs, ledger, "ledger")->Apply(sizes);
BENCHMARK(findNextNoMatch)->Apply(sizes);
BENCHMARK(reconcileTotals)->Apply(sizes);
BENCHMARK_CAPTURE(printRegister, two_lines, false)->Apply(sizes);
BENCHMARK_CAPTURE(printRegister, one_line, true)->Apply(sizes);

void printFileSizes() {
  std::printf("Account files (bytes):\n%12s %10s %10s %10s\n", "transactions", ".KCH", ".KIX", ".KML");
  for (int size : kSizes) {
    const AccountFileSizes files = accountFileSizes(accountOf(size).tool(), kBenchAccountPath);
    std::printf("%12d %10llu %10llu %10llu\n", size, static_cast<unsigned long long>(files.dataFile),
                static_cast<unsigned long long>(files.speedupFile),
                static_cast<unsigned long long>(files.memorizedList));
  }
  std::fflush(stdout);
}

}  // namespace
}  // namespace kestril

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestril::printFileSizes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
