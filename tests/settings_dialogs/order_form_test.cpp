// Order Supplies: the box that explains it, the order form printed through
// the print engine, and the disk asked for when the form is not at hand.
#include "reports/order_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/padding.h"
#include "platform/machine/disk_drives.h"
#include "reports/settings_context.h"
#include "shell/framework/order_form_file.h"
#include "tests/print/print_fixture.h"

namespace kestril::test {
namespace {

// Runs print_order_form against the simulated machine. The call returns only when the job is over,
// so each test queues its keys beforehand, in the order the boxes will ask for them.
class OrderFormTest : public PrintTest {
 protected:
  OrderFormTest() { settings.pageSetups = setups; }

  void placeOrderForm(const std::filesystem::path& where) {
    std::filesystem::copy_file(binDir() / "KCHECKS.DAT", where, std::filesystem::copy_options::overwrite_existing);
  }
  std::vector<std::string> formLines() {
    // Expected lines come from decoding the supplied file itself, so no copy of the form is kept
    // here. The span points into bytes, which therefore has to live until decoding is done.
    const std::string bytes = readFile(binDir() / "KCHECKS.DAT");
    return decodeOrderForm(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

  SettingsBlock settings = defaultSettings();
  int floppyCount = 2;
  bool programOnFloppy = false;
  int diskWaits = 0;
  // Declared after the members it is built from, as members are initialized in the order of
  // declaration. One test sets programOnFloppy only after this is built and expects the job to
  // notice.
  SettingsContext context{.windows = *ring,
                          .settings = settings,
                          .files = *files,
                          .printEngine = *engine,
                          .floppyCount = floppyCount,
                          .programOnFloppy = programOnFloppy,
                          .waitForProgramDisk = [this] { ++diskWaits; },
                          .settingsChanged = [] {}};
};

TEST_F(OrderFormTest, CancellingTheBoxPrintsNothingAndOpensNoDestination) {
  backend->pushKey(keys::Esc);
  print_order_form(context);
  EXPECT_TRUE(backend->someWaitShowed("To print an order form, press OK."));
  EXPECT_FALSE(backend->someWaitShowed("Print To"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.TXT"));
}

TEST_F(OrderFormTest, TheFormIsPrintedLineByLine) {
  placeOrderForm(machine->dos().hostPath("KCHECKS.DAT"));
  backend->pushKey(keys::Enter);  // the box
  queueFileChoice("C:\\ORDER.TXT");
  print_order_form(context);
  const std::vector<std::string> printed = printedLines(hostFile("C:\\ORDER.TXT"));
  const std::vector<std::string> form = formLines();
  // Below the top margin of the 66-line page printed 60 lines deep.
  constexpr std::size_t kTopMargin = 3;
  // Stops the test before the loop could index past the end of a short printout. The margin of 3
  // is half of the 6 lines that 66 and 60 differ by.
  ASSERT_GE(printed.size(), form.size() + kTopMargin);
  for (std::size_t i = 0; i < form.size(); ++i)
    EXPECT_EQ(without_trailing_blanks(printed[i + kTopMargin]), without_trailing_blanks(form[i])) << i;
}

TEST_F(OrderFormTest, WithoutTheFileTheOriginalDiskIsAskedForAndTheProgramDiskAfter) {
  DiskDrives drives(machine->profile(), machine->dos());
  // Both calls give a false value on success. The disk has to exist before it can be put in the
  // drive and before the form is copied into its folder.
  ASSERT_FALSE(drives.makeBlankDisk("DISK1", "DISK1"));
  ASSERT_FALSE(drives.insert('B', "DISK1"));
  placeOrderForm(machine->profile().diskFolder("DISK1") / "KCHECKS.DAT");
  // With the program itself on a floppy, the job has to ask for the program disk again after the
  // form's disk was used, which the single count in diskWaits shows.
  programOnFloppy = true;
  backend->pushKey(keys::Enter);  // the box
  queueFileChoice("C:\\ORDER.TXT");
  backend->pushKey(keys::Enter);  // "Insert your original Kestril Disk 1": it is in drive B
  print_order_form(context);
  EXPECT_EQ(waitsShowing("Insert your original Kestril Disk 1 in any drive."), 1);
  EXPECT_EQ(diskWaits, 1);
  EXPECT_EQ(printedLines(hostFile("C:\\ORDER.TXT")).at(3), formLines().at(0));  // below the top margin
}

// The form is placed nowhere, so the job gets as far as asking for the disk. Esc there leaves no
// form text in the output, and without programOnFloppy no program disk is waited for.
TEST_F(OrderFormTest, CancellingTheDiskRequestEndsTheJob) {
  backend->pushKey(keys::Enter);  // the box
  queueFileChoice("C:\\ORDER.TXT");
  backend->pushKey(keys::Esc);  // no disk
  print_order_form(context);
  EXPECT_EQ(hostFile("C:\\ORDER.TXT").find("ORDER FORM"), std::string::npos);
  EXPECT_EQ(diskWaits, 0);
}

}  // namespace
}  // namespace kestril::test
