#pragma once
// Modal message boxes. Each shows a title and lines (with the layout codes
// of message_layout.h) above a row of buttons (button_sets.h) and answers
// with kAnswerOk, kAnswerCancel, kAnswerYes or kAnswerNo. The key that
// ended the box stays in the ring's MessageState::lastKey, which is how a
// caller tells its custom buttons apart.
//
// Before a box, a caller may set MessageState::pendingHelpNumber and
// MessageState::initialButton (the index of the button focused first); the
// next box takes them and they return to -1 and 0.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/framework/window_ring.h"

namespace kestril {

std::uint16_t messageBox(WindowRing& ring, int set, std::string_view title, const std::vector<std::string>& lines);
// The box with its top-left corner at (x, y); kCentred on either axis centres it.
std::uint16_t messageBoxAt(WindowRing& ring, int set, int x, int y, std::string_view title,
                           const std::vector<std::string>& lines);

// A stored message: the title first, then the lines.
using MessageBlock = std::span<const std::string_view>;
std::uint16_t messageBlockBox(WindowRing& ring, MessageBlock block, int set);

// The next box (message or status box) shows these buttons in place of its
// set. A third label besides "OK" and "Cancel" is reported as an internal
// error and dropped.
void customButtons(WindowRing& ring, const std::vector<std::string>& labels);

// "P R O B L E M" with `text` and OK.
void problemBox(WindowRing& ring, std::string_view text);

}  // namespace kestril
