// Loads the input as an account's memorized list file, then walks, edits
// and saves the checked list.
#include <cstdint>

#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_file.h"
#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

const std::string_view kInputPath = "C:\\DATA\\FUZZ.KML";

namespace {

// Every entry of `kind`, forwards and backwards, must decode and agree.
void walkKind(const MemorizedList& list, EntryKind kind) {
  int forward = 0;
  for (auto p = list.firstListEntry(kind); p; p = list.stepListEntry(*p, 1, kind)) {
    require(list.kindAt(*p) == kind);
    if (kind == EntryKind::Category)
      (void)CategoryEntry::decode(list.entryAt(*p));
    else
      (void)MemorizedEntry::decode(list.entryAt(*p));
    ++forward;
  }
  int backward = 0;
  for (auto p = list.lastListEntry(kind); p; p = list.stepListEntry(*p, -1, kind)) ++backward;
  require(forward == backward);
  const ListFind found = list.findListEntry("M", kind);
  require((found.ordinal < 0) == (forward == 0) && found.ordinal < forward);
}

void exercise(MemorizedList& list) {
  walkKind(list, EntryKind::Category);
  walkKind(list, EntryKind::Memorized);
  const auto rent = list.insertListEntry(MemorizedEntry{.group = 3, .description = "Rent", .memo = "June"}.encode());
  const auto food = list.insertListEntry(CategoryEntry{.name = "Food"}.encode());
  if (rent && food) require(list.findListEntry("Food", EntryKind::Category).position.has_value());
  if (auto first = list.firstListEntry(EntryKind::Memorized)) list.removeListEntry(*first);
  walkKind(list, EntryKind::Memorized);
}

}  // namespace

void runInput(FuzzMachine& machine, std::span<const std::uint8_t>) {
  auto opened = openMemorizedListFile(machine.files(), kInputPath);
  if (!opened) return;
  MemorizedList list(opened->usedSize + std::size_t{1000});
  if (!readMemorizedList(machine.files(), *opened, list)) return;
  checkMemorizedList(list, machine.problems());
  exercise(list);
  require(saveMemorizedList(machine.files(), kInputPath, list));
}

}  // namespace kestril::fuzz
