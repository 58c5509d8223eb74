#include "register/rules/find_pattern.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestril {

namespace {

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_pattern_byte(char c) { return c == kPatternAnyCharacter || c == kPatternAnyRun || c == kPatternNegation; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
}

// Eight characters at a time, little-endian: the first is the lowest byte.
using Word = std::uint64_t;
constexpr Word kOnes = 0x0101010101010101;
constexpr Word kHighBits = kOnes * 0x80;

// The high bit of every byte of `word` that equals the same byte of `other`.
Word bytes_equal(Word word, Word other) {
  const Word x = word ^ other;  // zero where equal
  return ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
}

// The first `c` in `text` from `from` on, a word at a time.
std::size_t find_character(std::string_view text, char c, std::size_t from) {
  const Word pattern = kOnes * static_cast<std::uint8_t>(c);
  for (; from + sizeof(Word) <= text.size(); from += sizeof(Word)) {
    Word word;
    std::memcpy(&word, text.data() + from, sizeof word);
    if (const Word found = bytes_equal(word, pattern)) return from + std::countr_zero(found) / 8;
  }
  for (; from < text.size(); ++from)
    if (text[from] == c) return from;
  return std::string_view::npos;
}

// Drops trailing blanks, then reduces a trailing mix of runs and blanks to
// one run.
void trim_pattern_end(std::string& body) {
  while (!body.empty() && body.back() == ' ') body.pop_back();
  if (body.empty() || body.back() != kPatternAnyRun) return;
  while (!body.empty() && (body.back() == ' ' || body.back() == kPatternAnyRun)) body.pop_back();
  body.push_back(kPatternAnyRun);
}

// Whole-text match: `pattern` holds no negation byte. On a mismatch the
// most recent run takes one more character and the match resumes after
// it; earlier runs never need to give any back, so the work is bounded by
// the pattern's length times the text's.
bool matches_whole(std::string_view pattern, std::string_view text) {
  constexpr std::size_t kNoRun = std::string_view::npos;
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t run = kNoRun;
  std::size_t run_text = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == kPatternAnyRun) {
      run = p++;
      run_text = t;
    } else if (p < pattern.size() && (pattern[p] == kPatternAnyCharacter || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (run != kNoRun) {
      p = run + 1;
      t = ++run_text;
      // A literal after the run can only match where the text has it.
      if (p < pattern.size() && !is_pattern_byte(pattern[p])) {
        t = run_text = find_character(text, pattern[p], run_text);
        if (t == std::string_view::npos) return false;
      }
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == kPatternAnyRun) ++p;
  return p == pattern.size();
}

// The end of `text` without its trailing blanks. Field texts are mostly
// blank padding: it is found eight characters at a time.
std::size_t end_without_blanks(std::string_view text) {
  constexpr Word kEightBlanks = kOnes * ' ';
  std::size_t end = text.size();
  for (; end >= sizeof(Word); end -= sizeof(Word)) {
    Word word;
    std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
    // The last character that is no blank is the highest byte marked.
    if (const Word others = ~bytes_equal(word, kEightBlanks) & kHighBits)
      return end - static_cast<std::size_t>(std::countl_zero(others)) / 8;
  }
  while (end > 0 && text[end - 1] == ' ') --end;
  return end;
}

// Writes the normalized `text` to `out` and gives its length.
// REQUIRES: `out` has room for text.size() characters.
std::size_t normalize_into(std::string_view text, char* out) {
  const std::size_t end = end_without_blanks(text);
  std::size_t length = 0;
  bool afterBlank = false;
  for (std::size_t at = skip_blanks(text, 0); at < end; ++at) {
    const char c = text[at];
    if (c == ' ' && afterBlank) continue;
    afterBlank = c == ' ';
    out[length++] = folded(c);
  }
  return length;
}

// The word with its letters a-z in upper case.
Word folded_word(Word word) {
  const Word low = word & ~kHighBits;  // no carry between bytes below
  const Word fromA = low + kOnes * (0x80 - 'a');
  const Word beyondZ = low + kOnes * (0x7F - 'z');
  const Word lower = fromA & ~beyondZ & ~word & kHighBits;
  return word ^ (lower >> 2);  // 0x80 >> 2 is the case bit
}

// The characters of `text` from `at`, up to eight and not beyond `end`;
// the bytes after them are zero (so that the blank padding after `end`
// never looks like two blanks in a row).
// REQUIRES: at < end <= text.size().
inline Word word_at(std::string_view text, std::size_t at, std::size_t end) {
  Word word = 0;
  const std::size_t kept = std::min(sizeof word, end - at);
  if (at + sizeof word <= text.size()) {
    std::memcpy(&word, text.data() + at, sizeof word);
    if (kept < sizeof word) word &= (Word{1} << (8 * kept)) - 1;
  } else {
    std::memcpy(&word, text.data() + at, kept);
  }
  return word;
}

// Field texts are short: they are normalized on the stack, a word at a
// time unless two blanks follow each other somewhere.
constexpr std::size_t kShortText = 64;
using ShortBuffer = std::array<char, kShortText + sizeof(Word)>;

// REQUIRES: text.size() <= kShortText.
std::string_view normalize_short(std::string_view text, ShortBuffer& out) {
  const std::size_t start = skip_blanks(text, 0);
  const std::size_t end = std::max(start, end_without_blanks(text));
  Word lastWasBlank = 0;
  for (std::size_t at = start; at < end; at += sizeof(Word)) {
    Word word = word_at(text, at, end);
    const Word blanks = bytes_equal(word, kOnes * ' ');
    if ((blanks & (blanks >> 8)) || (lastWasBlank & blanks & 0x80))
      return {out.data(), normalize_into(text, out.data())};
    lastWasBlank = blanks >> 56;
    word = folded_word(word);
    std::memcpy(out.data() + (at - start), &word, sizeof word);
  }
  return {out.data(), end - start};
}

// Normalizing changes only blanks and the case of letters, so two
// characters that are no blanks and stand side by side in the pattern stand
// side by side in every text it matches, in one case or the other. Most
// texts that do not match lack them: they are told apart without being
// normalized. Without such a pair, one such character is looked for.
struct RequiredCharacters {
  char first = 0;
  char second = 0;
  int count = 0;  // 0: nothing can be required
};

bool is_plain_literal(char c) { return c != ' ' && c != '\0' && !is_pattern_byte(c); }

RequiredCharacters required_characters(std::string_view body) {
  RequiredCharacters single;
  for (std::size_t at = 0; at < body.size(); ++at) {
    if (!is_plain_literal(body[at])) continue;
    if (at + 1 < body.size() && is_plain_literal(body[at + 1])) return {body[at], body[at + 1], 2};
    if (single.count == 0) single = {body[at], 0, 1};
  }
  return single;
}

#if defined(__SSE2__)
// Where a character stands in text once a-z are folded to upper case. For
// a letter, setting the case bit on both sides folds exactly the two cases
// of that letter together.
struct FoldedTarget {
  __m128i caseBit;
  __m128i target;
  explicit FoldedTarget(char c) {
    const bool letter = c >= 'A' && c <= 'Z';
    caseBit = _mm_set1_epi8(letter ? 0x20 : 0);
    target = _mm_set1_epi8(static_cast<char>(letter ? (c | 0x20) : c));
  }
  // Bit i set where byte i of the sixteen is the character.
  [[nodiscard]] unsigned in(__m128i sixteen) const {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(sixteen, caseBit), target)));
  }
};

// Bit i of the first mask set where byte i of `text` is `first`, of the
// second where it is `second`. REQUIRES: 16 <= text.size() <= 64.
std::pair<std::uint64_t, std::uint64_t> folded_matches(std::string_view text, const FoldedTarget& first,
                                                       const FoldedTarget& second) {
  std::uint64_t firsts = 0, seconds = 0;
  const auto take = [&](std::size_t at) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
    firsts |= std::uint64_t{first.in(sixteen)} << at;
    seconds |= std::uint64_t{second.in(sixteen)} << at;
  };
  std::size_t at = 0;
  for (; at + 16 <= text.size(); at += 16) take(at);
  if (at < text.size()) take(text.size() - 16);  // the last sixteen, overlapping what came before
  return {firsts, seconds};
}
#endif

// False when `text` lacks what a match requires.
bool may_match(const RequiredCharacters& required, std::string_view text) {
  if (required.count == 0) return true;
#if defined(__SSE2__)
  // Sixteen bytes at a time: a payee or a memo in three or two steps.
  if (text.size() >= 16 && text.size() <= 64) {
    const FoldedTarget first(required.first);
    const auto [firsts, seconds] =
        folded_matches(text, first, required.count == 1 ? first : FoldedTarget(required.second));
    return required.count == 1 ? firsts != 0 : (firsts & (seconds >> 1)) != 0;
  }
#endif
  const Word first = kOnes * static_cast<std::uint8_t>(required.first);
  const Word second = kOnes * static_cast<std::uint8_t>(required.second);
  // Blanks are never required: the padding needs no cutting off.
  Word lastWasFirst = 0;
  for (std::size_t at = 0; at < text.size(); at += sizeof(Word)) {
    const Word word = folded_word(word_at(text, at, text.size()));
    const Word isFirst = bytes_equal(word, first);
    if (required.count == 1) {
      if (isFirst) return true;
      continue;
    }
    const Word isSecond = bytes_equal(word, second);
    if ((isFirst & (isSecond >> 8)) || (lastWasFirst & isSecond & 0x80)) return true;
    lastWasFirst = isFirst >> 56;
  }
  return false;
}

}  // namespace

CompiledPattern CompiledPattern::without_negation() const {
  return negated() ? CompiledPattern{bytes.substr(1)} : *this;
}

CompiledPattern compile_pattern(std::string_view text) {
  std::size_t at = skip_blanks(text, 0);
  const bool negated = at < text.size() && text[at] == '~';
  if (negated) at = skip_blanks(text, at + 1);

  std::string body;
  if (text.substr(at, 2) == "\\~") {
    body.push_back('~');
    at += 2;
  }
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ') {
      body.push_back(' ');
      at = skip_blanks(text, at);
    } else if (text.substr(at, 2) == "..") {
      const bool leading = body.empty();
      at = text.find_first_not_of('.', at);
      if (at == std::string_view::npos) at = text.size();
      if (leading || body.back() != kPatternAnyRun) body.push_back(kPatternAnyRun);
      if (leading) at = skip_blanks(text, at);
    } else if (c == '?') {
      body.push_back(kPatternAnyCharacter);
      ++at;
    } else if (text.substr(at, 2) == "\\?") {
      body.push_back('?');
      at += 2;
    } else {
      body.push_back(is_pattern_byte(c) ? kPatternAnyCharacter : folded(c));
      ++at;
    }
  }
  trim_pattern_end(body);

  if (body.empty()) body.push_back(kPatternAnyRun);
  if (negated) body.insert(body.begin(), kPatternNegation);
  return CompiledPattern{std::move(body)};
}

void normalize_field_text(std::string_view text, std::string& out) {
  out.resize(text.size());
  out.resize(normalize_into(text, out.data()));
}

std::string normalize_field_text(std::string_view text) {
  std::string normalized;
  normalize_field_text(text, normalized);
  return normalized;
}

bool pattern_matches(const CompiledPattern& pattern, std::string_view field_text) {
  const std::string_view body = std::string_view(pattern.bytes).substr(pattern.negated() ? 1 : 0);
  if (body.size() == 1 && body[0] == kPatternAnyRun) return !pattern.negated();
  if (field_text.size() > kShortText) return matches_whole(body, normalize_field_text(field_text)) != pattern.negated();
  if (!may_match(required_characters(body), field_text)) return pattern.negated();
  ShortBuffer normalized;
  return matches_whole(body, normalize_short(field_text, normalized)) != pattern.negated();
}

}  // namespace kestril
