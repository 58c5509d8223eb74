/*
 * Finds "@" words in memo texts and puts category names into them. word_before_cursor yields the
 * span and the name part of the word being typed, and a span of that form is what
 * insert_category_in_memo replaces. The insertion works on a copy and squeezes blanks out of it
 * when it grows past the width, carrying the cursor along with its character. Names come back as
 * views into the caller's memo, so that text must outlive them.
 */
#include "register/rules/memo_categories.h"

#include <algorithm>
#include <cassert>

#include "common/padding.h"

namespace kestril {

namespace {

constexpr char kCategoryMark = '@';

bool holds_category_mark(std::string_view text) { return text.find(kCategoryMark) != std::string_view::npos; }

// Removes the blank at `at`, keeping the cursor on the same character.
void remove_blank(std::string& text, std::size_t& cursor, std::size_t at) {
  text.erase(at, 1);
  // A blank removed exactly at the cursor leaves it alone, since the next character moves into
  // that place.
  if (at < cursor) --cursor;
}

// Squeezes blanks out of `text` until it is `width` long or no blank can
// go: trailing blanks, then each run of two or more blanks shortened toward
// one, the last run first.
void squeeze_blanks(std::string& text, std::size_t& cursor, std::size_t width) {
  while (text.size() > width && text.ends_with(' ')) remove_blank(text, cursor, text.size() - 1);
  std::size_t end = text.size();  // runs are looked for before this
  while (text.size() > width && end > 0) {
    const std::size_t last = text.find_last_of(' ', end - 1);
    if (last == std::string::npos) return;
    std::size_t first = last;
    while (first > 0 && text[first - 1] == ' ') --first;
    // One blank of each run survives, so words never join. With width 6, "a   b  c" first loses a
    // blank before "c", then one before "b", and ends as "a  b c".
    for (std::size_t run = last - first + 1; run > 1 && text.size() > width; --run) {
      remove_blank(text, cursor, first);
    }
    // The next search ends before this run, so its surviving blank is not found again.
    end = first;
  }
}

}  // namespace

std::vector<CategoryWord> category_words(std::string_view memo) {
  const std::string_view trimmed = without_trailing_blanks(memo);
  std::vector<CategoryWord> words;
  std::size_t at = trimmed.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    // `find` answers npos for the last word, and the minimum turns that into the end of the text.
    const std::size_t end = std::min(trimmed.find(' ', at), trimmed.size());
    if (trimmed[at] == kCategoryMark) {
      const CategoryWord word{at, trimmed.substr(at + 1, end - at - 1)};
      // The end is that of the trimmed text, so a lone "@" still counts when just blanks follow
      // it.
      if (!word.name.empty() || end == trimmed.size()) words.push_back(word);
    }
    at = trimmed.find_first_not_of(' ', end);
  }
  return words;
}

bool category_requirement_met(std::string_view memo, std::span<const std::string_view> split_memos) {
  if (holds_category_mark(memo)) return true;
  // all_of is true for an empty range, so without the first test a transaction with no split and
  // no "@" would pass.
  return !split_memos.empty() && std::all_of(split_memos.begin(), split_memos.end(), holds_category_mark);
}

TypedCategoryWord word_before_cursor(std::string_view memo, std::size_t cursor) {
  assert(cursor <= memo.size());
  // In "Lunch @Fo" with the cursor at 9 the last blank is at 5, so the span is 6 with length 3 and
  // the name is "Fo".
  const std::size_t blank = memo.substr(0, cursor).find_last_of(' ');
  const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
  const std::string_view word = memo.substr(start, cursor - start);
  return {{start, word.size()}, word.starts_with(kCategoryMark) ? word.substr(1) : word};
}

MemoInsertion insert_category_in_memo(std::string_view memo, MemoSpan replaced, std::string_view name,
                                      std::size_t width) {
  assert(replaced.start + replaced.length <= memo.size());
  std::string text(memo);
  text.replace(replaced.start, replaced.length, std::string(1, kCategoryMark).append(name));
  std::size_t cursor = replaced.start + 1 + name.size();
  // A word right after the name stays a word of its own.
  if (cursor < text.size() && text[cursor] != ' ') text.insert(cursor, 1, ' ');

  squeeze_blanks(text, cursor, width);
  // `text` has been changed and squeezed by now, so the answer is built from the untouched `memo`.
  if (text.size() > width)
    return {.fits = false, .memo = std::string(memo), .cursor = replaced.start + replaced.length};

  if (cursor == text.size() && text.size() < width) {
    text.push_back(' ');
    ++cursor;
  }
  return {.fits = true, .memo = std::move(text), .cursor = cursor};
}

std::string clean_category_name(std::string_view typed) {
  // Outer blanks go first so that an "@" behind them is found at the front: " @Car loan " becomes
  // "Car_loan". A second "@" stays.
  std::string_view name = without_surrounding_blanks(typed);
  if (name.starts_with(kCategoryMark)) name.remove_prefix(1);
  std::string cleaned(without_trailing_blanks(name));
  std::replace(cleaned.begin(), cleaned.end(), ' ', '_');
  return cleaned;
}

}  // namespace kestril
