// System events: redraw, task switch answers, desk accessories.
#include "shell/app/system_events.h"

#include "tests/shell/program_fixture.h"

namespace kestril::test {
namespace {

// Sends system events and task switch answers to a started program and checks what the user sees.
// A desk accessory comes up only after the windows have agreed to close, and the program's own
// failure handler is off while it runs. Setup from a floppy first needs its files, and asks for
// the disk until they are found or the user cancels. An empty waitedScreens shows that nothing
// came up.
Event deskAccessory(int subcode) {
  return Event{EventKind::System, static_cast<std::uint16_t>(SystemEvent::DeskAccessory), 0, 0, 0, subcode};
}

TEST_F(ProgramTest, AFailedTaskSwitchSaysSo) {
  answerTaskSwitch(*program, kTaskSwitchNothingToDo);
  EXPECT_TRUE(backend->waitedScreens.empty());
  // Queued for the failure message only; the answer before it must not wait for input.
  backend->pushKey(keys::Enter);
  answerTaskSwitch(*program, 0);
  EXPECT_TRUE(someWaitShowed("Task switch"));
  EXPECT_TRUE(someWaitShowed("Application yield failed."));
}

TEST_F(ProgramTest, ATaskSwitchFindsNothingToDo) {
  handleSystemEvent(*program, Event{EventKind::System, static_cast<std::uint16_t>(SystemEvent::TaskSwitch)});
  EXPECT_TRUE(backend->waitedScreens.empty());
}

TEST_F(ProgramTest, AWindowThatRefusesToCloseKeepsTheAccessoryAway) {
  Window* window = nullptr;
  program->windows.createWindow(
      {.owner = &window, .rect = {1000, 1100, 3000, 880}, .title = "Busy", .close = [](Window&, int) {
         return false;
       }});
  handleSystemEvent(*program, deskAccessory(kDeskAccessoryCalculator));
  // The accessory would have waited for a key and left a screen here.
  EXPECT_TRUE(backend->waitedScreens.empty());
  ASSERT_NE(window, nullptr);
}

TEST_F(ProgramTest, TheAccessoryRunsWithoutTheProgramsHandler) {
  // Starts as true, so the false below can only come from the step that runs while the accessory
  // waits.
  bool handlerDuringAccessory = true;
  backend->pushStep([&] { handlerDuringAccessory = program->files.installed(); }, Event::key(keys::Esc));
  handleSystemEvent(*program, deskAccessory(kDeskAccessoryCalculator));
  EXPECT_FALSE(handlerDuringAccessory);
  EXPECT_TRUE(program->files.installed());
}

TEST_F(ProgramTest, SetupFromFloppyAsksForTheDiskWithTheAccessory) {
  program->programOnFloppy = true;
  // With this file in place the prompt for Working Disk 2 does not come, and the search goes on to
  // the accessory.
  writeFile(machine->dos().hostPath("C:\\KESTRIL\\vaver.rrs"), "kernel");
  (void)machine->dos().changeDirectory("C:\\KESTRIL");
  // The accessory's file appears while the prompt is up, as if the disk had been changed, and
  // Enter makes the search try again.
  backend->pushStep([this] { writeFile(machine->dos().hostPath("C:\\KESTRIL\\PTSETUP.ACC"), "setup"); },
                    Event::key(keys::Enter));
  backend->pushKey(keys::Esc);  // leaves the Setup accessory
  EXPECT_TRUE(setupAccessoryAvailable(*program));
  EXPECT_TRUE(someWaitShowed("Setup accessory not found"));
  EXPECT_TRUE(someWaitShowed("Kestril Disk 2 or another diskette which"));
}

TEST_F(ProgramTest, CancelAtTheSetupPromptGivesUp) {
  program->programOnFloppy = true;
  backend->pushKey(keys::Esc);  // the second disk prompt: vaver.rrs is not here
  EXPECT_FALSE(setupAccessoryAvailable(*program));
  EXPECT_TRUE(someWaitShowed("Please insert Working Disk 2 in drive C."));
}

TEST_F(ProgramTest, SetupFromTheFixedDiskNeedsNoFile) {
  // No accessory file was written, yet the answer is true: off a floppy, no search is made.
  EXPECT_TRUE(setupAccessoryAvailable(*program));
  EXPECT_TRUE(backend->waitedScreens.empty());
}

}  // namespace
}  // namespace kestril::test
