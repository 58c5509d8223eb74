#pragma once
// How storage tells the user of a problem and asks what to do about it.
// Storage never draws: the window-and-form framework implements this
// interface with message and status boxes, and programs that run with
// nobody at the keyboard (and the tests) implement it their own way.
//
// Every storage operation that answers false has told the user through
// its ProblemReport first.
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

inline constexpr std::string_view kProblemTitle = "P R O B L E M";
inline constexpr std::string_view kWarningTitle = "W A R N I N G";

// The code that internal errors of no particular routine carry.
inline constexpr std::string_view kGeneralRoutine = "T2";

// A message: its title and its lines (which may carry the layout codes of
// message boxes).
struct ProblemMessage {
  std::string_view title;
  std::vector<std::string> lines;
};

class ProblemReport {
 public:
  virtual ~ProblemReport() = default;

  // Shows the message with OK; returns once the user has seen it.
  virtual void tell(const ProblemMessage& message) = 0;
  // Shows the message with OK and Cancel (OK alone when not `mayCancel`);
  // true when the user answered OK.
  [[nodiscard]] virtual bool ask(const ProblemMessage& message, bool mayCancel = true) = 0;
  // A critical error of a disk or printer operation: "P R O B L E M" with
  // `text`, Retry, and Cancel when `mayCancel`. True when the user asked
  // for another try.
  [[nodiscard]] virtual bool retry(std::string_view text, bool mayCancel) = 0;
  // "Internal Error <routine><|number|>." (internalErrorText): a negative
  // number warns and returns; a positive one is fatal and throws
  // FatalError (recovery.h) once shown.
  virtual void internalError(std::string_view routine, int number) = 0;
  // Shows `text` as a fatal error and throws FatalError.
  [[noreturn]] virtual void fatal(std::string_view text) = 0;
  // Storage asked for a disk and the user changed it: whatever the screen
  // showed is drawn anew.
  virtual void diskChanged() = 0;

  // A long operation's progress: a box with `title` whose one line shows
  // how far the work is, drawn anew by showProgress, until closeProgress.
  virtual void openProgress(std::string_view title) = 0;
  virtual void showProgress(std::string_view line) = 0;
  // Takes a waiting request of the user, if any, without waiting: true
  // when it asks to stop the operation.
  [[nodiscard]] virtual bool stopRequested() = 0;
  virtual void closeProgress() = 0;
};

// "P R O B L E M" with `text` and OK.
inline void reportProblem(ProblemReport& report, std::string_view text) {
  report.tell({kProblemTitle, {std::string(text)}});
}

// "Internal Error <routine><|number|>."
[[nodiscard]] std::string internalErrorText(std::string_view routine, int number);

}  // namespace kestril
