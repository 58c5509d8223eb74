// File sharing: what a handle's share mode lets other handles of the file
// do, in another program on the same profile and in the program itself.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

namespace fs = std::filesystem;

struct Opening {
  OpenMode mode;
  ShareMode share;
};

struct SharingCase {
  const char* name;
  Opening first;   // by the other program, still open
  Opening second;  // by this one
  bool allowed;
};

// GoogleTest finds this operator through the argument's namespace and prints the case's name in a
// failure, not the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const SharingCase& c) { return out << c.name; }

constexpr Opening kReadCompatible{OpenMode::Read, ShareMode::Compatibility};
constexpr Opening kWriteCompatible{OpenMode::ReadWrite, ShareMode::Compatibility};

// Two checks decide each row: the held handle's share mode against the new access, and the new
// share mode against the held access. So a ReadWrite handle with DenyNone still makes a later
// DenyWrite open fail, and two DenyWrite handles go together only when both just read. A held
// Compatibility handle takes no part in the second check, which is why even DenyAll passes in the
// last row.
const SharingCase kCases[] = {
    {"DenyWriteLetsOthersRead", {OpenMode::Read, ShareMode::DenyWrite}, kReadCompatible, true},
    {"DenyWriteKeepsWritersOut", {OpenMode::Read, ShareMode::DenyWrite}, kWriteCompatible, false},
    {"DenyWriteKeepsWriteOnlyOpensOut",
     {OpenMode::Read, ShareMode::DenyWrite},
     {OpenMode::Write, ShareMode::DenyNone},
     false},
    {"TwoWritingDenyWriteHandlesExcludeEachOther",
     {OpenMode::ReadWrite, ShareMode::DenyWrite},
     {OpenMode::ReadWrite, ShareMode::DenyWrite},
     false},
    {"TwoReadingDenyWriteHandlesGoTogether",
     {OpenMode::Read, ShareMode::DenyWrite},
     {OpenMode::Read, ShareMode::DenyWrite},
     true},
    {"DenyingWriteIsRefusedWhileAnotherHandleWrites",
     {OpenMode::ReadWrite, ShareMode::DenyNone},
     {OpenMode::Read, ShareMode::DenyWrite},
     false},
    {"DenyingWriteGoesWithAReader",
     {OpenMode::Read, ShareMode::DenyNone},
     {OpenMode::Read, ShareMode::DenyWrite},
     true},
    {"DenyAllKeepsReadersOut", {OpenMode::Read, ShareMode::DenyAll}, kReadCompatible, false},
    {"DenyAllKeepsDenyNoneOut", {OpenMode::Read, ShareMode::DenyAll}, {OpenMode::Read, ShareMode::DenyNone}, false},
    {"DenyReadKeepsReadersOut", {OpenMode::Write, ShareMode::DenyRead}, kReadCompatible, false},
    {"DenyReadLetsOthersWrite", {OpenMode::Read, ShareMode::DenyRead}, {OpenMode::Write, ShareMode::DenyNone}, true},
    {"DenyNoneDeniesNothing", {OpenMode::ReadWrite, ShareMode::DenyNone}, kWriteCompatible, true},
    {"CompatibilityOpensAreNotSeenLater", kWriteCompatible, {OpenMode::ReadWrite, ShareMode::DenyAll}, true},
};

// SHARED.DAT on drive C: of a machine that another program shares.
class DosSharingFixture : public MachineTest {
 protected:
  // ASSERT macros return from the function they stand in, which a constructor does not allow, so
  // this is an EXPECT.
  DosSharingFixture() { EXPECT_TRUE(writeDos("C:\\SHARED.DAT", "shared")); }

  // A second program on the same profile, running at the same time.
  std::unique_ptr<Machine> otherProgram() {
    MachineStart start;
    // The common profile folder is what joins the two machines: SHARED.DAT is the same host file
    // for both.
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = "C:\\";
    return Machine::create(start, std::make_unique<HookedBackend>());
  }
};

// The parameter comes in as a separate interface so that the plain tests further down can use the
// same fixture without one.
class DosSharingTest : public DosSharingFixture, public ::testing::WithParamInterface<SharingCase> {};

TEST_P(DosSharingTest, AHandleOfAnotherProgramAllowsOrRefusesTheOpen) {
  const SharingCase& c = GetParam();
  auto other = otherProgram();
  ASSERT_NE(other, nullptr);
  auto held = other->dos().open("C:\\SHARED.DAT", c.first.mode, c.first.share);
  ASSERT_TRUE(held.ok());
  auto opened = dos().open("C:\\SHARED.DAT", c.second.mode, c.second.share);
  EXPECT_EQ(opened.error, c.allowed ? DosError::None : DosError::SharingViolation);
  // Left open, this handle would stand in the way of the same open further down: the last row's
  // DenyAll would meet its own earlier DenyAll.
  if (opened.ok()) {
    ASSERT_TRUE(dos().close(opened.value).ok());
  }
  // Once the other handle is closed, the open goes through.
  ASSERT_TRUE(other->dos().close(held.value).ok());
  // Success now shows that an earlier refusal came from the held handle, not from the file or the
  // mode.
  opened = dos().open("C:\\SHARED.DAT", c.second.mode, c.second.share);
  EXPECT_TRUE(opened.ok());
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ShareModes, DosSharingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DosOwnSharingTest = DosSharingFixture;

TEST_F(DosOwnSharingTest, TheProgramsOwnCompatibilityOpensPassItsHandleButNotAnotherDenyingOne) {
  auto held = dos().open("C:\\SHARED.DAT", OpenMode::ReadWrite, ShareMode::DenyAll);
  ASSERT_TRUE(held.ok());
  for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
    auto again = dos().open("C:\\SHARED.DAT", mode, ShareMode::Compatibility);
    ASSERT_TRUE(again.ok()) << static_cast<int>(mode);
    ASSERT_TRUE(dos().close(again.value).ok());
  }
  // Naming a share mode gives up the exemption that Compatibility opens have within their own
  // program.
  EXPECT_EQ(dos().open("C:\\SHARED.DAT", OpenMode::Read, ShareMode::DenyWrite).error, DosError::SharingViolation);
  // The other program sees the handle all the same.
  auto other = otherProgram();
  EXPECT_EQ(other->dos().open("C:\\SHARED.DAT", OpenMode::Read).error, DosError::SharingViolation);
}

TEST_F(DosOwnSharingTest, ReplacingRemovingAndRenamingWaitUntilAnotherProgramStopsDenyingWrites) {
  auto other = otherProgram();
  auto held = other->dos().open("C:\\SHARED.DAT", OpenMode::Read, ShareMode::DenyWrite);
  ASSERT_TRUE(held.ok());
  EXPECT_EQ(dos().create("C:\\SHARED.DAT").error, DosError::SharingViolation);
  EXPECT_EQ(dos().remove("C:\\SHARED.DAT").error, DosError::SharingViolation);
  EXPECT_EQ(dos().rename("C:\\SHARED.DAT", "C:\\MOVED.DAT").error, DosError::SharingViolation);
  // The refused create must not have emptied the file first. Reading it is still possible because
  // the other handle denies writes only.
  EXPECT_EQ(readDos("C:\\SHARED.DAT"), "shared");
  EXPECT_FALSE(fs::exists(drive() / "MOVED.DAT"));
  // The program's own handle does not hold it back.
  ASSERT_TRUE(other->dos().rename("C:\\SHARED.DAT", "C:\\MOVED.DAT").ok());
  ASSERT_TRUE(other->dos().close(held.value).ok());
  EXPECT_TRUE(dos().remove("C:\\MOVED.DAT").ok());
}

TEST_F(DosOwnSharingTest, AProgramThatEndsWithoutClosingLeavesNothingHeld) {
  auto other = otherProgram();
  ASSERT_TRUE(other->dos().open("C:\\SHARED.DAT", OpenMode::ReadWrite, ShareMode::DenyAll).ok());
  EXPECT_EQ(dos().open("C:\\SHARED.DAT", OpenMode::Read).error, DosError::SharingViolation);
  // Destroying the machine stands for the program's end; its handle was never closed.
  other.reset();
  // DenyAll with ReadWrite would clash with a reading or a writing handle left over from the other
  // program.
  EXPECT_TRUE(dos().open("C:\\SHARED.DAT", OpenMode::ReadWrite, ShareMode::DenyAll).ok());
}

}  // namespace
}  // namespace kestril::test
