#pragma once
// The work screens that the menus and the command dispatcher look at. Each
// pointer is its window's owner slot: set while the screen is open and
// cleared by the window ring when the window closes.
namespace kestril {

struct Window;

// The report kinds of the report setup and display windows.
namespace reportkind {
inline constexpr int Transaction = 0;
inline constexpr int Category = 1;
inline constexpr int Budget = 2;
}  // namespace reportkind

struct Screens {
  Window* checkRegister = nullptr;
  bool reconcileMode = false;  // of the register
  Window* writeChecks = nullptr;
  Window* split = nullptr;
  Window* find = nullptr;
  Window* reportSetup = nullptr;
  int reportKind = reportkind::Transaction;  // the kind the report setup shows
  Window* reportDisplay = nullptr;
};

}  // namespace kestril
