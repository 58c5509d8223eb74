// An open account is held: another program on the same profile cannot
// open it, and writes none of its files, until it is closed here; also in
// removable data disk mode, where the data file is closed between accesses.
#include "tests/storage/storage_fixture.h"

namespace kestril::test {
namespace {

constexpr PackedDate kDay = make_packed_date(2026, 7, 1);
using Bytes = std::vector<std::uint8_t>;

// Another copy of the program on the same profile, at the same time.
struct OtherProgram {
  explicit OtherProgram(const std::filesystem::path& profile)
      : tool(ToolMachine::start(profile.string())),
        account(std::make_unique<OpenAccount>(tool->files(), tool->bios(), tool->clock(), list)) {}

  [[nodiscard]] bool open(const AccountOptions& options) { return account->openAccount(kBasePath, options); }

  std::unique_ptr<ToolMachine> tool;
  PlainListStore list;
  std::unique_ptr<OpenAccount> account;
};

class AccountHoldTest : public StorageTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override { ASSERT_TRUE(create(10000, kDay)); }
  AccountOptions options() const { return {.removableDataDisk = GetParam()}; }
  std::vector<Bytes> accountFiles() const { return {hostBytes("KCH"), hostBytes("KIX"), hostBytes("KML")}; }
};

TEST_P(AccountHoldTest, AnotherProgramIsToldTheAccountIsInUseUntilItIsClosedHere) {
  ASSERT_TRUE(open(options()));
  ASSERT_TRUE(record(transaction("Here", -100, kDay, "")));
  EXPECT_EQ(account->dataFile().isFileOpen(), !GetParam());
  const std::vector<Bytes> before = accountFiles();

  OtherProgram other(folder.path());
  EXPECT_FALSE(other.open(options()));
  EXPECT_NE(other.tool->lastMessage().find("This account is in use by another program."), std::string::npos)
      << other.tool->lastMessage();
  EXPECT_EQ(accountFiles(), before) << "the other program wrote the account's files";

  // The account goes on working here, and is free once it is closed.
  ASSERT_TRUE(record(transaction("Again", -200, kDay, "")));
  EXPECT_FALSE(other.open(options()));
  ASSERT_TRUE(account->saveAndCloseAccount());
  ASSERT_TRUE(other.open(options())) << other.tool->lastMessage();
  EXPECT_EQ(other.account->index().entryCount(), 3u);
  // Now it is held there.
  answer(Answer::Ok);
  EXPECT_FALSE(open(options()));
  EXPECT_TRUE(someWaitShowed("This account is in use by another program."));
}

TEST_P(AccountHoldTest, AnOpenThatFailsHoldsNothing) {
  std::filesystem::remove(hostPath("KIX"));
  answer(Answer::Cancel);  // "Missing Speedup File": Cancel
  ASSERT_FALSE(open(options()));
  ASSERT_TRUE(someWaitShowed("Missing Speedup File"));
  OtherProgram other(folder.path());
  EXPECT_TRUE(other.open(options())) << other.tool->lastMessage();
}

INSTANTIATE_TEST_SUITE_P(FixedAndRemovableDisks, AccountHoldTest, ::testing::Bool());

}  // namespace
}  // namespace kestril::test
