// The video BIOS (interrupt 10h): video modes and palette registers.
#include <algorithm>

#include "platform/machine/bios.h"

namespace kestril {

std::uint8_t Bios::videoMode() const { return video_.mode; }

// Bit 7 is a request, not part of the mode: 0x89 stores mode 0x09 and keeps the memory. The
// palette is reset either way.
void Bios::setVideoMode(std::uint8_t mode) {
  video_.mode = static_cast<std::uint8_t>(mode & ~videomode::KeepMemory);
  for (std::size_t reg = 0; reg < video_.palette.size(); ++reg) video_.palette[reg] = static_cast<std::uint8_t>(reg);
  if ((mode & videomode::KeepMemory) == 0) std::fill(video_.memory.begin(), video_.memory.end(), 0);
}

void Bios::setPaletteRegister(std::uint8_t reg, std::uint8_t colour) {
  // A register above 15 is ignored, and a colour loses its upper bits: 0x1F becomes 0x0F.
  if (reg < video_.palette.size()) video_.palette[reg] = static_cast<std::uint8_t>(colour & 0x0F);
}

}  // namespace kestril
