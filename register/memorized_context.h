#pragma once
// What the memorized transaction and transaction group screens work with:
// the window ring for their dialogs and boxes, the BIOS for the tones, the
// entry settings (confirmations and tones), the open account's memorized
// list, and the printing of the list.
#include <functional>

#include "platform/machine/bios.h"
#include "register/fields/entry_options.h"
#include "shell/framework/window_ring.h"
#include "storage/memorized_list.h"

namespace kestril {

// REQUIRES: every part outlives the screens that use it.
struct MemorizedContext {
  WindowRing& windows;
  Bios& bios;
  const EntryOptions& options;
  MemorizedList& list;
  // "Print" in the list: prints the memorized transaction list.
  std::function<void()> printList;
};

}  // namespace kestril
