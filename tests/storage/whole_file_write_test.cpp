// K.CNF, K.DIR and the memorized list file are written whole, through a
// temporary file that replaces them: a power cut at any change leaves the
// old contents or the new, whole, and a full floppy leaves the old file.
// No temporary file is ever listed as an account.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include "shell/file_replacement.h"
#include "storage/account_directory.h"
#include "storage/memorized_list_file.h"
#include "storage/settings_file.h"
#include "tests/storage/data_directory_fixture.h"
#include "tests/storage/memorized_list_fixture.h"

namespace kestril::test {
namespace {

// A file of the program and the write that makes it new; its new contents
// are longer than its old ones.
struct WholeFile {
  std::string name;
  std::string path;
  Bytes old;
  // Readies the program for the write; gives the bytes the write leaves.
  std::function<Bytes(Program&)> prepare;
  std::function<bool(Program&)> write;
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
       [](Program&) { return asBytes(encodeSettings(changedSettings())); },
       [=](Program& program) { return writeSettingsFile(program.files, directory + "\\", changedSettings()); }},
      {"K.DIR", directory + "\\K.DIR", encodeDirectoryFile(oldDirectory),
       [=](Program& program) {
         program.settings.dataDirectory = directory;
         readDirectory(program);
         return encodeDirectoryFile(program.accounts.list.accounts());
       },
       [](Program& program) { return writeDirectory(program); }},
      {"HOME.KML", directory + "\\HOME.KML", listFileBytes(static_cast<std::uint16_t>(oldList.size()), oldList),
       [](Program&) {
         const MemorizedList list = longerList();
         return listFileBytes(list.usedSize(), asBytes(list.image()));
       },
       [=](Program& program) { return saveMemorizedList(program.files, directory + "\\HOME.KML", longerList()); }},
  };
}

class WholeFileWriteTest : public DataDirectoryTest {
 protected:
  void makeAccountFiles(const std::string& directory) {
    for (const char* name : {"\\HOME.KCH", "\\WORK.KCH"}) writeDosFile(directory + name, 96 * 2);
  }
  void putOld(const WholeFile& file) {
    writeFile(machine->dos().hostPath(file.path), std::string(file.old.begin(), file.old.end()));
  }
  Bytes onDisk(const WholeFile& file) { return bytesOf(readFile(machine->dos().hostPath(file.path))); }
  bool temporaryFileThere(const WholeFile& file) { return program->files.fileExists(temporaryPathFor(file.path)); }
  // The account names the directory's listing holds.
  std::vector<std::string> listedAccounts(const std::string& directory) {
    program->settings.dataDirectory = directory;
    readDirectory(*program);
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : program->accounts.list.accounts()) names.push_back(entry.name);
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
      const Bytes fresh = file.prepare(*program);
      ASSERT_NE(fresh, file.old);
      dos().faults().cutAfterWrites = k;
      bool written = false, cut = false;
      try {
        written = file.write(*program);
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
      EXPECT_TRUE(found == file.old || found == fresh) << file.name << ", cut " << k << ": " << found.size() << " bytes";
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
    (void)file.prepare(*program);
    dos().faults().freeBytes['A'] = 10;
    backend->waitedScreens.clear();
    backend->pushKey(keys::Enter);
    EXPECT_FALSE(file.write(*program)) << file.name;
    dos().faults().freeBytes.erase('A');
    EXPECT_TRUE(someWaitShowed("Disk is Full.")) << file.name;
    EXPECT_EQ(onDisk(file), file.old) << file.name;
    EXPECT_FALSE(temporaryFileThere(file)) << file.name;
    EXPECT_EQ(dos().openFileCount(), 5) << file.name;
  }
}

}  // namespace
}  // namespace kestril::test
