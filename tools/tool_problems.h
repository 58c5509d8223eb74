#pragma once
// Storage's problems in a program with nobody at the keyboard (the account
// maker, the benchmarks, the fuzz targets): every question is answered
// with OK, a critical error is not retried, a long operation is never
// stopped, and the last message is kept for telling what went wrong.
#include <string>

#include "storage/problem_report.h"

namespace kestril {

class ToolProblems : public ProblemReport {
 public:
  void tell(const ProblemMessage& message) override { keep(message); }
  [[nodiscard]] bool ask(const ProblemMessage& message, bool mayCancel = true) override;
  [[nodiscard]] bool retry(std::string_view text, bool mayCancel) override;
  void internalError(std::string_view routine, int number) override;
  [[noreturn]] void fatal(std::string_view text) override;
  void diskChanged() override {}

  void openProgress(std::string_view) override {}
  void showProgress(std::string_view) override {}
  [[nodiscard]] bool stopRequested() override { return false; }
  void closeProgress() override {}

  // The title and lines of the last message, a line each; empty when none came.
  [[nodiscard]] const std::string& lastMessage() const { return last_; }

 private:
  void keep(const ProblemMessage& message);

  std::string last_;
};

}  // namespace kestril
