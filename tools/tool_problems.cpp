/*
 * Answers storage's problems without a user: a reported message is flattened into one string,
 * replacing the one before, and the call then returns a fixed answer or throws FatalError.
 */
#include "tools/tool_problems.h"

#include "storage/recovery.h"

namespace kestril {

void ToolProblems::keep(const ProblemMessage& message) {
  last_.clear();
  if (!message.title.empty()) last_ += std::string(message.title) + "\n";
  for (const std::string& line : message.lines) last_ += line + "\n";
}

bool ToolProblems::ask(const ProblemMessage& message, bool) {
  keep(message);
  return true;
}

bool ToolProblems::retry(std::string_view text, bool) {
  keep({kProblemTitle, {std::string(text)}});
  return false;
}

void ToolProblems::internalError(std::string_view routine, int number) {
  const std::string text = internalErrorText(routine, number);
  keep({kProblemTitle, {text}});
  // Zero or a negative number is only recorded, and the caller carries on.
  if (number > 0) throw FatalError{number, text};
}

void ToolProblems::fatal(std::string_view text) {
  // Kept before the throw, so lastMessage still has the text afterwards.
  keep({kProblemTitle, {std::string(text)}});
  throw FatalError{0, std::string(text)};
}

}  // namespace kestril
