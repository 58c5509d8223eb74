// The event queue: put-back events, and the translation of keys and clicks
// into help, menu, desk-accessory and shortcut events.
#include "platform/desktop/desk_accessories.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_impl.h"
#include "platform/desktop/menu_session.h"
#include "platform/desktop/menu_view.h"
#include "platform/machine/machine.h"

namespace kestril {
namespace {

constexpr std::uint16_t kHelpCode = 3;
constexpr int kHelpDetail = 10;

// The first enabled match in menu order wins. A disabled item is passed over, so a later enabled
// one with the same key can still match.
std::optional<Event> shortcutCommand(const MenuBar& bar, keys::KeyCode key) {
  for (const MenuHeader& menu : bar.menus)
    for (const MenuItem& item : menu.items)
      if (item.enabled && item.shortcut == key) {
        Event command = Event::commandEvent(item.commandId);
        command.code = key;
        return command;
      }
  return std::nullopt;
}

std::optional<Event> menuChoice(Desktop& desktop, const MenuBar& bar, int menu) {
  const std::optional<std::int16_t> chosen = runMenuBar(desktop, bar, menu);
  if (!chosen) return std::nullopt;
  return Event::commandEvent(*chosen);
}

}  // namespace

// Put-back events leave in the order they came and are not translated.
Event Desktop::nextRawEvent() {
  if (impl_->putBack.empty()) return waitScreenEvent();
  const Event e = impl_->putBack.front();
  impl_->putBack.pop_front();
  return e;
}

// The order of the tests sets priority: F1 becomes Help before shortcuts are looked at, and F10
// and F9 reach the shortcut search only when their own rule does not apply.
std::optional<Event> Desktop::translate(const Event& raw) {
  const MenuBar* bar = impl_->menuBar;
  const bool hasMenus = bar && !bar->menus.empty();
  if (raw.kind == EventKind::Mouse && hasMenus && unitsToRow(raw.y) == menuview::kBarRow) {
    const int title = menuview::titleAt(*bar, unitsToColumn(raw.x));
    // A click on the bar's row that hits no title falls through and is returned as a plain mouse
    // event.
    if (title >= 0) return menuChoice(*this, *bar, title);
  }
  if (raw.kind != EventKind::Key) return raw;
  if (raw.code == keys::F1) return Event{EventKind::Help, kHelpCode, 0, 0, 0, kHelpDetail};
  if (raw.code == kMenuBarKey && hasMenus) return menuChoice(*this, *bar, 0);
  // While an accessory runs, F9 stays a plain key, so a second accessory cannot be opened from
  // inside the first.
  if (raw.code == kDeskAccessoryKey && !impl_->accessoryRunning) {
    const std::optional<int> accessory = chooseDeskAccessory(*this);
    if (!accessory) return std::nullopt;
    return Event{EventKind::System, static_cast<std::uint16_t>(SystemEvent::DeskAccessory), 0, 0, 0, *accessory};
  }
  if (bar) {
    if (std::optional<Event> command = shortcutCommand(*bar, raw.code)) return command;
  }
  return raw;
}

Event Desktop::waitScreenEvent() {
  // Rendered before blocking, so the driver's picture is current while the user looks at it.
  if (impl_->driverScreen) impl_->driverScreen->render(screen_);
  return machine_.backend().waitEvent(screen_);
}

Event Desktop::waitEvent() {
  for (;;) {
    // A put-back event skips translation: a Command event returns as it was, and an F10 key put
    // back does not open the menus.
    if (!impl_->putBack.empty()) return nextRawEvent();
    if (std::optional<Event> e = translate(waitScreenEvent())) return *e;
  }
}

std::optional<Event> Desktop::pollEvent() {
  if (!impl_->putBack.empty()) return nextRawEvent();
  const std::optional<Event> waiting = machine_.backend().pollEvent();
  if (!waiting) return std::nullopt;
  // An empty result can also mean that an event was taken and used up, such as a menu closed
  // without a choice.
  return translate(*waiting);
}

std::size_t Desktop::pollsFindingNothing(std::size_t polls) {
  // With an event put back, the very first poll would find it, so the answer is 0.
  return impl_->putBack.empty() ? machine_.backend().pollsFindingNothing(polls) : 0;
}

void Desktop::putBackEvent(const Event& e) { impl_->putBack.push_back(e); }

void Desktop::discardEvent() {
  impl_->putBack.clear();
  while (machine_.backend().pollEvent()) {}
}

}  // namespace kestril
