// The machine profile: a fresh folder's defaults, machine.ini round trip,
// hand-written files and the errors for bad lines.
#include "platform/machine/profile.h"

#include <gtest/gtest.h>

#include "platform/machine/profile_ini.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// The "machine" folder does not exist when the load starts, so loadProfile has to make it, write
// the default machine.ini and make the folder of drive C. The last checks look for these on the
// host's disk, not only in the returned profile.
TEST(Profile, AFreshFolderGetsThePlainPc) {
  TempFolder folder;
  std::string error;
  auto profile = loadProfile(folder.path() / "machine", error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->kind, MachineKind::PlainPc);
  EXPECT_EQ(profile->floppyCount(), 2);
  EXPECT_EQ(profile->drives.at('C').type, DriveType::Fixed);
  EXPECT_EQ(profile->drives.at('C').capacityBytes, 512ull * 1024 * 1024);
  EXPECT_EQ(profile->drives.at('A').disk, "");
  EXPECT_EQ(profile->printers[0].output, "LPT1.TXT");
  EXPECT_EQ(profile->programDirectory, "C:\\KESTRIL");
  // The largest machine the programs are made for, and what it leaves free.
  EXPECT_EQ(profile->memoryKb, 640);
  EXPECT_EQ(profile->freeMemoryKb, 560);
  EXPECT_TRUE(fs::is_directory(folder.path() / "machine" / "C"));
  const std::string ini = readFile(folder.path() / "machine" / "machine.ini");
  // rfind with position 0 can match only at the very start, so this is a "starts with" test.
  EXPECT_EQ(ini.rfind("# Kestril machine profile", 0), 0u);
  EXPECT_NE(ini.find("kind = pc"), std::string::npos);
  EXPECT_NE(ini.find("free_memory_kb = 560"), std::string::npos);
}

// The values are set away from plain defaults, saved, and loaded from the same folder, so a value
// lost on the way out or back in shows up as a difference.
TEST(Profile, RoundTrip) {
  TempFolder folder;
  MachineProfile profile = defaultProfile(folder.path());
  profile.kind = MachineKind::Varnel;
  profile.memoryKb = 256;
  profile.freeMemoryKb = 120;
  profile.dosMajor = 2;
  profile.dosMinor = 10;
  profile.desktopVersion = 39;
  profile.desktopConfigWord = 2;
  profile.videoDriverKind = 6;
  profile.videoDriverName = "VARNEL.VID";
  profile.filesLimit = 12;
  // The drive holds only the name of the disk; its label, capacity and write protection stand
  // under the same name in the disks map, set below.
  profile.drives['A'].disk = "work1";
  profile.drives['C'].label = "HARD DISK";
  profile.drives['D'] = DriveProfile{'D', DriveType::Fixed, 5000, true, "", ""};
  profile.disks["work1"] = DiskProfile{"WORKING 1", 737280, true};
  profile.printers[1].command = "lpr -P office";
  profile.printers[1].offline = true;
  profile.printers[2].pdf = "LPT3.PDF";
  profile.printers[2].busyReads = 2;
  profile.printers[2].timeOut = true;
  profile.printerSettings = PrinterSettings{"EPSON", 1, true, 3};
  // The value contains a semicolon, which starts a comment at the beginning of a line in
  // machine.ini; inside a value it has to survive.
  profile.environment["PTRESCFG"] = "C:\\PANTILE;A:\\";
  // The 0x00 in the fifth place and the 0xFF check that the signature is kept as eight bytes.
  // Handled as a C string it would end after four.
  profile.installStarterSignature = std::array<std::uint8_t, 8>{0x4B, 0x45, 0x53, 0x54, 0x00, 0xFF, 0x10, 0x01};
  // A leap day is a real date in 1988 and must be accepted, unlike the 30 February among the bad
  // lines below.
  profile.fixedDate = "1988-02-29";
  profile.fixedTime = "23:59:58";
  profile.faults.writeProtected['B'] = true;
  profile.faults.freeBytes['C'] = 4096;
  profile.faults.cutAfterWrites = 7;
  std::string error;
  ASSERT_TRUE(saveProfile(profile, error)) << error;

  auto loaded = loadProfile(folder.path(), error);
  ASSERT_TRUE(loaded) << error;
  // Comparing the two texts covers whatever the formatter writes. A field the formatter leaves out
  // would be missing on both sides and go unnoticed, so the checks after this one compare some
  // fields directly.
  EXPECT_EQ(profileini::formatProfileText(*loaded), profileini::formatProfileText(profile));
  EXPECT_EQ(loaded->kind, MachineKind::Varnel);
  EXPECT_EQ(loaded->dosMinor, 10);
  EXPECT_EQ(loaded->disks.at("work1").capacityBytes, 737280u);
  EXPECT_EQ(loaded->printers[1].command, "lpr -P office");
  EXPECT_EQ(loaded->printers[2], profile.printers[2]);
  EXPECT_EQ(loaded->environment.at("PTRESCFG"), "C:\\PANTILE;A:\\");
  EXPECT_EQ(loaded->installStarterSignature, profile.installStarterSignature);
  EXPECT_EQ(loaded->faults.cutAfterWrites, 7u);
  EXPECT_TRUE(fs::is_directory(folder.path() / "disks" / "work1"));
}

TEST(Profile, AHandWrittenFile) {
  TempFolder folder;
  // The text has what a person may type: a comment line, CRLF line ends, spaces around a line or
  // none around the equals sign, a drive letter and a variable name in lower case, and capacities
  // with K and M.
  writeFile(folder.path() / "machine.ini",
            "; my test machine\r\n"
            "[machine]\r\n"
            "kind = varnel\r\n"
            "  memory_kb=320  \r\n"
            "[drive C]\r\n"
            "capacity = 10M\r\n"
            "[drive a]\r\n"
            "type = floppy\r\n"
            "disk = kestril1\r\n"
            "[disk kestril1]\r\n"
            "capacity = 360K\r\n"
            "[environment]\r\n"
            "ptconfig = C:\\PANTILE\r\n");
  std::string error;
  auto profile = loadProfile(folder.path(), error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->memoryKb, 320);
  EXPECT_EQ(profile->drives.at('C').capacityBytes, 10u * 1024 * 1024);
  EXPECT_EQ(profile->drives.at('A').disk, "kestril1");
  // The file gives this disk no label, so its name in capitals serves as one.
  EXPECT_EQ(profile->disks.at("kestril1").label, "KESTRIL1");
  // K counts 1024 bytes: 360 * 1024 = 368640.
  EXPECT_EQ(profile->disks.at("kestril1").capacityBytes, 368640u);
  EXPECT_EQ(profile->environment.at("PTCONFIG"), "C:\\PANTILE");
  // A fresh profile has two floppy drives. This file names only A and the count is 1, so the
  // default drive B is not added to what the file lists.
  EXPECT_EQ(profile->floppyCount(), 1);
}

// A bad line makes the whole load fail; no profile with the bad value skipped comes back.
TEST(Profile, BadLinesAreNamed) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"[machine]\ncolour = blue\n", "line 2: unknown key \"colour\" in [machine]"},
      {"[machine]\n\nmemory_kb = lots\n", "line 3: bad value \"lots\" for memory_kb in [machine]"},
      {"[drive C]\ntype = tape\n", "line 2: bad value \"tape\" for type in [drive C]"},
      {"[machine]\ndate = 1989-02-30\n", "line 2: bad value \"1989-02-30\" for date in [machine]"},
      {"[printer LPT4]\n", "line 1: unknown section [printer LPT4]"},
      {"[disk ../escape]\n", "line 1: unknown section [disk ../escape]"},
      {"kind = pc\n", "line 1: a key before the first [section]"},
      {"[machine]\njust words\n", "line 2: expected \"key = value\""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    writeFile(folder.path() / "machine.ini", c.text);
    std::string error;
    EXPECT_FALSE(loadProfile(folder.path(), error)) << c.text;
    // The message begins with the full path of machine.ini and one space, then the text of the
    // case.
    EXPECT_EQ(error, (folder.path() / "machine.ini").string() + " " + c.message);
  }
}

}  // namespace
}  // namespace kestril::test
