/*
 * Wraps one DOS handle: open measures the file once by seeking to its end, and readAt checks each
 * request against that size before it seeks and reads in pieces. The handle has one owner at a
 * time and is closed when that owner is destroyed.
 */
#include "tools/export/read_only_file.h"

#include <algorithm>

namespace kestril {

namespace {

constexpr std::size_t kLargestRead = 64000;

std::string whyNot(DosError error) {
  switch (error) {
    case DosError::FileNotFound: return "no such file";
    case DosError::PathNotFound:
    case DosError::InvalidDrive: return "no such directory";
    case DosError::SharingViolation: return "in use by another program (close the account there first)";
    case DosError::AccessDenied: return "access denied";
    default: return "DOS error " + std::to_string(static_cast<int>(error));
  }
}

}  // namespace

std::optional<ReadOnlyFile> ReadOnlyFile::open(Dos& dos, std::string_view path, std::string& error) {
  const auto opened = dos.open(path, OpenMode::Read, ShareMode::DenyWrite);
  if (!opened.ok()) {
    error = std::string(path) + ": " + whyNot(opened.error);
    return std::nullopt;
  }
  const auto size = dos.seek(opened.value, 0, SeekOrigin::End);
  // No ReadOnlyFile owns the handle yet, so this path has to close it itself.
  if (!size.ok()) {
    (void)dos.close(opened.value);
    error = std::string(path) + ": " + whyNot(size.error);
    return std::nullopt;
  }
  return ReadOnlyFile(dos, std::string(path), opened.value, size.value);
}

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : dos_(other.dos_), path_(std::move(other.path_)), handle_(other.handle_), size_(other.size_) {
  // Marks the source as empty; otherwise both destructors would close the same handle.
  other.handle_ = -1;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (handle_ >= 0) (void)dos_->close(handle_);
}

bool ReadOnlyFile::readAt(std::uint32_t offset, std::span<std::uint8_t> buffer, std::string& error) {
  // Subtracting avoids the wraparound offset + size could have. In a file of 100 bytes, 20 bytes
  // at offset 90 fail, since 20 > 10.
  if (offset > size_ || buffer.size() > size_ - offset) {
    error = path_ + ": the file ends before the bytes it should hold";
    return false;
  }
  const auto sought = dos_->seek(handle_, static_cast<std::int32_t>(offset), SeekOrigin::Start);
  if (!sought.ok()) {
    error = path_ + ": cannot be read (" + whyNot(sought.error) + ")";
    return false;
  }
  // A DOS read takes at most 64 KB.
  for (std::size_t done = 0; done < buffer.size();) {
    // 150000 bytes are read as 64000, 64000 and 22000.
    const auto read =
        dos_->read(handle_, buffer.subspan(done, std::min<std::size_t>(kLargestRead, buffer.size() - done)));
    // A read of 0 bytes counts as failure, as the loop would otherwise never end.
    if (!read.ok() || read.value == 0) {
      error = path_ + ": cannot be read (" + (read.ok() ? std::string("short read") : whyNot(read.error)) + ")";
      return false;
    }
    done += read.value;
  }
  return true;
}

}  // namespace kestril
