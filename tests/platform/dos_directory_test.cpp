// Directories, removing, renaming and replacing, attributes, and the date.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

using DosDirectoryTest = MachineTest;

TEST_F(DosDirectoryTest, MakeChangeAndRemoveDirectories) {
  ASSERT_TRUE(dos().makeDirectory("\\ACCOUNTS").ok());
  // A name already taken is AccessDenied, while a missing parent is PathNotFound, since only the
  // last part of a path is made.
  EXPECT_EQ(dos().makeDirectory("\\ACCOUNTS").error, DosError::AccessDenied);
  EXPECT_EQ(dos().makeDirectory("\\NO\\DEEPER").error, DosError::PathNotFound);
  ASSERT_TRUE(dos().changeDirectory("\\accounts").ok());
  // The current directory cannot be removed even while it is empty, so this check comes before a
  // file is put in it.
  EXPECT_EQ(dos().removeDirectory("\\ACCOUNTS").error, DosError::CurrentDirectory);
  // The name has no path, so the file lands in the current directory, ACCOUNTS. The remove below
  // by full path proves it.
  ASSERT_TRUE(writeDos("HOME.KCH", "h"));
  ASSERT_TRUE(dos().changeDirectory("..").ok());
  EXPECT_EQ(dos().removeDirectory("\\ACCOUNTS").error, DosError::AccessDenied);  // not empty
  ASSERT_TRUE(dos().remove("\\ACCOUNTS\\HOME.KCH").ok());
  EXPECT_TRUE(dos().removeDirectory("\\ACCOUNTS").ok());
  EXPECT_FALSE(fs::exists(drive() / "ACCOUNTS"));
}

// The three refusals come first and must leave OLD.KCH as it was, because the rename that succeeds
// still needs it.
TEST_F(DosDirectoryTest, RenameWithinADriveOnly) {
  ASSERT_TRUE(writeDos("OLD.KCH", "data"));
  ASSERT_TRUE(writeDos("TAKEN.KCH", "other"));
  ASSERT_TRUE(dos().makeDirectory("\\ARCHIVE").ok());
  EXPECT_EQ(dos().rename("OLD.KCH", "TAKEN.KCH").error, DosError::AccessDenied);
  EXPECT_EQ(dos().rename("OLD.KCH", "A:\\OLD.KCH").error, DosError::NotSameDevice);
  EXPECT_EQ(dos().rename("GONE.KCH", "NEW.KCH").error, DosError::FileNotFound);
  // A rename may move a file to another directory of the same drive. The names match in any case,
  // and the host file gets its new name in capitals.
  ASSERT_TRUE(dos().rename("old.kch", "\\archive\\new.kch").ok());
  EXPECT_EQ(readFile(drive() / "ARCHIVE" / "NEW.KCH"), "data");
  EXPECT_FALSE(fs::exists(drive() / "OLD.KCH"));
}

TEST_F(DosDirectoryTest, ReplaceMovesAFileOverAnotherInOneStep) {
  // A small fixed capacity makes the free space something the test can count exactly.
  editProfile([](MachineProfile& p) { p.drives['C'].capacityBytes = 10000; });
  writeFile(drive() / "k.cnf", std::string(600, 'o'));  // a host name in lower case
  ASSERT_TRUE(writeDos("K.CN$", std::string(400, 'n')));
  // Measured while both files take up room, 600 and 400 bytes. Replacing drops the 600 and keeps
  // the 400, so exactly 600 bytes must come back.
  const std::uint64_t free = dos().freeSpace(3).value;
  ASSERT_TRUE(dos().replace("K.CN$", "K.CNF").ok());
  EXPECT_EQ(readDos("K.CNF"), std::string(400, 'n'));
  EXPECT_FALSE(fs::exists(drive() / "K.CN$"));
  EXPECT_TRUE(fs::exists(drive() / "k.cnf")) << "the replaced file's host name stays";
  EXPECT_EQ(dos().freeSpace(3).value, free + 600) << "the old file's room is free again";
  // Without a file to replace it is a rename.
  ASSERT_TRUE(writeDos("K.DI$", "dir"));
  // No K.DIR exists yet, so nothing is replaced and the file takes the new name in capitals on the
  // host.
  ASSERT_TRUE(dos().replace("k.di$", "k.dir").ok());
  EXPECT_EQ(readFile(drive() / "K.DIR"), "dir");
}

TEST_F(DosDirectoryTest, ReplaceRefusesWhatRenameRefusesAndReadOnlyFilesAndDirectories) {
  ASSERT_TRUE(writeDos("NEW.DAT", "new"));
  ASSERT_TRUE(writeDos("KEPT.DAT", "kept"));
  ASSERT_TRUE(dos().setAttributes("KEPT.DAT", fileattr::ReadOnly).ok());
  ASSERT_TRUE(dos().makeDirectory("\\SUB").ok());
  // The target is read-only here; the next two cases have a directory as target and then as
  // source. All three give AccessDenied.
  EXPECT_EQ(dos().replace("NEW.DAT", "KEPT.DAT").error, DosError::AccessDenied);
  EXPECT_EQ(dos().replace("NEW.DAT", "SUB").error, DosError::AccessDenied);
  EXPECT_EQ(dos().replace("SUB", "NEW.DAT").error, DosError::AccessDenied);
  EXPECT_EQ(dos().replace("NEW.DAT", "A:\\NEW.DAT").error, DosError::NotSameDevice);
  EXPECT_EQ(dos().replace("GONE.DAT", "NEW.DAT").error, DosError::FileNotFound);
  // A refused replace must lose neither file, so both contents are read again after the five
  // attempts.
  EXPECT_EQ(readDos("KEPT.DAT"), "kept");
  EXPECT_EQ(readDos("NEW.DAT"), "new");
}

TEST_F(DosDirectoryTest, AttributesKeptOnTheHostEntry) {
  ASSERT_TRUE(writeDos("FILE.TXT", "x"));
  // A newly written file has the Archive bit and nothing else.
  EXPECT_EQ(dos().attributes("FILE.TXT").value, fileattr::Archive);
  ASSERT_TRUE(dos().setAttributes("FILE.TXT", fileattr::Hidden | fileattr::ReadOnly).ok());
  // The boot shows that the attributes outlive the running machine.
  boot();
  EXPECT_EQ(dos().attributes("FILE.TXT").value, fileattr::Hidden | fileattr::ReadOnly);
  // Setting 0 takes away every bit, Archive included, and the answer must then be 0 and not fall
  // back to the default of a new file.
  ASSERT_TRUE(dos().setAttributes("FILE.TXT", 0).ok());
  EXPECT_EQ(dos().attributes("FILE.TXT").value, 0);
  ASSERT_TRUE(dos().makeDirectory("DIR").ok());
  EXPECT_EQ(dos().attributes("DIR").value, fileattr::Directory);
  EXPECT_EQ(dos().attributes("NONE.TXT").error, DosError::FileNotFound);
}

TEST_F(DosDirectoryTest, DateFromTheProfileAndSetDateCarriesOn) {
  editProfile([](MachineProfile& p) {
    p.fixedDate = "1989-06-15";
    p.fixedTime = "08:30:05";
  });
  const DosDate today = dos().date();
  EXPECT_EQ(today.year, 1989);
  EXPECT_EQ(today.month, 6);
  EXPECT_EQ(today.day, 15);
  // Weekdays count from Sunday as 0, so Thursday is 4.
  EXPECT_EQ(today.weekday, 4);  // a Thursday
  EXPECT_EQ(dos().time().hour, 8);
  EXPECT_EQ(dos().time().second, 5);
  // DOS dates begin with 1980, so the last day of 1979 is refused, and so is 30 February. Neither
  // may change the date.
  EXPECT_FALSE(dos().setDate(DosDate{1979, 12, 31}));
  EXPECT_FALSE(dos().setDate(DosDate{1990, 2, 30}));
  EXPECT_TRUE(dos().setDate(DosDate{2026, 1, 2}));
  EXPECT_EQ(dos().date().year, 2026);
  // The date set through DOS is handed on as text in year-month-day form with leading zeros.
  EXPECT_EQ(machine->start().date, "2026-01-02");  // what the next program is given
}

}  // namespace
}  // namespace kestril::test
