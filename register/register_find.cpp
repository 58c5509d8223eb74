/*
 * Searches the open account's register by criteria or by date and shows or returns the position
 * found. The register's own commands first leave the current line, give up if that is refused, and
 * search from the position the leaving reports. The write-checks entry point shares the search
 * helpers but neither leaves a line nor moves the register; it just answers a position. Criteria
 * are kept separately for the two screens, while the last date entered is shared by both.
 */
#include "register/register_find.h"

#include <algorithm>
#include <cstdint>

#include "register/date_dialog.h"
#include "register/leave_line.h"
#include "register/register_view.h"
#include "register/rules/register_search_source.h"
#include "register/search_watch.h"
#include "register/split_command.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/commands.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

// The source and the watch live for one search. The watch gets the timer as a callback, so it can
// measure how long the search has run.
SearchResult searchRegister(RegisterSession& s, const FindCriteria& criteria, std::size_t start, int direction,
                            SearchReach reach) {
  RegisterSearchSource source(s.engine.account());
  RegisterSearchWatch watch(s.context.windows, [&bios = s.context.bios] { return bios.timerTicks(); });
  return search(criteria, start, direction, source, watch, reach);
}

// "No Match" when there is none.
SearchResult searchAround(RegisterSession& s, const FindCriteria& criteria, std::size_t from, int direction) {
  // The search wraps round the end of the register, so the starting point decides which match
  // comes first, not whether one is found. A search the user stopped returns without the message.
  const SearchResult found = searchRegister(s, criteria, from, direction, SearchReach::WrapAround);
  if (found.end == SearchResult::End::NoMatch)
    (void)messageBox(s.context.windows, buttonset::Ok, "No Match", {"No matching items found."});
  return found;
}

// Searches from the line's position (once the line is left) and shows the match.
void searchAndShow(RegisterSession& s, Window& window, std::size_t from, int direction) {
  const SearchResult found = searchAround(s, s.find.criteria, from, direction);
  // After no match or a stopped search the starting position is shown again.
  showPosition(s, window, found.end == SearchResult::End::Found ? found.position : from);
  // The match must be the current transaction before the split editor opens, hence the order.
  if (found.inSplitLine) openSplitEditor(s, window);
}

// The Go to Date dialog and its search from `from`, dated `current`: the
// position to show, nothing when the dialog was cancelled or the search
// stopped.
std::optional<std::size_t> dateSearch(RegisterSession& s, std::size_t from, PackedDate current) {
  RegisterEngine& engine = s.engine;
  const SpeedupIndex& index = engine.account().index();
  // The date offered is the last one entered, else the last transaction's, else today's. The index
  // is asked for its last date only when it has entries.
  const PackedDate initial = s.find.lastDate ? *s.find.lastDate : engine.count() ? index.lastDate() : s.context.today;
  const std::optional<PackedDate> date = run_date_dialog(s.context.windows, s.context.today, initial, kGoToDateDialog);
  if (!date) return std::nullopt;
  s.find.lastDate = *date;
  // The date already current needs no search, so the cursor stays on this transaction even if
  // others share its date.
  if (*date == current) return from;
  const int direction = *date < current ? -1 : +1;
  const SearchResult found =
      searchRegister(s, date_criteria(*date, direction), from, direction, SearchReach::StopAtEnd);
  // Has to be tested before the fallback below, or a stopped search would jump to one end of the
  // register.
  if (found.end == SearchResult::End::Stopped) return std::nullopt;
  // With 40 transactions, a backward search that finds nothing gives position 1 and a forward one
  // gives 41, the new transaction.
  const std::size_t offEnd = direction < 0 ? 1 : engine.newPosition();
  return found.end == SearchResult::End::Found ? found.position : offEnd;
}

}  // namespace

void findTransaction(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return;
  // Leaving may have recorded the line and changed its place, so the row is shown at its reported
  // position before the dialog opens.
  showPosition(s, window, left.position);
  std::int32_t& lastCheckNumber = s.engine.account().dataFile().header().lastCheckNumber;
  const std::optional<FindRequest> request =
      run_find_dialog(s.categories, lastCheckNumber, s.find.texts, /*toPrintOnly=*/false);
  if (!request) return;
  // Set once the dialog is confirmed. Cancelling keeps the earlier criteria, which findAgain goes
  // on using.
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
  // Without a Find to repeat this is a plain step. The lower limit keeps a step back from position
  // 1 at 1 instead of 0.
  showPosition(s, window, direction < 0 ? std::max<std::size_t>(1, from - 1) : from + 1);
}

void goToDate(RegisterSession& s, Window& window) {
  const LeaveResult left = leaveCurrentLine(s, window, LeaveTrigger::Move);
  if (!left.proceed) return;
  showPosition(s, window, left.position);
  const std::size_t from = left.position;
  // The new transaction has no index entry, so its date is taken from the line itself.
  const PackedDate current =
      from <= s.engine.count() ? s.engine.account().index().entryAt(from).entryDate : s.line.date;
  const std::optional<std::size_t> position = dateSearch(s, from, current);
  // The starting position is already on screen, so it is not shown a second time.
  if (position && *position != from) showPosition(s, window, *position);
}

std::optional<std::size_t> find_for_checks(RegisterSession& s, std::int16_t command, std::size_t from) {
  RegisterFindState& find = s.checksFind;
  if (command == command::GoToDate) {
    const SpeedupIndex& index = s.engine.account().index();
    // A position past the last entry has no stored date; today stands in for it.
    return dateSearch(s, from, from <= index.entryCount() ? index.entryAt(from).entryDate : s.context.today);
  }
  if (command == command::Find) {
    std::int32_t& lastCheckNumber = s.engine.account().dataFile().header().lastCheckNumber;
    const std::optional<FindRequest> request =
        run_find_dialog(s.categories, lastCheckNumber, find.texts, /*toPrintOnly=*/true);
    if (!request) return std::nullopt;
    find.made = true;
    find.criteria = request->criteria;
    const SearchResult found = searchAround(s, find.criteria, from, request->direction);
    // Just the position is passed on, so the caller cannot tell whether the match was in a split
    // line.
    return found.end == SearchResult::End::Found ? std::optional(found.position) : std::nullopt;
  }
  // Unlike findAgain on the register, repeating before any Find does nothing and shows no message.
  if (!find.made) return std::nullopt;
  const SearchResult found = searchAround(s, find.criteria, from, command == command::FindPrevious ? -1 : +1);
  return found.end == SearchResult::End::Found ? std::optional(found.position) : std::nullopt;
}

}  // namespace kestril
