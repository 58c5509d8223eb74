/*
 * Loads the list area of a memorized list file into memory, checks it there and decodes its
 * @Category entries, in list order, into a catalog.
 */
#include "tools/export/account_categories.h"

#include <algorithm>
#include <vector>

#include "storage/memorized_list.h"
#include "storage/memorized_list_entries.h"
#include "tools/export/read_only_file.h"

namespace kestril {

std::optional<CategoryCatalog> readAccountCategories(Dos& dos, std::string_view path, std::string& error) {
  auto file = ReadOnlyFile::open(dos, path, error);
  if (!file) return std::nullopt;
  std::uint8_t header[kListFileHeaderSize] = {};
  // A failed read of the header gets this same message, which replaces the one readAt may have
  // set.
  if (file->size() < kListFileHeaderSize || !file->readAt(0, header, error) ||
      getU16(header, kListMagicOffset) != kMemorizedListMagic) {
    error = std::string(path) + ": Memorized list file is missing or invalid.";
    return std::nullopt;
  }
  // The header's size is cut to the bytes that follow it: 5,000 claimed with 3,000 present gives
  // 3,000. The smaller value fits 16 bits, so the cast loses nothing.
  const auto usedSize = static_cast<std::uint16_t>(
      std::min<std::uint32_t>(getU16(header, kListUsedSizeOffset), file->size() - kListFileHeaderSize));
  MemorizedList list(std::size_t{usedSize} + 1);
  if (!file->readAt(kListFileHeaderSize, list.loadArea(usedSize), error)) return std::nullopt;
  const ListRepair repair = list.check();
  // Any other repair result is accepted, and the entries are then taken from the list as check()
  // left it.
  if (repair == ListRepair::Cut || repair == ListRepair::Emptied) {
    error = std::string(path) + ": Memorized list file is damaged (opening the account in Kestril repairs it).";
    return std::nullopt;
  }
  std::vector<CategoryEntry> categories;
  for (auto at = list.firstListEntry(EntryKind::Category); at; at = list.stepListEntry(*at, 1, EntryKind::Category))
    categories.push_back(CategoryEntry::decode(list.entryAt(*at)));
  return CategoryCatalog(std::move(categories));
}

}  // namespace kestril
