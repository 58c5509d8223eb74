/*
 * Checks a typed file name and builds its cleaned form. The drive and the colons are judged on the
 * trimmed text; then the characters are copied one by one while the start of the last path
 * component is tracked, and the length and extension rules are applied to that component alone.
 * The validator turns the outcome into a message box, or stores the name and shows it in the
 * field.
 */
#include "register/fields/file_name_field.h"

#include <utility>

#include "common/padding.h"
#include "platform/machine/dos_paths.h"
#include "register/fields/field_access.h"
#include "register/fields/field_messages.h"

namespace kestril {

namespace {

constexpr std::string_view kRefused = "*?\"/|<>+=;,";
constexpr std::size_t kDriveColon = 1;
constexpr std::size_t kNameLength = 8;
constexpr std::size_t kExtensionLength = 3;

// Setting bit 0x20 turns "B" into "b", so both cases match.
bool startsWithDriveB(std::string_view text) { return text.size() >= 2 && (text[0] | 0x20) == 'b' && text[1] == ':'; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The last path component is a name and at most one extension. In the
// variant without extensions the program adds its own extension to the name
// (an account's files), so a device name is refused there: DOS opens the
// device whatever the extension.
bool validLastComponent(std::string_view component, bool extensionAllowed) {
  const std::size_t dot = component.find('.');
  // Without a dot, `dot` is npos and the name is the whole component.
  const std::string_view name = component.substr(0, dot);
  if (name.empty() || name.size() > kNameLength) return false;
  if (dot == std::string_view::npos) return extensionAllowed || !dospath::deviceName(name);
  const std::string_view extension = component.substr(dot + 1);
  // "BOOKS.TXT" passes and so does "BOOKS." with its empty extension; "A.B.C" fails on the second
  // dot.
  return extensionAllowed && extension.find('.') == std::string_view::npos && extension.size() <= kExtensionLength;
}

// Appends `text` cleaned to `cleaned`; false when one of its characters makes
// the name invalid. `lastComponent` ends where the last path component starts.
bool cleanCharacters(std::string_view text, std::string& cleaned, std::size_t& lastComponent) {
  for (const char c : text) {
    if (kRefused.find(c) != std::string_view::npos) return false;
    // Removed before lengths are measured: "[LEDGER01]" is ten characters typed but leaves a valid
    // name of eight.
    if (c == '[' || c == ']') continue;
    if (c == ' ') {
      cleaned += '_';
    } else if (c == '\\' || c == ':') {
      cleaned += c;
      // An offset into `cleaned`, since removed brackets shift the positions in `text`. For
      // "C:\DATA\BOOKS" it ends at 8, the "B".
      lastComponent = cleaned.size();
    } else if (static_cast<unsigned char>(c) < '!') {
      // The cast above keeps characters beyond 127 out of this branch where char is signed and
      // they would be negative.
      return false;
    } else {
      cleaned += upper(c);
    }
  }
  return true;
}

}  // namespace

CleanedFileName clean_file_name(std::string_view typed, const FileNameRules& rules, bool emptyAllowed) {
  const std::string_view text = without_surrounding_blanks(typed);
  if (text.empty()) return {"", emptyAllowed ? FileNameProblem::None : FileNameProblem::Invalid};
  if (rules.singleFloppy && startsWithDriveB(text)) return {"", FileNameProblem::NoDriveB};
  const std::size_t colon = text.find(':');
  // "AB:C" fails because its colon is not at index 1, "A:B:C" because of the second colon.
  if (colon != std::string_view::npos && (colon != kDriveColon || text.find(':', colon + 1) != std::string_view::npos))
    return {"", FileNameProblem::Invalid};

  std::string cleaned;
  std::size_t lastComponent = 0;
  // Only the check of the last component is waived for a bare place; its characters are still
  // checked and cleaned.
  const bool placeOnly = rules.placeWithoutName && (text.back() == ':' || text.back() == '\\');
  if (!cleanCharacters(text, cleaned, lastComponent) ||
      (!placeOnly && !validLastComponent(std::string_view(cleaned).substr(lastComponent), rules.extensionAllowed)))
    return {"", FileNameProblem::Invalid};
  return {std::move(cleaned), FileNameProblem::None};
}

FieldValidator makeFileNameValidator(WindowRing& ring, FileNameRules rules, FileNameEntry& entry) {
  return [&ring, rules, &entry](Form& form, Field& field) {
    // The exchange reads and clears the permission in one step, so it is spent even when the text
    // is not empty or is refused.
    const CleanedFileName cleaned =
        clean_file_name(field.control.text, rules, std::exchange(entry.emptyAllowedOnce, false));
    switch (cleaned.problem) {
      case FileNameProblem::NoDriveB: return refuse(ring, fieldmessage::kNoDriveB);
      case FileNameProblem::Invalid:
        return refuse(ring, rules.extensionAllowed ? MessageBlock(fieldmessage::kInvalidFileNameWithExtension)
                                                   : MessageBlock(fieldmessage::kInvalidFileName));
      case FileNameProblem::None: break;
    }
    // Reached only by an accepted name; a refusal leaves the earlier entry.name and the typed text
    // alone.
    entry.name = cleaned.name;
    setFieldText(field, cleaned.name);
    redrawField(ring, form, indexOfField(form, field));
    return true;
  };
}

}  // namespace kestril
