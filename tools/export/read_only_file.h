#pragma once
// A file of the machine opened for reading only. It denies other handles
// writing while it is open, so that nothing changes under the reader: a
// file another program has open for writing (an account open in Kestril)
// cannot be opened. Failures are told in `error` as a line for the user.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine/dos.h"

namespace kestril {

class ReadOnlyFile {
 public:
  // Nothing when the file cannot be opened; `error` says why.
  [[nodiscard]] static std::optional<ReadOnlyFile> open(Dos& dos, std::string_view path, std::string& error);
  ~ReadOnlyFile();
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&&) = delete;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] std::uint32_t size() const { return size_; }
  // Reads buffer.size() bytes at `offset`; false, with `error` set, when
  // the file does not hold them or the read fails.
  [[nodiscard]] bool readAt(std::uint32_t offset, std::span<std::uint8_t> buffer, std::string& error);

 private:
  ReadOnlyFile(Dos& dos, std::string path, int handle, std::uint32_t size)
      : dos_(&dos), path_(std::move(path)), handle_(handle), size_(size) {}

  Dos* dos_;
  std::string path_;
  int handle_ = -1;
  std::uint32_t size_ = 0;
};

}  // namespace kestril
