#pragma once
// File / Page Setup: "Choose Page Setup", then the "Page Setup" dialog of
// the chosen setup and its "Edit Control Codes". Changes go into the
// settings block at once (the print engine reads the setups from there)
// and reach K.CNF when the program ends.
#include "storage/page_setup.h"

namespace kestril {

class WindowRing;
struct SettingsBlock;

// True when a setup was changed and confirmed.
bool choose_page_setup(WindowRing& ring, SettingsBlock& settings);
// True when confirmed with OK.
bool edit_page_setup(WindowRing& ring, PageSetup& setup);

}  // namespace kestril
