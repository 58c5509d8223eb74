// File handles: the standard devices, the FILES limit, reading, writing,
// seeking and truncating.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// A view of the text and not a copy; it is valid only as long as the text is.
std::span<const std::uint8_t> bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

using DosFilesTest = MachineTest;

TEST_F(DosFilesTest, FilesGetHandlesFromFiveUpToTheFilesLimit) {
  // The five standard devices count towards the limit, so 8 leaves room for three files, with
  // handles 5 to 7.
  editProfile([](MachineProfile& p) { p.filesLimit = 8; });
  EXPECT_EQ(dos().openFileCount(), 5);
  std::vector<int> handles;
  for (int i = 0; i < 3; ++i) {
    auto handle = dos().create("F" + std::to_string(i) + ".DAT");
    ASSERT_TRUE(handle.ok());
    handles.push_back(handle.value);
  }
  EXPECT_EQ(handles, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(dos().create("MORE.DAT").error, DosError::TooManyOpenFiles);
  EXPECT_EQ(dos().open("F0.DAT", OpenMode::Read).error, DosError::TooManyOpenFiles);
  // Closing 6 makes the only free place, and the next open gets that number again. The count is
  // then back at 8.
  ASSERT_TRUE(dos().close(6).ok());
  EXPECT_EQ(dos().open("F0.DAT", OpenMode::Read).value, 6);
  EXPECT_EQ(dos().close(42).error, DosError::InvalidHandle);
  EXPECT_EQ(dos().openFileCount(), 8);
}

TEST_F(DosFilesTest, ReadWriteSeekAndTruncate) {
  auto handle = dos().create("DATA.BIN");
  ASSERT_TRUE(handle.ok());
  const int h = handle.value;
  EXPECT_EQ(dos().write(h, bytes("hello world")).value, 11u);
  EXPECT_EQ(dos().seek(h, 6, SeekOrigin::Start).value, 6u);
  EXPECT_EQ(dos().write(h, bytes("DOS!!")).value, 5u);
  // The second write ends at 11 again, so 3 back from the end is 8.
  EXPECT_EQ(dos().seek(h, -3, SeekOrigin::End).value, 8u);
  // A seek to before the start is refused and leaves the position at 8, which the next line checks
  // by moving 0 from the current position.
  EXPECT_EQ(dos().seek(h, -100, SeekOrigin::Current).error, DosError::InvalidFunction);
  EXPECT_EQ(dos().seek(h, 0, SeekOrigin::Current).value, 8u);
  // Truncate cuts at the current position, leaving the 8 bytes "hello DO".
  EXPECT_TRUE(dos().truncate(h).ok());
  EXPECT_EQ(dos().seek(h, 0, SeekOrigin::End).value, 8u);
  EXPECT_EQ(dos().seek(h, 5, SeekOrigin::Start).value, 5u);
  EXPECT_EQ(dos().write(h, {}).value, 0u);  // a write of nothing ends the file here
  ASSERT_TRUE(dos().close(h).ok());
  EXPECT_EQ(readDos("DATA.BIN"), "hello");
  EXPECT_EQ(readFile(drive() / "DATA.BIN"), "hello");
}

// DOS stamps what it writes with its own clock, never the host's.
TEST_F(DosFilesTest, WrittenFilesCarryTheMachinesDateAndTime) {
  editProfile([](MachineProfile& p) {
    p.fixedDate = "1989-06-15";
    p.fixedTime = "08:30:06";
  });
  // The stamp is read through findFirst, so it is the one in the directory entry after the file
  // has been closed.
  const auto stampOf = [&](const std::string& path) {
    FindState state;
    auto entry = dos().findFirst(path, 0, state);
    EXPECT_TRUE(entry.ok()) << path;
    return std::pair{entry.value.date, entry.value.time};
  };
  // The date packs years since 1980, month and day; the time packs hours, minutes and seconds
  // halved. So 1989 goes in as 9, and 6 seconds as 3.
  const std::uint16_t june15 = (1989 - 1980) << 9 | 6 << 5 | 15, halfPastEight = 8 << 11 | 30 << 5 | 3;
  ASSERT_TRUE(writeDos("NEW.DAT", "new"));
  EXPECT_EQ(stampOf("NEW.DAT"), std::pair(june15, halfPastEight));

  // Set Date moves the stamp of a file written later; reading leaves it.
  ASSERT_TRUE(writeDos("OLD.DAT", "old"));
  // Only the date moves. The time stays fixed, so the rewritten file carries the new day with the
  // old half past eight.
  ASSERT_TRUE(dos().setDate(DosDate{2027, 12, 31}));
  auto handle = dos().open("OLD.DAT", OpenMode::Read);
  ASSERT_TRUE(handle.ok());
  ASSERT_TRUE(dos().close(handle.value).ok());
  // Opening for reading and closing again must not stamp the file, although the clock now says
  // 2027.
  EXPECT_EQ(stampOf("OLD.DAT").first, june15);
  handle = dos().open("OLD.DAT", OpenMode::ReadWrite);
  ASSERT_TRUE(handle.ok());
  ASSERT_TRUE(dos().write(handle.value, bytes("x")).ok());
  ASSERT_TRUE(dos().close(handle.value).ok());
  EXPECT_EQ(stampOf("OLD.DAT"), std::pair(std::uint16_t{(2027 - 1980) << 9 | 12 << 5 | 31}, halfPastEight));
}

TEST_F(DosFilesTest, AFileGivenItsDateAndTimeKeepsThemThroughWritesAndClose) {
  editProfile([](MachineProfile& p) { p.fixedDate = "1989-06-15"; });
  // 15 April 1991, 14:30:20, as the 10 counts steps of two seconds. It differs from the machine's
  // date, so a stamp by the clock would show.
  const FileStamp given{(1991 - 1980) << 9 | 4 << 5 | 15, 14 << 11 | 30 << 5 | 10};
  ASSERT_TRUE(writeDos("COPY.DAT", "copy"));
  auto handle = dos().open("COPY.DAT", OpenMode::ReadWrite);
  ASSERT_TRUE(handle.ok());
  EXPECT_EQ(dos().fileStamp(handle.value).value.date, (1989 - 1980) << 9 | 6 << 5 | 15);
  // The stamp is set before the write on purpose: neither the write nor the close may put the
  // machine's own time over it.
  ASSERT_TRUE(dos().setFileStamp(handle.value, given).ok());
  ASSERT_TRUE(dos().write(handle.value, bytes("more")).ok());
  EXPECT_EQ(dos().fileStamp(handle.value).value, given);
  ASSERT_TRUE(dos().close(handle.value).ok());
  FindState state;
  const auto entry = dos().findFirst("COPY.DAT", 0, state);
  EXPECT_EQ(FileStamp(entry.value.date, entry.value.time), given);
  EXPECT_EQ(dos().fileStamp(99).error, DosError::InvalidHandle);
  EXPECT_EQ(dos().setFileStamp(99, given).error, DosError::InvalidHandle);
}

TEST_F(DosFilesTest, OpenModesAndReadOnlyFiles) {
  ASSERT_TRUE(writeDos("LOCKED.TXT", "keep"));
  ASSERT_TRUE(dos().setAttributes("LOCKED.TXT", fileattr::ReadOnly).ok());
  EXPECT_EQ(dos().open("LOCKED.TXT", OpenMode::ReadWrite).error, DosError::AccessDenied);
  // Create would empty an existing file, so the read-only attribute has to stop it as it stops
  // opening for writing.
  EXPECT_EQ(dos().create("LOCKED.TXT").error, DosError::AccessDenied);
  EXPECT_EQ(dos().remove("LOCKED.TXT").error, DosError::AccessDenied);
  auto reading = dos().open("LOCKED.TXT", OpenMode::Read);
  ASSERT_TRUE(reading.ok());
  // This refusal comes from the handle, which was opened for reading only.
  EXPECT_EQ(dos().write(reading.value, bytes("x")).error, DosError::AccessDenied);
  EXPECT_TRUE(dos().close(reading.value).ok());
  EXPECT_EQ(readDos("LOCKED.TXT"), "keep");
  EXPECT_EQ(dos().open("NOFILE.TXT", OpenMode::Read).error, DosError::FileNotFound);
}

TEST_F(DosFilesTest, DevicesByName) {
  auto console = dos().open("CON", OpenMode::Write);
  ASSERT_TRUE(console.ok());
  // An opened CON and standard output, handle 1, write to the same screen, so the texts follow
  // each other.
  EXPECT_EQ(dos().write(console.value, bytes("to the screen")).value, 13u);
  EXPECT_EQ(dos().write(1, bytes("!")).value, 1u);  // standard output
  EXPECT_EQ(backend->console, "to the screen!");

  auto null = dos().create("C:\\NUL.TXT");
  ASSERT_TRUE(null.ok());
  // The null device reports all 4 bytes as written and keeps none. Its name must not turn into a
  // host file either, not even with an extension.
  EXPECT_EQ(dos().write(null.value, bytes("gone")).value, 4u);
  EXPECT_FALSE(fs::exists(drive() / "NUL.TXT"));

  auto printer = dos().open("LPT1", OpenMode::Write);
  ASSERT_TRUE(printer.ok());
  EXPECT_EQ(dos().write(printer.value, bytes("printed\r\n")).value, 9u);
  // Handle 4 and the opened LPT1 lead to the same printer, so both texts end up in one file in the
  // order they were written.
  EXPECT_EQ(dos().write(4, bytes("PRN")).value, 3u);
  machine->bios().finishPrintJobs();
  EXPECT_EQ(readFile(folder.path() / "LPT1.TXT"), "printed\r\nPRN");
  // A device needs its directory, as DOS does.
  EXPECT_EQ(dos().open("\\NOWHERE\\NUL", OpenMode::Read).error, DosError::PathNotFound);
}

TEST_F(DosFilesTest, LinkedMachineProgramsAreReadOnly) {
  // The build's help file, one of the machine's files beside this test.
  const fs::path program = binDir() / "K.HLP";
  fs::create_directories(drive() / "KESTRIL");
  // The link puts a file from outside the drive into it. DOS must see it as read-only, whatever
  // the host would allow.
  fs::create_symlink(program, drive() / "KESTRIL" / "K.HLP");
  EXPECT_TRUE(dos().open("\\KESTRIL\\K.HLP", OpenMode::Read).ok());
  EXPECT_EQ(dos().open("\\KESTRIL\\K.HLP", OpenMode::Write).error, DosError::AccessDenied);
  // Only the ReadOnly bit is compared; the other attributes are left open.
  EXPECT_EQ(dos().attributes("\\KESTRIL\\K.HLP").value & fileattr::ReadOnly, fileattr::ReadOnly);
  // Creating the name makes a file of its own; the program is untouched.
  const auto size = fs::file_size(program);
  // Create has to take the link away first. Writing through it would change the file it points to,
  // which the size compared below would show.
  ASSERT_TRUE(writeDos("\\KESTRIL\\K.HLP", "own"));
  EXPECT_FALSE(fs::is_symlink(drive() / "KESTRIL" / "K.HLP"));
  EXPECT_EQ(fs::file_size(program), size);
}

}  // namespace
}  // namespace kestril::test
