/*
 * Builds the set of callbacks through which the write-checks screen reaches the register's
 * category, split, find and memorize work. Each callback is a thin lambda that looks up the
 * register's session or the screen at the moment it runs and forwards its arguments. Two helpers
 * adapt the split editor and the category requirement, whose parameters differ from what the check
 * screen passes.
 */
#include "shell/app/shared_check_commands.h"

#include <string_view>
#include <vector>

#include "register/category_dialogs.h"
#include "register/memo_category_check.h"
#include "register/register_find.h"
#include "register/split_editor.h"

namespace kestril {

namespace {

// A check is a payment: its split lines are negative.
constexpr int kPaymentSign = -1;

// Opens the split editor on the check's own table and amount with the payment sign filled in, so
// callers need not know the register's sign convention.
std::optional<EditedSplit> editSplit(CategoryContext& categories, const CheckSplitOpening& opening) {
  const SplitOutcome outcome = run_split_editor(categories, {.table = opening.table,
                                                             .transactionAmount = opening.transactionAmount,
                                                             .sign = kPaymentSign,
                                                             .totalMode = opening.totalMode,
                                                             .totalChanged = opening.totalChanged});
  // Any end other than Accepted gives nullopt, so the edited table and amount are dropped and the
  // caller keeps what it had.
  if (outcome.end != SplitOutcome::End::Accepted) return std::nullopt;
  return EditedSplit{.table = outcome.table, .transactionAmount = outcome.transactionAmount};
}

// Passes the memos of the used split lines along with the check's own memo, so the requirement is
// judged on both.
bool categoryRequired(CategoryContext& categories, bool required, Form& form, int memo, const SplitTable& split) {
  // The views do not own their text: the split's lines must stay unchanged until the call below
  // returns.
  std::vector<std::string_view> splitMemos;
  for (const SplitLine& line : split.usedLines()) splitMemos.push_back(line.memo);
  return category_requirement_agreed(categories, required, form, memo, splitMemos);
}

}  // namespace

SharedCheckCommands sharedCheckCommands(RegisterScreen& screen, const SettingsBlock& settings) {
  // Fetches the categories anew on each call instead of keeping a reference to them, so a command
  // works on the session current when it runs. The other lambdas capture this one by copy because
  // it is a local that ends with this function.
  const auto categories = [&screen]() -> CategoryContext& { return screen.session().categories; };
  return {
      .memoRule = [categories](Form& form, Field& memo) { return memo_category_check(categories(), form, memo); },
      .categoryRequired =
          [categories, &settings](Form& form, int memo, const SplitTable& split) {
            // Reads requireCategory at call time, since `settings` is held by reference: a changed
            // setting counts from the next check on.
            return categoryRequired(categories(), settings.requireCategory, form, memo, split);
          },
      .recallCategory = [categories](Form& form, int memo) { recall_category(categories(), form, memo); },
      .memorizeCategory = [categories] { memorize_category(categories()); },
      .editSplit = [categories](const CheckSplitOpening& opening) { return editSplit(categories(), opening); },
      .find = [&screen](std::int16_t command,
                        std::size_t position) { return find_for_checks(screen.session(), command, position); },
      .findPossible = [&screen] { return screen.session().checksFind.made; },
      .memorizeTransaction = [&screen](const std::optional<MemorizedEntry>& entry,
                                       std::optional<MemorizedEntry>& link) { screen.memorizeEntry(entry, link); },
      .recallTransaction = [&screen](std::string_view startName) { return screen.recallEntry(startName); },
      .executeGroup = [&screen] { return screen.executeGroupOutside(); },
      .setUpGroups = [&screen] { screen.setUpGroups(); },
  };
}

}  // namespace kestril
