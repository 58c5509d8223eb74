// The @Category screens as the user meets them in a memo field: the check
// when the memo is left, the questions it asks, the list, adding and
// memorizing categories, Recall @Category and the squeezing of the memo.
#include <gtest/gtest.h>

#include "register/category_dialogs.h"
#include "register/category_list_window.h"
#include "register/memo_category_check.h"
#include "register/rules/category_list.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

class CategoryScreens : public FieldTest {
 protected:
  CategoryScreens() : list(4000) {
    (void)list.loadArea(0);
    (void)list.check();
    for (const char* name : {"Food", "Housing", "Rent", "Utilities"})
      EXPECT_TRUE(save_category(list, {.name = name, .description = std::string("All ") + name}));
    list.clearChanged();
  }

  // A dialog holding one memo field with the check, and `text` in it.
  void openMemo(const std::string& memo) {
    open({{.kind = ControlKind::EditField,
           .rect = cellRect(2, 1, 31),
           .width = 31,
           .validator = [this](Form& form, Field& memo) { return memo_category_check(context, form, memo); }},
          editField(2, "", 5)});
    focus(0);
    field(0).control.untouched = false;
    text(0) = memo;
    field(0).control.cursor = static_cast<int>(memo.size());
  }
  // Leaves the memo with the keys of the boxes queued first; true when it
  // was accepted. Keys left over fail the test.
  bool leaveMemo(const std::vector<keys::KeyCode>& answers) {
    backend->events.clear();
    backend->waitedScreens.clear();
    for (keys::KeyCode key : answers) backend->pushKey(key);
    const bool accepted = field(0).validator(*dialog->form, field(0));
    EXPECT_TRUE(backend->events.empty()) << backend->events.size() << " keys left";
    return accepted;
  }
  std::vector<std::string> names() {
    std::vector<std::string> all;
    for (int i = 0; i < category_count(list); ++i) all.push_back(category_entry(list, *category_at(list, i)).name);
    return all;
  }

  MemorizedList list;
  EntryOptions options{.beepOnRecord = false};
  int printed = 0;
  CategoryContext context{*ring, machine->bios(), options, list, [this] { ++printed; }};
};

TEST_F(CategoryScreens, KnownNamesInAnyCaseAreAccepted) {
  for (const char* memo : {"Rent @Housing", "Rent @housing", "@FOOD @Rent", "no category", "a lone @ here", ""}) {
    openMemo(memo);
    EXPECT_TRUE(leaveMemo({})) << memo;
    EXPECT_EQ(text(0), memo);
    EXPECT_FALSE(someWaitShowed("@Category Not Found")) << memo;
    (void)ring->closeWindow(&dialog);
  }
}

TEST_F(CategoryScreens, AMemoEndingInAtOpensTheListAndTakesTheChoice) {
  openMemo("Gas @");
  EXPECT_FALSE(leaveMemo({'U', keys::Enter}));
  EXPECT_TRUE(someWaitShowed("Memorized @Categories"));
  EXPECT_EQ(text(0), "Gas @Utilities ");
  EXPECT_EQ(field(0).control.cursor, 15);
  // Nothing chosen: the cursor stands after the "@".
  openMemo("Gas @");
  EXPECT_FALSE(leaveMemo({keys::Esc}));
  EXPECT_EQ(text(0), "Gas @");
  EXPECT_EQ(field(0).control.cursor, 5);
}

TEST_F(CategoryScreens, AnUnknownNameIsAskedAboutWithTheCursorOnItsAt) {
  openMemo("@Food @Gas");
  EXPECT_FALSE(leaveMemo({keys::Esc}));
  EXPECT_TRUE(someWaitShowed("@Category Not Found"));
  EXPECT_TRUE(someWaitShowed("Add this @Category to the @Category list,"));
  EXPECT_TRUE(someWaitShowed("or Select an existing @Category from the"));
  EXPECT_EQ(field(0).control.cursor, 6);
  EXPECT_EQ(names(), (std::vector<std::string>{"Food", "Housing", "Rent", "Utilities"}));
}

TEST_F(CategoryScreens, AddingTakesFifteenCharactersButNotSixteen) {
  const std::string fifteen = "Fifteen_charact", sixteen = "Sixteen_characte";
  openMemo("Paid @" + fifteen + " @Rent");
  // Add, a description, Enter: the memo is still not accepted this time.
  EXPECT_FALSE(leaveMemo({keys::alt('A'), 'N', 'e', 'w', keys::Enter}));
  EXPECT_TRUE(someWaitShowed("Adding @Category " + fifteen));
  EXPECT_EQ(field(0).control.cursor, static_cast<int>(6 + fifteen.size()));
  ASSERT_TRUE(find_category(list, fifteen));
  EXPECT_EQ(find_category(list, fifteen)->entry.description, "New");
  EXPECT_TRUE(list.changed());
  // Left again, it is.
  EXPECT_TRUE(leaveMemo({}));

  openMemo("Paid @" + sixteen);
  EXPECT_FALSE(leaveMemo({keys::alt('A'), keys::Enter}));
  EXPECT_TRUE(someWaitShowed("@Category Name Too Long"));
  EXPECT_TRUE(someWaitShowed("@Category names cannot exceed 15 characters."));
  EXPECT_FALSE(find_category(list, sixteen));
}

TEST_F(CategoryScreens, SelectingReplacesTheWordAndChecksAgain) {
  openMemo("Power @Util bill");
  // Select opens the list at "Util": Enter takes Utilities.
  EXPECT_TRUE(leaveMemo({keys::alt('S'), keys::Enter}));
  EXPECT_EQ(text(0), "Power @Utilities bill");
  // Nothing chosen in the list: the question comes again.
  openMemo("Power @Util bill");
  EXPECT_FALSE(leaveMemo({keys::alt('S'), keys::Esc, keys::Esc}));
  EXPECT_EQ(backend->waitsShowing("@Category Not Found") >= 2, true);
}

TEST_F(CategoryScreens, AFullMemoIsSqueezedOrRefused) {
  // 31 characters with double blanks: the category still fits.
  openMemo("Rent  for  May  and  June  27 @");
  EXPECT_FALSE(leaveMemo({'F', keys::Enter}));
  EXPECT_EQ(text(0), "Rent  for May and June 27 @Food");
  // No blanks to spare: "Memo Full", the memo unchanged.
  openMemo("Paid the plumber for the sink @");
  EXPECT_FALSE(leaveMemo({'H', keys::Enter, keys::Enter}));
  EXPECT_TRUE(someWaitShowed("Memo Full"));
  EXPECT_TRUE(someWaitShowed("Not enough room in memo for this @Category."));
  EXPECT_TRUE(someWaitShowed("Shorten memo and try again."));
  EXPECT_EQ(text(0), "Paid the plumber for the sink @");
}

TEST_F(CategoryScreens, RecallTakesTheWordBeforeTheCursor) {
  openMemo("Rent  @Ho");
  backend->events.clear();
  backend->pushKey(keys::Enter);  // the list opens at "Ho": Housing
  recall_category(context, *dialog->form, 0);
  EXPECT_EQ(text(0), "Rent  @Housing ");
  // From another field the cursor goes to the memo's end; at the start of
  // the memo a blank keeps the word after the name apart.
  focus(1);
  text(0) = "for May";
  backend->pushKey(keys::Enter);
  recall_category(context, *dialog->form, 0, RecallAt::MemoStart);
  EXPECT_EQ(text(0), "@Food for May");
  EXPECT_EQ(current(), 0);
}

TEST_F(CategoryScreens, TheRequirementAsksUnlessTheMemoOrEverySplitLineHasAnAt) {
  int recalls = 0;
  const auto recall = [&recalls] { ++recalls; };
  const std::vector<std::string_view> categorized = {"@Food", "fuel @Gas"};
  const std::vector<std::string_view> oneWithout = {"@Food", "tip"};
  EXPECT_EQ(category_required_check(context, false, "Rent", {}, recall), RequiredAnswer::Record);
  EXPECT_EQ(category_required_check(context, true, "Rent @Housing", {}, recall), RequiredAnswer::Record);
  EXPECT_EQ(category_required_check(context, true, "Groceries", categorized, recall), RequiredAnswer::Record);
  EXPECT_FALSE(someWaitShowed("@Category Required"));
  backend->pushKey(keys::alt('N'));
  EXPECT_EQ(category_required_check(context, true, "Groceries", oneWithout, recall), RequiredAnswer::Record);
  EXPECT_TRUE(someWaitShowed("This transaction does not have an @Category in the"));
  EXPECT_TRUE(someWaitShowed("or  Press Cancel to return to editing"));
  backend->pushKey(keys::Esc);
  EXPECT_EQ(category_required_check(context, true, "Rent", {}, recall), RequiredAnswer::ReturnToEditing);
  backend->pushKey(keys::alt('Y'));
  EXPECT_EQ(category_required_check(context, true, "Rent", {}, recall), RequiredAnswer::Record);
  EXPECT_EQ(recalls, 1);
}

TEST_F(CategoryScreens, MemorizingAnExistingNameReplacesIt) {
  // The name's description comes in when the name is left; a new one is typed over it.
  backend->pushText(" @rent");
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::End);
  for (int i = 0; i < 8; ++i) backend->pushKey(keys::Backspace);
  backend->pushText("Apartment");
  backend->pushKey(keys::Enter);
  memorize_category(context);
  EXPECT_TRUE(someWaitShowed("All Rent"));
  EXPECT_EQ(names(), (std::vector<std::string>{"Food", "Housing", "rent", "Utilities"}));
  EXPECT_EQ(find_category(list, "Rent")->entry.description, "Apartment");
  // A name of blanks is refused; blanks inside become underscores.
  backend->waitedScreens.clear();
  backend->pushText("  ");
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Enter);  // "Please enter a category name"
  backend->pushText("Car wash");
  backend->pushKey(keys::Enter);
  memorize_category(context);
  EXPECT_TRUE(someWaitShowed("Please enter a category name"));
  EXPECT_TRUE(find_category(list, "Car_wash"));
}

TEST_F(CategoryScreens, TheListEditsDeletesAndPrints) {
  // Edit the current (Housing, opened at "H"), print, delete Rent (after asking), choose Utilities.
  backend->pushKey(keys::alt('E'));
  backend->pushKey(keys::End);
  backend->pushText(" and more");
  backend->pushKey(keys::Enter);
  backend->pushKey(keys::alt('P'));
  backend->pushKey(keys::Down);
  backend->pushKey(keys::alt('D'));
  backend->pushKey(keys::alt('Y'));
  backend->pushKey(keys::Enter);
  const std::optional<CategoryEntry> chosen = category_list(context, "h");
  EXPECT_TRUE(someWaitShowed("Editing @Category Housing"));
  EXPECT_TRUE(someWaitShowed("You are about to permanently delete"));
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "Utilities");
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"Food", "Housing", "Utilities"}));
  EXPECT_EQ(find_category(list, "Housing")->entry.description, "All Housing and more");
}

TEST_F(CategoryScreens, DeletingTheLastCategoryClosesTheList) {
  options.requestConfirmation = false;  // no question
  for (int i = 0; i < 4; ++i) backend->pushKey(keys::alt('D'));
  backend->pushKey(keys::Enter);  // "@Category list is empty."
  EXPECT_FALSE(category_list(context, ""));
  EXPECT_TRUE(someWaitShowed("@Category list is empty."));
  EXPECT_EQ(category_count(list), 0);
  backend->waitedScreens.clear();
  backend->pushKey(keys::Enter);
  EXPECT_FALSE(category_list(context, "Rent"));
  EXPECT_TRUE(someWaitShowed("@Category list is empty."));
}

TEST_F(CategoryScreens, AFullListSaysSo) {
  MemorizedList full(kEmptyListUsedSize + 20);
  (void)full.loadArea(0);
  (void)full.check();
  CategoryContext small{*ring, machine->bios(), options, full, {}};
  backend->pushKey(keys::Enter);  // no description
  backend->pushKey(keys::Enter);  // "@Category list is full."
  EXPECT_FALSE(add_category(small, "Groceries"));
  EXPECT_TRUE(someWaitShowed("@Category list is full."));
  EXPECT_EQ(category_count(full), 0);
}

}  // namespace
}  // namespace kestril::test
