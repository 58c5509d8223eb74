/*
 * Moves whole startup files between disk and memory through the checked file access. Failures go
 * to errorReport, which throws, so each function closes its file and clears up before calling it.
 * Callers therefore get either a complete result or an InstallerExit.
 */
#include "install/startup_file_io.h"

#include <vector>

#include "install/install_messages.h"
#include "storage/file_replacement.h"

namespace kestril {

namespace {

std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string readStartupFile(InstallContext& context, std::string_view path, std::string_view routine, ReadSteps steps) {
  CheckedFileAccess& files = context.files;
  CheckedFile file;
  if (!files.checkedOpenMode(path, OpenMode::Read, file, true)) errorReport(context.windows, routine, steps.read);
  std::uint32_t size = 0;
  // Seeking to the end yields the length before memory is set aside for it. A file of exactly
  // 64000 bytes is accepted; one of 64001 is reported with the tooLong step.
  if (!files.checkedSeek(file, 0, SeekOrigin::End, true, &size) || size > kLargestStartupFile) {
    (void)files.checkedClose(file);
    errorReport(context.windows, routine, size > kLargestStartupFile ? steps.tooLong : steps.read);
  }
  std::vector<std::uint8_t> bytes(size);
  // The length check left the position at the end, so it must go back to the start before reading.
  const bool read = files.checkedSeek(file, 0, SeekOrigin::Start, true) && files.checkedReadLarge(file, bytes, true);
  // The close stands first in the condition so that it also happens after a failed read.
  if (!files.checkedClose(file) || !read) errorReport(context.windows, routine, steps.read);
  return std::string(bytes.begin(), bytes.end());
}

void writeStartupFile(InstallContext& context, std::string_view path, std::string_view text, std::string_view routine,
                      WriteSteps steps) {
  CheckedFileAccess& files = context.files;
  const std::string temporary = temporaryPathFor(path);
  files.clearDiskFull();
  CheckedFile file;
  if (!files.checkedCreate(temporary, file, true)) errorReport(context.windows, routine, steps.create);
  // A failed write is remembered rather than reported here, since the file must be closed before
  // it can be replaced or removed.
  const bool written = files.checkedWriteLarge(file, bytesOf(text), true);
  const bool closed = files.checkedClose(file);
  if (written && closed && files.checkedReplace(temporary, path, true)) return;
  (void)files.removeQuietly(temporary);
  // The close step also covers a failed replacement. The temporary file is removed first because
  // this call does not return.
  errorReport(context.windows, routine, written ? steps.close : steps.write);
}

bool startupFileExists(InstallContext& context, std::string_view path) { return context.files.fileExists(path); }

void refuseReadOnly(InstallContext& context, std::string_view path) {
  std::uint8_t attributes = 0;
  const bool known = context.files.quietly(path, [&] {
    const auto found = context.dos().attributes(path);
    attributes = found.value;
    return found.ok();
  });
  // A file whose attributes cannot be read, such as one that does not exist, passes without a
  // message.
  if (!known || !(attributes & fileattr::ReadOnly)) return;
  const std::string name(path);
  tell(context.windows, "Protection Error",
       {"Your " + name + " file is read-only. Install cannot", "modify your " + name + " file until it is unprotected.",
        "", "Press Enter to exit."});
  throw InstallerExit{};
}

}  // namespace kestril
