#pragma once
// The register window's event handler: the keys and clicks that move
// between rows, Tab over the year, Enter and "Accept", Esc.
#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

[[nodiscard]] EventAnswer handleRegisterEvent(RegisterSession& session, Window& window, Event& event);

// Leaves the current line and makes `position` current; nothing moves
// when leaving is cancelled. False then.
bool moveToPosition(RegisterSession& session, Window& window, std::size_t position);

}  // namespace kestril
