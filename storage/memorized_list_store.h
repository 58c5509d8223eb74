#pragma once
// The memorized list as the open account keeps it: the ListStore that
// opening, saving and closing an account use, holding the checked list
// for the @Category, memorized transaction and group commands.
#include <optional>
#include <utility>

#include "storage/list_store.h"
#include "storage/memorized_list.h"
#include "storage/memorized_list_file.h"

namespace kestril {

class MemorizedListStore : public ListStore {
 public:
  // The check's damage report goes to `problems`.
  explicit MemorizedListStore(ProblemReport& problems) : problems_(problems) {}

  [[nodiscard]] bool openFile(CheckedFileAccess& files, std::string_view path) override;
  [[nodiscard]] bool createEmptyFile(CheckedFileAccess& files, std::string_view path) override;
  [[nodiscard]] std::size_t usedSize() const override {
    return list_ ? list_->usedSize() : opened_ ? opened_->usedSize : 0;
  }
  [[nodiscard]] bool load(CheckedFileAccess& files, std::size_t capacity) override;
  void checkLoaded() override;
  void limitGrowth(GrowthRule rule) override {
    if (list_) list_->limitGrowth(std::move(rule));
  }
  [[nodiscard]] bool changed() const override { return list_ && list_->changed(); }
  // A successful write clears the changed mark.
  [[nodiscard]] bool save(CheckedFileAccess& files, std::string_view path) override;
  void close(CheckedFileAccess& files) override;

  // The loaded list; nothing while no account is open.
  [[nodiscard]] MemorizedList* list() { return list_ ? &*list_ : nullptr; }

 private:
  ProblemReport& problems_;
  std::optional<OpenedListFile> opened_;
  std::optional<MemorizedList> list_;
};

}  // namespace kestril
