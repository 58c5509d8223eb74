/*
 * Draws the reconciliation totals as text at fixed unit offsets from the corner of the area. The
 * area is cleared first, then the title and labels go in, then the counts and sums at the places
 * the labels leave free. Nothing is kept between calls, so a changed total shows after the next
 * full draw.
 */
#include "register/reconcile_summary.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "common/amount_fixed.h"
#include "shell/framework/draw_text.h"

namespace kestril {

namespace {

using namespace reconcilesummary;

constexpr std::string_view kTitle = "RECONCILIATION SUMMARY";
constexpr int kSumWidth = 11;

struct Label {
  std::string_view text;
  int x, y;
};
constexpr Label kLabels[] = {{"Previously cleared items:", 200, 220},
                             {"Items You Have Cleared (*)", 200, 440},
                             {"Checks, Debits:", 900, 660},
                             {"Deposits, Credits:", 900, 880},
                             {"Total cleared items", 4500, 220},
                             {"Bank Balance", 4500, 440},
                             {"Difference", 4500, 880}};

// Five places keep the counts right-justified above each other: 7 gives four blanks and the digit.
std::string countText(int count) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", count);
  return text;
}

}  // namespace

void draw_reconcile_summary(Desktop& desktop, int left, int top, int width, const ReconcileTotals& totals,
                            Amount statementBalance) {
  desktop.fillRect({left, top, width, kLines * kUnitsPerRow});
  const auto at = [&](int x, int y, std::string_view text, std::uint8_t colour = attr::Normal) {
    drawTextAt(desktop, left + x, top + y, text, colour);
  };
  // Every sum has the same width, so those that start at one x (2800 or 6500) also end in the same
  // column.
  const auto sum = [&](int x, int y, WideAmount value) { at(x, y, format_amount_fixed(value, kSumWidth)); };
  at((width - static_cast<int>(kTitle.size()) * kUnitsPerColumn) / 2, 0, kTitle, attr::Highlight);
  for (const Label& label : kLabels) at(label.x, label.y, label.text, attr::Highlight);
  sum(2800, 220, totals.previouslyCleared.sum);
  at(300, 660, countText(totals.payments.count));
  sum(2800, 660, totals.payments.sum);
  at(300, 880, countText(totals.deposits.count));
  sum(2800, 880, totals.deposits.sum);
  sum(6500, 220, totals.totalCleared());
  // The rule shares the x of the balance field and lies between that field at 440 and the
  // difference at 880.
  at(kBankBalanceX, 660, "-------------");
  sum(6500, 880, totals.difference(statementBalance));
}

}  // namespace kestril
