#pragma once
// The desk accessories the desktop offers: a pop-up list of them (the
// desk-accessory key) and the accessories themselves, each run modally on
// the desktop's screen.
#include <optional>

namespace kestril {

class Desktop;

// Lists the accessories under the bar's left end; the chosen one's
// subcode, or nullopt when the list was closed.
std::optional<int> chooseDeskAccessory(Desktop& desktop);

// The Setup accessory: edits the printer settings; OK keeps and saves them.
void runSetupAccessory(Desktop& desktop);
// The Calculator accessory: four functions on amounts in cents.
void runCalculatorAccessory(Desktop& desktop);

}  // namespace kestril
