/*
 * Checks that a typed search pattern is turned into bytes, and that those bytes accept or refuse
 * the text of a payee or memo. Tables of pattern, text and answer pin the rules by hand, first for
 * compiling and normalizing alone, then for matching. A last test makes thousands of random pairs
 * and compares pattern_matches with a slow recursive matcher defined here. Both matchers take
 * their input from the same compile_pattern, so the tables are what guard the compiled form.
 */
#include "register/rules/find_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

namespace kestril {
namespace {

// Compiled bytes written with the pattern bytes as visible letters:
// "?" for any one character, "*" for any run and "!" for the negation.
std::string shown(const std::string& bytes) {
  // A literal "?" and the any-character byte both come out as "?", so "who\?" and "who?" look
  // alike here. The "dr. who" rows of the Payees table tell them apart.
  std::string text;
  for (const char c : bytes) {
    text.push_back(c == kPatternAnyCharacter ? '?' : c == kPatternAnyRun ? '*' : c == kPatternNegation ? '!' : c);
  }
  return text;
}

// The normalizing test reuses this type, and there `expected` is the plain result, not passed
// through `shown`.
struct CompileCase {
  std::string text;
  std::string expected;  // as `shown` writes it
};

// An empty or blank pattern compiles to a lone run, so it accepts any text. Two or more dots make
// one run, while a single dot stays a character. In "  ~   ..rent..", the blanks before and after
// the "~" go, then the dots fold into runs, which leaves "!*RENT*".
TEST(CompilePattern, WildcardsBlanksAndEscapes) {
  const CompileCase cases[] = {
      {"", "*"},
      {"     ", "*"},
      {"smith", "SMITH"},
      {"  Mr.  Smith  ", "MR. SMITH"},
      {"..rent..", "*RENT*"},
      {"...rent....", "*RENT*"},
      {"..   rent", "*RENT"},  // blanks after a leading run go
      {"rent ..", "RENT*"},    // and blanks before a final one
      {"rent .. ..", "RENT*"},
      {"rent..   ", "RENT*"},
      {"a .. b", "A * B"},  // inner blanks around a run stay
      {"a....b", "A*B"},
      {".. ..a", "*A"},  // a run directly after a run is one
      {"a.b", "A.B"},
      {"a. b.", "A. B."},
      {"?", "?"},
      {"s?ith", "S?ITH"},
      {"?..?", "?*?"},
      {"who\\?", "WHO?"},  // an escaped "?" is the character
      {"a\\b", "A\\B"},
      {"\\", "\\"},
      {"\\\\?", "\\?"},  // the first "\" before a "\" is itself
      {"\\..", "\\*"},
      {"~rent", "!RENT"},
      {"  ~   ..rent..", "!*RENT*"},
      {"~", "!*"},  // negated everything: matches nothing
      {"~..", "!*"},
      {"\\~rent", "~RENT"},  // an escaped leading "~" is the character
      {"~\\~x", "!~X"},
      {"~~x", "!~X"},
      {"a~b", "A~B"},
      {"a\\~b", "A\\~B"},  // only the leading "\~" is an escape
      {std::string("a\x01\x02\x03z", 5), "A???Z"},
      {"Caf\x82", "CAF\x82"},  // only a-z fold
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shown(compile_pattern(c.text).bytes), c.expected) << "pattern \"" << c.text << "\"";
  }
}

// "~" compiles to a negation followed by a run, so it must not be reported as matching everything
// although its body does.
TEST(CompilePattern, MatchEverythingAndNegation) {
  EXPECT_TRUE(compile_pattern("").matches_everything());
  EXPECT_TRUE(compile_pattern(" .. ").matches_everything());
  EXPECT_TRUE(CompiledPattern{}.matches_everything());
  EXPECT_FALSE(compile_pattern("~").matches_everything());
  EXPECT_FALSE(compile_pattern("?").matches_everything());

  EXPECT_TRUE(compile_pattern("~rent").negated());
  EXPECT_FALSE(compile_pattern("\\~rent").negated());
  // The whole compiled patterns are compared: dropping the negation must leave exactly what the
  // bare pattern compiles to, with no trace of the blank after "~".
  EXPECT_EQ(compile_pattern("~ ..rent..").without_negation(), compile_pattern("..rent.."));
  EXPECT_EQ(compile_pattern("rent").without_negation(), compile_pattern("rent"));
}

TEST(NormalizeFieldText, BlanksAndCase) {
  const CompileCase cases[] = {
      {"", ""},
      {"    ", ""},
      {"  Food   Lion  ", "FOOD LION"},
      {"Mr.  Smith", "MR. SMITH"},
      {"rent", "RENT"},
      {"@Auto @Gas ", "@AUTO @GAS"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalize_field_text(c.text), c.expected) << "\"" << c.text << "\"";
}

struct MatchCase {
  std::string pattern;
  std::string text;
  bool matches;
};

// The text is handed over raw, so pattern_matches itself has to fold case and blanks. That is why
// "rent" accepts "  Rent   ".
void expect_matches(std::span<const MatchCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(pattern_matches(compile_pattern(c.pattern), c.text), c.matches)
        << "pattern \"" << c.pattern << "\" text \"" << c.text << "\"";
  }
}

// A pattern must cover the whole text, so "smith" refuses "John Smith Jr." until runs are put
// around it. A run may be empty, so "a..b" accepts "AB". "john .. jr." needs two blanks, one on
// each side of the run, and "JOHN JR." has just one. "~" refuses even the empty text.
TEST(PatternMatches, Payees) {
  const MatchCase cases[] = {
      {"..rent..", "Apartment Rent", true},
      {"..rent..", "RENTAL CAR", true},
      {"..rent..", "Parents", true},
      {"..rent..", "Food Lion", false},
      {"rent", "Apartment Rent", false},
      {"rent", "RENTAL CAR", false},
      {"rent", "  Rent   ", true},
      {"~..rent..", "Apartment Rent", false},
      {"~..rent..", "Food Lion", true},
      {"~rent", "Rent", false},
      {"~rent", "Rental", true},
      {"Mr.  Smith", "MR. SMITH", true},
      {"Mr. Smith", "Mr.   Smith", true},
      {"mr.smith", "Mr. Smith", false},
      {"smith", "Smith", true},
      {"smith", "John Smith Jr.", false},
      {"..smith..", "John Smith Jr.", true},
      {"..smith", "John Smith", true},
      {"..smith", "John Smith Jr.", false},
      {"john..", "John Smith Jr.", true},
      {"john .. jr.", "John Smith Jr.", true},
      {"john .. jr.", "John Jr.", false},  // the blanks on both sides stay
      {"j..s..j..", "John Smith Jr.", true},
      {"?mith", "Smith", true},
      {"?mith", "mith", false},
      {"s?ith", "SMITH", true},
      {"s??th", "Smith", true},
      {"s?th", "Smith", false},
      {"?????", "Smith", true},
      {"??????", "Smith", false},
      {"food lion", "  Food   Lion  ", true},
      {"a&p", "A&P", true},
      {"kmart #..", "Kmart #4432", true},
      {"kmart #4..2", "Kmart #4432", true},
      {"kmart #4..3", "Kmart #4432", false},
      {"o'brien", "O'Brien", true},
      {"50% off", "50% Off", true},
      {"dr. who\\?", "Dr. Who?", true},
      {"dr. who\\?", "Dr. Who!", false},
      {"dr. who?", "Dr. Who!", true},
      {"c:\\temp", "C:\\TEMP", true},
      {"\\~tilde", "~Tilde", true},
      {"~\\~tilde", "~Tilde", false},
      {"~~tilde", "Tilde", true},
      {"a.b", "A.B", true},
      {"a.b", "AXB", false},
      {"a..b", "AB", true},
      {"a..b", "A-B", true},
      {"..", "", true},
      {"?", "", false},
      {"~", "", false},
      {"~", "Anything", false},
      {"x", "", false},
      {"", "Anything", true},
      {"", "", true},
  };
  expect_matches(cases);
}

TEST(PatternMatches, Memos) {
  const MatchCase cases[] = {
      {"..@housing..", "Rent @Housing", true},
      {"..@housing..", "Rent @Housing2", true},
      {"..@housing", "Rent @Housing2", false},
      {"@auto @gas", "@Auto  @Gas", true},
      {"@auto..", "@Auto @Gas", true},
      {"..@gas..", "@Auto @Gas", true},
      {"~..@..", "Rent for May", true},
      {"~..@..", "Rent @Housing", false},
      {"..may", "Rent for May ", true},
      {"rent for ???", "Rent for May", true},
      {"rent for ???", "Rent for June", false},
      {"rent for ?..", "Rent for June", true},
      {"..for..", "@@@@", false},
      {"@", "@", true},
      {"@@", "@@", true},
      {"@?", "@@", true},
  };
  expect_matches(cases);
}

// Every character from "!" to code 255 in a pattern stands for itself,
// except "?", which takes any one character.
TEST(PatternMatches, EveryPrintableCharacter) {
  // The counter is an int because a char could not hold 256, the value that ends the loop. The
  // character sits between two letters, so "~" is not leading, "." is not doubled and the
  // backslash has no "?" after it to escape.
  for (int code = '!'; code <= 255; ++code) {
    const char c = static_cast<char>(code);
    const std::string pattern = std::string("a") + c + "b";
    EXPECT_TRUE(pattern_matches(compile_pattern(pattern), std::string("A") + c + "B")) << "code " << code;
    // The fixed text "a#b" shows that a character does not act as a wildcard by accident.
    EXPECT_EQ(pattern_matches(compile_pattern(pattern), "a#b"), c == '#' || c == '?') << "code " << code;
    // In ASCII a capital is 32 below its small letter: 97 for "a", 65 for "A".
    if (c >= 'a' && c <= 'z') {
      EXPECT_TRUE(pattern_matches(compile_pattern(pattern), std::string("a") + static_cast<char>(c - 32) + "b"))
          << "code " << code;
    }
  }
  // The blank: any run of blanks in pattern and text is one.
  EXPECT_TRUE(pattern_matches(compile_pattern("a  b"), "a b"));
  EXPECT_FALSE(pattern_matches(compile_pattern("a b"), "ab"));
}

// Seven "x" pieces can be placed on forty letters in over 18 million ways, and with no "y" in the
// text a matcher that tries them all fails slowly. The other rows check lengths one off in both
// directions, and a hundred dots or blanks that shrink to a single run.
TEST(PatternMatches, LongAndTryingPatterns) {
  const std::string forty(40, 'x');
  const MatchCase cases[] = {
      {std::string(40, '?'), forty, true},       {std::string(41, '?'), forty, false},
      {std::string(39, '?'), forty, false},      {"..x..x..x..x..x..x..x..y", forty, false},
      {"..x..x..x..x..x..x..x..x", forty, true}, {std::string(200, 'x'), forty, false},
      {std::string(100, '.'), forty, true},      {std::string(100, ' '), forty, true},
  };
  expect_matches(cases);
}

// A plain matcher of compiled bytes against a normalized text, to hold the
// quick ways of pattern_matches against.
bool plain_match(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == kPatternAnyRun) {
    // The bound is inclusive so that a run can take nothing or the whole rest. With "*" against
    // "AB", skip reaches 2 and both remainders are empty, which is a match.
    for (std::size_t skip = 0; skip <= text.size(); ++skip)
      if (plain_match(pattern.substr(1), text.substr(skip))) return true;
    return false;
  }
  // This has to come after the run case, because a run still matches when no text is left.
  if (text.empty()) return false;
  return (pattern[0] == kPatternAnyCharacter || pattern[0] == text[0]) &&
         plain_match(pattern.substr(1), text.substr(1));
}

bool plain_pattern_matches(const CompiledPattern& pattern, std::string_view text) {
  const std::string_view body = std::string_view(pattern.bytes).substr(pattern.negated() ? 1 : 0);
  // Comparing with negated() flips the answer for a negated pattern and leaves it alone otherwise.
  return plain_match(body, normalize_field_text(text)) != pattern.negated();
}

// Texts as fields hold them (blank padded, short and long, blank runs,
// both cases, characters above 127) against patterns made from pieces of
// them: every result is that of the plain matcher.
TEST(PatternMatches, AgreeWithAPlainMatcherOnManyTexts) {
  // A fixed seed repeats the same cases on each run, so a failure can be reproduced.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t below) {
    seed = seed * 1103515245 + 12345;
    // The low bits of such a generator repeat after short cycles, so they are shifted away.
    // `below` must not be zero.
    return (seed >> 8) % below;
  };
  // The blank appears twice among the 20 characters to make runs of blanks more likely.
  const std::string alphabet = "abcNOnoXYZ  .-@#\x82\xE9?~";
  int matched = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const std::size_t length = next(3) == 0 ? next(90) : next(24);
    for (std::size_t i = 0; i < length; ++i)
      text.push_back(alphabet[next(static_cast<std::uint32_t>(alphabet.size()))]);
    if (next(2) == 0 && text.size() < 40) text.resize(40, ' ');
    std::string pattern;
    if (next(4) != 0 && !text.empty()) {
      const std::size_t from = next(static_cast<std::uint32_t>(text.size()));
      // Near the end of the text substr returns fewer characters than asked for, so no bounds
      // check is needed.
      pattern = text.substr(from, 1 + next(8));
    } else {
      for (std::size_t i = next(6); i > 0; --i)
        pattern.push_back(alphabet[next(static_cast<std::uint32_t>(alphabet.size()))]);
    }
    const char* const wraps[] = {"", "..", "~", "?"};
    pattern = wraps[next(4)] + pattern + (next(2) ? ".." : "");
    const CompiledPattern compiled = compile_pattern(pattern);
    const bool expected = plain_pattern_matches(compiled, text);
    matched += expected;
    // Stops at the first disagreement instead of reporting up to 20000 of them.
    ASSERT_EQ(pattern_matches(compiled, text), expected) << "pattern \"" << pattern << "\" text \"" << text << "\"";
  }
  EXPECT_GT(matched, 2000);  // the cases hold many matches, not only misses
}

}  // namespace
}  // namespace kestril
