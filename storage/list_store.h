#pragma once
// What opening, saving and closing an account need of its memorized list
// file (".KML"). The memorized list supplies the implementation (the
// tests have one that keeps the image as plain bytes).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kestril {

class CheckedFileAccess;

class ListStore {
 public:
  virtual ~ListStore() = default;
  // Opens the file at `path` and checks its magic. False, with nothing
  // shown, when it is missing or invalid.
  [[nodiscard]] virtual bool openFile(CheckedFileAccess& files, std::string_view path) = 0;
  // Makes a new empty list file at `path` and opens it; false after telling the user.
  [[nodiscard]] virtual bool createEmptyFile(CheckedFileAccess& files, std::string_view path) = 0;
  // The used size of the image: the loaded one's, which is what the next
  // save writes, else the one in the open file.
  [[nodiscard]] virtual std::size_t usedSize() const = 0;
  // Reads the image into a buffer of `capacity` bytes and closes the file.
  [[nodiscard]] virtual bool load(CheckedFileAccess& files, std::size_t capacity) = 0;
  // Checks (and repairs) the list just loaded.
  virtual void checkLoaded() = 0;
  // Whether the loaded list may grow to a used size, beyond what its buffer
  // holds; until it is closed, an entry that would grow it further does not fit.
  using GrowthRule = std::function<bool(std::size_t usedSize)>;
  virtual void limitGrowth(GrowthRule rule) = 0;
  [[nodiscard]] virtual bool changed() const = 0;
  // Writes the list to `path` when it changed; false after telling the user.
  [[nodiscard]] virtual bool save(CheckedFileAccess& files, std::string_view path) = 0;
  // Closes the file if it is open and forgets the image.
  virtual void close(CheckedFileAccess& files) = 0;
};

// The bytes of a new, empty memorized list file: the magic and a used size of 0.
inline constexpr std::uint8_t kEmptyListFile[4] = {0x05, 0x28, 0x00, 0x00};

}  // namespace kestril
