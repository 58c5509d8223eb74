#pragma once
// The buttons of message and status boxes, and the answer a box gives for
// the key that ended it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/keys.h"

namespace kestril {

namespace buttonset {
inline constexpr int Ok = 0;  // Esc answers OK as well
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 2;
inline constexpr int YesNo = 14;
inline constexpr int None = 255;  // status boxes; any other set is Cancel only
}  // namespace buttonset

// More than two labels besides "OK" and "Cancel" is this internal error.
inline constexpr int kTooManyCustomButtons = -1200;

struct BoxButton {
  std::string label;
  std::uint16_t answer = 0;  // kAnswerOk ... or 0 for a custom label
  keys::KeyCode hotKey = 0;  // Alt and the first letter of a custom label
};

struct ButtonSet {
  std::vector<BoxButton> buttons;
  bool escAnswersOk = false;
};

ButtonSet standardButtons(int set);

struct CustomLabels {
  std::vector<std::string> kept;
  bool droppedSome = false;  // a third label besides "OK" and "Cancel", or more
};
// At most five labels are looked at.
CustomLabels sortCustomLabels(const std::vector<std::string>& labels);
// "OK" and "Cancel" make those buttons, others answer to Alt and their first
// letter. With OK and no Cancel, Esc answers OK.
ButtonSet customButtonSet(const std::vector<std::string>& labels);

// Alt+N gives No, Alt+Y Yes, Enter OK, Esc OK where the set says so, and
// anything else Cancel.
std::uint16_t answerForKey(const ButtonSet& set, keys::KeyCode key);

}  // namespace kestril
