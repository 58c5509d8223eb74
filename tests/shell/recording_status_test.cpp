// The engine's status box: levels nest and close together; a bulk
// operation switches it off; a recovery forgets the levels it destroyed.
#include "shell/framework/recording_status.h"

#include <gtest/gtest.h>

#include "shell/framework/button_sets.h"
#include "shell/framework/status_box.h"
#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

class RecordingStatusTest : public ShellTest {
 protected:
  std::size_t boxes() { return ring->messages().statusBoxes.size(); }
  RecordingStatus status{*ring};
};

TEST_F(RecordingStatusTest, LevelsNestAndCloseTogether) {
  status.show(StatusWord::Recording);
  EXPECT_TRUE(screenShows("RECORDING"));
  status.show(StatusWord::Moving);
  EXPECT_TRUE(screenShows("MOVING"));
  EXPECT_EQ(boxes(), 2u);
  status.close();
  EXPECT_EQ(boxes(), 0u);
  EXPECT_EQ(status.levels(), 0);
}

TEST_F(RecordingStatusTest, SwitchedOffShowsNothing) {
  status.setEnabled(false);
  status.show(StatusWord::Memorizing);
  EXPECT_EQ(boxes(), 0u);
  EXPECT_FALSE(screenShows("MEMORIZING"));
}

TEST_F(RecordingStatusTest, ARecoveryLeavesNoLevelToClose) {
  status.show(StatusWord::Recording);
  ASSERT_TRUE(ring->closeAllWindows(0));
  status.forget();
  openStatusBox(*ring, buttonset::None, "", {"OTHER"});
  status.close();
  EXPECT_EQ(boxes(), 1u) << "another status box stays open";
}

}  // namespace
}  // namespace kestril::test
