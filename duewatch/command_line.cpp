/*
 * Sorts the arguments into an Invocation in one pass, without touching the disk; whether the paths
 * exist is left to the caller.
 */
#include "duewatch/command_line.h"

#include <cctype>

namespace kestril::duewatch {

namespace {

// The cast to unsigned char matters: toupper is undefined for the negative values that characters
// above 127 have where char is signed.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool isProgramDirectoryArgument(const std::string& argument) {
  return argument.size() >= 3 && argument[0] == '/' && upper(argument[1]) == 'C' && argument[2] == '=';
}

}  // namespace

Invocation readCommandLine(const std::vector<std::string>& arguments) {
  Invocation invocation;
  if (arguments.empty()) return invocation;
  // This kind stands for both early returns below; only a pass through all the arguments replaces
  // it with Run.
  invocation.kind = Invocation::Kind::InvalidArgument;
  if (!isProgramDirectoryArgument(arguments.front())) return invocation;
  invocation.programDirectory = arguments.front().substr(3);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The emptiness test guards argument[0]; an empty argument is kept as a data directory.
    if (argument.empty() || argument[0] != '/') {
      invocation.dataDirectories.push_back(argument);
    } else if (argument.size() >= 2 && upper(argument[1]) == 'P') {
      invocation.pause = true;
    } else {
      return invocation;
    }
  }
  invocation.kind = Invocation::Kind::Run;
  return invocation;
}

bool namesFloppyDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && (upper(path[0]) == 'A' || upper(path[0]) == 'B');
}

}  // namespace kestril::duewatch
