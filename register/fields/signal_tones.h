#pragma once
// The speaker signals of recording, memorizing and deleting, governed by
// "Beep when recording and memorizing".
#include "platform/machine/bios.h"
#include "register/fields/entry_options.h"

namespace kestril {

enum class Signal {
  RisingPair = 0,   // a transaction was recorded
  FallingPair = 1,  // a transaction or an entry was deleted
  ThreeTones = 2,
};

// Each tone lasts one clock tick and is followed by a silent one. With the
// setting off the pairs are silent and the three tones only wait two ticks.
void soundSignal(Bios& bios, const EntryOptions& options, Signal signal);

}  // namespace kestril
