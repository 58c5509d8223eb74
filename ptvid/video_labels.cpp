/*
 * Translates an argument into a video id and builds the usage text, both from the one label table.
 * A label's index is its id, so reordering the table changes what gets stored as well as what is
 * shown.
 */
#include "ptvid/video_labels.h"

namespace kestril::ptvid {

namespace {

// Letters and digits of ASCII only: bytes over 127 are neither, whatever
// the host's locale says.
bool isAsciiLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool beginsWithIgnoringCase(std::string_view label, std::string_view argument) {
  if (argument.size() > label.size()) return false;
  for (std::size_t i = 0; i < argument.size(); ++i)
    if (upper(argument[i]) != upper(label[i])) return false;
  return true;
}

}  // namespace

std::uint8_t ascii_code(char c) { return isAsciiLetterOrDigit(c) ? static_cast<std::uint8_t>(c) : kAutoId; }

// The first match wins: "vc" gives 7 because VC4 stands before VC16, and "VC6" gives 10. An empty
// argument matches at once and gives 0.
std::uint8_t pre_video_code(std::string_view argument) {
  for (std::size_t id = 0; id < video_id.size(); ++id)
    if (beginsWithIgnoringCase(video_id[id].label, argument)) return static_cast<std::uint8_t>(id);
  return kAutoId;
}

std::string usage_text() {
  constexpr std::size_t kLabelWidth = 6;
  std::string text = "\nUsage :  PTVID video_label | alpha-numeric charcter\n";
  text += "\n               video_label - AUTO  Automatic detection\n";
  // Starts at 1 because the AUTO line is written above with its own lead-in.
  for (std::size_t id = 1; id < video_id.size(); ++id) {
    std::string label(video_id[id].label);
    // Pads "CGA" with three blanks; a label over six characters would be cut.
    label.resize(kLabelWidth, ' ');
    text += std::string(27, ' ') + "- " + label + std::string(video_id[id].description) + "\n";
  }
  return text + "\n         alpha-numeric - [A-Z] [a-z]  [0-9]\n";
}

}  // namespace kestril::ptvid
