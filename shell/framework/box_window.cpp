/*
 * Opens the window behind a message or status box. takeButtonSet settles the buttons first,
 * because openBoxWindow needs their number for the layout. The layout then gives the box
 * rectangle, the button form and the text lines of one window request. The labels, help number and
 * initial button wait in the ring's MessageState and are reset when read, so they apply to a
 * single box.
 */
#include "shell/framework/box_window.h"

#include <utility>

#include "shell/framework/draw_text.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/message_layout.h"
#include "shell/framework/window_geometry.h"

namespace kestril {

namespace {

Form buttonForm(const ButtonSet& set, const std::vector<Rect>& places, int dx, int dy) {
  Form form;
  // Buttons and places are matched by index, so `places` must hold at least one rectangle per
  // button.
  for (std::size_t i = 0; i < set.buttons.size(); ++i) {
    const BoxButton& button = set.buttons[i];
    Field field;
    field.control.kind = ControlKind::PushButton;
    // Moves the place from the box's outer corner to the client area: with x 40 and dx 8 the
    // button lies at 32.
    field.control.rect = {places[i].x - dx, places[i].y - dy, places[i].width, places[i].height};
    field.control.text = button.label;
    field.control.answer = button.answer;
    field.control.hotKey = button.hotKey;
    field.control.isDefault = button.answer == kAnswerOk;
    form.fields.push_back(std::move(field));
  }
  return form;
}

}  // namespace

ButtonSet takeButtonSet(WindowRing& ring, int set) {
  MessageState& state = ring.messages();
  if (state.customLabels.empty()) return standardButtons(set);
  ButtonSet custom = customButtonSet(state.customLabels);
  // Cleared after the set is built, since the buttons copy their text from these labels.
  state.customLabels.clear();
  return custom;
}

void openBoxWindow(WindowRing& ring, const ButtonSet& buttons, int x, int y, std::string_view title,
                   const std::vector<std::string>& lines, Window** owner) {
  MessageState& state = ring.messages();
  const int helpNumber = std::exchange(state.pendingHelpNumber, -1);
  const int initialButton = std::exchange(state.initialButton, 0);

  const MessageLayout layout = layoutMessageBox(title, lines, static_cast<int>(buttons.buttons.size()));
  const Rect box = placeBox(layout, x, y);
  const bool titled = !title.empty();
  const std::uint8_t flags = windowflag::SaveScreen | (titled ? 0 : windowflag::ThinFrame);
  const Rect given = givenRectFor(box, titled);
  const WindowFrame frame = windowFrame(given, titled, flags, 0);

  Desktop& desktop = ring.desktop();
  WindowSpec request;
  request.owner = owner;
  request.rect = given;
  request.title = std::string(title);
  request.flags = flags;
  request.showNow = false;
  request.helpNumber = helpNumber;
  request.form = buttonForm(buttons, layout.buttons, frame.inner.x - frame.outer.x, frame.inner.y - frame.outer.y);
  // The lines are copied into the closure because `layout` ends with this function, while the
  // window can be drawn later. The desktop is held by reference and must outlive the window.
  request.draw = [&desktop, lines = layout.lines](Window& window) {
    for (const MessageLine& line : lines)
      if (!line.text.empty())
        drawTextAt(desktop, window.outer.x + kMessageTextLeft, window.outer.y + line.y, line.text);
  };
  Window* window = ring.createWindow(std::move(request));
  // With two buttons 0 and 1 are accepted; another number, or a box without buttons, leaves the
  // form's focus alone. Set before showWindow so the first drawing has the right focus.
  if (initialButton >= 0 && initialButton < window->form->fieldCount()) setFocus(*window->form, initialButton);
  ring.showWindow(*window);
}

}  // namespace kestril
