#pragma once
// A ListStore that keeps the memorized list image as plain bytes: the file
// is the magic, the used size and the image.
#include <string>
#include <vector>

#include "storage/checked_file.h"
#include "storage/list_store.h"

namespace kestril {

class PlainListStore : public ListStore {
 public:
  [[nodiscard]] bool openFile(CheckedFileAccess& files, std::string_view path) override;
  [[nodiscard]] bool createEmptyFile(CheckedFileAccess& files, std::string_view path) override;
  [[nodiscard]] std::size_t usedSize() const override { return usedSize_; }
  [[nodiscard]] bool load(CheckedFileAccess& files, std::size_t capacity) override;
  void checkLoaded() override {}
  void limitGrowth(GrowthRule /*rule*/) override {}  // the image is set whole, never grown entry by entry
  [[nodiscard]] bool changed() const override { return changed_; }
  [[nodiscard]] bool save(CheckedFileAccess& files, std::string_view path) override;
  void close(CheckedFileAccess& files) override;

  // The image; changing it marks the list changed.
  [[nodiscard]] const std::vector<std::uint8_t>& image() const { return image_; }
  void setImage(std::vector<std::uint8_t> image);
  [[nodiscard]] std::size_t capacity() const { return capacity_; }

 private:
  CheckedFile file_;
  std::size_t usedSize_ = 0;
  std::size_t capacity_ = 0;
  std::vector<std::uint8_t> image_;
  bool changed_ = false;
};

}  // namespace kestril
