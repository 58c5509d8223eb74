/*
 * Carries files from source to target in passes through a shared buffer. Copy_File asks for the
 * source disk and lets readPass fill slots by way of AddToBuffer; emptyBuffer then asks for the
 * target disks and writes the slots out with writeSlot. Files that fit stay in the buffer until a
 * later file fills it or a call comes with `last`, so the final call of a run must set it. The
 * name of a target not yet complete is kept in incomplete_, so that leaving the installer can
 * remove it.
 */
#include "install/file_copier.h"

#include <cctype>
#include <utility>

#include "install/disk_requests.h"
#include "install/install_messages.h"

namespace kestril {

namespace {

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

constexpr std::string_view kSourceOpen = "Could not open source file on disk.";
constexpr std::string_view kSourceDate = "Could not get date of source file.";
constexpr std::string_view kSourceRead = "Could not read source file on disk.";
constexpr std::string_view kSourceDamaged = "Copy_File.2: Disk may be damaged.";
constexpr std::string_view kTargetDamaged = "Copy_File.3: Disk may be damaged.";

}  // namespace

void FileCopier::Copy_File(std::string_view source, DiskClass sourceClass, std::string_view target,
                           DiskClass targetClass, bool last) {
  const std::string from = upperCase(source);
  const Target to{upperCase(target), targetClass};
  // Advances only as blocks enter the buffer and outlives a failed pass, so a retry goes on behind
  // the last block read instead of starting over.
  std::uint32_t position = 0;
  try {
    for (;;) {
      // Asked in each pass, because emptyBuffer may have left a target disk in the same drive.
      RequestDisk(context_, sourceClass, from[0], false);
      const Pass pass = readPass(from, to, position);
      if (!pass.failure.empty()) {
        sourceError(context_.windows, pass.failure);
        if (carriesLabelOf(context_, sourceClass, from[0])) installFatalError(context_.windows, kSourceDamaged);
        // Forced, because the failing disk may still have its marker file and would be taken again
        // without a prompt.
        RequestDisk(context_, sourceClass, from[0], true);
        continue;
      }
      // A pass that did not reach the end of the file stopped for lack of room, so the buffer must
      // be emptied before the next one. An ended file may wait there for others to join it.
      if (last || !pass.ended) emptyBuffer();
      if (pass.ended) return;
    }
  } catch (const InstallerExit&) {
    removeIncompleteTarget();
    throw;
  }
}

FileCopier::Pass FileCopier::readPass(const std::string& source, const Target& target, std::uint32_t& position) {
  CheckedFileAccess& files = context_.files;
  CheckedFile file;
  if (!files.checkedOpenMode(source, OpenMode::Read, file, true)) return {false, kSourceOpen};
  FileStamp stamp;
  const auto fail = [&](std::string_view failure) {
    (void)files.checkedClose(file);
    return Pass{false, failure};
  };
  if (!files.guarded(file.drive, true, [&] {
        const auto result = context_.dos().fileStamp(file.handle);
        stamp = result.value;
        return result.ok();
      }))
    return fail(kSourceDate);
  if (!files.checkedSeek(file, static_cast<std::int32_t>(position), SeekOrigin::Start, true)) return fail(kSourceRead);
  Pass pass;
  // A read may bring a whole block, so room for one must be there first. A file of 10,000 bytes
  // gives reads of 4,096, 4,096, 1,808 and 0 bytes, and the read of 0 marks its end.
  while (buffer_.freeBytes() >= kCopyBlockBytes && buffer_.hasFreeSlot()) {
    std::size_t count = 0;
    if (!files.guarded(file.drive, true, [&] {
          const auto result = context_.dos().read(file.handle, buffer_.readBuffer());
          count = result.value;
          return result.ok();
        }))
      return fail(kSourceRead);
    // The empty read is passed on as well: it sets holdsEnd, and it gives an empty file a slot,
    // without which the target would not be created.
    AddToBuffer(target, buffer_.readBuffer().first(count), stamp, position);
    position += static_cast<std::uint32_t>(count);
    if (count == 0) {
      pass.ended = true;
      break;
    }
  }
  if (!files.checkedClose(file)) installFatalError(context_.windows, kSourceDamaged);
  return pass;
}

void FileCopier::AddToBuffer(const Target& target, std::span<const std::uint8_t> bytes, FileStamp stamp,
                             std::uint32_t fileOffset) {
  const auto index = buffer_.slotFor(target.name, target.diskClass);
  if (!index) installFatalError(context_.windows, "Internal Error AddToBuffer.1");
  CopySlot& slot = buffer_.slots()[*index];
  // Only the first block of a slot sets its file offset. A file of 131,072 bytes fills an empty
  // buffer of that size without showing its end; the next pass then makes a slot with no bytes,
  // firstByte 131,072 and holdsEnd set.
  if (!slot.inUse) slot = CopySlot{true, target.name, target.diskClass, 0, stamp, fileOffset, false};
  buffer_.append(*index, bytes);
  slot.holdsEnd = slot.holdsEnd || bytes.empty();
}

void FileCopier::emptyBuffer() {
  for (std::size_t index = 0; index < kCopySlots; ++index) {
    const CopySlot& slot = buffer_.slots()[index];
    if (!slot.inUse) continue;
    const char drive = slot.name[0];
    for (;;) {
      RequestDisk(context_, slot.targetClass, drive, false);
      // Set before writing starts, so that an exit during writeSlot finds the file to remove.
      incomplete_ = Target{slot.name, slot.targetClass};
      const auto failure = writeSlot(slot, buffer_.slotBytes(index));
      if (!failure) break;
      destinationError(context_.windows, *failure);
      // A file begun in an earlier pass cannot be written again whole: its
      // first bytes have left the buffer.
      if (slot.firstByte > 0 || carriesLabelOf(context_, slot.targetClass, drive))
        installFatalError(context_.windows, kTargetDamaged);
      // Reached only when the slot holds the file from its first byte, so another disk can take it
      // from the beginning.
      RequestDisk(context_, slot.targetClass, drive, true);
    }
    // An unfinished file stays noted across passes, so an exit while reading its next part removes
    // it too. Only the last slot in use can lack its end, so no later slot replaces the note.
    if (slot.holdsEnd) incomplete_.reset();
  }
  // Slots are freed together after the loop, since the place of a slot's bytes depends on the
  // slots before it.
  buffer_.clear();
}

std::optional<std::string_view> FileCopier::writeSlot(const CopySlot& slot, std::span<const std::uint8_t> bytes) {
  CheckedFileAccess& files = context_.files;
  CheckedFile file;
  files.clearDiskFull();
  if (slot.firstByte == 0) {
    // A file written in several passes is created once, by its first.
    if (!files.checkedCreate(slot.name, file, true)) return "Could not open file on destination disk.";
    if (!files.checkedClose(file)) return "Could not close file on destination disk.";
  }
  if (!files.checkedOpenMode(slot.name, OpenMode::Write, file, true)) return "Could not open destination file.";
  const auto fail = [&](std::string_view failure) {
    (void)files.checkedClose(file);
    return std::optional<std::string_view>(failure);
  };
  // The first pass finds the new file empty; later passes append behind what earlier ones wrote.
  if (!files.checkedSeek(file, 0, SeekOrigin::End, true)) return fail("Could not position destination file.");
  if (!files.checkedWriteLarge(file, bytes, true)) return fail("Could not write to destination file.");
  // Done after the write, because DOS gives a written file the current time; each pass sets the
  // source's stamp again.
  if (!files.guarded(file.drive, true, [&] { return context_.dos().setFileStamp(file.handle, slot.stamp).ok(); }))
    return fail("Could not set destination file time.");
  if (!files.checkedClose(file)) return "Could not close destination file.";
  return std::nullopt;
}

void FileCopier::removeIncompleteTarget() {
  if (!incomplete_) return;
  // The note is cleared before the disk is touched, so the removal is tried once.
  const Target target = *std::exchange(incomplete_, std::nullopt);
  if (diskIsThere(context_, target.diskClass, target.name[0])) (void)context_.files.removeQuietly(target.name);
}

}  // namespace kestril
