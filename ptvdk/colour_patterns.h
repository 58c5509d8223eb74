#pragma once
// The colour patterns of the state block follow its colours and mode byte.
#include "platform/desktop/video_driver_state.h"

namespace kestril::ptvdk {

// Recomputes the background, foreground and highlight patterns from the
// colours, swapped when bit 3 of the mode byte is set.
void refreshColourPatterns(driverstate::View& state);

}  // namespace kestril::ptvdk
