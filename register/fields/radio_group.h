#pragma once
// A group of radio buttons: the fields first .. first + count - 1 of a form,
// one of them chosen.
#include <functional>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// What a form does once a new button of the group was chosen.
using RadioChosen = std::function<void(Form&)>;

// The key handler of every button of the group. A button is chosen only by
// pressing it (the space bar, its accelerator or a click check it); keys
// that pass over it (Tab, the arrows) leave the choice as it is. Choosing a
// button clears the one chosen before, then calls `chosen`.
[[nodiscard]] KeyHandler radioGroup(WindowRing& ring, int first, int count, RadioChosen chosen = {});

}  // namespace kestril
