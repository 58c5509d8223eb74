#pragma once
// The account directory of the data directory C:\DATA, with the settings
// block that names it, on a machine whose problems are recorded.
#include <memory>
#include <string>
#include <vector>

#include "storage/account_state.h"
#include "storage/settings_block.h"
#include "tests/storage/disk_fixture.h"
#include "tests/support/data_directory_files.h"

namespace kestril::test {

// What the account directory's reading and writing work on.
struct DirectoryParts {
  CheckedFileAccess& files;
  SettingsBlock& settings;
  AccountState& accounts;
};

class AccountDirectoryTestBase : public DiskTest {
 protected:
  AccountDirectoryTestBase() { startAccounts(); }
  ~AccountDirectoryTestBase() override { accounts->account.closeAccountFiles(); }

  void restart() {
    accounts.reset();
    DiskTest::restart();
    startAccounts();
  }
  DirectoryParts parts() { return {*files, settings, *accounts}; }

  void writeDosFile(const std::string& path, std::size_t size) { test::writeDosFile(dos(), path, size); }
  void writeDirectoryFile(const std::vector<DirectoryEntry>& entries) { test::writeDirectoryFile(dos(), entries); }
  std::vector<DirectoryEntry> directoryOnDisk() { return test::directoryOnDisk(dos()); }

  SettingsBlock settings;
  std::unique_ptr<AccountState> accounts;

 private:
  void startAccounts() {
    (void)dos().makeDirectory(kDataDirectory);
    settings.dataDirectory = kDataDirectory;
    accounts = std::make_unique<AccountState>(*files, machine->bios(), dos());
  }
};

}  // namespace kestril::test
