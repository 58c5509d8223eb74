#pragma once
// Reading and writing AUTOEXEC.BAT, CONFIG.SYS and their backups whole. A
// file is read into memory at once, so a longer one than the installer
// takes is refused before anything is changed; a file is written anew
// beside the old one, which the new one replaces in one step, so that a
// failure leaves the old file whole. Failures give the error report of
// the routine named, which ends the installer.
#include <array>
#include <string>
#include <string_view>

#include "install/install_context.h"

namespace kestril {

inline constexpr std::size_t kLargestStartupFile = 64000;

// The step numbers a routine reports for its failures.
struct ReadSteps {
  int read;     // the file cannot be opened or read
  int tooLong;  // it is longer than kLargestStartupFile
};
struct WriteSteps {
  int create;  // the new file cannot be made
  int write;
  int close;  // or put in the old one's place
};

std::string readStartupFile(InstallContext& context, std::string_view path, std::string_view routine, ReadSteps steps);
void writeStartupFile(InstallContext& context, std::string_view path, std::string_view text, std::string_view routine,
                      WriteSteps steps);

bool startupFileExists(InstallContext& context, std::string_view path);
// When the file is read-only: "Protection Error" with its path, and the
// installer ends.
void refuseReadOnly(InstallContext& context, std::string_view path);

}  // namespace kestril
