/*
 * Works in two stages: an opened file supplies a description with the list's used size, and
 * loading builds the list from it, so load fails until an open has succeeded. With no list loaded,
 * checkLoaded does nothing and save reports success.
 */
#include "storage/memorized_list_store.h"

#include <algorithm>

namespace kestril {

bool MemorizedListStore::openFile(CheckedFileAccess& files, std::string_view path) {
  close(files);
  opened_ = openMemorizedListFileQuietly(files, path);
  return opened_.has_value();
}

bool MemorizedListStore::createEmptyFile(CheckedFileAccess& files, std::string_view path) {
  close(files);
  return createMemorizedListFile(files, path) && openFile(files, path);
}

bool MemorizedListStore::load(CheckedFileAccess& files, std::size_t capacity) {
  if (!opened_) return false;
  // At least one byte more than the file uses: a list using 500 bytes gets 501 when the caller
  // passes 0.
  list_.emplace(std::max(capacity, opened_->usedSize + std::size_t{1}));
  const bool read = readMemorizedList(files, *opened_, *list_);
  if (!read) list_.reset();
  return read;
}

void MemorizedListStore::checkLoaded() {
  if (list_) checkMemorizedList(*list_, problems_);
}

bool MemorizedListStore::save(CheckedFileAccess& files, std::string_view path) {
  if (!list_) return true;
  const bool saved = saveMemorizedList(files, path, *list_);
  if (saved) list_->clearChanged();
  return saved;
}

void MemorizedListStore::close(CheckedFileAccess& files) {
  if (opened_) closeMemorizedListFile(files, *opened_);
  opened_.reset();
  list_.reset();
}

}  // namespace kestril
