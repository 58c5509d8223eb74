// register-bench: the register screen on accounts of 100 and 30,000
// transactions made by the account maker, doing the same work at both
// sizes. Measures Enter on a line, recording it (validation, placing,
// writing, committing) and redrawing the screen at the row the cursor goes
// to: a check dated in the middle of the register entered on the new line,
// and a changed amount of the transaction in the middle row of a window
// shown in the middle of the register. Also measures redrawing the screen
// alone, at the end of the register and in its middle. At the end each
// measurement is shown for both sizes side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/amount.h"
#include "common/date_text.h"
#include "register/fields/amount_mask.h"
#include "register/fields/field_access.h"
#include "register/leave_line.h"
#include "register/register_rows.h"
#include "register/register_screen.h"
#include "register/register_view.h"
#include "shell/app/program.h"
#include "tools/account_maker.h"
#include "tools/bench/bench_profile.h"

namespace kestril {
namespace {

constexpr int kSizes[] = {100, 30000};
constexpr Amount kCheckAmount = 4321;

// An account of one size in its own profile with the main program's
// context around it and the register open on it. The register screen is
// timed with its drawing, so this benchmark has a desktop of its own on the
// profile's machine; the account itself was made without one.
class BenchRegister {
 public:
  explicit BenchRegister(std::size_t transactions)
      : profile_("register-bench", transactions),
        desktop_(std::make_unique<Desktop>(profile_.tool().machine())),
        program_(std::make_unique<Program>(profile_.tool().machine(), *desktop_)) {
    program_->today = make_packed_date(2026, 12, 22);
    program_->settings.beepOnRecord = false;
    program_->settings.requestConfirmation = false;
    require(program_->accounts.account.openAccount(kBenchAccountPath, profile_.accountOptions()),
            "cannot open the account");
    program_->accounts.basePath = kBenchAccountPath;
    program_->registerScreen.open();
    require(program_->registerScreen.window() != nullptr, "cannot open the register");
  }
  ~BenchRegister() { program_->accounts.account.closeAccountFiles(); }

  RegisterSession& session() { return program_->registerScreen.session(); }
  Window& window() { return *program_->registerScreen.window(); }

  // The middle of the register, where the work of every measurement lies.
  std::size_t middle() { return std::max<std::size_t>(1, session().engine.count() / 2); }

  // Fills the new line with a check dated in the middle of the register.
  void fillCheck() {
    RegisterSession& s = session();
    showPosition(s, window(), s.engine.newPosition());
    Form& form = *window().form;
    const PackedDate date = s.engine.account().index().entryAt(middle()).entryDate;
    setFieldText(form.field(linefield::MonthDay), month_day_field_text(date));
    setFieldText(form.field(linefield::Year), full_year_text(date));
    setFieldText(form.field(linefield::Num), "555");
    setFieldText(form.field(linefield::Payee), "Benchmark Hardware");
    setAmount(kCheckAmount);
  }

  // Shows the transaction in the middle of the register in the window's
  // middle row and gives it a payment of `amount`, its place unchanged.
  void changeMiddleAmount(Amount amount) {
    showPosition(session(), window(), middle());
    setAmount(amount);
  }

  // Enter on the filled line: recorded, and the screen redrawn at the row
  // the cursor goes to. The position the line's transaction went to.
  std::size_t enter() {
    RegisterSession& s = session();
    const LeaveResult left = leaveCurrentLine(s, window(), LeaveTrigger::Enter);
    require(left.proceed, "cannot record the line");
    showPosition(s, window(), left.recordedNew ? s.engine.newPosition() : left.position + 1);
    return left.position;
  }

  void remove(std::size_t position) { require(session().engine.delete_transaction(position), "cannot delete"); }

  void require(bool done, const char* what) { profile_.require(done, what); }

 private:
  void setAmount(Amount payment) {
    Form& form = *window().form;
    setFieldText(form.field(linefield::Payment), format_amount_text(payment, kAmountTextDigits));
    setFieldText(form.field(linefield::Deposit), "");
    updateCommaSlots(form.field(linefield::Payment));
    updateCommaSlots(form.field(linefield::Deposit));
  }

  BenchProfile profile_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<Program> program_;
};

BenchRegister& registerOf(std::int64_t transactions) {
  static std::map<std::int64_t, std::unique_ptr<BenchRegister>> registers;
  auto& bench = registers[transactions];
  if (!bench) bench = std::make_unique<BenchRegister>(static_cast<std::size_t>(transactions));
  return *bench;
}

// Enter on a line, with the screen redrawn: 0 a new check dated in the
// middle, entered on the new line at the end; 1 a changed amount of the
// transaction in the middle of the register (the window stays there).
void recordAndRedraw(benchmark::State& state) {
  BenchRegister& bench = registerOf(state.range(0));
  const bool inTheMiddle = state.range(1) != 0;
  std::size_t recorded = 0;
  bool doubled = false;
  auto prepare = [&] {
    if (inTheMiddle) {
      doubled = !doubled;
      bench.changeMiddleAmount(doubled ? 2 * kCheckAmount : kCheckAmount);
    } else {
      if (recorded != 0) bench.remove(recorded);
      bench.fillCheck();
    }
  };
  prepare();
  for (auto _ : state) {
    recorded = bench.enter();
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
  }
  if (!inTheMiddle) bench.remove(recorded);
}

// Redraws the screen shown at the end of the register (0) or in its
// middle (1). Each redraw finds its balances from where the one before it
// left the balance memo, as every redraw of the program does.
void redraw(benchmark::State& state) {
  BenchRegister& bench = registerOf(state.range(0));
  RegisterSession& s = bench.session();
  showPosition(s, bench.window(), state.range(1) == 0 ? s.engine.newPosition() : bench.middle());
  for (auto _ : state) drawRegisterScreen(s, bench.window());
}

void sizesAndPlaces(benchmark::internal::Benchmark* benchmark) {
  for (int place : {0, 1})
    for (int size : kSizes) benchmark->Args({size, place});
  benchmark->ArgNames({"transactions", "middle"});
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(recordAndRedraw)->Apply(sizesAndPlaces);
BENCHMARK(redraw)->Apply(sizesAndPlaces);

// The console report, followed by a table of each measurement at both
// sizes (the medians when repeated) and how many times the larger costs.
class SideBySideReporter : public benchmark::ConsoleReporter {
 public:
  SideBySideReporter() : ConsoleReporter(OO_None) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool repeated = run.repetitions > 1;
      if (run.error_occurred || (repeated && run.aggregate_name != "median") ||
          (repeated && run.run_type != Run::RT_Aggregate))
        continue;
      const std::string& args = run.run_name.args;  // "transactions:N/middle:M"
      const int size = std::stoi(args.substr(args.find(':') + 1));
      times_[run.run_name.function_name + args.substr(args.find('/'))][size] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12d %12d %8s\n", "us (real time)", kSizes[0], kSizes[1], "ratio");
    for (const auto& [name, bySize] : times_) {
      const auto small = bySize.find(kSizes[0]), large = bySize.find(kSizes[1]);
      if (small == bySize.end() || large == bySize.end()) continue;
      std::printf("%-28s %12.2f %12.2f %8.2f\n", name.c_str(), small->second, large->second,
                  large->second / small->second);
    }
  }

 private:
  std::map<std::string, std::map<int, double>> times_;
};

}  // namespace
}  // namespace kestril

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  kestril::SideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
