// The leave and delete confirmations and the cleared-item warning, with
// "Request confirmation" on and off.
#include <gtest/gtest.h>

#include "register/fields/confirmations.h"
#include "tests/register/field_fixture.h"

namespace kestril::test {
namespace {

class ConfirmationTest : public FieldTest {
 protected:
  // The default options have confirmation on; the tests that expect a question rely on that.
  EntryOptions on{};
  EntryOptions off{.requestConfirmation = false};
  // Passed to each confirmation, which clears it once the warning has been shown.
  bool warningDue = false;
};

TEST_F(ConfirmationTest, LeavingAnswersFollowTheButtons) {
  const std::vector<std::pair<keys::KeyCode, LeaveChoice>> cases = {
      {keys::alt('Y'), LeaveChoice::Save},
      {keys::alt('N'), LeaveChoice::Discard},
      {keys::Esc, LeaveChoice::ReturnToEditing},
  };
  for (const auto& [key, choice] : cases) {
    // The screens of the round before hold the same texts and would satisfy the checks below, so
    // they are cleared first.
    backend->waitedScreens.clear();
    // The answer has to be queued before the call, because the box waits for its key inside it.
    backend->pushKey(key);
    EXPECT_EQ(confirmLeave(*ring, on, warningDue), choice) << key;
    EXPECT_TRUE(someWaitShowed("Leaving Transaction"));
    EXPECT_TRUE(someWaitShowed("Do you want to save the changes"));
    EXPECT_TRUE(someWaitShowed("to this transaction?  (Press"));
    EXPECT_TRUE(someWaitShowed("Cancel to return to editing)"));
  }
}

TEST_F(ConfirmationTest, DeletingAsksYesOrNo) {
  backend->pushKey(keys::alt('N'));
  // There are only two results here: No means return to editing, unlike leaving, where No discards
  // the changes and Esc returns.
  EXPECT_FALSE(confirmDelete(*ring, on, warningDue));
  EXPECT_TRUE(someWaitShowed("Deleting Transaction"));
  EXPECT_TRUE(someWaitShowed("Are you sure you want to delete"));
  EXPECT_TRUE(someWaitShowed("this transaction?  (Press No to"));
  EXPECT_TRUE(someWaitShowed("return to editing)"));
  backend->pushKey(keys::alt('Y'));
  EXPECT_TRUE(confirmDelete(*ring, on, warningDue));
}

TEST_F(ConfirmationTest, TheClearedItemWarningComesFirstAndOnce) {
  warningDue = true;
  // The keys are used in the order of the boxes: Enter closes the warning, then Alt+Y answers the
  // question.
  backend->pushKey(keys::Enter);     // the warning
  backend->pushKey(keys::alt('Y'));  // the question
  EXPECT_EQ(confirmLeave(*ring, on, warningDue), LeaveChoice::Save);
  EXPECT_TRUE(someWaitShowed("W A R N I N G"));
  EXPECT_TRUE(someWaitShowed("The changes you are about to make to a cleared (X) item"));
  EXPECT_TRUE(someWaitShowed("could cause your records to be out of balance with the"));
  EXPECT_TRUE(someWaitShowed("bank the next time you reconcile your account."));
  // The flag is now off, so the delete that follows needs just one key and shows no second
  // warning.
  EXPECT_FALSE(warningDue);
  backend->waitedScreens.clear();
  backend->pushKey(keys::alt('Y'));
  EXPECT_TRUE(confirmDelete(*ring, on, warningDue));
  EXPECT_FALSE(someWaitShowed("W A R N I N G"));
}

TEST_F(ConfirmationTest, WithConfirmationsOffNothingIsAskedAndEachGoesAhead) {
  warningDue = true;
  // No key is queued in this test. With confirmation off the answers are Save and true, and the
  // warning is skipped even though it is due.
  EXPECT_EQ(confirmLeave(*ring, off, warningDue), LeaveChoice::Save);
  EXPECT_TRUE(confirmDelete(*ring, off, warningDue));
  warnAboutClearedItem(*ring, off, warningDue);
  EXPECT_TRUE(backend->waitedScreens.empty()) << "no box waited for a key";
  EXPECT_TRUE(backend->events.empty());
}

}  // namespace
}  // namespace kestril::test
