#pragma once
// The text of machine.ini: reading it into a profile and writing a profile
// out as it, with the comment block that explains the keys.
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/profile.h"

namespace kestril::profileini {

// Reads `text` into `profile` (which keeps its folder; everything else
// starts from the built-in values). Returns the first problem as
// "line N: ..." or nullopt when the whole text was understood.
std::optional<std::string> parseProfileText(std::string_view text, MachineProfile& profile);

std::string formatProfileText(const MachineProfile& profile);

}  // namespace kestril::profileini
