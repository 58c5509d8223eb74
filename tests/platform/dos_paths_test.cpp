// DOS path resolution: 8.3 names, case, "..", drives, and no way out of a
// drive's folder.
#include "platform/machine/dos_paths.h"

#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

// The tests start in C:\KESTRIL, on a drive with names in mixed case, one name too long for 8.3,
// and symbolic links that lead out of the drive's folder or back into it. Relative paths below
// start from that directory.
class DosPathsTest : public MachineTest {
 protected:
  DosPathsTest() {
    writeFile(drive() / "KESTRIL" / "K.CNF", "settings");
    writeFile(drive() / "data" / "readme.txt", "inside");
    writeFile(drive() / "Mixed.Txt", "mixed");
    writeFile(drive() / "LongFileName.txt", "long");
    writeFile(outside.path() / "SECRET.TXT", "secret");
    // OUT and SECRET.TXT end outside the drive and must give AccessDenied, although the host
    // itself could open them. INSIDE is a link too, but its target lies on the drive, so it stays
    // usable: where a link ends decides.
    fs::create_symlink(outside.path(), drive() / "OUT");
    fs::create_symlink(outside.path() / "SECRET.TXT", drive() / "SECRET.TXT");
    fs::create_symlink(drive() / "data", drive() / "INSIDE");
    // A file the build made that is none of the machine's files.
    fs::create_symlink(binDir() / "pack_help", drive() / "TOOL.EXE");
    boot("C:\\KESTRIL");
  }
  // As a member it keeps the links' targets in place for the whole test; with the folder gone, a
  // refusal could not be told from a missing file.
  TempFolder outside;
};

struct PathCase {
  const char* path;
  DosError openError;        // what opening it for reading gives
  const char* fullPath;      // "" when fullPath fails
  const char* content = "";  // the file read when it opens
};

// From C:\KESTRIL, "..\..\..\DATA" reaches the root with the first ".." and stays there for the
// others. "Mixed.Txtxx" is cut to MIXED.TXT and so opens Mixed.Txt, while "LONGFILENAME.TXT"
// becomes LONGFILE.TXT, a name that the host's LongFileName.txt does not answer to. A bad last
// element gives FileNotFound, a bad or missing directory PathNotFound.
const PathCase kPathCases[] = {
    {"K.CNF", DosError::None, "C:\\KESTRIL\\K.CNF", "settings"},
    {"k.cnf", DosError::None, "C:\\KESTRIL\\K.CNF", "settings"},
    {"C:\\Data\\README.TXT", DosError::None, "C:\\DATA\\README.TXT", "inside"},
    {"c:/data/readme.txt", DosError::None, "C:\\DATA\\README.TXT", "inside"},
    {"..\\DATA\\.\\readme.txt", DosError::None, "C:\\DATA\\README.TXT", "inside"},
    {"..\\..\\..\\DATA\\README.TXT", DosError::None, "C:\\DATA\\README.TXT", "inside"},
    {"\\MIXED.TXT", DosError::None, "C:\\MIXED.TXT", "mixed"},
    {"\\INSIDE\\README.TXT", DosError::None, "C:\\INSIDE\\README.TXT", "inside"},
    {"\\Mixed.Txtxx", DosError::None, "C:\\MIXED.TXT", "mixed"},
    {"\\LONGFILENAME.TXT", DosError::FileNotFound, "C:\\LONGFILE.TXT"},
    {"\\OUT\\SECRET.TXT", DosError::AccessDenied, "C:\\OUT\\SECRET.TXT"},
    {"\\SECRET.TXT", DosError::AccessDenied, "C:\\SECRET.TXT"},
    {"\\TOOL.EXE", DosError::AccessDenied, "C:\\TOOL.EXE"},
    {"..\\..\\OUT\\..\\..\\etc\\passwd", DosError::PathNotFound, "C:\\ETC\\PASSWD"},
    {"VERYLONGNAME.TEXT", DosError::FileNotFound, "C:\\KESTRIL\\VERYLONG.TEX"},
    {"A*B.TXT", DosError::FileNotFound, ""},
    {"BAD|NAME", DosError::FileNotFound, ""},
    {"A.B.C", DosError::FileNotFound, ""},
    {".TXT", DosError::FileNotFound, ""},
    {"BAD<DIR\\X.TXT", DosError::PathNotFound, ""},
    {"NO\\\\DOUBLE", DosError::PathNotFound, ""},
    {"\\NOWHERE\\X.TXT", DosError::PathNotFound, "C:\\NOWHERE\\X.TXT"},
    {"Q:\\X.TXT", DosError::InvalidDrive, ""},
    {"A:\\X.TXT", DosError::FailedByHandler, "A:\\X.TXT"},  // floppy drive without a disk
};

TEST_F(DosPathsTest, ResolvesLikeDosInsideTheDrive) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.path);
    auto handle = dos().open(c.path, OpenMode::Read);
    EXPECT_EQ(handle.error, c.openError);
    if (handle.ok()) {
      std::uint8_t buffer[64];
      auto count = dos().read(handle.value, buffer);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), count.value), c.content);
      EXPECT_TRUE(dos().close(handle.value).ok());
    }
    auto full = dos().fullPath(c.path);
    EXPECT_EQ(full.ok() ? full.value : "", c.fullPath);
  }
}

TEST_F(DosPathsTest, HostPathNeverLeavesTheDrive) {
  // hostPath gives the folder with its links resolved, so the expected side is made canonical as
  // well; the temporary folder may itself be reached through a link.
  EXPECT_EQ(fs::path(dos().hostPath("k.cnf")), fs::canonical(drive() / "KESTRIL") / "K.CNF");
  EXPECT_EQ(dos().hostPath("\\OUT\\SECRET.TXT"), "");
  EXPECT_EQ(dos().hostPath("BAD|NAME"), "");
  // A file not there yet resolves to the upper-case name it would get.
  EXPECT_EQ(fs::path(dos().hostPath("new.txt")).filename(), "NEW.TXT");
}

TEST_F(DosPathsTest, NewEntriesGetUpperCaseNamesAndTruncatedOnes) {
  ASSERT_TRUE(writeDos("c:\\data\\newfile.txt", "x"));
  EXPECT_TRUE(fs::exists(drive() / "data" / "NEWFILE.TXT"));
  ASSERT_TRUE(dos().makeDirectory("\\Reports").ok());
  EXPECT_TRUE(fs::is_directory(drive() / "REPORTS"));
  ASSERT_TRUE(writeDos("\\REPORTS\\SUMMARYFILE.TEXT", "y"));
  EXPECT_TRUE(fs::exists(drive() / "REPORTS" / "SUMMARYF.TEX"));
  EXPECT_EQ(readDos("\\reports\\summaryf.tex"), "y");
}

TEST_F(DosPathsTest, CurrentDirectoryPerDrive) {
  // Drives count from 0 here, so 2 is C:. freeSpace counts from 1 instead and takes 0 as the
  // current drive.
  EXPECT_EQ(dos().currentDrive(), 2);
  EXPECT_EQ(dos().currentDirectory(2).value, "KESTRIL");
  ASSERT_TRUE(dos().changeDirectory("..\\DATA").ok());
  EXPECT_EQ(dos().currentDirectory(2).value, "DATA");
  EXPECT_EQ(readDos("README.TXT"), "inside");
  EXPECT_EQ(dos().changeDirectory("\\NOWHERE").error, DosError::PathNotFound);
  // MIXED.TXT exists, but a file is no directory, so this fails like a missing one.
  EXPECT_EQ(dos().changeDirectory("\\MIXED.TXT").error, DosError::PathNotFound);
  dos().selectDrive(25);  // Z: does not exist
  EXPECT_EQ(dos().currentDrive(), 2);
  dos().selectDrive(0);
  EXPECT_EQ(dos().currentDrive(), 0);
  EXPECT_EQ(dos().fullPath("X.TXT").value, "A:\\X.TXT");
}

TEST_F(DosPathsTest, TheStartDirectory) {
  boot("c:\\data");
  EXPECT_EQ(dos().currentDirectory(2).value, "DATA");
  boot("C:\\NOWHERE");  // gone: the root of its drive
  EXPECT_EQ(dos().currentDrive(), 2);
  // The root reads as an empty string, since the directory comes without drive letter or leading
  // backslash.
  EXPECT_EQ(dos().currentDirectory(2).value, "");
  boot("A:\\");  // a floppy drive without a disk is still the current drive
  EXPECT_EQ(dos().currentDrive(), 0);
}

TEST(DosNames, NormalizesAndRefusesAsDos) {
  EXPECT_EQ(dospath::normalizeElement("readme.txt", false), "README.TXT");
  EXPECT_EQ(dospath::normalizeElement("abcdefghij.klmn", false), "ABCDEFGH.KLM");
  EXPECT_EQ(dospath::normalizeElement("A.", false), "A");
  EXPECT_EQ(dospath::normalizeElement("*.kch", true), "*.KCH");
  EXPECT_EQ(dospath::normalizeElement("*.kch", false), std::nullopt);
  // The control character and the "b" after it are separate literals because b is a hex digit:
  // "\x01b" would be read as one escape.
  for (const char* bad : {"a b", "a;b", "a,b", "a=b", "a+b", "a\"b",
                          "a\x01"
                          "b",
                          ""})
    EXPECT_EQ(dospath::normalizeElement(bad, false), std::nullopt) << bad;
  EXPECT_EQ(dospath::dosNameOf("readme.txt"), "README.TXT");
  // normalizeElement cuts a long name that a program asks for, but dosNameOf gives a long host
  // name no DOS name at all. Cutting here could let two host files claim the same DOS name.
  EXPECT_EQ(dospath::dosNameOf("LongFileName.txt"), std::nullopt);
  EXPECT_EQ(dospath::dosNameOf("a.html"), std::nullopt);
  EXPECT_EQ(dospath::dosNameOf(".hidden"), std::nullopt);
  // A device is recognized in either case and with an extension.
  EXPECT_EQ(dospath::deviceName("nul.txt"), "NUL");
  EXPECT_EQ(dospath::deviceName("LPT4"), std::nullopt);
}

}  // namespace
}  // namespace kestril::test
