// find-first / find-next: wildcards, attributes and volume labels.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

class DosFindTest : public MachineTest {
 protected:
  // The directory holds the awkward cases: a lower-case host name that DOS shows in capitals, a
  // name without extension, a hidden file, a subdirectory, and a long name with a space that DOS
  // never shows.
  DosFindTest() {
    writeFile(drive() / "DATA" / "HOME.KCH", std::string(300, 'x'));
    writeFile(drive() / "DATA" / "work.kch", "w");
    writeFile(drive() / "DATA" / "HOME.KIX", "i");
    writeFile(drive() / "DATA" / "K.DIR", "d");
    writeFile(drive() / "DATA" / "NOEXT", "n");
    writeFile(drive() / "DATA" / "Long Name.kch", "invisible");
    writeFile(drive() / "DATA" / "SECRET.KCH", "hidden");
    fs::create_directories(drive() / "DATA" / "OLD");
    EXPECT_TRUE(dos().setAttributes("\\DATA\\SECRET.KCH", fileattr::Hidden).ok());
  }

  std::vector<std::string> names(const std::string& pattern, std::uint8_t attributes) {
    std::vector<std::string> found;
    FindState state;
    // The state carries the search from findFirst to each findNext. Any error ends the loop, so a
    // path not found also gives an empty list; tests that care about the error call DOS directly.
    for (auto entry = dos().findFirst(pattern, attributes, state); entry.ok(); entry = dos().findNext(state))
      found.push_back(entry.value.name);
    return found;
  }
};

using Names = std::vector<std::string>;

TEST_F(DosFindTest, WildcardsAsDos) {
  struct Case {
    const char* pattern;
    Names expected;
  };
  // The lists are compared in order, so the entries must come sorted by their DOS names. Neither
  // SECRET.KCH nor OLD appears, because the attributes asked for are 0.
  const Case cases[] = {
      {"\\DATA\\*.KCH", {"HOME.KCH", "WORK.KCH"}},
      {"\\data\\????????.kch", {"HOME.KCH", "WORK.KCH"}},
      {"\\DATA\\HOME.*", {"HOME.KCH", "HOME.KIX"}},
      {"\\DATA\\H*.K?X", {"HOME.KIX"}},
      {"\\DATA\\*", {"NOEXT"}},  // "*" alone: names without an extension
      {"\\DATA\\*.*", {"HOME.KCH", "HOME.KIX", "K.DIR", "NOEXT", "WORK.KCH"}},
      {"\\DATA\\NOTHERE.*", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.pattern, 0), c.expected) << c.pattern;
}

TEST_F(DosFindTest, HiddenAndDirectoriesOnlyWhenAsked) {
  // The attributes add to the ordinary files and do not filter them: Hidden brings in SECRET.KCH,
  // Directory brings in OLD and the two dot entries.
  EXPECT_EQ(names("\\DATA\\*.KCH", fileattr::Hidden), (Names{"HOME.KCH", "SECRET.KCH", "WORK.KCH"}));
  EXPECT_EQ(names("\\DATA\\*.*", fileattr::Directory),
            (Names{".", "..", "HOME.KCH", "HOME.KIX", "K.DIR", "NOEXT", "OLD", "WORK.KCH"}));
  FindState state;
  auto entry = dos().findFirst("\\DATA\\HOME.KCH", 0, state);
  ASSERT_TRUE(entry.ok());
  EXPECT_EQ(entry.value.size, 300u);
  EXPECT_EQ(entry.value.attributes & fileattr::Directory, 0);
  // The pattern has no wildcard, so the search ends after its one match.
  EXPECT_EQ(dos().findNext(state).error, DosError::NoMoreFiles);
  EXPECT_EQ(dos().findFirst("\\NOWHERE\\*.*", 0, state).error, DosError::PathNotFound);
}

TEST_F(DosFindTest, TheVolumeLabelAlone) {
  editProfile([](MachineProfile& p) {
    p.drives['C'].label = "FINANCES";
    p.disks["work1"].label = "KESTRIL WRK";
    p.drives['A'].disk = "work1";
  });
  EXPECT_EQ(names("C:\\*.*", fileattr::VolumeLabel), (Names{"FINANCES"}));
  // A label is found in the form of a file name, 8 characters, a point and the rest. "KESTRIL WRK"
  // splits after its space, while volumeLabel gives it without the point.
  EXPECT_EQ(names("A:\\*.*", fileattr::VolumeLabel), (Names{"KESTRIL .WRK"}));
  EXPECT_EQ(dos().volumeLabel(0).value, "KESTRIL WRK");
  // The new label is stored in capitals and must still be there after a boot.
  ASSERT_TRUE(dos().setVolumeLabel(0, "working 2").ok());
  boot();
  EXPECT_EQ(dos().volumeLabel(0).value, "WORKING 2");
}

TEST_F(DosFindTest, ADiskWithoutLabelIsNamedAfterItsFolder) {
  machine->insertDisk('B', "backup-disk-one");
  // A label has room for 11 characters, so "backup-disk-one" is cut after "backup-disk".
  EXPECT_EQ(dos().volumeLabel(1).value, "BACKUP-DISK");
}

}  // namespace
}  // namespace kestril::test
