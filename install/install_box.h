#pragma once
// The installer's dialogs: boxes laid out as message boxes are (title,
// lines with the message layout codes), some of whose lines hold a
// control: the options of a choice, which act as one set (the arrows move
// between them, the space bar selects one), or an edit field. Enter ends
// the box, Esc cancels it; there are no buttons.
#include <string>
#include <vector>

#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

struct BoxLine {
  enum class Kind { Text, Option, Field };
  Kind kind = Kind::Text;
  std::string text;       // the line, the option's label, or the field's first text
  int fieldWidth = 0;     // Field: its length in characters
  bool selected = false;  // Option: selected when the box opens
};

BoxLine textLine(std::string text);
BoxLine optionEntry(std::string label, bool selected);
BoxLine fieldEntry(std::string text, int width);

class InstallBox {
 public:
  // Builds and shows the box, the focus on the selected option or the field.
  InstallBox(WindowRing& windows, std::string title, const std::vector<BoxLine>& lines);
  ~InstallBox();
  InstallBox(const InstallBox&) = delete;
  InstallBox& operator=(const InstallBox&) = delete;

  // Runs the box until Enter (true) or Esc (false); it stays open.
  [[nodiscard]] bool run();
  // The index among the options of the one selected.
  int selectedOption() const;
  // The text of the edit field.
  std::string fieldText() const;

 private:
  WindowRing& windows_;
  Window* window_ = nullptr;
};

// A box of lines before the options, the options (`selected` the one
// selected first) and lines after them. The index of the option chosen
// with Enter; Esc ends the installer.
int chooseOption(WindowRing& windows, std::string title, const std::vector<std::string>& before,
                 const std::vector<std::string>& options, int selected, const std::vector<std::string>& after);

}  // namespace kestril
