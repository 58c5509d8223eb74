// K.CNF, K.DIR and the memorized list file are written whole, through a
// temporary file that replaces them: a power cut at any change leaves the
// old contents or the new, whole, and a full floppy leaves the old file.
// No temporary file is ever listed as an account.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "storage/account_directory.h"
#include "storage/file_replacement.h"
#include "storage/memorized_list_file.h"
#include "storage/settings_file.h"
#include "tests/storage/account_directory_fixture.h"
#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// A file of the program and the write that makes it new; its new contents
// are longer than its old ones.
struct WholeFile {
  std::string name;
  std::string path;
  Bytes old;
  // Readies the files for the write; gives the bytes the write leaves.
  std::function<Bytes(DirectoryParts)> prepare;
  std::function<bool(DirectoryParts)> write;
};

Bytes asBytes(std::span<const std::uint8_t> bytes) { return Bytes(bytes.begin(), bytes.end()); }

MemorizedList longerList() {
  MemorizedList list = checkedList(listImage({categoryBytes("Auto", "Car")}));
  EXPECT_TRUE(list.insertListEntry(memorizedBytes("Rent", "June")));
  return list;
}

SettingsBlock changedSettings() {
  SettingsBlock settings = defaultSettings();
  settings.remindDays = 12;
  settings.currentAccount = "HOME    ";
  return settings;
}

// The three files in `directory` ("C:\DATA", "A:"), which holds the
// account files HOME.KCH and WORK.KCH; the old K.DIR knows only HOME.
std::vector<WholeFile> wholeFiles(const std::string& directory) {
  const Bytes oldList = listImage({categoryBytes("Auto", "Car")});
  const std::vector<DirectoryEntry> oldDirectory{{.name = "HOME    ", .sizeK = 1, .nextCheck = 0x3333}};
  return {
      {"K.CNF", directory + "\\K.CNF", asBytes(encodeSettings(defaultSettings())),
       [](DirectoryParts) { return asBytes(encodeSettings(changedSettings())); },
       [=](DirectoryParts disk) { return writeSettingsFile(disk.files, directory + "\\", changedSettings()); }},
      {"K.DIR", directory + "\\K.DIR", encodeDirectoryFile(oldDirectory),
       [=](DirectoryParts disk) {
         disk.settings.dataDirectory = directory;
         readDirectory(disk.accounts, disk.settings);
         return encodeDirectoryFile(disk.accounts.list.accounts());
       },
       [](DirectoryParts disk) { return writeDirectory(disk.accounts, disk.settings); }},
      {"HOME.KML", directory + "\\HOME.KML", listFileBytes(static_cast<std::uint16_t>(oldList.size()), oldList),
       [](DirectoryParts) {
         const MemorizedList list = longerList();
         return listFileBytes(list.usedSize(), asBytes(list.image()));
       },
       [=](DirectoryParts disk) { return saveMemorizedList(disk.files, directory + "\\HOME.KML", longerList()); }},
  };
}

class WholeFileWriteTest : public AccountDirectoryTestBase {
 protected:
  void makeAccountFiles(const std::string& directory) {
    for (const char* name : {"\\HOME.KCH", "\\WORK.KCH"}) writeDosFile(directory + name, 96 * 2);
  }
  void putOld(const WholeFile& file) {
    writeFile(dos().hostPath(file.path), std::string(file.old.begin(), file.old.end()));
  }
  Bytes onDisk(const WholeFile& file) { return bytesOf(readFile(dos().hostPath(file.path))); }
  bool temporaryFileThere(const WholeFile& file) { return files->fileExists(temporaryPathFor(file.path)); }
  // The account names the directory's listing holds.
  std::vector<std::string> listedAccounts(const std::string& directory) {
    settings.dataDirectory = directory;
    readDirectory(*accounts, settings);
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : accounts->list.accounts()) names.push_back(entry.name);
    return names;
  }
};

TEST_F(WholeFileWriteTest, APowerCutAtAnyChangeLeavesTheOldOrTheNewContentsWhole) {
  makeAccountFiles("C:\\DATA");
  for (const WholeFile& file : wholeFiles("C:\\DATA")) {
    int cutPoints = 0;
    for (std::uint64_t k = 0;; ++k) {
      restart();
      putOld(file);
      const Bytes fresh = file.prepare(parts());
      ASSERT_NE(fresh, file.old);
      dos().faults().cutAfterWrites = k;
      bool written = false, cut = false;
      try {
        written = file.write(parts());
      } catch (const PowerCut&) {
        cut = true;
      }
      if (!cut) {
        EXPECT_TRUE(written) << file.name;
        EXPECT_EQ(onDisk(file), fresh) << file.name;
        EXPECT_FALSE(temporaryFileThere(file)) << file.name;
        break;
      }
      ++cutPoints;
      restart();
      const Bytes found = onDisk(file);
      EXPECT_TRUE(found == file.old || found == fresh)
          << file.name << ", cut " << k << ": " << found.size() << " bytes";
      EXPECT_EQ(listedAccounts("C:\\DATA"), (std::vector<std::string>{"HOME    ", "WORK    "}))
          << file.name << ", cut " << k;
    }
    std::cout << file.name << ": power cut points tried: " << cutPoints << "\n";
    EXPECT_GE(cutPoints, 3) << file.name;
  }
}

TEST_F(WholeFileWriteTest, OnAFullFloppyTheUserIsToldAndTheOldFileStays) {
  machine->insertDisk('A', "DATA");
  makeAccountFiles("A:");
  for (const WholeFile& file : wholeFiles("A:")) {
    putOld(file);
    (void)file.prepare(parts());
    dos().faults().freeBytes['A'] = 10;
    problems.messages.clear();
    answer(Answer::Ok);
    EXPECT_FALSE(file.write(parts())) << file.name;
    dos().faults().freeBytes.erase('A');
    EXPECT_TRUE(someWaitShowed("Disk is Full.")) << file.name;
    EXPECT_EQ(onDisk(file), file.old) << file.name;
    EXPECT_FALSE(temporaryFileThere(file)) << file.name;
    EXPECT_EQ(dos().openFileCount(), 5) << file.name;
  }
}

}  // namespace
}  // namespace kestril::test
