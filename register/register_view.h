#pragma once
// The register window's part of the screen work: which rows it shows,
// moving the current row, and drawing what changed.
#include <cstddef>

#include "register/register_session.h"
#include "shell/framework/window.h"

namespace kestril {

// The window's top position and current row for showing `position` (made
// 1 .. N + 1): within the window when it is there already, one row of
// scrolling at either edge, otherwise the rows are laid out around it.
// The beginning and end markers stay in view next to the first and the new
// transaction.
void placeCurrentRow(RegisterSession& session, std::size_t position);

// Makes `position` current: places the rows, loads the line, moves the
// edit fields there and draws the rows, the balance line and the fields.
// The focus stays in the field it was in.
void showPosition(RegisterSession& session, Window& window, std::size_t position);

// Draws the rows, the balance line and the edit fields again.
void redrawRegister(RegisterSession& session, Window& window);

// The position of the row at screen row `screenRow`, if a row is there.
[[nodiscard]] std::optional<std::size_t> positionAtScreenRow(const RegisterSession& session, const Window& window,
                                                             int screenRow);

}  // namespace kestril
