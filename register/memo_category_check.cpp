/*
 * Checks the "@" words of a memo against the category list, asks for a category where one is
 * required, and puts chosen names into the memo. A name picked in any of these dialogs comes from
 * category_list and goes through insertChosen, which writes the memo and sets the cursor. Word
 * positions are offsets into the memo's text, so they hold only until the memo is rewritten.
 */
#include "register/memo_category_check.h"

#include <algorithm>
#include <array>
#include <string>

#include "register/category_dialogs.h"
#include "register/category_list_window.h"
#include "register/fields/field_access.h"
#include "register/rules/category_list.h"
#include "register/rules/memo_categories.h"
#include "shell/framework/button_sets.h"
#include "shell/framework/form_focus.h"
#include "shell/framework/help_numbers.h"
#include "shell/framework/message_box.h"
#include "shell/framework/message_layout.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 4> kNotFound = {"@Category Not Found",
                                                       "Add this @Category to the @Category list,",
                                                       "or Select an existing @Category from the", "list?"};
constexpr std::array<std::string_view, 2> kTooLong = {"@Category Name Too Long",
                                                      "@Category names cannot exceed 15 characters."};
constexpr std::array<std::string_view, 3> kMemoFull = {"Memo Full", "Not enough room in memo for this @Category.",
                                                       "Shorten memo and try again."};
constexpr std::array<std::string_view, 8> kRequired = {"@Category Required",
                                                       "This transaction does not have an @Category in the",
                                                       "memo field.  Do you want to add an @Category to this",
                                                       "transaction's memo?",
                                                       "",
                                                       "Press Yes to select an @Category from the list",
                                                       "or  Press No to continue without categorizing",
                                                       "or  Press Cancel to return to editing"};

// The question's box stands below the memo field (above it low on the screen).
constexpr int kQuestionHeight = 7 * kUnitsPerRow;

// Collapses the selection onto the cursor and clears the untouched flag. An offset behind the text
// is cut to its end. The focus is not moved, so a caller that needs the memo to be current calls
// focusField first.
void placeCursor(CategoryContext& c, Form& form, Field& memo, std::size_t at) {
  Control& control = memo.control;
  control.untouched = false;
  control.cursor = control.selectionStart = control.selectionEnd = static_cast<int>(std::min(at, control.text.size()));
  redrawField(c.windows, form, indexOfField(form, memo));
}

// The chosen name in place of `replaced`; false after "Memo Full" (the memo unchanged).
bool insertChosen(CategoryContext& c, Form& form, Field& memo, MemoSpan replaced, std::string_view name) {
  // The field's slot count is the most the memo may hold once the name is in.
  const MemoInsertion inserted =
      insert_category_in_memo(memo.control.text, replaced, name, static_cast<std::size_t>(memo.control.slotCount()));
  if (!inserted.fits) (void)messageBlockBox(c.windows, kMemoFull, buttonset::Ok);
  memo.control.text = inserted.memo;
  placeCursor(c, form, memo, inserted.cursor);
  return inserted.fits;
}

enum class Answer : std::uint8_t { Add, Select, Cancel };

Answer askNotFound(CategoryContext& c, const Field& memo) {
  const Rect& field = memo.control.rect;
  const int below = field.y + 2 * kUnitsPerRow;
  // The box starts two rows below the top of the field if its seven rows end on the screen;
  // otherwise it starts seven rows above the field, so the memo stays visible.
  const int y = below + kQuestionHeight <= kScreenHeightUnits ? below : field.y - kQuestionHeight;
  customButtons(c.windows, {"Add", "Select", "Cancel"});
  c.windows.messages().pendingHelpNumber = help::kCategoryPrompt;
  const std::vector<std::string> lines(kNotFound.begin() + 1, kNotFound.end());
  (void)messageBoxAt(c.windows, buttonset::Ok, kCentred, y, kNotFound.front(), lines);
  // The three buttons are told apart by the last key, not by the value the box returns. A key
  // other than Alt+A or Alt+S counts as Cancel.
  const keys::KeyCode key = c.windows.messages().lastKey;
  if (key == keys::alt('A')) return Answer::Add;
  if (key == keys::alt('S')) return Answer::Select;
  return Answer::Cancel;
}

// What the check does after the question about one unknown name.
enum class Next : std::uint8_t {
  Stop,             // the memo is not accepted; the user stays in it
  GoOnAfterAdding,  // the name is in the list now; the memo is still not accepted this time
  StartAgain,       // a chosen category replaced the word
};

Next resolveUnknown(CategoryContext& c, Form& form, Field& memo, const CategoryWord& word) {
  const std::string name(word.name);
  for (;;) {
    // Done on every round, so the cursor is back on the word when the question is repeated after a
    // list closed without a choice.
    placeCursor(c, form, memo, word.at);
    switch (askNotFound(c, memo)) {
      case Answer::Add:
        // Tested before add_category, so an overlong name never reaches it; a name of exactly
        // kNameWidth characters does.
        if (name.size() > CategoryEntry::kNameWidth) {
          (void)messageBlockBox(c.windows, kTooLong, buttonset::Ok);
          return Next::Stop;
        }
        if (!add_category(c, name)) return Next::Stop;
        placeCursor(c, form, memo, word.at + word.span().length);
        return Next::GoOnAfterAdding;
      case Answer::Select:
        // A chosen name that does not fit ends the check with the memo unchanged; one that fits
        // has the whole memo looked at again.
        if (const std::optional<CategoryEntry> chosen = category_list(c, name))
          return insertChosen(c, form, memo, word.span(), chosen->name) ? Next::StartAgain : Next::Stop;
        break;  // nothing chosen: the question again
      case Answer::Cancel: return Next::Stop;
    }
  }
}

// Back to editing after Cancel on "@Category Required": a memo that was
// not the current field becomes current with the cursor behind its text,
// so that typing adds the category.
void returnToMemo(CategoryContext& c, Form& form, int memoIndex) {
  // When the memo is already current, the user's cursor stays where it was.
  if (form.current == memoIndex) return;
  focusField(c.windows, form, memoIndex);
  Field& memo = form.field(memoIndex);
  placeCursor(c, form, memo, memo.control.text.size());
}

}  // namespace

// Takes the "@" words from left to right and asks about one unknown name at a time. The offset
// from moves past each word looked at, so a known or newly added name is not asked about twice;
// only a replacement sets it back to 0.
bool memo_category_check(CategoryContext& c, Form& form, Field& memo) {
  bool accepted = true;
  std::size_t from = 0;  // the words before this offset are known
  for (;;) {
    // Read and split anew on each pass, because a name put in by insertChosen can shift the
    // offsets of the words behind it.
    const std::string text = memo.control.text;
    const std::vector<CategoryWord> words = category_words(text);
    const auto next = std::find_if(words.begin(), words.end(), [from](const CategoryWord& w) { return w.at >= from; });
    if (next == words.end()) return accepted;
    const CategoryWord word = *next;
    // Both outcomes return false: even after a category was chosen the user stays in the memo, and
    // the next check looks at the completed word.
    if (word.name.empty()) {  // the memo ends in "@": the list
      if (const std::optional<CategoryEntry> chosen = category_list(c, "")) {
        (void)insertChosen(c, form, memo, word.span(), chosen->name);
      } else {
        placeCursor(c, form, memo, word.at + 1);
      }
      return false;
    }
    from = word.at + word.span().length;
    if (find_category(c.list, word.name)) continue;
    switch (resolveUnknown(c, form, memo, word)) {
      case Next::Stop: return false;
      // Once false, accepted stays false for the rest of the call, even if later words are known
      // or replaced. The loop still goes on, so the remaining unknown names are asked about now.
      case Next::GoOnAfterAdding: accepted = false; break;
      case Next::StartAgain: from = 0; break;
    }
  }
}

RequiredAnswer category_required_check(CategoryContext& c, bool required, std::string_view memo,
                                       std::span<const std::string_view> splitMemos,
                                       const std::function<void()>& recall) {
  if (!required || category_requirement_met(memo, splitMemos)) return RequiredAnswer::Record;
  switch (messageBlockBox(c.windows, kRequired, buttonset::YesNoCancel)) {
    // recall reports nothing back, so recording goes on even when the list was closed without a
    // choice.
    case kAnswerYes: recall(); return RequiredAnswer::Record;
    case kAnswerNo: return RequiredAnswer::Record;
    // Any answer other than Yes or No keeps the transaction from being recorded.
    default: return RequiredAnswer::ReturnToEditing;
  }
}

bool category_requirement_agreed(CategoryContext& c, bool required, Form& form, int memoIndex,
                                 std::span<const std::string_view> splitMemos) {
  const auto recall = [&] { recall_category(c, form, memoIndex, RecallAt::MemoStart); };
  // The memo's text is looked at before recall can rewrite it, and category_required_check does
  // not use it again afterwards.
  if (category_required_check(c, required, form.field(memoIndex).control.text, splitMemos, recall) ==
      RequiredAnswer::Record)
    return true;
  returnToMemo(c, form, memoIndex);
  return false;
}

void recall_category(CategoryContext& c, Form& form, int memoIndex, RecallAt at) {
  Field& memo = form.field(memoIndex);
  // Has to be read before focusField makes the memo current; otherwise RecallAt::Cursor could not
  // tell a cursor the user placed from one set by the focus change.
  const bool current = form.current == memoIndex;
  std::size_t cursor = memo.control.text.size();
  if (at == RecallAt::MemoStart) cursor = 0;
  if (at == RecallAt::Cursor && current) cursor = static_cast<std::size_t>(typingPosition(memo.control));
  if (!current) focusField(c.windows, form, memoIndex);
  placeCursor(c, form, memo, cursor);
  const std::string text = memo.control.text;
  // placeCursor cut only the control's cursor to the text, not this local offset, so the limit is
  // applied again here.
  const TypedCategoryWord typed = word_before_cursor(text, std::min(cursor, text.size()));
  // Without a choice the memo keeps its text, with the memo field current and the cursor where it
  // was placed above.
  if (const std::optional<CategoryEntry> chosen = category_list(c, typed.name))
    (void)insertChosen(c, form, memo, typed.span, chosen->name);
}

}  // namespace kestril
