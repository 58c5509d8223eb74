/*
 * Finds, reads and replaces single lines in the text of a startup file held in memory, without
 * touching the disk. firstName reduces a line to the name it starts with, lineHoldsKey compares
 * that with a key, and findKeyLine scans for the first match, on which settingIn builds. Positions
 * in a TextLine are offsets into the text searched, so they no longer fit once that text is
 * changed.
 */
#include "install/startup_file_text.h"

#include <algorithm>
#include <cctype>

namespace kestril {

namespace {

constexpr char kEndOfFileMark = 26;
constexpr int kLargestSetting = 32767;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The name the line's first word gives, as lineHoldsKey compares it.
std::string_view firstName(std::string_view line) {
  // Takes FILES from "FILES=20" and share from "@C:\DOS\share.exe /L": blanks and one @ are
  // skipped, then the path and the extension are cut off.
  std::size_t at = 0;
  while (at < line.size() && isBlank(line[at])) ++at;
  if (at < line.size() && line[at] == '@') ++at;
  std::size_t end = at;
  while (end < line.size() && !isBlank(line[end]) && line[end] != '=' && line[end] != '\r' && line[end] != '\n' &&
         line[end] != kEndOfFileMark)
    ++end;
  std::string_view word = line.substr(at, end - at);
  if (const auto slash = word.find_last_of("\\:"); slash != std::string_view::npos) word.remove_prefix(slash + 1);
  return word.substr(0, word.find('.'));
}

}  // namespace

bool lineHoldsKey(std::string_view line, std::string_view key) {
  const std::string_view name = firstName(line);
  // An empty key is refused, since it would otherwise match every blank line.
  return !key.empty() && name.size() == key.size() &&
         std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) { return upper(a) == upper(b); });
}

std::optional<TextLine> findKeyLine(std::string_view text, std::string_view key) {
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t feed = text.find('\n', begin);
    // The end lies past the line feed, so the next search starts on a new line; a last line
    // without a feed ends with the text.
    const std::size_t end = feed == std::string_view::npos ? text.size() : feed + 1;
    if (lineHoldsKey(text.substr(begin, end - begin), key)) return TextLine{begin, end};
    begin = end;
  }
  return std::nullopt;
}

int settingIn(std::string_view text, std::string_view key) {
  const auto line = findKeyLine(text, key);
  if (!line) return kSettingMissing;
  const std::string_view rest = text.substr(line->begin, line->end - line->begin);
  const auto equals = rest.find('=');
  if (equals == std::string_view::npos) return kSettingUnreadable;
  std::size_t at = equals + 1;
  while (at < rest.size() && isBlank(rest[at])) ++at;
  if (at >= rest.size() || !std::isdigit(static_cast<unsigned char>(rest[at]))) return kSettingUnreadable;
  int value = 0;
  // Reading stops at the first character that is not a digit, so "20,4" gives 20. Limiting the
  // value at each digit keeps long numbers from overflowing: 99999 ends as 32767.
  for (; at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at])); ++at)
    value = std::min(kLargestSetting, value * 10 + (rest[at] - '0'));
  return value;
}

// The replaced range includes its line feed, so newLine must bring its own line ending or the
// following line is joined to it.
std::string withLineReplaced(std::string_view text, const TextLine& line, std::string_view newLine) {
  return std::string(text.substr(0, line.begin)) + std::string(newLine) + std::string(text.substr(line.end));
}

std::optional<std::string> withoutEndOfFileMark(std::string_view text) {
  const auto mark = text.find(kEndOfFileMark);
  // Nothing is returned when the text can stay as it is: no mark, and a line feed at the end.
  if (mark == std::string_view::npos && !text.empty() && text.back() == '\n') return std::nullopt;
  // Everything from the first mark on is dropped; without a mark the whole text is kept. An
  // unfinished last line, or an empty text, then gets a line ending so that a line can be
  // appended.
  std::string kept(text.substr(0, mark));
  if (kept.empty() || kept.back() != '\n') kept += "\r\n";
  return kept;
}

}  // namespace kestril
