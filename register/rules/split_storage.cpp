/*
 * Moves split lines between a form's table and their record chain in the account file. store_split
 * completes the lines and, when they changed, writes a new chain beside the old one. Once the
 * transaction is recorded, split_recorded frees the old chain; if recording failed,
 * split_not_recorded frees the new one.
 */
#include "register/rules/split_storage.h"

#include <algorithm>

namespace kestril {

bool load_split(OpenAccount& account, SplitTable& table) {
  SplitDescriptor& descriptor = table.descriptor;
  if (descriptor.lineCount == 0 || descriptor.firstRecord == 0) {
    table.lines = {};
    descriptor.lineCount = 0;
  } else {
    const std::optional<std::vector<SplitLine>> lines =
        account.readSplitLines(descriptor.firstRecord, descriptor.lineCount);
    if (!lines) return false;
    // Cleared only after the read succeeded, so a failure leaves the table untouched; lines beyond
    // those read end up empty.
    table.lines = {};
    std::copy(lines->begin(), lines->end(), table.lines.begin());
  }
  descriptor.source = SplitSource::Loaded;
  return true;
}

bool release_split(OpenAccount& account, RecordNumber first, std::uint16_t lines) {
  return first == 0 || account.releaseSplitChain(first, lines);
}

SplitStoring store_split(OpenAccount& account, SplitTable& table, Amount amount) {
  SplitDescriptor& descriptor = table.descriptor;
  if (!table.linesHeld() && !load_split(account, table)) return {};
  const std::optional<SplitTable> completed = complete_split(table, amount);
  if (!completed) return {.end = SplitStoreEnd::NoLineForRemainder};
  table.lines = completed->lines;
  descriptor.lineCount = completed->descriptor.lineCount;
  descriptor.changed = completed->descriptor.changed;

  SplitWrite write{.lineCount = descriptor.lineCount, .firstRecord = descriptor.firstRecord};
  // Unchanged lines keep their chain: written and replaced stay 0, so neither follow-up call frees
  // anything.
  if (!descriptor.changed) return {.end = SplitStoreEnd::Stored, .write = write};
  write.replaced = descriptor.firstRecord;
  // The old chain is freed by its own length: three stored lines edited to five give replacedLines
  // 3 and lineCount 5.
  write.replacedLines = descriptor.storedLines;
  write.firstRecord = 0;
  if (descriptor.lineCount != 0) {
    const std::optional<RecordNumber> first = account.writeSplitLines(table.usedLines());
    if (!first) return {};
    write.firstRecord = write.written = *first;
  }
  return {.end = SplitStoreEnd::Stored, .write = write};
}

void split_recorded(OpenAccount& account, SplitTable& table, const SplitWrite& write) {
  if (write.replaced != 0 && write.replaced != write.firstRecord)
    (void)release_split(account, write.replaced, write.replacedLines);
  SplitDescriptor& descriptor = table.descriptor;
  descriptor.firstRecord = write.firstRecord;
  descriptor.lineCount = descriptor.storedLines = write.lineCount;
  descriptor.changed = false;
  if (descriptor.source == SplitSource::NotLoaded) descriptor.source = SplitSource::Loaded;
}

void split_not_recorded(OpenAccount& account, const SplitWrite& write) {
  if (write.written != 0) (void)release_split(account, write.written, write.lineCount);
}

}  // namespace kestril
