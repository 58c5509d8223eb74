/*
 * Turns one line of a headless script into a ScriptCommand without carrying anything out.
 * parseScriptLine takes the first word off the line and lets that word decide how the rest is
 * read. Bad input does not throw but comes back as an Invalid command with the fault in its text.
 * No state is kept between lines, so each is understood on its own.
 */
#include "platform/machine/backends/script_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/machine/backends/key_names.h"
#include "platform/machine/cp437.h"
#include "platform/machine/profile.h"
#include "platform/machine/screen.h"

namespace kestril {
namespace {

using Kind = ScriptCommand::Kind;

constexpr std::string_view kBlanks = " \t";

// The result is a view into `text`, so it is valid only as long as the characters of the line are.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the first word of `text`, leaving the rest (untrimmed) in it.
std::string_view takeWord(std::string_view& text) {
  // With only blanks left the search gives npos, which min turns into the size, so the word comes
  // out empty instead of substr throwing.
  text = text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
  const auto end = std::min(text.find_first_of(kBlanks), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

std::optional<int> number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "12x" stops at the x and is refused, as are an empty word and
  // a value too large for int.
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

ScriptCommand invalid(std::string fault) { return {Kind::Invalid, {}, std::move(fault), 0}; }

ScriptCommand keyCommand(std::string_view arguments) {
  const std::string_view name = trim(arguments);
  const auto key = keyFromName(name);
  if (!key) return invalid("unknown key name \"" + std::string(name) + "\"");
  return {Kind::Event, Event::key(*key), {}, 0};
}

ScriptCommand clickCommand(std::string_view arguments, bool doubleClick) {
  // Each takeWord shortens `arguments`, so column and row need separate statements in this order:
  // " 12 5" gives 12, leaves " 5", then gives 5.
  const auto column = number(takeWord(arguments));
  const auto row = number(takeWord(arguments));
  if (!column || !row || !trim(arguments).empty()) return invalid("a click needs a column and a row");
  if (!ScreenBuffer::inside(*column, *row)) return invalid("a click must lie within columns 0-79 and rows 0-24");
  return {Kind::Event, Event::mouseInCell(*column, *row, doubleClick), {}, 0};
}

ScriptCommand diskCommand(std::string_view arguments) {
  const std::string_view drive = takeWord(arguments);
  const std::string_view disk = trim(arguments);
  const bool driveIsLetter = drive.size() == 2 && drive[1] == ':' && std::isalpha(static_cast<unsigned char>(drive[0]));
  if (!driveIsLetter || disk.empty()) return invalid("a disk line reads \"disk A: NAME\" or \"disk A: none\"");
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
  // Tested before the name check, so a script cannot insert a disk called "none"; the empty text
  // tells the receiver to empty the drive.
  if (disk == "none") return {Kind::Disk, {}, {}, letter};
  if (!isValidDiskName(std::string(disk)))
    return invalid("a disk name has letters, digits, \"-\" and \"_\" only, at most 32");
  return {Kind::Disk, {}, std::string(disk), letter};
}

}  // namespace

ScriptCommand parseScriptLine(std::string_view line) {
  std::string_view rest = line;
  const std::string_view command = takeWord(rest);
  // takeWord skips leading blanks, so an indented '#' starts a comment line too.
  if (command.empty() || command.starts_with('#')) return {};
  if (command == "key") return keyCommand(rest);
  if (command == "type") {
    // Everything after the one blank that ends the word is typed, blanks too.
    return {Kind::Type, {}, cp437::fromUtf8(rest.empty() ? rest : rest.substr(1)), 0};
  }
  if (command == "click" || command == "dclick") return clickCommand(rest, command == "dclick");
  if (command == "disk") return diskCommand(rest);
  // With anything after the word, snap and look fall through to the unknown command fault.
  if (command == "snap" && trim(rest).empty()) return {Kind::Snap, {}, {}, 0};
  if (command == "look" && trim(rest).empty()) return {Kind::Look, {}, {}, 0};
  if (command == "png") {
    const std::string_view file = trim(rest);
    if (file.empty()) return invalid("a png line names the file to write");
    return {Kind::Png, {}, std::string(file), 0};
  }
  return invalid("unknown command");
}

}  // namespace kestril
