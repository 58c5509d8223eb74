#pragma once
// The desktop kernel: the screen, the event queue, drawing in logical
// units, text fonts, the menu bar, controls and the edit clipboard, the
// start-up message box, printer settings, desk accessories, and starting
// programs and loading drivers. One per program, bound to its machine.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/control.h"
#include "platform/desktop/menu_bar.h"
#include "platform/machine/event.h"
#include "platform/machine/geometry.h"
#include "platform/machine/profile.h"
#include "platform/machine/screen.h"

namespace kestril {

class Machine;
class VideoDriverLink;

// Message box answers.
inline constexpr std::uint16_t kAnswerOk = 0xF701;
inline constexpr std::uint16_t kAnswerCancel = 0xF702;
inline constexpr std::uint16_t kAnswerYes = 0xF703;
inline constexpr std::uint16_t kAnswerNo = 0xF704;

// Start-up message box flags (the launcher's and the main program's own).
inline constexpr int kStartupBoxEnterOnly = 0;
inline constexpr int kStartupBoxEscAllowed = 1;
inline constexpr int kStartupBoxCriticalError = 13;

// The tab escape of message texts: "#" followed by a byte n inserts n blanks.
inline constexpr char kTabEscape = '#';

// Expands the tab escapes of a message line. Only a control byte (1..31)
// after "#" is an escape; any other "#" is shown as it is.
std::string expandTabEscapes(std::string_view text);

// The desk accessories, by the subcode their System events carry.
inline constexpr int kDeskAccessorySetup = 18;
inline constexpr int kDeskAccessoryCalculator = 19;

// The menu-bar key: it opens the first menu of the bar.
inline constexpr keys::KeyCode kMenuBarKey = keys::F10;
// The desk-accessory key: it opens the list of desk accessories.
inline constexpr keys::KeyCode kDeskAccessoryKey = keys::function(9);

enum class FontId : int { Normal = 0, Emphasis = 1, Small = 2 };

// A saved screen area (under a window that asked for it).
struct SavedArea {
  CellRect cells;
  std::vector<Cell> content;
};

class Desktop {
 public:
  explicit Desktop(Machine& machine);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Binding (service 0206h, operation 214) and release (215, 0207h).
  bool bind();
  void release();

  Machine& machine() { return machine_; }
  ScreenBuffer& screen() { return screen_; }

  // --- Events -----------------------------------------------------------
  // Waits for the next event (operation 19), showing the screen. Events put
  // back come first, as they were put back. Of the others: F1 becomes a
  // Help event (code 3, detail 10); the menu-bar key (F10) and a click on a
  // menu title of the bar run the menus, and a chosen item becomes a Command
  // event with code 0 (closing the menus without a choice waits on); the
  // desk-accessory key (F9) lists the accessories, and choosing one gives a
  // System event DeskAccessory with the accessory's subcode in `detail`; a
  // key that is the shortcut of an enabled menu item becomes that item's
  // Command event carrying the key in `code`. Shortcuts of disabled items
  // stay plain keys.
  Event waitEvent();
  // Shows the screen (drawn through the loaded video driver, when there is
  // one) and waits for the backend's next event, untranslated.
  Event waitScreenEvent();
  // Operation 20: an event put back, or one already waiting at the backend
  // (translated as by waitEvent), without blocking.
  std::optional<Event> pollEvent();
  // Operation 20 made `polls` times at once (Backend::pollsFindingNothing):
  // how many of them find nothing before one that finds an event waiting.
  std::size_t pollsFindingNothing(std::size_t polls);
  void putBackEvent(const Event& e);  // operation 21: the next wait returns it
  // Operation 22: drops every event already waiting (put back or typed ahead).
  void discardEvent();

  // --- Components ---------------------------------------------------------
  // Fonts and cursors count against the profile's user-component limit;
  // creation fails (false) beyond it.
  bool createFont(FontId font);  // operation 25
  void deleteFont(FontId font);  // operation 26
  bool createMouseCursor();      // operation 223
  void deleteMouseCursor();      // operation 224

  // --- Drawing (logical units) -------------------------------------------
  Rect screenRect() const { return {0, 0, kScreenWidthUnits, kScreenHeightUnits}; }  // operation 52
  void setClip(const Rect& r);                                                       // operation 55
  Rect clip() const;                                                                 // operation 56
  void moveTo(int x, int y);                                                         // operation 68
  void drawString(std::string_view cp437Text);     // operation 82, at the position, advancing it
  void setTextAttribute(std::uint8_t attributes);  // operation 73 (attr::Dimmed = 16 ...)
  std::uint8_t textAttribute() const;
  // Operation 90: blanks, keeping what the cells are part of.
  void fillRect(const Rect& r, std::uint8_t attributes = attr::Normal);
  // Operation 74, the colour: blanks the cells of `r` and makes them part
  // of `surface` (a window's background, the bare desktop).
  void fillSurface(const Rect& r, Surface surface);
  // A rule along the bottom of the cells of `r`, or none; text drawn over
  // the cells keeps it.
  void setUnderline(const Rect& r, bool underline);
  // Moves the contents of `area` up (lines > 0) or down (lines < 0) by whole
  // text lines, blanking what is uncovered (operations 112, 113).
  void scrollArea(const Rect& area, int lines);
  SavedArea saveArea(const Rect& r) const;
  void restoreArea(const SavedArea& saved);
  // Draws a frame of box-drawing characters along the cells of `outer`.
  void drawFrame(const Rect& outer, bool thin);
  void redrawScreen();  // pushes the screen to the backend now

  // --- Menu bar (operation 23) ---------------------------------------------
  // The bar stays owned by the program; call again after changing it.
  void drawMenuBar(const MenuBar* bar);

  // --- Controls -------------------------------------------------------------
  void drawControl(const Control& control, bool focused);
  // Runs the focused control until it stops (Control.h lists the reasons).
  // Every key goes through `filter` (when given) before the control acts
  // on it. `given`, when set, is the first event, and the control acts on
  // it unfiltered (a key another control's filter passed on).
  ControlResult runControl(Control& control, const KeyFilter& filter = {}, std::optional<Event> given = std::nullopt);
  void setWindowTitle(std::string_view title);  // operation 186

  // The clipboard of text fields (operations 32-35). Each acts on the
  // field's selection, or with none on the whole text (paste: at the
  // cursor, as much as the free slots take), and reports whether it
  // changed the field's text (copy: whether it put text on the clipboard).
  bool cutField(Control& field);
  bool clearField(Control& field);
  bool copyField(const Control& field);
  bool pasteField(Control& field);
  bool clipboardHasText() const;

  // --- Start-up message box (operation 233) ---------------------------------
  // A simple centred box with the title and text ("\n" separates lines).
  // Answers kAnswerOk for Enter, kAnswerCancel for Esc where the flag allows it.
  std::uint16_t startupMessageBox(int flag, std::string_view title, std::string_view text);

  // --- System -------------------------------------------------------------
  int kernelVersion() const;                            // operation 213
  int videoDriverKind() const;                          // operation 49
  std::vector<std::uint8_t> videoDriverRecord() const;  // operation 198: byte 0 = 0 when none, name from byte 5
  int configurationWord() const;                        // bit 1: started from its own startup disk
  int environmentFlags() const;                         // service 0600h
  PrinterSettings printerSettings() const;              // operation 208
  // Keeps the settings in the profile and saves it; false when the profile
  // file could not be written (the settings still hold for this run).
  [[nodiscard]] bool setPrinterSettings(const PrinterSettings& settings);

  // --- Programs -----------------------------------------------------------
  // Loads a resource file (operation 197), such as a video driver: true
  // when the file exists; its name is then remembered. A video driver in
  // it registers and is opened, and from then on the screen is drawn
  // through its entries into the graphics screen memory.
  bool loadResource(std::string_view dosPath);
  const std::string& loadedResource() const;  // "" while none was loaded
  // The loaded video driver's link, nothing while the standard driver draws.
  VideoDriverLink* videoDriver();
  // Closes the loaded video driver (which restores the BIOS mode it found)
  // and goes back to the standard one.
  void unloadVideoDriver();
  // Ends this program and starts `dosPath` with `commandTail` (service
  // 0204h), after `cleanUp`. Returns false (and the caller goes on) when
  // the program cannot be started.
  bool startProgram(std::string_view dosPath, std::string_view commandTail);

  // --- Desk accessories (service 0700h) -------------------------------------
  // kDeskAccessorySetup (edits the printer settings) or
  // kDeskAccessoryCalculator. Runs modally and restores the screen; false
  // for an unknown accessory.
  bool startDeskAccessory(int subcode);

  void beep();

 private:
  struct Impl;
  // The next event as it arrives: put back first, then the backend's.
  Event nextRawEvent();
  // Applies the keyboard and mouse rules of waitEvent; nullopt when the
  // event was used up (menus closed without a choice).
  std::optional<Event> translate(const Event& raw);

  Machine& machine_;
  ScreenBuffer screen_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kestril
