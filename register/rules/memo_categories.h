#pragma once
// The @Category syntax of memos: a word that starts with "@" names a
// category by the rest of the word. These rules need no list and no
// screen; names compare with compare_names (common/names.h).
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

// A stretch of a memo text: `length` characters from `start`.
struct MemoSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  friend bool operator==(const MemoSpan&, const MemoSpan&) = default;
};

// One "@" word of a memo.
struct CategoryWord {
  std::size_t at = 0;     // the offset of its "@" in the memo
  std::string_view name;  // the rest of the word; empty for an "@" alone

  // The whole word, "@" included.
  [[nodiscard]] MemoSpan span() const { return {at, 1 + name.size()}; }
  friend bool operator==(const CategoryWord&, const CategoryWord&) = default;
};

// The words of `memo` (separated by blanks) that start with "@", in order.
// An "@" alone counts only as the memo's last character, where it asks for
// the category list; elsewhere it is no reference and is left out.
[[nodiscard]] std::vector<CategoryWord> category_words(std::string_view memo);

// True when a transaction says what it was for: its memo holds an "@"
// anywhere, or it is split and every split line's memo holds one.
[[nodiscard]] bool category_requirement_met(std::string_view memo, std::span<const std::string_view> split_memos);

// The start of a name typed before `cursor`: the part of the word before
// it, and that part without a leading "@". Nothing at the start of the
// memo or after a blank.
struct TypedCategoryWord {
  MemoSpan span;          // at the cursor's left; length 0 for none
  std::string_view name;  // the name part
};
// REQUIRES: cursor <= memo.size().
[[nodiscard]] TypedCategoryWord word_before_cursor(std::string_view memo, std::size_t cursor);

// A memo after putting a category into it.
struct MemoInsertion {
  bool fits = false;  // false: "Memo Full"; the memo is the one given
  std::string memo;
  std::size_t cursor = 0;
};

// Replaces `replaced` by "@" and `name` and puts the cursor after the name;
// a word that follows directly is kept apart by a blank. When the text
// would exceed `width`, blanks are squeezed out, only as many
// as needed: trailing blanks first, then runs of two or more blanks are
// shortened toward one, the last run first. When it still does not fit
// nothing changes, `fits` is false and the cursor stands at the end of
// `replaced`. A cursor left at the end of a text shorter than `width` gets
// a blank appended and moves past it.
// REQUIRES: replaced lies within memo.
[[nodiscard]] MemoInsertion insert_category_in_memo(std::string_view memo, MemoSpan replaced, std::string_view name,
                                                    std::size_t width);

// A category name as typed in the category dialogs: leading blanks and then
// a leading "@" dropped, trailing blanks cut, and every other blank an
// underscore, since names hold no blanks.
[[nodiscard]] std::string clean_category_name(std::string_view typed);

}  // namespace kestril
