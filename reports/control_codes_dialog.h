#pragma once
// "Edit Control Codes": the codes a page setup sends before and after
// printing, typed with the backslash notation the print engine decodes.
#include "storage/page_setup.h"

namespace kestril {

class WindowRing;

// On OK both texts go into the setup; `sendCodes` (the Page Setup dialog's
// "Send control sequence") is cleared when both are empty and, after
// asking, ticked when codes were typed while it was off.
void edit_control_codes(WindowRing& ring, PageSetup& setup, bool& sendCodes);

}  // namespace kestril
