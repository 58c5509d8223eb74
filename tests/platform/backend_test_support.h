#pragma once
// Helpers for the backend tests: a script fed through a pipe, and code run
// in a child process whose standard output, error and exit code are kept.
#include <functional>
#include <string>

namespace kestril::test {

// A pipe the test writes a script into; readFd() goes to the backend.
class ScriptPipe {
 public:
  explicit ScriptPipe(const std::string& script);
  ~ScriptPipe();
  ScriptPipe(const ScriptPipe&) = delete;
  ScriptPipe& operator=(const ScriptPipe&) = delete;

  int readFd() const { return fds_[0]; }
  // Everything still unread, once the writing end is closed.
  std::string unread();

 private:
  int fds_[2] = {-1, -1};
};

struct ChildResult {
  int exitCode = -1;  // -1 when the child did not exit normally
  std::string output;
  std::string errors;
};

// Runs `body` in a forked child; a body that returns ends with exit code 0.
ChildResult runInChild(const std::function<void()>& body);

}  // namespace kestril::test
