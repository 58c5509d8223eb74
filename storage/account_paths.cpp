/*
 * Cuts and joins DOS paths purely as text, without asking the disk, and treats a root's "\" as
 * part of the directory because "C:" alone means the current directory of that drive.
 */
#include "storage/account_paths.h"

#include <cctype>

namespace kestril {

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && path.back() != '\\' && path.back() != ':') path += '\\';
  path += name;
  return path;
}

std::string directoryOfBasePath(std::string_view basePath, std::string_view dataDirectory) {
  const auto slash = basePath.rfind('\\');
  if (slash == std::string_view::npos) {
    if (leadingDrive(basePath)) return std::string(basePath.substr(0, 2));
    return std::string(dataDirectory.substr(0, 2));
  }
  // In "C:\HOME" the "\" is at 2 and is kept, giving "C:\"; in "C:\DATA\HOME" it is at 7 and is
  // dropped.
  const bool root = slash == 2 && leadingDrive(basePath);
  return std::string(basePath.substr(0, root ? slash + 1 : slash));
}

SplitName splitTypedName(std::string_view text) {
  auto cut = text.rfind('\\');
  if (cut == std::string_view::npos) {
    if (!leadingDrive(text)) return {"", std::string(text)};
    return {std::string(text.substr(0, 2)), std::string(text.substr(2))};
  }
  // A "\" at the very start is a root as well: "\HOME" gives "\" and "HOME".
  const bool root = cut == 0 || (cut == 2 && leadingDrive(text));
  return {std::string(text.substr(0, root ? cut + 1 : cut)), std::string(text.substr(cut + 1))};
}

char leadingDrive(std::string_view text) {
  // The casts matter because isalpha and toupper are undefined for negative char values.
  if (text.size() < 2 || text[1] != ':' || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

}  // namespace kestril
