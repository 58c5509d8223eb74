#pragma once
// Setup / Other Settings: the behaviour switches and the reminder's lead
// time, changed in the settings block at once (K.CNF at exit).
namespace kestril {

class WindowRing;
struct SettingsBlock;

// True when any value changed.
bool other_settings(WindowRing& ring, SettingsBlock& settings);

}  // namespace kestril
