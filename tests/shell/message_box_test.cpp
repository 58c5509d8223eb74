// Message boxes on the screen: their answers per button set, custom
// buttons, the values handed on to the next box, and internal errors.
#include "shell/framework/message_box.h"

#include <gtest/gtest.h>

#include "shell/framework/button_sets.h"
#include "shell/framework/internal_error.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

using MessageBoxTest = ShellTest;

// Enter, Esc, Alt+Y and Alt+N for each set. A key that is none of the
// box's keys leaves it up: `then` ends it, and gives the answer. In a box
// without OK, Enter presses the focused (first) button: its key ends the box.
TEST_F(MessageBoxTest, AnswersPerButtonSet) {
  const keys::KeyCode altY = keys::alt('Y'), altN = keys::alt('N');
  // Set 7 is tried by its bare number. Its second row shows that Enter presses a button whose key
  // is Esc, and so answers Cancel.
  const struct {
    int set;
    keys::KeyCode key;
    keys::KeyCode then;  // 0: `key` ends the box
    std::uint16_t answer;
    // Needed where Enter presses a button. In a Yes/No box it ends with the answer Yes and Alt+Y
    // as the last key, not Enter.
    keys::KeyCode ending = 0;  // the key that ended the box, when neither `key` nor `then`
  } cases[] = {
      {buttonset::Ok, keys::Enter, 0, kAnswerOk},
      {buttonset::Ok, keys::Esc, 0, kAnswerOk},
      {buttonset::Ok, altY, keys::Esc, kAnswerOk},
      {buttonset::Ok, altN, keys::Enter, kAnswerOk},
      {buttonset::OkCancel, keys::Enter, 0, kAnswerOk},
      {buttonset::OkCancel, keys::Esc, 0, kAnswerCancel},
      {buttonset::OkCancel, altY, keys::Esc, kAnswerCancel},
      {buttonset::OkCancel, altN, keys::Enter, kAnswerOk},
      {buttonset::YesNoCancel, keys::Enter, 0, kAnswerYes, altY},
      {buttonset::YesNoCancel, keys::Esc, 0, kAnswerCancel},
      {buttonset::YesNoCancel, altY, 0, kAnswerYes},
      {buttonset::YesNoCancel, altN, 0, kAnswerNo},
      {buttonset::YesNo, keys::Enter, 0, kAnswerYes, altY},
      {buttonset::YesNo, keys::Esc, 0, kAnswerCancel},
      {buttonset::YesNo, altY, 0, kAnswerYes},
      {buttonset::YesNo, altN, 0, kAnswerNo},
      {buttonset::None, keys::Enter, 0, kAnswerOk},
      {buttonset::None, keys::Esc, 0, kAnswerCancel},
      {buttonset::None, altY, keys::Esc, kAnswerCancel},
      {buttonset::None, altN, keys::Enter, kAnswerOk},
      {7, keys::Esc, 0, kAnswerCancel},
      {7, altY, keys::Enter, kAnswerCancel, keys::Esc},
  };
  for (const auto& c : cases) {
    // The keys must be waiting before the call, since messageBox does not return until one of them
    // ends the box.
    backend->pushKey(c.key);
    if (c.then != 0) backend->pushKey(c.then);
    EXPECT_EQ(messageBox(*ring, c.set, "Question", {"Go on?"}), c.answer) << "set " << c.set << " key " << c.key;
    // The expected last key is `ending` if given, else `then`, else `key`. For the OK set with
    // Alt+Y and then Esc that is Esc, because the ignored Alt+Y is not the one kept.
    EXPECT_EQ(ring->messages().lastKey, c.ending != 0 ? c.ending
                                        : c.then != 0 ? c.then
                                                      : c.key)
        << "set " << c.set << " key " << c.key;
    EXPECT_EQ(&ring->activeWindow(), &ring->root()) << "the box is closed";
    EXPECT_TRUE(backend->events.empty()) << "set " << c.set << " key " << c.key << ": keys left over";
    // Keys left over from a failed row would otherwise answer the box of the next one.
    backend->events.clear();
  }
}

// Enter presses the focused button of a box without OK: No when the box
// starts there, Cancel after Tab has moved on to it.
TEST_F(MessageBoxTest, EnterAnswersTheFocusedButtonOfABoxWithoutOk) {
  // Buttons count from 0, so 1 is No in a Yes/No box.
  ring->messages().initialButton = 1;
  backend->pushKey(keys::Enter);
  EXPECT_EQ(messageBox(*ring, buttonset::YesNo, "Question", {"Go on?"}), kAnswerNo);
  // The focus starts on Yes again, as the initial button served the box before; two Tabs go over
  // No to Cancel.
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Tab);
  backend->pushKey(keys::Enter);
  EXPECT_EQ(messageBox(*ring, buttonset::YesNoCancel, "Question", {"Go on?"}), kAnswerCancel);
  // With OK in the box, Enter is OK wherever the focus is.
  ring->messages().initialButton = 1;
  backend->pushKey(keys::Enter);
  EXPECT_EQ(messageBox(*ring, buttonset::OkCancel, "Question", {"Go on?"}), kAnswerOk);
}

TEST_F(MessageBoxTest, ButtonsPressedWithTheMouseOrTheSpaceBar) {
  // The box has one text line and is 1100 units high, so centring puts its top on row 10. The
  // buttons lie three rows below that, on row 13.
  backend->pushClick(41, 13);  // the No button of a centred Yes/No box
  EXPECT_EQ(messageBox(*ring, buttonset::YesNo, "Question", {"Go on?"}), kAnswerNo);
  // Space presses the focused button, which is Yes when no initial button was set.
  backend->pushKey(keys::Space);
  EXPECT_EQ(messageBox(*ring, buttonset::YesNo, "Question", {"Go on?"}), kAnswerYes);
}

TEST_F(MessageBoxTest, TheBoxShowsItsTitleTextAndButtonsAndGoesAgain) {
  // Kept from before the box opens, to show at the end that the covered row comes back.
  const std::string before = row(11);
  backend->pushKey(keys::Enter);
  (void)messageBox(*ring, buttonset::Ok, "Account Copied", {"\tAccount OK.\t", std::string("#\x02Indented")});
  // 2400 x 1320 centred: columns 28..51, rows 9..14 (lines on 10 and 11, the button on 13).
  EXPECT_EQ(backend->row(9).substr(32, 16), " Account Copied ");
  // The inside is 22 columns wide and the text 11. Of the 11 free columns the first tab gets 5 and
  // the second 6.
  EXPECT_EQ(backend->row(10).substr(29, 22), "     Account OK.      ");
  // The byte after # is the indent, here two columns.
  EXPECT_EQ(backend->row(11).substr(29, 10), "  Indented");
  // The button is 9 columns wide and starts 7 columns into the box: half of the 1500 free units is
  // 750, cut to 700.
  EXPECT_EQ(backend->row(13).substr(35, 9), "  <OK>   ");
  // The backend still holds the last picture with the box, while row() already reads the restored
  // screen.
  EXPECT_EQ(row(11), before);
}

TEST_F(MessageBoxTest, MessageBlocksAndProblemBoxes) {
  // The first string of a block becomes the title, the rest the text.
  static constexpr std::string_view kBlock[] = {"Help", "No help available here."};
  backend->pushKey(keys::Esc);
  EXPECT_EQ(messageBlockBox(*ring, kBlock, buttonset::OkCancel), kAnswerCancel);
  // Looks through the screens recorded while the box waited for input, so the box can be checked
  // after it has closed.
  EXPECT_TRUE(someWaitShowed(" Help "));
  EXPECT_TRUE(someWaitShowed("No help available here."));
  backend->pushKey(keys::Enter);
  problemBox(*ring, "Disk is Full.");
  EXPECT_TRUE(someWaitShowed(" P R O B L E M "));
  EXPECT_TRUE(someWaitShowed("Disk is Full."));
  EXPECT_TRUE(someWaitShowed("<OK>"));
}

TEST_F(MessageBoxTest, CustomButtonsWithOkAndNoCancelAnswerEscWithOk) {
  // Custom labels replace the buttons of the next box, whatever set is passed. With no Cancel
  // among them, Esc has to answer OK.
  customButtons(*ring, {"OK", "Retry"});
  backend->pushKey(keys::Esc);
  EXPECT_EQ(messageBox(*ring, buttonset::OkCancel, "P R O B L E M", {"Drive not ready."}), kAnswerOk);
  EXPECT_TRUE(someWaitShowed("<Retry>"));
  EXPECT_FALSE(someWaitShowed("Cancel"));

  customButtons(*ring, {"Retry", "Cancel"});
  backend->pushKey(keys::alt('R'));
  // A custom button that is not OK answers Cancel, so the answer alone does not tell Retry from
  // Cancel. The last key does.
  EXPECT_EQ(messageBox(*ring, buttonset::Ok, "P R O B L E M", {"Drive not ready."}), kAnswerCancel);
  EXPECT_EQ(ring->messages().lastKey, keys::alt('R'));

  backend->pushKey(keys::Esc);
  EXPECT_EQ(messageBox(*ring, buttonset::OkCancel, "Again", {"Standard buttons."}), kAnswerCancel)
      << "custom labels serve one box only";
}

TEST_F(MessageBoxTest, AThirdCustomLabelIsAnInternalErrorAndDropped) {
  // Set before customButtons, because the warning opens a box of its own, and that box must not
  // use up the number.
  ring->messages().pendingHelpNumber = 19;
  backend->pushKey(keys::Enter);  // the warning
  customButtons(*ring, {"Select", "Add", "Delete", "Cancel"});
  EXPECT_TRUE(someWaitShowed("Internal Error T21200."));
  EXPECT_TRUE(someWaitShowed("Contact Orvane Customer Support."));
  EXPECT_EQ(ring->messages().pendingHelpNumber, 19) << "kept for the box it was meant for";
  // Forgets the screens of the warning, so the next checks see the box with the custom buttons
  // alone.
  backend->waitedScreens.clear();
  backend->pushKey(keys::alt('A'));
  // Add is a custom button and answers Cancel; the caller learns from Alt+A which one it was.
  EXPECT_EQ(messageBox(*ring, buttonset::Ok, "@Category", {"Not found."}), kAnswerCancel);
  EXPECT_EQ(ring->messages().lastKey, keys::alt('A'));
  EXPECT_TRUE(someWaitShowed("Select"));
  EXPECT_FALSE(someWaitShowed("Delete"));
  // Of the first five labels C and D are dropped as third and fourth custom ones, and OK stays.
  // Cancel is the sixth and no longer counted.
  EXPECT_EQ(sortCustomLabels({"A", "B", "C", "D", "OK", "Cancel"}).kept, (std::vector<std::string>{"A", "B", "OK"}))
      << "five labels at most";
}

TEST_F(MessageBoxTest, ThePendingHelpNumberAndInitialButtonServeOneBox) {
  std::vector<int> helpSeen;
  // The hook runs while the box is open and so sees the help number in force for it. False leaves
  // the event unhandled by the hook.
  ring->setCommandHook([&](const Event&) {
    helpSeen.push_back(ring->currentHelpNumber());
    return false;
  });
  ring->messages().pendingHelpNumber = 12;
  ring->messages().initialButton = 1;
  // Queued ahead of Space, so the hook is called before the key closes the box.
  backend->events.push_back(Event::commandEvent(-2669));
  backend->pushKey(keys::Space);
  EXPECT_EQ(messageBox(*ring, buttonset::YesNo, "Delete", {"Delete this transaction?"}), kAnswerNo);
  // Both values are back at rest once the box has closed: -1 for no help number and 0 for the
  // first button.
  EXPECT_EQ(ring->messages().pendingHelpNumber, -1);
  EXPECT_EQ(ring->messages().initialButton, 0);

  backend->events.push_back(Event::commandEvent(-2669));
  backend->pushKey(keys::Space);
  EXPECT_EQ(messageBox(*ring, buttonset::YesNo, "Delete", {"Delete this transaction?"}), kAnswerYes);
  EXPECT_EQ(helpSeen, (std::vector<int>{12, -1}));
}

TEST_F(MessageBoxTest, NegativeInternalErrorsWarnAndPositiveOnesAreFatal) {
  backend->pushKey(keys::Enter);
  // A negative number returns after the box; the sign is not part of the number shown.
  reportInternalError(*ring, kGeneralRoutine, -502);
  EXPECT_TRUE(someWaitShowed("Internal Error T2502."));
  backend->pushKey(keys::Enter);
  // A positive number shows its box first and then throws, so Enter has to be queued for this one
  // as well.
  try {
    reportInternalError(*ring, kGeneralRoutine, 503);
    FAIL() << "no fatal error";
  } catch (const FatalError& fatal) {
    EXPECT_EQ(fatal.number, 503);
  }
  EXPECT_TRUE(someWaitShowed("Internal Error T2503."));
}

}  // namespace
}  // namespace kestril::test
