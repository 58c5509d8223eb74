/*
 * Makes the buttons of a box from a set number or from custom labels, and turns the key that ended
 * the box into its answer. For custom labels, sortCustomLabels applies the limits and
 * customButtonSet builds the buttons from the labels it is given. Both ways share kOk and kCancel,
 * so these buttons answer alike in either.
 */
#include "shell/framework/button_sets.h"

#include <algorithm>

#include "platform/desktop/desktop.h"

namespace kestril {

namespace {

constexpr std::size_t kMostLabels = 5;
constexpr int kMostOtherLabels = 2;

const BoxButton kOk{"OK", kAnswerOk, 0};
const BoxButton kCancel{"Cancel", kAnswerCancel, 0};
const BoxButton kYes{"Yes", kAnswerYes, 0};
const BoxButton kNo{"No", kAnswerNo, 0};

bool isStandardLabel(const std::string& label) { return label == "OK" || label == "Cancel"; }

BoxButton customButton(const std::string& label) {
  if (label == "OK") return kOk;
  if (label == "Cancel") return kCancel;
  const auto first = label.find_first_not_of(' ');
  // " Print" gets Alt+P, as leading blanks are skipped; a blank label gets key 0.
  return {label, 0, first == std::string::npos ? keys::KeyCode{0} : keys::alt(label[first])};
}

}  // namespace

ButtonSet standardButtons(int set) {
  switch (set) {
    case buttonset::Ok: return {{kOk}, true};
    case buttonset::OkCancel: return {{kOk, kCancel}, false};
    case buttonset::YesNoCancel: return {{kYes, kNo, kCancel}, false};
    case buttonset::YesNo: return {{kYes, kNo}, false};
    case buttonset::None: return {{}, false};
    default: return {{kCancel}, false};
  }
}

CustomLabels sortCustomLabels(const std::vector<std::string>& labels) {
  CustomLabels sorted;
  int others = 0;
  for (std::size_t i = 0; i < std::min(labels.size(), kMostLabels); ++i) {
    // The count rises for nonstandard labels alone: from OK, A, B, C, Cancel the result keeps OK,
    // A, B, Cancel and sets droppedSome.
    if (!isStandardLabel(labels[i]) && ++others > kMostOtherLabels) {
      sorted.droppedSome = true;
      continue;
    }
    sorted.kept.push_back(labels[i]);
  }
  return sorted;
}

ButtonSet customButtonSet(const std::vector<std::string>& labels) {
  ButtonSet set;
  for (const std::string& label : labels) set.buttons.push_back(customButton(label));
  const auto has = [&](const std::string& label) { return std::ranges::find(labels, label) != labels.end(); };
  set.escAnswersOk = has("OK") && !has("Cancel");
  return set;
}

std::uint16_t answerForKey(const ButtonSet& set, keys::KeyCode key) {
  if (key == keys::alt('N')) return kAnswerNo;
  if (key == keys::alt('Y')) return kAnswerYes;
  // Enter answers OK whatever the set; Esc without escAnswersOk falls through to Cancel.
  if (key == keys::Enter || (key == keys::Esc && set.escAnswersOk)) return kAnswerOk;
  return kAnswerCancel;
}

}  // namespace kestril
