#pragma once
// The write-checks window's event handler: the keys and clicks that move
// among the checks to print, Tab past empty address lines, Enter and
// "Accept", Esc.
#include "checks/write_checks_session.h"
#include "shell/framework/window.h"

namespace kestril {

[[nodiscard]] EventAnswer handleWriteChecksEvent(WriteChecksSession& session, Window& window, Event& event);

}  // namespace kestril
