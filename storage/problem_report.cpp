/*
 * Words internal errors without the number's sign: "T2" and -502 give "Internal Error T2502."
 */
#include "storage/problem_report.h"

#include <cstdlib>

namespace kestril {

std::string internalErrorText(std::string_view routine, int number) {
  return "Internal Error " + std::string(routine) + std::to_string(std::abs(number)) + ".";
}

}  // namespace kestril
