#pragma once
// The program's windows: a ring with a fixed root that stands for the bare
// desktop. Going forward from the root the windows run from the back to the
// front, so the root's previous window is the active, front-most one.
// Windows not yet shown wait outside the ring. One ring per program.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/machine/event.h"
#include "shell/framework/window.h"

namespace kestril {

struct WindowSpec {
  Window** owner = nullptr;  // set to the window; cleared when it closes
  Rect rect{};               // screen units; the client area of a titled window
  std::string title{};       // "" for a window without title bar
  std::uint8_t flags = 0;
  bool showNow = true;
  DrawHandler draw{};
  CloseHandler close{};
  EventHandler events{};
  CommandHandler commands{};
  int helpNumber = -1;
  std::optional<Form> form{};  // field rectangles relative to the client area
};

// What one message box hands on to the next, and the open status boxes.
struct MessageState {
  int pendingHelpNumber = -1;
  int initialButton = 0;
  std::vector<std::string> customLabels{};  // prepared by customButtons for the next box
  keys::KeyCode lastKey = 0;                // the key that ended the last box
  std::vector<Window*> statusBoxes{};       // newest last
};

// Menu commands go to the command hook; true when it left a new event that
// must be processed at once. System and help events go to the system hook.
using CommandHook = std::function<bool(const Event&)>;
using SystemEventHook = std::function<void(const Event&)>;

class WindowRing {
 public:
  explicit WindowRing(Desktop& desktop);
  ~WindowRing();
  WindowRing(const WindowRing&) = delete;
  WindowRing& operator=(const WindowRing&) = delete;

  Desktop& desktop() { return desktop_; }
  Window& root() { return root_; }
  // The front-most window; the root when no window is shown.
  Window& activeWindow() { return *root_.previous; }
  bool isActive(const Window& window) const { return root_.previous == &window; }
  // The shown windows from the back to the front.
  std::vector<Window*> shownWindows();

  // Builds the window (window_geometry.h) and, with showNow, shows it.
  Window* createWindow(WindowSpec request);
  // Puts the window at the front, saving the screen under it when its flags
  // ask for it, prepares its form and draws it; its help number becomes the
  // current one.
  void showWindow(Window& window);
  // Moves a shown window to the front and redraws it.
  void activateWindow(Window& window);
  // Asks the close handler with 1; a refusal keeps the window (false).
  // Otherwise the window leaves the screen and the ring, its owner slot is
  // cleared and the answer is true. An empty slot closes nothing (true).
  [[nodiscard]] bool closeWindow(Window** ownerSlot);
  // From the front towards the root, asks each close handler with
  // `argument` and destroys the windows that agree; the first refusal stops
  // (false). At the end the desktop is redrawn (true).
  [[nodiscard]] bool closeAllWindows(int argument);
  // Draws every window again, from the root around the ring.
  void redrawAllWindows();

  void drawField(Window& window, int index);
  int currentHelpNumber() const { return currentHelp_; }
  MessageState& messages() { return messages_; }

  void setCommandHook(CommandHook hook) { commandHook_ = std::move(hook); }
  const CommandHook& commandHook() const { return commandHook_; }
  bool runCommandHook(const Event& command) { return commandHook_ && commandHook_(command); }
  // Called whenever another window becomes the active one (the menus
  // depend on which window is in front).
  void setActiveChangedHook(std::function<void()> hook) { activeChangedHook_ = std::move(hook); }
  void setSystemEventHook(SystemEventHook hook) { systemHook_ = std::move(hook); }
  void runSystemEventHook(const Event& event) {
    if (systemHook_) systemHook_(event);
  }

  // While a dialog runs, the code that runs it is on the stack and needs
  // its windows. A request that closes every window (a desk accessory, a
  // command that replaces the screens) made meanwhile waits until no dialog
  // runs: true when `request` was kept for then (the last one kept wins).
  [[nodiscard]] bool holdWhileDialogRuns(const Event& request);
  // The request kept, once no dialog runs any more; the event loop and the
  // current field take it as their next event.
  [[nodiscard]] std::optional<Event> takeHeldRequest();
  // Whether takeHeldRequest would give one now.
  [[nodiscard]] bool hasHeldRequest() const { return runningDialogs_ == 0 && heldRequest_.has_value(); }
  // Marks a dialog as running for its lifetime (runDialog).
  class DialogScope {
   public:
    explicit DialogScope(WindowRing& ring) : ring_(ring) { ++ring_.runningDialogs_; }
    ~DialogScope() { --ring_.runningDialogs_; }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

   private:
    WindowRing& ring_;
  };

 private:
  void link(Window& window);
  void unlink(Window& window);
  void prepareForm(Window& window);
  void drawWindow(Window& window);
  void drawForm(Window& window);
  void repaintDesktop();
  void destroy(Window& window);
  void activeChanged();

  Desktop& desktop_;
  Window root_;
  std::vector<std::unique_ptr<Window>> windows_;  // shown or waiting
  int currentHelp_ = -1;
  MessageState messages_;
  CommandHook commandHook_;
  SystemEventHook systemHook_;
  std::function<void()> activeChangedHook_;
  int runningDialogs_ = 0;
  std::uint64_t windowsMade_ = 0;
  std::optional<Event> heldRequest_;
};

}  // namespace kestril
