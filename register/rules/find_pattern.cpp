#include "register/rules/find_pattern.h"

namespace kestril {

namespace {

char folded(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool is_pattern_byte(char c) { return c == kPatternAnyCharacter || c == kPatternAnyRun || c == kPatternNegation; }

std::size_t skip_blanks(std::string_view text, std::size_t at) {
  while (at < text.size() && text[at] == ' ') ++at;
  return at;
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
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == kPatternAnyRun) ++p;
  return p == pattern.size();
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

std::string normalize_field_text(std::string_view text) {
  std::string normalized;
  normalized.reserve(text.size());
  for (std::size_t at = skip_blanks(text, 0); at < text.size(); ++at) {
    if (text[at] == ' ' && normalized.back() == ' ') continue;
    normalized.push_back(folded(text[at]));
  }
  if (!normalized.empty() && normalized.back() == ' ') normalized.pop_back();
  return normalized;
}

bool pattern_matches(const CompiledPattern& pattern, std::string_view field_text) {
  const std::string_view body = std::string_view(pattern.bytes).substr(pattern.negated() ? 1 : 0);
  return matches_whole(body, normalize_field_text(field_text)) != pattern.negated();
}

}  // namespace kestril
