#pragma once
// Storage's problems shown on the desktop: messages and questions in
// message boxes, critical errors with Retry (and Cancel), internal and
// fatal errors as the framework shows them, and progress in a status box
// that Esc, the space bar or its Cancel button stops.
#include "shell/framework/window_ring.h"
#include "storage/problem_report.h"

namespace kestril {

class ProblemBoxes : public ProblemReport {
 public:
  // REQUIRES: `ring` outlives this.
  explicit ProblemBoxes(WindowRing& ring) : ring_(ring) {}

  void tell(const ProblemMessage& message) override;
  [[nodiscard]] bool ask(const ProblemMessage& message, bool mayCancel = true) override;
  // Alt+R retries; without Cancel every answer does.
  [[nodiscard]] bool retry(std::string_view text, bool mayCancel) override;
  void internalError(std::string_view routine, int number) override;
  [[noreturn]] void fatal(std::string_view text) override;
  void diskChanged() override;

  void openProgress(std::string_view title) override;
  void showProgress(std::string_view line) override;
  [[nodiscard]] bool stopRequested() override;
  void closeProgress() override;

 private:
  WindowRing& ring_;
  int progressLineY_ = 0;  // of the progress box's line, within the box
};

}  // namespace kestril
