/*
 * Walks the table in order and hands each row that applies to the copier, marking the final one.
 */
#include "install/installation.h"

#include <algorithm>

namespace kestril {

void Installation::copyTable(const std::function<std::string(std::string_view name)>& targetPath) {
  const auto copied = [this](const InstallFile& row) { return isCopied(row, runTime()); };
  // If no row is copied this is rend, but then the loop skips every row and never dereferences it.
  const auto last = std::find_if(table.rbegin(), table.rend(), copied);
  for (auto row = table.begin(); row != table.end(); ++row) {
    if (!copied(*row)) continue;
    copier.Copy_File(std::string(1, sourceDrive) + ":" + std::string(row->name), programDisk(row->sourceDisk),
                     targetPath(row->name), row->target, &*row == &*last);
  }
}

}  // namespace kestril
