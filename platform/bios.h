#pragma once
// The PC BIOS services of the machine.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestril {

class Machine;

// Printer status bits as interrupt 17h reports them.
namespace printerstatus {
inline constexpr std::uint8_t TimeOut = 0x01;
inline constexpr std::uint8_t IoError = 0x08;
inline constexpr std::uint8_t Selected = 0x10;
inline constexpr std::uint8_t OutOfPaper = 0x20;
inline constexpr std::uint8_t Acknowledge = 0x40;
inline constexpr std::uint8_t NotBusy = 0x80;
}  // namespace printerstatus

struct SystemConfiguration {
  std::uint8_t model = 0, submodel = 0, biosRevision = 0;
};

// What the video hardware holds; a video driver programs it.
struct VideoState {
  std::uint8_t mode = 3;
  std::uint8_t modeControl = 0;          // port 3D8h
  std::array<std::uint8_t, 16> palette{};  // palette registers
  std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x8000);  // segment B800h
};

class Bios {
 public:
  explicit Bios(Machine& machine);

  std::uint16_t equipmentWord() const;  // interrupt 11h
  int memorySizeKb() const;             // interrupt 12h
  std::uint8_t byteAt(std::uint16_t segment, std::uint16_t offset) const;  // model bytes F000:FFFE, FC00:0000
  std::optional<SystemConfiguration> systemConfiguration() const;         // interrupt 15h C0h; nullopt: unsupported
  std::uint32_t timerTicks() const;  // ticks since midnight, 18.2 a second

  // Interrupt 17h on port 0..2 (LPT1..LPT3): each returns the status byte.
  std::uint8_t printerInitialize(int port);
  std::uint8_t printerStatus(int port) const;
  std::uint8_t printerWrite(int port, std::uint8_t byte);

  // The host machine's non-volatile configuration memory, 64 bytes, kept in the profile.
  std::uint8_t readConfigurationMemory(int address) const;
  void writeConfigurationMemory(int address, std::uint8_t value);

  // The speaker through timer channel 2; a terminal may ring its bell.
  void tone(int frequencyHz, int milliseconds);

  VideoState& video();

 private:
  Machine& machine_;
  VideoState video_;
};

}  // namespace kestril
