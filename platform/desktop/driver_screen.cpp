/*
 * Draws the cell screen through a loaded video driver, sending only what changed. Opening loads
 * the driver, calls its open entry and sets its state and palette; destruction calls its close
 * entry. Each render first passes on the timer ticks since the last one, which may lead the driver
 * to ask for a full redraw. It then compares the screen with the copy last drawn and writes the
 * differences in runs of equal attributes.
 */
#include "platform/desktop/driver_screen.h"

#include <array>
#include <string>

#include "platform/machine/machine.h"
#include "platform/machine/resident_bus.h"

namespace kestril {

namespace {

constexpr int kEntryOpen = 0, kEntryClose = 22, kEntrySetTextPosition = 56, kEntryWriteCharacters = 63;
constexpr int kEntrySetModeByte = 78, kEntrySetColours = 81, kEntrySetPalette = 94;
constexpr int kScreenWidth = 640;
constexpr std::uint8_t kSwapColours = 0x08;
constexpr std::uint32_t kMostTicksAtOnce = 18;

// The desktop's four colours: black, dark grey for dimmed text, light
// cyan for emphasis, white for plain text.
constexpr std::array<std::array<std::uint8_t, 4>, 4> kPalette = {
    {{0, 0, 0, 0}, {1, 100, 100, 100}, {2, 0, 200, 200}, {3, 255, 255, 255}}};
// These must match the first byte of the palette rows, which is the colour number each row sets.
constexpr std::uint8_t kBlack = 0, kGrey = 1, kCyan = 2, kWhite = 3;

std::uint8_t foregroundOf(std::uint8_t attributes) {
  // Dimmed is tested first, so text that is both dimmed and emphasised shows grey.
  if (attributes & attr::Dimmed) return kGrey;
  if (attributes & (attr::Emphasis | attr::Postdated | attr::Warning)) return kCyan;
  return kWhite;
}

// A negative balance shows reversed, as highlighted text does.
bool swapped(std::uint8_t attributes) { return (attributes & (attr::Highlight | attr::Warning)) != 0; }

}  // namespace

// Counting starts at the present tick, so time before the driver was opened is not delivered to
// it.
DriverScreen::DriverScreen(Machine& machine, std::unique_ptr<VideoDriverLink> link)
    : machine_(machine), link_(std::move(link)), lastTick_(machine.bios().timerTicks()) {}

std::unique_ptr<DriverScreen> DriverScreen::open(Machine& machine, const std::string& hostPath) {
  auto link = VideoDriverLink::load(machine, hostPath);
  // On failure no DriverScreen exists yet, so the close entry is not called for a driver that did
  // not open.
  if (!link || link->call(kEntryOpen, {}).carry) return nullptr;
  std::unique_ptr<DriverScreen> screen(new DriverScreen(machine, std::move(link)));
  screen->link_->prepareState(kScreenWidth);
  for (auto record : kPalette) (void)screen->link_->callWithRecord(kEntrySetPalette, {}, record);
  return screen;
}

DriverScreen::~DriverScreen() { (void)link_->call(kEntryClose, {}); }

void DriverScreen::deliverTicks() {
  const std::uint32_t now = machine_.bios().timerTicks();
  // The unsigned difference turns huge if the counter falls back, and the cap bounds that as well
  // as a long pause. After 50 ticks, 18 are delivered and the rest dropped, since lastTick_ moves
  // to now.
  const std::uint32_t passed = std::min(now - lastTick_, kMostTicksAtOnce);
  lastTick_ = now;
  for (std::uint32_t i = 0; i < passed; ++i) link_->bus().timerTick();
  driverstate::View state = link_->state();
  // Read after the ticks, which may have raised it. Clearing it here makes one request cause one
  // full redraw.
  if (state.hasFlag(driverstate::flag::RedrawDue)) {
    state.setFlag(driverstate::flag::RedrawDue, false);
    wholeScreen_ = true;
  }
}

// Colours, mode and position are set anew for each run, so none depends on what the run before
// left in the driver.
void DriverScreen::drawRun(int column, int row, std::string_view text, std::uint8_t attributes) {
  (void)link_->call(kEntrySetColours, {.ax = CpuRegisters::word(foregroundOf(attributes), kBlack)});
  (void)link_->call(kEntrySetModeByte, {.ax = swapped(attributes) ? kSwapColours : std::uint8_t{0}});
  (void)link_->call(kEntrySetTextPosition, {.ax = static_cast<std::uint16_t>(columnToUnits(column)),
                                            .bx = static_cast<std::uint16_t>(rowToUnits(row))});
  // The driver call takes a pointer to writable bytes, which a string_view cannot give; the copy
  // lives until the call is over.
  std::string bytes(text);
  (void)link_->callWithRecord(kEntryWriteCharacters, {.ax = static_cast<std::uint16_t>(bytes.size())},
                              std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
}

void DriverScreen::render(const ScreenBuffer& screen) {
  deliverTicks();
  for (int row = 0; row < kScreenRows; ++row) {
    int column = 0;
    while (column < kScreenColumns) {
      if (!wholeScreen_ && screen.at(column, row) == drawn_.at(column, row)) {
        ++column;
        continue;
      }
      const std::uint8_t attributes = screen.at(column, row).attributes;
      std::string run;
      int end = column;
      // The first cell always passes this test, so `end` moves on and the outer loop cannot stall.
      // If columns 10 to 12 changed and share attributes, they go out as one run of three.
      while (end < kScreenColumns && screen.at(end, row).attributes == attributes &&
             (wholeScreen_ || !(screen.at(end, row) == drawn_.at(end, row)))) {
        run += static_cast<char>(screen.at(end, row).ch);
        ++end;
      }
      drawRun(column, row, run, attributes);
      column = end;
    }
  }
  // Copied only after all runs are written, because the loop above compares against the old
  // picture.
  drawn_ = screen;
  wholeScreen_ = false;
}

}  // namespace kestril
