#pragma once
// The working box of a long storage operation, open for as long as this
// lives, with a line that tells how far the work is.
#include <string_view>

#include "storage/problem_report.h"

namespace kestril {

class WorkingBox {
 public:
  WorkingBox(ProblemReport& problems, std::string_view title) : problems_(problems) { problems_.openProgress(title); }
  ~WorkingBox() { problems_.closeProgress(); }
  WorkingBox(const WorkingBox&) = delete;
  WorkingBox& operator=(const WorkingBox&) = delete;

  void show(std::string_view line) { problems_.showProgress(line); }

 private:
  ProblemReport& problems_;
};

}  // namespace kestril
