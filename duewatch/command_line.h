#pragma once
// The reminder's command line: "/C=" and the program directory first, then
// extra data directories and the pause option "/P" in any order.
#include <cstdint>
#include <string>
#include <vector>

namespace kestril::duewatch {

// The longest program directory ("\K.CNF" must still fit in 80 bytes) and
// the longest data directory.
inline constexpr std::size_t kMostProgramDirectory = 73;
inline constexpr std::size_t kMostDataDirectory = 64;

struct Invocation {
  enum class Kind : std::uint8_t {
    Usage,            // no argument at all
    InvalidArgument,  // the first argument is not "/C=...", or an option other than /P
    Run,
  };
  Kind kind = Kind::Usage;
  std::string programDirectory;              // as typed after "/C="
  std::vector<std::string> dataDirectories;  // the extra ones, in order
  bool pause = false;
};

// Reads the arguments after the program name. Every argument is examined
// before anything is read from disk. Only the first two characters of an
// option count: "/p" and "/Pause" both ask for the pause.
[[nodiscard]] Invocation readCommandLine(const std::vector<std::string>& arguments);

// True when `path` starts with the drive letter A or B (either case) and a
// colon; drives A: and B: are the floppy drives whatever the machine has.
[[nodiscard]] bool namesFloppyDrive(const std::string& path);

}  // namespace kestril::duewatch
