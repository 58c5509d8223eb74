#pragma once
// The desktop's character screen drawn through a loaded video driver into
// the graphics screen memory: each time the screen is shown, the cells
// that changed since are written with the driver's text entries (colours,
// mode byte, text position, characters), and the timer ticks that passed
// are given to the driver's timer hook.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/desktop/video_driver_link.h"
#include "platform/machine/screen.h"

namespace kestril {

class Machine;

class DriverScreen {
 public:
  // Loads the driver in the host file and opens it (entry 0), with the
  // state block and the palette set for the desktop; nothing when the
  // file is no video driver or the driver cannot open.
  static std::unique_ptr<DriverScreen> open(Machine& machine, const std::string& hostPath);
  ~DriverScreen();  // closes the driver (entry 22), which restores the BIOS mode

  void render(const ScreenBuffer& screen);
  VideoDriverLink& link() { return *link_; }

 private:
  DriverScreen(Machine& machine, std::unique_ptr<VideoDriverLink> link);
  void deliverTicks();
  void drawRun(int column, int row, std::string_view text, std::uint8_t attributes);

  Machine& machine_;
  std::unique_ptr<VideoDriverLink> link_;
  ScreenBuffer drawn_;       // what the graphics screen shows
  bool wholeScreen_ = true;  // until the first render, and after a deferred redraw
  std::uint32_t lastTick_ = 0;
};

}  // namespace kestril
