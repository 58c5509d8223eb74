/*
 * Keeps reported text as strings in `messages` and takes the reply to each question from the
 * `answers` queue. A question is recorded before its answer is drawn, so its text is kept even
 * when the queue is empty and next() throws.
 */
#include "tests/support/recorded_problems.h"

#include "storage/recovery.h"

namespace kestril::test {

void RecordedProblems::keep(std::string_view title, const std::vector<std::string>& lines) {
  std::string text(title);
  for (const std::string& line : lines) text += "\n" + line;
  messages.push_back(std::move(text));
}

RecordedProblems::Answer RecordedProblems::next() {
  if (answers.empty()) throw AnswersExhausted{};
  const Answer front = answers.front();
  answers.pop_front();
  return front;
}

void RecordedProblems::tell(const ProblemMessage& message) { keep(message.title, message.lines); }

bool RecordedProblems::ask(const ProblemMessage& message, bool mayCancel) {
  keep(message.title, message.lines);
  if (whileAsking) whileAsking(message.lines);
  // An answer is used up either way, but Cancel counts only if mayCancel is true; otherwise the
  // result is true.
  return next() != Answer::Cancel || !mayCancel;
}

bool RecordedProblems::retry(std::string_view text, bool mayCancel) {
  keep(kProblemTitle, {std::string(text)});
  // Ok gives false here, unlike in ask(), unless mayCancel is false.
  return next() == Answer::Retry || !mayCancel;
}

void RecordedProblems::internalError(std::string_view routine, int number) {
  const std::string text = internalErrorText(routine, number);
  keep(kProblemTitle, {text});
  // Numbers above 0 throw after being recorded; 0 and below return to the caller.
  if (number > 0) throw FatalError{number, text};
}

void RecordedProblems::fatal(std::string_view text) {
  keep(kProblemTitle, {std::string(text)});
  throw FatalError{0, std::string(text)};
}

void RecordedProblems::openProgress(std::string_view title) {
  keep(title, {});
  ++progressOpen;
}

bool RecordedProblems::stopRequested() {
  if (stopsPending == 0) return false;
  --stopsPending;
  return true;
}

int RecordedProblems::timesSeen(std::string_view text) const {
  int count = 0;
  // A message that holds the text twice still counts once.
  for (const std::string& message : messages) count += message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace kestril::test
