#pragma once
// The text patterns of Find and of the report filters: a pattern typed in
// a field is compiled once and then matched against many field texts.
#include <string>
#include <string_view>

namespace kestril {

// The bytes of a compiled pattern that are no literal character.
inline constexpr char kPatternAnyCharacter = '\x01';  // exactly one character
inline constexpr char kPatternAnyRun = '\x02';        // any run, possibly empty
inline constexpr char kPatternNegation = '\x03';      // only first: the opposite result

// A compiled pattern: literal upper-case characters and the bytes above.
// The default, kPatternAnyRun alone, matches every text.
struct CompiledPattern {
  std::string bytes = std::string(1, kPatternAnyRun);

  [[nodiscard]] bool negated() const { return !bytes.empty() && bytes.front() == kPatternNegation; }
  // The match-everything pattern (a negated one matches nothing instead).
  [[nodiscard]] bool matches_everything() const { return bytes == std::string_view(&kPatternAnyRun, 1); }
  // The same pattern giving the plain result.
  [[nodiscard]] CompiledPattern without_negation() const;

  friend bool operator==(const CompiledPattern&, const CompiledPattern&) = default;
};

// Compiles a pattern text. Leading blanks are skipped; a leading "~"
// negates the pattern (blanks after it are skipped), and "\~" there stands
// for a literal "~". Then: a run of blanks is one blank; two or more dots
// are one kPatternAnyRun (blanks after a leading one are skipped); a single
// dot is a dot; "?" is kPatternAnyCharacter and "\?" a literal "?"; any
// other "\" is itself; letters fold to upper case. Trailing blanks go, and
// so do blanks before a final kPatternAnyRun. A pattern left empty matches
// everything. The bytes 1 to 3 cannot be typed; in a text they compile to
// kPatternAnyCharacter, so they can never be read as a run or a negation.
[[nodiscard]] CompiledPattern compile_pattern(std::string_view text);

// A field text as patterns see it: leading blanks skipped, letters folded
// to upper case, every run of blanks one blank, no blank at the end.
[[nodiscard]] std::string normalize_field_text(std::string_view text);
// The same into `out`, whose memory is reused.
void normalize_field_text(std::string_view text, std::string& out);

// True when the whole normalized `field_text` matches the whole pattern,
// reversed for a negated pattern: SMITH matches only Smith (in any case),
// ..SMITH.. every text containing it.
[[nodiscard]] bool pattern_matches(const CompiledPattern& pattern, std::string_view field_text);

}  // namespace kestril
