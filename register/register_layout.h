#pragma once
// Where the register screen puts things, relative to its client area (x
// and y in units): 100 units to a column and 220 to a text line. The
// heading line, a rule, the two-line rows, a rule, the balance line and
// the buttons, one below the other.
#include <array>
#include <string_view>

#include "platform/machine/geometry.h"

namespace kestril::registerlayout {

// The client area's width; the rows, their column lines and the scroll
// bar lie within it.
inline constexpr int kClientWidth = 7800;

inline constexpr int kNormalRows = 7;
// Reconcile mode shows fewer rows, and the reconciliation summary below
// the balance line.
inline constexpr int kReconcileRows = 4;
inline constexpr int kLinesPerRow = 2;
inline constexpr int kHeadingLine = 0;
inline constexpr int kFirstRowLine = 2;
[[nodiscard]] constexpr int ruleBelowRowsLine(int rows) { return kFirstRowLine + rows * kLinesPerRow; }
[[nodiscard]] constexpr int balanceLine(int rows) { return ruleBelowRowsLine(rows) + 1; }
[[nodiscard]] constexpr int summaryLine(int rows) { return balanceLine(rows) + 1; }
inline constexpr int kButtonLine = balanceLine(kNormalRows) + 1;
inline constexpr int kClientLines = kButtonLine + 2;

[[nodiscard]] constexpr int lineY(int line) { return line * kUnitsPerRow; }
[[nodiscard]] constexpr int rowY(int row) { return lineY(kFirstRowLine + row * kLinesPerRow); }

struct Heading {
  std::string_view text;
  int x;
};
inline constexpr std::array<Heading, 7> kHeadings = {{{"DATE", 150},
                                                      {"NUM", 800},
                                                      {"PAYEE/MEMO", 2100},
                                                      {"PAYMENT", 4350},
                                                      {"C", 5300},
                                                      {"DEPOSIT", 5650},
                                                      {"BALANCE", 6750}}};

// Where the vertical lines between the columns run.
inline constexpr std::array<int, 7> kColumnLines = {600, 1200, 4100, 5200, 5400, 6500, 7600};
inline constexpr int kRowsWidth = 7600;  // up to the last column line

// The texts of a row.
inline constexpr int kDateX = 100;
inline constexpr int kNumX = 700;
inline constexpr int kPayeeX = 1300;
inline constexpr int kPaymentX = 4200;
inline constexpr int kClearedX = 5300;
inline constexpr int kDepositX = 5500;
inline constexpr int kBalanceX = 6600;
inline constexpr int kTextColumns = 28;    // of the payee and the memo
inline constexpr int kAmountColumns = 10;  // 7 dollar characters, ".", 2 cents
inline constexpr int kDollarColumns = 7;

// The balance line: each balance follows its label, left-aligned in 16
// characters. The ending balance ends at the client area's right edge, so
// that all 16 show.
inline constexpr std::string_view kCurrentBalanceLabel = "Current Balance: $";
inline constexpr std::string_view kEndingBalanceLabel = "Ending Balance:  $";
inline constexpr int kBalanceWidth = 16;
inline constexpr int kCurrentBalanceX = 400;
inline constexpr int kEndingBalanceX =
    kClientWidth - (static_cast<int>(kEndingBalanceLabel.size()) + kBalanceWidth) * kUnitsPerColumn;
static_assert(kCurrentBalanceX + (static_cast<int>(kCurrentBalanceLabel.size()) + kBalanceWidth) * kUnitsPerColumn <=
              kEndingBalanceX);

// The scroll bar at the right edge, over the height of the rows.
inline constexpr int kScrollBarX = 7700;

}  // namespace kestril::registerlayout
