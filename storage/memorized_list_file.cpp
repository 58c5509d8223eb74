#include "storage/memorized_list_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "shell/button_sets.h"
#include "shell/message_box.h"

namespace kestril {

namespace {

// A critical error during these operations may be cancelled: the account
// open or close then fails.
constexpr bool kMayCancel = true;

constexpr std::string_view kProblemTitle = "P R O B L E M";

std::array<std::uint8_t, kListFileHeaderSize> fileHeader(std::uint16_t usedSize) {
  std::array<std::uint8_t, kListFileHeaderSize> header{};
  putU16(header, kListMagicOffset, kMemorizedListMagic);
  putU16(header, kListUsedSizeOffset, usedSize);
  return header;
}

// Opens the file and reads its header; the stored usedSize when the magic
// is right. The file stays open on success only.
std::optional<std::uint16_t> openAndReadHeader(CheckedFileAccess& access, std::string_view path, CheckedFile& file) {
  std::array<std::uint8_t, kListFileHeaderSize> header{};
  if (!access.checkedOpen(path, file, kMayCancel)) return std::nullopt;
  if (access.checkedSeek(file, 0, SeekOrigin::Start, kMayCancel) && access.checkedRead(file, header, kMayCancel) &&
      getU16(header, kListMagicOffset) == kMemorizedListMagic)
    return getU16(header, kListUsedSizeOffset);
  access.checkedClose(file);
  return std::nullopt;
}

// Runs `writes` on `file` and closes it; false when any step failed.
template <typename Writes>
bool writeAndClose(CheckedFileAccess& access, CheckedFile& file, Writes&& writes) {
  const bool written = writes();
  const bool closed = access.checkedClose(file);
  return written && closed;
}

}  // namespace

std::optional<OpenedListFile> openMemorizedListFileQuietly(CheckedFileAccess& access, std::string_view path) {
  OpenedListFile opened;
  const std::optional<std::uint16_t> stored = openAndReadHeader(access, path, opened.file);
  if (!stored) return std::nullopt;
  std::uint32_t fileSize = 0;
  if (!access.checkedSeek(opened.file, 0, SeekOrigin::End, kMayCancel, &fileSize)) {
    access.checkedClose(opened.file);
    return std::nullopt;
  }
  opened.usedSize = static_cast<std::uint16_t>(std::min<std::uint32_t>(*stored, fileSize - kListFileHeaderSize));
  return opened;
}

std::optional<OpenedListFile> openMemorizedListFile(CheckedFileAccess& access, std::string_view path) {
  if (auto opened = openMemorizedListFileQuietly(access, path)) return opened;
  const std::vector<std::string> lines{std::string(kListMissingOrInvalid)};
  if (messageBox(access.windows(), buttonset::OkCancel, kProblemTitle, lines) != kAnswerOk) return std::nullopt;
  if (!createMemorizedListFile(access, path)) return std::nullopt;
  return OpenedListFile{};
}

bool readMemorizedList(CheckedFileAccess& access, OpenedListFile& opened, MemorizedList& list) {
  const std::span<std::uint8_t> area = list.loadArea(opened.usedSize);
  if (!opened.file.isOpen()) return true;
  return writeAndClose(access, opened.file, [&] {
    return access.checkedSeek(opened.file, kListFileHeaderSize, SeekOrigin::Start, kMayCancel) &&
           access.checkedReadLarge(opened.file, area, kMayCancel);
  });
}

void closeMemorizedListFile(CheckedFileAccess& access, OpenedListFile& opened) {
  if (opened.file.isOpen()) access.checkedClose(opened.file);
}

void checkMemorizedList(MemorizedList& list, WindowRing& ring) {
  const ListRepair repair = list.check();
  if (repair != ListRepair::Cut && repair != ListRepair::Emptied) return;
  const std::vector<std::string> lines{"Memorized list file is damaged.  Some", "information may be lost.", ""};
  (void)messageBox(ring, buttonset::Ok, kProblemTitle, lines);
}

bool saveMemorizedList(CheckedFileAccess& access, std::string_view path, const MemorizedList& list) {
  if (!list.changed()) return true;
  CheckedFile file;
  if (!access.checkedOpen(path, file, kMayCancel)) return false;
  const auto header = fileHeader(list.usedSize());
  return writeAndClose(access, file, [&] {
    return access.checkedSeek(file, kListUsedSizeOffset, SeekOrigin::Start, kMayCancel) &&
           access.checkedWrite(file, std::span(header).subspan(kListUsedSizeOffset), kMayCancel) &&
           access.checkedWriteLarge(file, list.image(), kMayCancel);
  });
}

bool createMemorizedListFile(CheckedFileAccess& access, std::string_view path, const MemorizedList* copy) {
  CheckedFile file;
  if (!access.checkedCreate(path, file, kMayCancel)) return false;
  access.clearDiskFull();
  const auto header = fileHeader(copy ? copy->usedSize() : 0);
  const bool made = writeAndClose(access, file, [&] {
    return access.checkedWrite(file, header, kMayCancel) &&
           (!copy || access.checkedWriteLarge(file, copy->image(), kMayCancel));
  });
  if (!made && access.diskFull()) (void)access.checkedRemove(path, kMayCancel);
  return made;
}

}  // namespace kestril
