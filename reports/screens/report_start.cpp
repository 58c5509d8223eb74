/*
 * Takes a report from the stored options to an open window: checks the dates, lets the user select
 * categories where asked, closes the previous report, gathers memory and builds. The ShownReport
 * made here passes to the window on success; when the build gives no report, it is let go before
 * any message appears. The status box is likewise closed before a message or the report window
 * opens.
 */
#include "reports/screens/report_start.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/machine/bios.h"
#include "register/fields/signal_tones.h"
#include "reports/screens/listed_categories.h"
#include "reports/screens/report_window.h"
#include "reports/screens/select_categories.h"
#include "reports/screens/shown_report.h"
#include "shell/framework/message_box.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

constexpr int kCancelOnly = 3;
constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// Tells the user why the report did not come, once the tone is due.
class Timing {
 public:
  explicit Timing(ReportServices& services) : services_(services), start_(services.bios.timerTicks()) {}

  // The timer count starts again from 0 at midnight, so a count below the start has a day's ticks
  // added. From 1573000 to 100 is 100 + 1573040 - 1573000 = 140 ticks, which is under the limit of
  // 200 and stays silent. At some 18.2 ticks a second the limit is about eleven seconds.
  void tone_when_long() const {
    const std::uint32_t now = services_.bios.timerTicks();
    const std::uint32_t elapsed = now >= start_ ? now - start_ : now + kTicksPerDay - start_;
    if (elapsed > kReportToneTicks)
      soundSignal(services_.bios, {.beepOnRecord = services_.settings.beepOnRecord}, Signal::RisingPair);
  }

 private:
  ReportServices& services_;
  std::uint32_t start_;
};

void tell(ReportServices& services, std::string_view title, const std::vector<std::string>& lines) {
  (void)messageBox(services.windows, 0, title, lines);
}

}  // namespace

bool start_report(ReportServices services, ReportKind kind) {
  ReportOptions& options = services.state.options;
  // Equal dates pass: they make a range of one day.
  if (options.through < options.from) {
    tell(services, "Invalid Range", {"\"To\" date must not precede \"From\" date."});
    return false;
  }
  const bool selecting = kind == ReportKind::Category && options.selectCategories;
  if (selecting && !select_categories(services)) return false;

  // Any report still shown gives its memory back first.
  (void)services.windows.closeWindow(&services.state.display);
  // The clock starts after the category selection, so the time the user spends choosing does not
  // count towards the tone.
  const Timing timing(services);
  openStatusBox(services.windows, kCancelOnly, "", {"Searching check register..."});
  auto shown = std::make_shared<ShownReport>(services.account);
  const ReportFilter filter = report_filter_for(kind, options, services.list);
  const CategoryCatalog categories = category_catalog_of(services.list);
  BuildResult result = BuildResult::Stopped;
  try {
    shown->memory.gather(report_memory_sources(services.freeMemoryKb, services.account, services.list, shown->source));
    const ReportRequest request{.kind = kind,
                                .options = options,
                                .filter = filter,
                                .categories = categories,
                                .accountName = services.accountName,
                                .today = services.today,
                                .account = shown->source,
                                .memory = shown->memory,
                                .stop = [&services] { return userStopped(services.windows); }};
    result = build_report(request, shown->report);
  } catch (const ReportOutOfMemory&) {
    // The partly built report goes first, so that its memory is free again before the message box
    // needs any.
    shown.reset();
    closeStatusBox(services.windows);
    timing.tone_when_long();
    tell(services, "Out of Memory",
         {"Try the following:", "Narrow the date range", "or Request fewer subtotals",
          "or Restrict the report more tightly", "or Unload any memory-resident programs in use"});
    return false;
  }
  // From here on, shown is set only for a finished report; the failure branches below hold no
  // report memory while they show their message.
  if (result != BuildResult::Built) shown.reset();
  closeStatusBox(services.windows);
  switch (result) {
    case BuildResult::Built: break;
    case BuildResult::NothingFound:
      timing.tone_when_long();
      tell(services, "No Items Found", {"No matching transactions found in date", "range specified."});
      return false;
    case BuildResult::NoBudgets:
      tell(services, "No Budgets Found", {"You must enter budget amounts to", "create a budget report."});
      return false;
    case BuildResult::Stopped:
    case BuildResult::ReadFailed: return false;
  }
  timing.tone_when_long();
  open_report_window(services, std::move(shown));
  return true;
}

}  // namespace kestril
