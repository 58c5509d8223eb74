#pragma once
// What resident code sees of the machine, and what the machine sees of
// resident code. A resident program (a driver the desktop kernel loads)
// reaches the machine only through a MachineBus: software interrupts with
// the processor's registers, memory by segment and offset, and output to
// I/O ports. The machine reaches the program by far calls into its segment.
//
// This header is the whole contract between the machine and a resident
// program built on its own: it holds declarations only, so a program
// links none of the machine's code.
#include <cstdint>
#include <span>

namespace kestril {

struct CpuRegisters {
  std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, ds = 0, es = 0;
  bool carry = false;

  static constexpr std::uint8_t low(std::uint16_t word) { return static_cast<std::uint8_t>(word & 0xFF); }
  static constexpr std::uint8_t high(std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); }
  static constexpr std::uint16_t word(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>(high << 8 | low);
  }
  std::uint8_t al() const { return low(ax); }
  std::uint8_t ah() const { return high(ax); }
  std::uint8_t bl() const { return low(bx); }
  std::uint8_t bh() const { return high(bx); }
  std::uint8_t cl() const { return low(cx); }
  std::uint8_t dl() const { return low(dx); }
};

// A far address, segment:offset.
struct FarAddress {
  std::uint16_t segment = 0, offset = 0;
  friend constexpr bool operator==(const FarAddress&, const FarAddress&) = default;
};

class MachineBus {
 public:
  virtual ~MachineBus() = default;

  // A software interrupt (10h video BIOS, 21h DOS, 33h mouse, E0h desktop
  // kernel, ...). A service the machine does not know sets carry.
  virtual void interrupt(std::uint8_t number, CpuRegisters& registers) = 0;
  // A far call to segment:offset: into a resident program, or to a BIOS
  // routine in ROM.
  virtual void farCall(FarAddress target, CpuRegisters& registers) = 0;
  // The `length` bytes at segment:offset when they all lie in one block
  // of memory that a program may read and write (a DOS memory block or
  // the screen memory at B800h); an empty span otherwise. Nothing outside
  // such a block can be reached through it.
  virtual std::span<std::uint8_t> memory(std::uint16_t segment, std::uint16_t offset, std::size_t length) = 0;
  // Single bytes anywhere: the interrupt vectors, the BIOS data area, the
  // ROM (read only) and the blocks above. Unused addresses read as 0 and
  // ignore writes.
  virtual std::uint8_t readByte(std::uint16_t segment, std::uint16_t offset) = 0;
  virtual void writeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) = 0;
  virtual void out(std::uint16_t port, std::uint8_t value) = 0;
};

// The code of a resident program, as its image loaded at offset 0 of its
// segment describes it.
class ResidentProgram {
 public:
  virtual ~ResidentProgram() = default;
  // The image DOS loads; it starts at `startOffset`.
  virtual std::span<const std::uint8_t> image() const = 0;
  virtual std::uint16_t startOffset() const = 0;
  // Runs the routine at `offset` of the image, loaded at `segment`; false
  // when no routine starts there.
  virtual bool run(MachineBus& bus, std::uint16_t segment, std::uint16_t offset, CpuRegisters& registers) = 0;
};

// The one name a resident program's host file exports: a function
// returning the program (which lives as long as the file stays loaded).
inline constexpr const char* kResidentProgramSymbol = "kestril_resident_program";
using ResidentProgramGetter = ResidentProgram* (*)();

}  // namespace kestril
