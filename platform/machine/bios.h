#pragma once
// The PC BIOS services of the machine.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace kestril {

class Machine;
class PrinterOutput;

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

// Video modes of interrupt 10h this machine knows.
namespace videomode {
inline constexpr std::uint8_t Text = 3;            // 80 x 25 characters
inline constexpr std::uint8_t Graphics320 = 0x09;  // 320 x 200
inline constexpr std::uint8_t Graphics640 = 0x0A;  // 640 x 200, four colours
inline constexpr std::uint8_t KeepMemory = 0x80;   // with a mode set: the screen memory is not cleared
}  // namespace videomode

// What the video hardware holds; a video driver programs it.
struct VideoState {
  std::uint8_t mode = videomode::Text;
  std::uint8_t modeControl = 0;                                          // port 3D8h
  std::array<std::uint8_t, 16> palette{};                                // palette registers
  std::vector<std::uint8_t> memory = std::vector<std::uint8_t>(0x8000);  // segment B800h
};

class Bios {
 public:
  explicit Bios(Machine& machine);
  ~Bios();
  Bios(const Bios&) = delete;
  Bios& operator=(const Bios&) = delete;

  std::uint16_t equipmentWord() const;                                     // interrupt 11h
  int memorySizeKb() const;                                                // interrupt 12h
  std::uint8_t byteAt(std::uint16_t segment, std::uint16_t offset) const;  // model bytes F000:FFFE, FC00:0000
  // Stores a byte of the BIOS data area (segments 0040h and 0050h, such as
  // the single-floppy drive byte 0050:0004); other memory is read-only.
  void writeByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
  std::optional<SystemConfiguration> systemConfiguration() const;  // interrupt 15h C0h; nullopt: unsupported
  // Ticks since midnight, 18.2 a second. Under a fixed time of day the
  // count starts at that time and still advances, so waits end.
  std::uint32_t timerTicks() const;

  // Interrupt 17h on port 0..2 (LPT1..LPT3): each returns the status byte.
  // The profile's printer decides it: off line, out of paper, busy for the
  // first status reads of each job, timing out on every byte; a port whose
  // output failed during the job reports a time-out and an I/O error.
  std::uint8_t printerInitialize(int port);
  std::uint8_t printerStatus(int port);
  std::uint8_t printerWrite(int port, std::uint8_t byte);
  // The length of a sheet in lines (six to the inch) for the port's next
  // job, as a printer driver sets it when a job begins; the PDF printer
  // starts a new page after so many lines.
  void setPrinterFormLength(int port, int lines);
  // Ends the port's print job: an output file is closed, a printer command
  // gets the end of its input and is waited for, the PDF printer writes its
  // file. False when the job did not come out (the output failed, or the
  // command ended with an error). The next byte starts a new job.
  [[nodiscard]] bool finishPrintJob(int port);
  void finishPrintJobs();

  // The host machine's non-volatile configuration memory, 64 bytes, kept in the profile.
  std::uint8_t readConfigurationMemory(int address) const;
  void writeConfigurationMemory(int address, std::uint8_t value);
  // The host maker's non-volatile memory service (interrupt 15h, function
  // 70h): the configuration memory as 32 words, word n in bytes 2n (low)
  // and 2n + 1. Nothing (the service reports carry) on other machines or
  // for a word beyond the memory.
  std::optional<std::uint16_t> readNonVolatileWord(int word) const;        // sub-function 0
  [[nodiscard]] bool writeNonVolatileWord(int word, std::uint16_t value);  // sub-function 1

  // The speaker through timer channel 2; a terminal may ring its bell.
  void tone(int frequencyHz, int milliseconds);
  // Lets `ticks` clock ticks (55 ms each) pass on the machine's backend.
  void waitTicks(int ticks);

  VideoState& video();
  // Interrupt 10h. Function 0Fh reads the mode. Function 00h sets one:
  // the palette registers get their defaults, and the screen memory is
  // cleared unless bit 7 of `mode` is set. AX = 1000h sets one palette
  // register (0-15) to a 4-bit colour.
  std::uint8_t videoMode() const;
  void setVideoMode(std::uint8_t mode);
  void setPaletteRegister(std::uint8_t reg, std::uint8_t colour);

 private:
  struct PrinterConnections;
  std::unique_ptr<PrinterOutput> openPrinterOutput(int port);

  Machine& machine_;
  VideoState video_;
  std::unique_ptr<PrinterConnections> printers_;
  std::array<std::uint8_t, 64> configurationMemory_{};
  std::map<std::uint32_t, std::uint8_t> dataArea_;  // bytes written to the BIOS data area
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace kestril
