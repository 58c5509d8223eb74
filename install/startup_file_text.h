#pragma once
// The text rules behind the changes of AUTOEXEC.BAT and CONFIG.SYS. A line
// holds a key when its first word names it: the word, without a leading
// "@", without the drive and directory in front and without its extension,
// is the key in any case ("BUFFERS=20", "  Files = 8", "@C:\PANTILE\duewatch.exe
// /c=C:\PANTILE"). A key that only appears further on in a line, as a
// directory of a PATH or a driver's file name, is not that line's key.
#include <optional>
#include <string>
#include <string_view>

namespace kestril {

// Get_Setting's answers besides a value.
inline constexpr int kSettingMissing = -3;     // no line holds the key
inline constexpr int kSettingUnreadable = -1;  // no "=" on the line, or no number after it

struct TextLine {
  std::size_t begin = 0;
  std::size_t end = 0;  // past the line feed, or the end of the text
};

bool lineHoldsKey(std::string_view line, std::string_view key);
// The first line of `text` that holds the key.
std::optional<TextLine> findKeyLine(std::string_view text, std::string_view key);

// The setting of the key's line: the decimal number after its "=" (at most
// 32767), or kSettingUnreadable, or kSettingMissing.
int settingIn(std::string_view text, std::string_view key);

// The text with the line replaced by `newLine`.
std::string withLineReplaced(std::string_view text, const TextLine& line, std::string_view newLine);

// The text up to its end-of-file mark (character 26) or its end, ending in
// a line feed ("\r\n" added when it does not); nothing when there is no
// mark and the text already ends in a line feed.
std::optional<std::string> withoutEndOfFileMark(std::string_view text);

}  // namespace kestril
