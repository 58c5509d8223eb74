/*
 * Reads and writes a list file made of a magic, a 16-bit used size and the image bytes. Loading
 * takes two steps: openFile() checks the header and leaves the file open, then load() reads the
 * image and closes it. save() opens the file again by its path, and writes only when setImage()
 * has marked the image changed.
 */
#include "tests/support/plain_list_store.h"

#include <array>

#include "storage/record_bytes.h"

namespace kestril {

namespace {

constexpr std::uint16_t kListMagic = 0x2805;
constexpr std::size_t kListFileHeader = 4;

}  // namespace

bool PlainListStore::openFile(CheckedFileAccess& files, std::string_view path) {
  close(files);
  if (!files.fileExists(path) || !files.checkedOpen(path, file_, true)) return false;
  std::array<std::uint8_t, kListFileHeader> header{};
  if (!files.checkedRead(file_, header, true) || getU16(header, 0) != kListMagic) {
    close(files);
    return false;
  }
  usedSize_ = getU16(header, 2);
  return true;
}

bool PlainListStore::createEmptyFile(CheckedFileAccess& files, std::string_view path) {
  close(files);
  CheckedFile created;
  const bool written = files.checkedCreate(path, created, true) && files.checkedWrite(created, kEmptyListFile, true);
  if (created.isOpen()) (void)files.checkedClose(created);
  // Going through openFile() puts the new file to the same header check and sets usedSize_ from
  // it.
  return written && openFile(files, path);
}

// Needs a successful openFile() first; the file is closed even when the read fails, so another
// load needs another open.
bool PlainListStore::load(CheckedFileAccess& files, std::size_t capacity) {
  capacity_ = capacity;
  image_.assign(usedSize_, 0);
  const bool read = files.checkedRead(file_, image_, true);
  close(files);
  changed_ = false;
  return read;
}

bool PlainListStore::save(CheckedFileAccess& files, std::string_view path) {
  if (!changed_) return true;
  CheckedFile out;
  std::vector<std::uint8_t> bytes(kListFileHeader);
  putU16(bytes, 0, kListMagic);
  putU16(bytes, 2, static_cast<std::uint16_t>(image_.size()));
  bytes.insert(bytes.end(), image_.begin(), image_.end());
  const bool written = files.checkedOpen(path, out, true) && files.checkedWrite(out, bytes, true);
  // A failed close fails the save and leaves changed_ set, so the next save() writes again.
  if (out.isOpen() && !files.checkedClose(out)) return false;
  if (written) changed_ = false;
  return written;
}

void PlainListStore::close(CheckedFileAccess& files) {
  if (file_.isOpen()) (void)files.checkedClose(file_);
}

void PlainListStore::setImage(std::vector<std::uint8_t> image) {
  image_ = std::move(image);
  changed_ = true;
}

}  // namespace kestril
