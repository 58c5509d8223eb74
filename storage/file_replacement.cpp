/*
 * Replaces a file by writing a temporary beside it and swapping that in after both writing and
 * closing succeeded; on failure the temporary is removed.
 */
#include "storage/file_replacement.h"

namespace kestril {

std::string temporaryPathFor(std::string_view path) {
  const std::size_t nameStart = path.find_last_of("\\/:") + 1;  // 0 when there is none
  const std::size_t dot = path.find('.', nameStart);
  if (dot == std::string_view::npos) return std::string(path) + ".$";
  // "K.DIR" becomes "K.DI$", "HOME." becomes "HOME.$", and an extension already ending in '$' gets
  // '~', so the temporary differs from the original.
  std::string temporary(path.substr(0, dot + 4));  // DOS keeps three characters of an extension
  if (temporary.size() == dot + 1) return temporary + "$";
  char& last = temporary.back();
  last = last == '$' ? '~' : '$';
  return temporary;
}

bool replaceFileContents(CheckedFileAccess& access, std::string_view path, bool mayCancel,
                         const std::function<bool(CheckedFile& file)>& write) {
  const std::string temporary = temporaryPathFor(path);
  access.clearDiskFull();
  CheckedFile file;
  if (!access.checkedCreate(temporary, file, mayCancel)) return false;
  const bool written = write(file);
  // Closed even after a failed write, before the file is replaced or removed.
  const bool closed = access.checkedClose(file);
  if (written && closed && access.checkedReplace(temporary, path, mayCancel)) return true;
  (void)access.removeQuietly(temporary);
  return false;
}

}  // namespace kestril
