#pragma once
// What the install starter of the shipped disks and the programs it leads
// to agree on: the signature it leaves behind interrupt FCh, and the
// install-mode token that the launcher passes on to the main program.
#include <array>
#include <cstdint>
#include <string_view>

namespace kestril {

inline constexpr std::array<std::uint8_t, 8> kInstallStarterSignature{'K', 'S', 'T', 'R', 'I', 'N', 'S', 'T'};

// Nine characters, compared over all nine.
inline constexpr std::string_view kInstallModeToken = "KESTRIL-I";
static_assert(kInstallModeToken.size() == 9);

}  // namespace kestril
