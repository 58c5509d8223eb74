#pragma once
// What the screens of the memorized list (@Categories, memorized
// transactions, transaction groups) work with: the window ring for their
// dialogs and boxes, the BIOS for the tones, the entry settings
// (confirmations and tones), the open account's memorized list, and the
// printing of the list a screen shows.
#include <functional>

#include "platform/machine/bios.h"
#include "register/fields/entry_options.h"
#include "shell/framework/window_ring.h"
#include "storage/memorized_list.h"

namespace kestril {

// REQUIRES: every part outlives the screens that use it.
struct CategoryContext {
  WindowRing& windows;
  Bios& bios;
  const EntryOptions& options;
  MemorizedList& list;
  // "Print" in the list shown: prints it (category_printout.h,
  // memorized_printout.h).
  std::function<void()> printList;
};

// The memorized transaction and group screens' name for it.
using MemorizedContext = CategoryContext;

}  // namespace kestril
