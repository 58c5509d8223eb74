#include "register/register_find.h"

#include <algorithm>
#include <cstdint>

#include "register/go_to_date_dialog.h"
#include "register/leave_line.h"
#include "register/register_view.h"
#include "register/rules/register_search_source.h"
#include "register/search_watch.h"
#include "register/split_command.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

SearchResult searchRegister(RegisterSession& s, const FindCriteria& criteria, std::size_t start, int direction,
                            SearchReach reach) {
  RegisterSearchSource source(s.engine.account());
  RegisterSearchWatch watch(s.context.windows, [&bios = s.context.bios] { return bios.timerTicks(); });
  return search(criteria, start, direction, source, watch, reach);
}

// Searches from the line's position (once the line is left) and shows the
// match; "No Match" when there is none.
void searchAndShow(RegisterSession& s, Window& window, std::size_t from, int direction) {
  const SearchResult found = searchRegister(s, s.find.criteria, from, direction, SearchReach::WrapAround);
  if (found.end == SearchResult::End::NoMatch)
    (void)messageBox(s.context.windows, buttonset::Ok, "No Match", {"No matching items found."});
  showPosition(s, window, found.end == SearchResult::End::Found ? found.position : from);
  if (found.inSplitLine) openSplitEditor(s, window);
}

}  // namespace

void findTransaction(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return;
  showPosition(s, window, left.position);
  std::int32_t& lastCheckNumber = s.engine.account().dataFile().header().lastCheckNumber;
  const std::optional<FindRequest> request =
      run_find_dialog(s.categories, lastCheckNumber, s.find.texts, /*toPrintOnly=*/false);
  if (!request) return;
  s.find.made = true;
  s.find.criteria = request->criteria;
  searchAndShow(s, window, left.position, request->direction);
}

void findAgain(RegisterSession& s, Window& window, int direction) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return;
  if (s.find.made) {
    searchAndShow(s, window, left.position, direction);
    return;
  }
  const std::size_t from = left.position;
  showPosition(s, window, direction < 0 ? std::max<std::size_t>(1, from - 1) : from + 1);
}

void goToDate(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return;
  showPosition(s, window, left.position);
  RegisterEngine& engine = s.engine;
  const SpeedupIndex& index = engine.account().index();
  const PackedDate initial = s.find.lastDate ? *s.find.lastDate : engine.count() ? index.lastDate() : s.context.today;
  const std::optional<PackedDate> date = run_go_to_date_dialog(s.context.windows, s.context.today, initial);
  if (!date) return;
  s.find.lastDate = *date;
  const std::size_t from = left.position;
  const PackedDate current = from <= engine.count() ? index.entryAt(from).entryDate : s.line.date;
  if (*date == current) return;
  const int direction = *date < current ? -1 : +1;
  const SearchResult found =
      searchRegister(s, date_criteria(*date, direction), from, direction, SearchReach::StopAtEnd);
  if (found.end == SearchResult::End::Stopped) return;
  const std::size_t offEnd = direction < 0 ? 1 : engine.newPosition();
  showPosition(s, window, found.end == SearchResult::End::Found ? found.position : offEnd);
}

}  // namespace kestril
