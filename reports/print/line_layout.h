#pragma once
// One printed line as the engine lays it out: each tab widened with blanks
// so that the line fills its width (the free room shared out from left to
// right), character 254 replaced by the page number, and the other control
// characters kept for a printer but dropped from a file.
#include <string>
#include <string_view>

namespace kestril {

inline constexpr char kTab = '\t';
inline constexpr unsigned char kPageNumberMark = 254;

// The room a tab shares is `width` less the characters of code 32 and up
// (the mark counted as its page number's digits); none when that is not
// positive.
[[nodiscard]] std::string lay_out_line(std::string_view text, int width, int pageNumber, bool toPrinter);

// True when lay_out_line gives `text` unchanged whatever the width, page
// and destination: it has no tab, no page-number mark and no control
// character.
[[nodiscard]] bool laid_out_as_is(std::string_view text);
// The length of the longest start of `text` that is laid out as is: the
// place of its first tab, page-number mark or control character (a line
// end among them).
[[nodiscard]] std::size_t as_is_length(std::string_view text);

}  // namespace kestril
