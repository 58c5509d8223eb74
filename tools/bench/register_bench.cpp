// register-bench: the register screen on accounts of 100 and 30,000
// transactions made by the account maker. Measures recording a check
// dated in the middle of the register from the new line (validation,
// placing, writing, committing) together with redrawing the screen around
// the next new line, and redrawing the screen alone, at the end of the
// register and in its middle.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "common/amount.h"
#include "common/date_text.h"
#include "register/amount_mask.h"
#include "register/field_access.h"
#include "register/leave_line.h"
#include "register/register_rows.h"
#include "register/register_screen.h"
#include "register/register_view.h"
#include "shell/program.h"
#include "tools/account_maker.h"

namespace kestril {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBasePath = "C:\\KESTRIL\\BENCH";
constexpr int kSizes[] = {100, 30000};
constexpr AccountOptions kOptions{.freeMemoryKb = 600};
constexpr Amount kCheckAmount = 4321;

// An account of one size in its own profile with the main program's
// context around it and the register open on it.
class BenchRegister {
 public:
  explicit BenchRegister(std::size_t transactions) {
    std::random_device random;
    do folder_ = fs::temp_directory_path() / ("kestril-register-bench-" + std::to_string(random()));
    while (!fs::create_directory(folder_));
    tool_ = ToolMachine::start(folder_.string());
    (void)tool_->dos().makeDirectory("C:\\KESTRIL");
    std::string error;
    require(makeAccount(*tool_, kBasePath, {.transactions = transactions}, error), error.c_str());
    program_ = std::make_unique<Program>(tool_->machine(), tool_->desktop());
    program_->today = make_packed_date(2026, 12, 22);
    program_->settings.beepOnRecord = false;
    program_->settings.requestConfirmation = false;
    require(program_->accounts.account.openAccount(kBasePath, kOptions), "cannot open the account");
    program_->accounts.basePath = kBasePath;
    openCheckRegister(*program_);
    require(program_->screens.checkRegister != nullptr, "cannot open the register");
  }
  ~BenchRegister() {
    if (program_) program_->accounts.account.closeAccountFiles();
    program_.reset();
    tool_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  RegisterSession& session() { return *program_->registerSession; }
  Window& window() { return *program_->screens.checkRegister; }

  // Fills the new line with a check dated in the middle of the register.
  void fillCheck() {
    RegisterSession& s = session();
    showPosition(s, window(), s.engine.newPosition());
    Form& form = *window().form;
    const std::size_t middle = std::max<std::size_t>(1, s.engine.count() / 2);
    const PackedDate date = s.engine.account().index().entryAt(middle).entryDate;
    setFieldText(form.field(linefield::MonthDay), month_day_field_text(date));
    setFieldText(form.field(linefield::Year), full_year_text(date));
    setFieldText(form.field(linefield::Num), "555");
    setFieldText(form.field(linefield::Payee), "Benchmark Hardware");
    setFieldText(form.field(linefield::Payment), format_amount_text(kCheckAmount, kAmountTextDigits));
    updateCommaSlots(form.field(linefield::Payment));
  }

  // Enter on the filled line, and the screen redrawn at the next new line.
  std::size_t recordAndRedraw() {
    RegisterSession& s = session();
    const LeaveResult left = leaveCurrentLine(s, window(), LeaveTrigger::Enter);
    require(left.proceed && left.recordedNew, "cannot record the check");
    showPosition(s, window(), s.engine.newPosition());
    return left.position;
  }

  void remove(std::size_t position) { require(session().engine.delete_transaction(position), "cannot delete"); }

  void require(bool done, const char* what) {
    if (done) return;
    std::fprintf(stderr, "register-bench: %s\n%s", what, tool_->lastScreenText().c_str());
    std::exit(1);
  }

 private:
  fs::path folder_;
  std::unique_ptr<ToolMachine> tool_;
  std::unique_ptr<Program> program_;
};

BenchRegister& registerOf(std::int64_t transactions) {
  static std::map<std::int64_t, std::unique_ptr<BenchRegister>> registers;
  auto& bench = registers[transactions];
  if (!bench) bench = std::make_unique<BenchRegister>(static_cast<std::size_t>(transactions));
  return *bench;
}

void recordAndRedraw(benchmark::State& state) {
  BenchRegister& bench = registerOf(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    bench.fillCheck();
    state.ResumeTiming();
    const std::size_t position = bench.recordAndRedraw();
    state.PauseTiming();
    bench.remove(position);
    state.ResumeTiming();
  }
}

// Redraws the screen at `position` of the register: 0 the end, else the middle.
void redraw(benchmark::State& state) {
  BenchRegister& bench = registerOf(state.range(0));
  RegisterSession& s = bench.session();
  const std::size_t position = state.range(1) == 0 ? s.engine.newPosition() : s.engine.count() / 2;
  showPosition(s, bench.window(), position);
  for (auto _ : state) {
    // A change anywhere forgets the running-balance memo, as recording does.
    s.engine.account().index().addToBalance(0);
    drawRegisterScreen(s, bench.window());
  }
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (int size : kSizes) benchmark->Arg(size);
  benchmark->Unit(benchmark::kMicrosecond);
}

void sizesAndPlaces(benchmark::internal::Benchmark* benchmark) {
  for (int size : kSizes)
    for (int place : {0, 1}) benchmark->Args({size, place});
  benchmark->ArgNames({"transactions", "middle"});
  benchmark->Unit(benchmark::kMicrosecond);
}

BENCHMARK(recordAndRedraw)->Apply(sizes);
BENCHMARK(redraw)->Apply(sizesAndPlaces);

}  // namespace
}  // namespace kestril

BENCHMARK_MAIN();
