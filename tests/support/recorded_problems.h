#pragma once
// A ProblemReport for tests: keeps every message storage gave and answers
// its questions (ask and retry) from a queue the test fills; a message
// that only tells needs no answer. A question with an empty queue throws
// AnswersExhausted: the test gave too few answers.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/problem_report.h"

namespace kestril::test {

struct AnswersExhausted {};

class RecordedProblems : public ProblemReport {
 public:
  enum class Answer {
    Ok,      // OK to a question; a critical error is not retried
    Cancel,  // Cancel to a question or a critical error
    Retry,   // another try after a critical error; OK to a question
  };

  void answer(Answer answer, int times = 1) { answers.insert(answers.end(), times, answer); }
  // The next poll of a long operation asks to stop it.
  void requestStop() { ++stopsPending; }
  void forgetAll() {
    answers.clear();
    messages.clear();
    stopsPending = 0;
  }

  void tell(const ProblemMessage& message) override;
  [[nodiscard]] bool ask(const ProblemMessage& message, bool mayCancel = true) override;
  [[nodiscard]] bool retry(std::string_view text, bool mayCancel) override;
  void internalError(std::string_view routine, int number) override;
  [[noreturn]] void fatal(std::string_view text) override;
  void diskChanged() override { ++diskChanges; }

  void openProgress(std::string_view title) override;
  void showProgress(std::string_view line) override { progressLines.emplace_back(line); }
  [[nodiscard]] bool stopRequested() override;
  void closeProgress() override { --progressOpen; }

  // Whether some message (its title or a line) or progress title held `text`.
  [[nodiscard]] bool saw(std::string_view text) const { return timesSeen(text) > 0; }
  [[nodiscard]] int timesSeen(std::string_view text) const;
  // Whether the last message held `text`.
  [[nodiscard]] bool lastShowed(std::string_view text) const {
    return !messages.empty() && messages.back().find(text) != std::string::npos;
  }

  // Called with each question's lines before it is answered: what the
  // user does meanwhile (swapping disks, say).
  std::function<void(const std::vector<std::string>& lines)> whileAsking;

  std::deque<Answer> answers;
  // Each message, question, critical error and progress box: its title,
  // then its lines, one per line.
  std::vector<std::string> messages;
  std::vector<std::string> progressLines;
  int stopsPending = 0;
  int progressOpen = 0;  // opened and not closed yet
  int diskChanges = 0;

 private:
  void keep(std::string_view title, const std::vector<std::string>& lines);
  Answer next();
};

}  // namespace kestril::test
