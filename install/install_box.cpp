/*
 * Builds a message box with check boxes and an edit field among its lines, and runs it as a
 * dialog. The constructor measures the lines as plain text, places the controls where the layout
 * put their lines, and shows the window only once the focus is set. The caller then calls run and
 * reads selectedOption or fieldText while the box still exists, because both look into the
 * window's form. chooseOption does all this in one call and turns any ending but Enter into
 * InstallerExit.
 */
#include "install/install_box.h"

#include <utility>

#include "install/install_context.h"
#include "install/install_messages.h"
#include "shell/framework/draw_text.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/form_run.h"
#include "shell/framework/message_layout.h"
#include "shell/framework/window_geometry.h"

namespace kestril {

namespace {

constexpr int kControlIndent = 4;     // columns, as the option lines of the messages
constexpr int kCheckMarkColumns = 4;  // "[X] " before an option's label

// The line as the layout measures it: a control takes its columns.
std::string layoutText(const BoxLine& line) {
  switch (line.kind) {
    // "Drive A:" is measured as 12 columns, 4 for the check mark and 8 for the label, the same
    // width its control gets in the constructor.
    case BoxLine::Kind::Option: return optionLine(std::string(kCheckMarkColumns, ' ') + line.text);
    case BoxLine::Kind::Field: return optionLine(std::string(static_cast<std::size_t>(line.fieldWidth), ' '));
    case BoxLine::Kind::Text: break;
  }
  return line.text;
}

bool isOption(const Field& field) { return field.control.kind == ControlKind::CheckBox; }

// Options act as one set: the one pressed is selected and the others are
// not, and pressing the selected one keeps it selected. The handler sees
// each key before the check box acts on it and the press after.
KeyHandler optionSet(WindowRing& windows, Window** window) {
  // Takes the address of the window pointer, because the handler is made before the window exists.
  return [&windows, window](Form& form, Field& pressed, Event&) {
    if (!pressed.control.checked) {
      bool anySelected = false;
      for (const Field& field : form.fields) anySelected |= isOption(field) && field.control.checked;
      // Say A is selected and B pressed. Before the key acts, B is unchecked and A found, so B
      // stays unchecked; after it B is checked, and the loop below clears A. If A itself is
      // pressed, the check box clears it, no option is left selected, and this line checks it
      // again.
      pressed.control.checked = !anySelected;
      return true;
    }
    for (int index = 0; index < form.fieldCount(); ++index) {
      Field& field = form.field(index);
      if (&field == &pressed || !isOption(field) || !field.control.checked) continue;
      field.control.checked = false;
      // The other options changed without being pressed themselves, so they are redrawn here.
      if (*window) windows.drawField(**window, index);
    }
    return true;
  };
}

}  // namespace

BoxLine textLine(std::string text) { return {BoxLine::Kind::Text, std::move(text)}; }
BoxLine optionEntry(std::string label, bool selected) { return {BoxLine::Kind::Option, std::move(label), 0, selected}; }
BoxLine fieldEntry(std::string text, int width) { return {BoxLine::Kind::Field, std::move(text), width}; }

InstallBox::InstallBox(WindowRing& windows, std::string title, const std::vector<BoxLine>& lines) : windows_(windows) {
  std::vector<std::string> measured;
  for (const BoxLine& line : lines) measured.push_back(layoutText(line));
  const MessageLayout layout = layoutMessageBox(title, measured, 0);
  const Rect box = placeBox(layout, kCentred, kCentred);
  const Rect given = givenRectFor(box, true);
  const WindowFrame frame = windowFrame(given, true, windowflag::SaveScreen, 0);
  // Layout positions count from the outer corner of the window, control positions from the inner
  // one. The difference is taken off for controls, while the text lines drawn below keep their
  // outer positions.
  const int dx = frame.inner.x - frame.outer.x, dy = frame.inner.y - frame.outer.y;

  Form form;
  int focus = kNoField;
  std::vector<MessageLine> texts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BoxLine& line = lines[i];
    const int y = layout.lines[i].y - dy;
    const int x = kMessageTextLeft + columnToUnits(kControlIndent) - dx;
    Field field;
    switch (line.kind) {
      // Text does not become a field, so field indexes count controls only.
      case BoxLine::Kind::Text: texts.push_back(layout.lines[i]); continue;
      case BoxLine::Kind::Option:
        field.control.kind = ControlKind::CheckBox;
        field.control.text = line.text;
        field.control.checked = line.selected;
        field.control.rect = {x, y, columnToUnits(kCheckMarkColumns + static_cast<int>(line.text.size())),
                              kUnitsPerRow};
        field.keyHandler = optionSet(windows_, &window_);
        // fieldCount is the index this field gets when it is added below. The first option takes
        // the focus until a selected one claims it.
        if (line.selected || focus == kNoField) focus = form.fieldCount();
        break;
      case BoxLine::Kind::Field:
        field.control.kind = ControlKind::EditField;
        field.control.text = line.text;
        field.control.width = line.fieldWidth;
        field.width = line.fieldWidth;
        field.control.rect = {x, y, columnToUnits(line.fieldWidth), kUnitsPerRow};
        // An edit field takes the focus even from a selected option before it.
        focus = form.fieldCount();
        break;
    }
    form.fields.push_back(std::move(field));
  }

  WindowSpec request;
  // The framework keeps window_ up to date through this address, and the option handlers hold it
  // too, so the box must not move while the window lives.
  request.owner = &window_;
  request.rect = given;
  request.title = std::move(title);
  request.flags = windowflag::SaveScreen;
  // Kept hidden until the focus is set, so the first display already shows it.
  request.showNow = false;
  request.form = std::move(form);
  // The texts are captured by value, since drawing goes on after the constructor's own list is
  // gone.
  request.draw = [&desktop = windows_.desktop(), texts](Window& window) {
    for (const MessageLine& line : texts)
      if (!line.text.empty())
        drawTextAt(desktop, window.outer.x + kMessageTextLeft, window.outer.y + line.y, line.text);
  };
  Window* window = windows_.createWindow(std::move(request));
  if (focus != kNoField) setFocus(*window->form, focus);
  windows_.showWindow(*window);
}

InstallBox::~InstallBox() { (void)windows_.closeWindow(&window_); }

bool InstallBox::run() {
  if (!window_) return false;
  // Shown again after a refusal, the field's text is selected whole, so
  // that typing replaces it.
  Form& form = *window_->form;
  if (form.hasCurrent()) setFocus(form, form.current);
  windows_.activateWindow(*window_);
  const Event ending = runDialog(windows_);
  // The window may have been closed during the dialog, in which case even Enter does not count as
  // accepted.
  return window_ && ending.isKey(keys::Enter);
}

int InstallBox::selectedOption() const {
  // Counts options only, so the result is an index into the list given to chooseOption, whatever
  // text lines surround it. With none checked it is 0.
  int option = 0;
  for (const Field& field : window_->form->fields) {
    if (!isOption(field)) continue;
    if (field.control.checked) return option;
    ++option;
  }
  return 0;
}

std::string InstallBox::fieldText() const {
  for (const Field& field : window_->form->fields)
    if (field.isEdit()) return field.control.text;
  return {};
}

int chooseOption(WindowRing& windows, std::string title, const std::vector<std::string>& before,
                 const std::vector<std::string>& options, int selected, const std::vector<std::string>& after) {
  std::vector<BoxLine> lines;
  for (const std::string& line : before) lines.push_back(textLine(line));
  for (std::size_t i = 0; i < options.size(); ++i)
    lines.push_back(optionEntry(options[i], static_cast<int>(i) == selected));
  for (const std::string& line : after) lines.push_back(textLine(line));
  InstallBox box(windows, std::move(title), lines);
  // Esc leaves by exception, and the box's destructor closes the window on the way out.
  if (!box.run()) throw InstallerExit{};
  return box.selectedOption();
}

}  // namespace kestril
