#pragma once
// The @Category checks of a memo field (the register line's, a split
// line's, the check's): when the memo is left every "@" word must name a
// category of the list, or the user adds or selects one; before a
// transaction is recorded the setting "Require @Category" may ask for one;
// and Recall @Category puts a category from the list into the memo.
#include <functional>
#include <span>
#include <string_view>

#include "register/category_context.h"
#include "shell/framework/window.h"

namespace kestril {

// The memo field's validator. A name not in the list asks "@Category Not
// Found" (Add, Select, Cancel) with the cursor on its "@"; a memo ending in
// "@" opens the list. The memo is accepted only when every "@" word named a
// category of the list as it was.
[[nodiscard]] bool memo_category_check(CategoryContext& context, Form& form, Field& memo);

enum class RequiredAnswer : std::uint8_t {
  Record,           // recording goes on
  ReturnToEditing,  // the user chose Cancel
};

// With `required` (the setting "Require @Category in memo of all new
// transactions"), a memo without an "@" whose transaction has no split
// lines all holding one asks "@Category Required": Yes runs `recall` and
// records, No records, Cancel returns to editing.
[[nodiscard]] RequiredAnswer category_required_check(CategoryContext& context, bool required, std::string_view memo,
                                                     std::span<const std::string_view> splitMemos,
                                                     const std::function<void()>& recall);

// The @Category requirement before the transaction of `form` is recorded,
// its memo in field `memo`: category_required_check, where Yes recalls a
// category at the memo's start and Cancel returns to editing in the memo
// (the cursor behind its text when it was not the current field). True:
// recording goes on.
[[nodiscard]] bool category_requirement_agreed(CategoryContext& context, bool required, Form& form, int memo,
                                               std::span<const std::string_view> splitMemos);

// Where Recall @Category puts the cursor in the memo: where it is when the
// memo is the current field (else at the end of the memo's text), or at
// its start.
enum class RecallAt : std::uint8_t { Cursor, MemoStart };

// Recall @Category on field `memo` of `form`, which becomes the current
// field: the word before the cursor opens the list at its name, and the
// category chosen takes that word's place.
void recall_category(CategoryContext& context, Form& form, int memo, RecallAt at = RecallAt::Cursor);

}  // namespace kestril
