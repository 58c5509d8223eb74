/*
 * Deletes and renames an account's three files by walking one order table, forwards for renames
 * and backwards for deletes. Deleting carries on past an ordinary refusal, while renaming stops at
 * the first one and takes back what it did.
 */
#include "storage/account_files.h"

#include "storage/checked_file.h"

namespace kestril {

namespace {

std::string pathOf(std::string_view base, std::string_view extension) {
  return std::string(base) + std::string(extension);
}

// Names the file by its old name, then its new one.
void tellUndoFailed(ProblemReport& problems, const std::string& oldPath, const std::string& newPath) {
  (void)problems.ask(
      {"Renaming Error",
       {"Unable to undo rename from file:", oldPath, "to file:", newPath, "", "Use DOS rename to recover."}});
}

}  // namespace

bool deleteAccountFile(CheckedFileAccess& files, std::string_view path) { return files.checkedRemove(path, true); }

bool deleteAccountFiles(CheckedFileAccess& files, std::string_view basePath) {
  bool allDeleted = true;
  for (auto extension = kAccountFileOrder.rbegin(); extension != kAccountFileOrder.rend(); ++extension) {
    if (!deleteAccountFile(files, pathOf(basePath, *extension))) allDeleted = false;
    // A refusal only spoils the result, but after a critical error the remaining files are not
    // tried.
    if (files.criticalState().code != 0) return false;
  }
  return allDeleted;
}

void removeAccountFilesQuietly(CheckedFileAccess& files, std::string_view basePath) {
  for (auto extension = kAccountFileOrder.rbegin(); extension != kAccountFileOrder.rend(); ++extension)
    (void)files.removeQuietly(pathOf(basePath, *extension));
}

bool renameAccountFiles(CheckedFileAccess& files, std::string_view oldBase, std::string_view newBase) {
  // Counts the completed renames and so also marks where the loop stopped: a refusal at ".KML"
  // leaves 1, and only ".KIX" is moved back.
  std::size_t renamed = 0;
  for (; renamed < kAccountFileOrder.size(); ++renamed) {
    const std::string_view extension = kAccountFileOrder[renamed];
    if (!files.checkedRename(pathOf(oldBase, extension), pathOf(newBase, extension), true)) break;
  }
  if (renamed == kAccountFileOrder.size()) return true;
  files.problems().tell({kProblemTitle, {"Can't rename the account.  Make sure", "the name is not already in use."}});
  for (std::size_t undo = 0; undo < renamed; ++undo) {
    const std::string from = pathOf(newBase, kAccountFileOrder[undo]), to = pathOf(oldBase, kAccountFileOrder[undo]);
    // A failed undo is reported and the others still run. The arguments are swapped because the
    // message names the old path first.
    if (!files.checkedRename(from, to, true)) tellUndoFailed(files.problems(), to, from);
  }
  return false;
}

}  // namespace kestril
