#pragma once
// The two settings that govern transaction entry, filled from the settings
// block by the program.

namespace kestril {

struct EntryOptions {
  // "Request confirmation": off, every confirmation counts as agreed and the
  // cleared-item warning is not shown.
  bool requestConfirmation = true;
  // "Beep when recording and memorizing": off, the signal tones are silent.
  bool beepOnRecord = true;
};

}  // namespace kestril
