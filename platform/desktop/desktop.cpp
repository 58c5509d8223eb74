/*
 * Sets up the desktop and serves its components, system queries, printer settings, resource
 * loading and program starts. Most calls read or change either the machine's profile or the shared
 * Impl state. Fonts and the mouse cursor draw on one count, held against the profile's limit.
 * Starting a program releases the desktop first and binds it again if the start fails.
 */
#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_impl.h"
#include "platform/machine/machine.h"

namespace kestril {

Desktop::Desktop(Machine& machine) : machine_(machine), impl_(std::make_unique<Impl>()) {}

// Defined here because destroying the unique_ptr needs the full Impl, which desktop.h only
// declares.
Desktop::~Desktop() = default;

bool Desktop::bind() {
  impl_->bound = true;
  screen_.fill(kWholeScreen, Cell{' ', attr::Normal, Surface::Desktop});
  return true;
}

void Desktop::release() { impl_->bound = false; }

// --- Components -------------------------------------------------------------

namespace {
// With a limit of 3, the third component still fits (2 < 3) and the fourth is refused.
bool roomForComponent(Machine& machine, int inUse) { return inUse < machine.profile().userComponentsLimit; }
}  // namespace

// Each creation takes a slot, even for a font that already exists.
bool Desktop::createFont(FontId font) {
  if (!roomForComponent(machine_, impl_->componentsInUse)) return false;
  ++impl_->fonts[font];
  ++impl_->componentsInUse;
  return true;
}

void Desktop::deleteFont(FontId font) {
  const auto found = impl_->fonts.find(font);
  // A font that was never created, or is already gone, must not lower the shared count.
  if (found == impl_->fonts.end()) return;
  // After two creations the first delete leaves the entry at 1 and the second erases it.
  if (--found->second == 0) impl_->fonts.erase(found);
  --impl_->componentsInUse;
}

bool Desktop::createMouseCursor() {
  // Unlike fonts, a second cursor request succeeds without taking another slot.
  if (impl_->mouseCursor) return true;
  if (!roomForComponent(machine_, impl_->componentsInUse)) return false;
  impl_->mouseCursor = true;
  ++impl_->componentsInUse;
  return true;
}

void Desktop::deleteMouseCursor() {
  if (!impl_->mouseCursor) return;
  impl_->mouseCursor = false;
  --impl_->componentsInUse;
}

// --- System -----------------------------------------------------------------

int Desktop::kernelVersion() const { return machine_.profile().desktopVersion; }
int Desktop::videoDriverKind() const { return machine_.profile().videoDriverKind; }
int Desktop::configurationWord() const { return machine_.profile().desktopConfigWord; }
int Desktop::environmentFlags() const { return machine_.profile().environmentFlags; }

std::vector<std::uint8_t> Desktop::videoDriverRecord() const {
  // Byte 0 says whether there is a driver; its name starts at byte 5 and
  // ends with a zero byte.
  constexpr std::size_t kNameOffset = 5;
  const std::string& name = machine_.profile().videoDriverName;
  // A four-letter name gives 10 bytes: the name in 5 to 8 and the closing zero in 9. Without a
  // driver, six zero bytes go back.
  std::vector<std::uint8_t> record(kNameOffset + name.size() + 1, 0);
  if (name.empty()) return record;
  record[0] = 1;
  std::copy(name.begin(), name.end(), record.begin() + kNameOffset);
  return record;
}

PrinterSettings Desktop::printerSettings() const { return machine_.profile().printerSettings; }

bool Desktop::setPrinterSettings(const PrinterSettings& settings) {
  // Stored before saving, so the new settings hold even when the save fails; the error text is
  // dropped.
  machine_.profile().printerSettings = settings;
  std::string error;
  return saveProfile(machine_.profile(), error);
}

void Desktop::beep() {
  constexpr int kBeepHz = 880, kBeepMs = 110;
  machine_.bios().tone(kBeepHz, kBeepMs);
}

// --- Programs ---------------------------------------------------------------

bool Desktop::loadResource(std::string_view dosPath) {
  const DosResult<std::uint8_t> found = machine_.dos().attributes(dosPath);
  if (!found.ok() || (found.value & fileattr::Directory) != 0) return false;
  impl_->loadedResource = std::string(dosPath);
  // A file that opens as no driver still counts as loaded, and the current driver stays in use.
  if (auto driver = DriverScreen::open(machine_, machine_.dos().hostPath(dosPath))) {
    impl_->driverScreen.reset();
    impl_->driverScreen = std::move(driver);
  }
  return true;
}

// The pointer lasts only until the driver is replaced or unloaded.
VideoDriverLink* Desktop::videoDriver() { return impl_->driverScreen ? &impl_->driverScreen->link() : nullptr; }

void Desktop::unloadVideoDriver() { impl_->driverScreen.reset(); }

const std::string& Desktop::loadedResource() const { return impl_->loadedResource; }

bool Desktop::startProgram(std::string_view dosPath, std::string_view commandTail) {
  release();
  const bool started = machine_.startProgram(dosPath, commandTail);
  // Binding blanks the whole cell screen, so after a failed start the caller has to draw its
  // contents again.
  if (!started) bind();  // the caller goes on with the desktop
  return started;
}

}  // namespace kestril
