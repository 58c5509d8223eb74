/*
 * Hosts resident programs, loaded as shared libraries, in an emulated real-mode address space.
 * loadResident copies a program's image into a DOS memory block, runs its start code and keeps it
 * only if that code asked to stay through interrupt 21h. Later calls reach it by address: farCall
 * looks up which block holds the target and runs the routine there. Programs use the machine
 * through readByte, writeByte, memory, out and interrupt, which share the vector table, the DOS
 * memory and the BIOS.
 */
#include "platform/machine/resident_bus.h"

#include <algorithm>
#include <dlfcn.h>

#include "platform/machine/bios.h"
#include "platform/machine/bios_font.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

constexpr std::uint32_t kParagraph = 16;
constexpr std::uint32_t kVectorTableEnd = 0x400;
constexpr std::uint32_t kBiosDataStart = 0x400, kBiosDataEnd = 0x600;
constexpr std::uint32_t kScreenBytes = 0x8000;
// The opcodes farCall looks for in a jump table: a near call with a 16-bit displacement, then a
// far return.
constexpr std::uint8_t kNearCall = 0xE8, kFarReturn = 0xCB;
constexpr std::uint16_t kDosInsufficientMemory = 8, kDosInvalidBlock = 9, kDosInvalidFunction = 1;

// 0040h:0010h gives 410h. The sum is not wrapped at 1 MB, so FFFFh:FFFFh gives 10FFEFh.
constexpr std::uint32_t linear(std::uint16_t segment, std::uint16_t offset) {
  return static_cast<std::uint32_t>(segment) * kParagraph + offset;
}
constexpr std::uint32_t linear(FarAddress address) { return linear(address.segment, address.offset); }

// Conventional memory below the machine's memory size; the free part is
// the top of it, above where DOS and the running program sit.
DosMemory freeMemoryOf(const MachineProfile& profile) {
  // All figures here are in paragraphs, 64 to the kilobyte. With 640 KB of memory and 512 KB free,
  // `end` is A000h, `free` is 8000h and the free part starts at 2000h.
  constexpr std::uint32_t kLowestFree = 0x0800;
  const std::uint32_t end = std::min<std::uint32_t>(static_cast<std::uint32_t>(profile.memoryKb) * 64, 0xA000);
  const std::uint32_t free = static_cast<std::uint32_t>(std::max(profile.freeMemoryKb, 0)) * 64;
  // The comparison keeps the unsigned subtraction from wrapping when more is said to be free than
  // the machine has.
  const std::uint32_t first = std::max(kLowestFree, end > free ? end - free : 0);
  // A machine with less than 32 KB ends below kLowestFree; the min then makes the range empty
  // instead of reversed.
  return DosMemory(static_cast<std::uint16_t>(std::min(first, end)), static_cast<std::uint16_t>(end));
}

}  // namespace

// Owns the library handle. `program` comes from the library and must not be used once this is
// destroyed, since the destructor drops the handle. Early returns in loadResident rely on that to
// close the library.
struct ResidentBus::Loaded {
  void* library = nullptr;
  ResidentProgram* program = nullptr;
  ~Loaded() {
    if (library) dlclose(library);
  }
};

ResidentBus::ResidentBus(Machine& machine) : machine_(machine), dosMemory_(freeMemoryOf(machine.profile())) {
  vectors_.fill(FarAddress{});
  vectors_[kTimerVector] = kBiosTimerHandler;
  // These two vectors point at the halves of the font that readByte serves, so a program can
  // follow them to the glyphs.
  vectors_[0x44] = kBiosFontLow;
  vectors_[0x1F] = kBiosFontHigh;
}

ResidentBus::~ResidentBus() = default;

void ResidentBus::setKernelHandler(std::function<void(CpuRegisters&)> handler) { kernelHandler_ = std::move(handler); }

std::optional<std::uint16_t> ResidentBus::loadResident(const std::string& hostPath) {
  auto loaded = std::make_unique<Loaded>();
  loaded->library = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!loaded->library) return std::nullopt;
  const auto getter = reinterpret_cast<ResidentProgramGetter>(dlsym(loaded->library, kResidentProgramSymbol));
  loaded->program = getter ? getter() : nullptr;
  if (!loaded->program) return std::nullopt;
  // As DOS loads a program: into the largest free block, its image at offset 0.
  const std::span<const std::uint8_t> image = loaded->program->image();
  // Taking the largest block leaves the program room beyond its image while it starts; the surplus
  // is given back below.
  const std::uint16_t largest = dosMemory_.largestFree();
  const auto segment = dosMemory_.allocate(largest);
  if (!segment || image.size() > static_cast<std::size_t>(largest) * kParagraph) {
    if (segment) dosMemory_.release(*segment);
    return std::nullopt;
  }
  std::ranges::copy(image, memory(*segment, 0, image.size()).begin());
  ResidentProgram& program = *loaded->program;
  // Registered before it runs, so that a farCall made during start-up can already find it.
  // `program` was bound first because this move empties `loaded`.
  residents_[*segment] = std::move(loaded);
  // Cleared so that an earlier program's request is not taken for this one's.
  stayResident_.reset();
  CpuRegisters start;
  start.ds = start.es = *segment;
  (void)program.run(*this, *segment, program.startOffset(), start);
  // Without a request to stay, the program is unloaded. Otherwise its block shrinks to the
  // paragraphs asked for, at least one, so that residentAt still has a range to match.
  if (!stayResident_ || !dosMemory_.resize(*segment, std::max<std::uint16_t>(*stayResident_, 1))) {
    residents_.erase(*segment);
    dosMemory_.release(*segment);
    return std::nullopt;
  }
  return segment;
}

// The block size is asked for on each call, so the range follows any resize. A block of 100h
// paragraphs at segment 2000h covers 20000h to 20FFFh.
ResidentBus::Loaded* ResidentBus::residentAt(std::uint32_t address) {
  for (auto& [segment, loaded] : residents_) {
    const auto paragraphs = dosMemory_.blockSize(segment);
    if (paragraphs && address >= linear(segment, 0) && address < linear(segment, 0) + *paragraphs * kParagraph)
      return loaded.get();
  }
  return nullptr;
}

void ResidentBus::farCall(FarAddress target, CpuRegisters& r) {
  Loaded* loaded = residentAt(linear(target));
  if (!loaded) {
    // The BIOS's own routines (the timer tick among them) have nothing to
    // do on this machine: its tick count comes from the clock.
    r.carry = target != kBiosTimerHandler;
    return;
  }
  std::uint16_t routine = target.offset;
  // An entry of a table: a near call to the routine and a far return.
  if (readByte(target.segment, target.offset) == kNearCall &&
      readByte(target.segment, static_cast<std::uint16_t>(target.offset + 3)) == kFarReturn) {
    // The displacement counts from the byte after the three-byte call. For E8 ED 00 CB at offset
    // 0010h, the routine is at 0013h + 00EDh = 0100h. It is signed, so a routine may also lie
    // before the table.
    const auto relative =
        static_cast<std::int16_t>(readByte(target.segment, static_cast<std::uint16_t>(target.offset + 1)) |
                                  readByte(target.segment, static_cast<std::uint16_t>(target.offset + 2)) << 8);
    routine = static_cast<std::uint16_t>(target.offset + 3 + relative);
  }
  if (!loaded->program->run(*this, target.segment, routine, r)) {
    r.ax = 0xFFFF;
    r.carry = true;
  }
}

// Goes through the vector, so a resident that has hooked the timer gets the tick. The registers
// are fresh for each tick and the results are dropped.
void ResidentBus::timerTick() {
  CpuRegisters r;
  farCall(vectors_[kTimerVector], r);
}

// A range that starts on the screen must also end there, or the span is empty. Callers that cannot
// vouch for the address must test for that.
std::span<std::uint8_t> ResidentBus::memory(std::uint16_t segment, std::uint16_t offset, std::size_t length) {
  const std::uint32_t address = linear(segment, offset);
  const std::uint32_t screen = linear(kScreenSegment, 0);
  if (address >= screen && address < screen + kScreenBytes) {
    if (address - screen + length > kScreenBytes) return {};
    return std::span(machine_.bios().video().memory).subspan(address - screen, length);
  }
  return dosMemory_.bytes(address, length);
}

std::uint8_t ResidentBus::readByte(std::uint16_t segment, std::uint16_t offset) {
  const std::uint32_t address = linear(segment, offset);
  if (address < kVectorTableEnd) {
    // A vector is stored as offset then segment, low byte first. Address 112h is entry 44h, byte
    // 2: the low byte of its segment.
    const FarAddress& v = vectors_[address / 4];
    const std::uint16_t part = address % 4 < 2 ? v.offset : v.segment;
    return static_cast<std::uint8_t>(address % 2 == 0 ? part & 0xFF : part >> 8);
  }
  // The address is split afresh, so 0000h:0417h and 0040h:0017h both ask the BIOS for 0041h:0007h.
  if (address >= kBiosDataStart && address < kBiosDataEnd)
    return machine_.bios().byteAt(static_cast<std::uint16_t>(address / kParagraph),
                                  static_cast<std::uint16_t>(address % kParagraph));
  // The font is tested before the general range from C000h, so an address that lies in both is
  // answered from kBiosFont.
  const std::uint32_t fontHigh = linear(kBiosFontHigh), fontLow = linear(kBiosFontLow);
  if (address >= fontHigh && address < fontHigh + kBiosFontBytes / 2)
    return kBiosFont[kBiosFontBytes / 2 + address - fontHigh];
  if (address >= fontLow && address < fontLow + kBiosFontBytes / 2) return kBiosFont[address - fontLow];
  if (address >= linear(0xC000, 0)) return machine_.bios().byteAt(segment, offset);
  const auto bytes = memory(segment, offset, 1);
  // An address with no memory behind it reads as 0; writeByte ignores a write to one.
  return bytes.empty() ? 0 : bytes[0];
}

void ResidentBus::writeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  const std::uint32_t address = linear(segment, offset);
  if (address < kVectorTableEnd) {
    FarAddress& v = vectors_[address / 4];
    std::uint16_t& part = address % 4 < 2 ? v.offset : v.segment;
    // Only the addressed half of the word changes. A program replacing a vector byte by byte
    // leaves a mixture of old and new until its last write.
    part = static_cast<std::uint16_t>(address % 2 == 0 ? (part & 0xFF00) | value : (part & 0x00FF) | value << 8);
  } else if (address >= kBiosDataStart && address < kBiosDataEnd) {
    machine_.bios().writeByte(static_cast<std::uint16_t>(address / kParagraph),
                              static_cast<std::uint16_t>(address % kParagraph), value);
  } else if (const auto bytes = memory(segment, offset, 1); !bytes.empty()) {
    bytes[0] = value;
  }
}

void ResidentBus::out(std::uint16_t port, std::uint8_t value) {
  if (port == kModeControlPort) machine_.bios().video().modeControl = value;
}

void ResidentBus::interrupt(std::uint8_t number, CpuRegisters& r) {
  // Cleared up front, so the services below touch carry only to report failure.
  r.carry = false;
  switch (number) {
    case 0x10: videoBios(r); return;
    case 0x21: dosServices(r); return;
    case 0x33:
      if (r.ax == 7)
        mouseRange_ = {static_cast<std::int16_t>(r.cx), static_cast<std::int16_t>(r.dx)};
      else
        r.carry = true;
      return;
    case kKernelInterrupt:
      if (kernelHandler_)
        kernelHandler_(r);
      else
        r.carry = true;
      return;
    default: r.carry = true;
  }
}

void ResidentBus::videoBios(CpuRegisters& r) {
  Bios& bios = machine_.bios();
  if (r.ah() == 0x00) {
    bios.setVideoMode(r.al());
  } else if (r.ah() == 0x0F) {
    // The answer is 80 columns whatever the mode.
    r.ax = CpuRegisters::word(80, bios.videoMode());
    r.bx = r.bx & 0x00FF;  // page 0
  } else if (r.ax == 0x1000) {
    bios.setPaletteRegister(r.bl(), r.bh());
  } else {
    r.carry = true;
  }
}

void ResidentBus::dosServices(CpuRegisters& r) {
  const auto fail = [&r](std::uint16_t error) {
    r.ax = error;
    r.carry = true;
  };
  switch (r.ah()) {
    case 0x25: vectors_[r.al()] = FarAddress{r.ds, r.dx}; return;
    case 0x35:
      r.es = vectors_[r.al()].segment;
      r.bx = vectors_[r.al()].offset;
      return;
    case 0x48:
      if (const auto segment = dosMemory_.allocate(r.bx)) {
        r.ax = *segment;
      } else {
        // A refused request tells the caller how much it could have had, so it can ask again with
        // that size.
        r.bx = dosMemory_.largestFree();
        fail(kDosInsufficientMemory);
      }
      return;
    case 0x49:
      if (!dosMemory_.release(r.es)) fail(kDosInvalidBlock);
      return;
    case 0x4A:
      if (!dosMemory_.resize(r.es, r.bx)) fail(kDosInsufficientMemory);
      return;
    // Only records the size and returns to the program. loadResident shrinks the block once the
    // start code has finished.
    case 0x31: stayResident_ = r.dx; return;
    default: fail(kDosInvalidFunction);
  }
}

}  // namespace kestril
