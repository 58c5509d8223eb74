#pragma once
// Copying between program disks and working disks: a machine whose floppy
// drives hold a program disk SOURCE (label "DISK 1", with its marker file)
// and a blank working disk TARGET (label "TARGET"), and a copy buffer of
// two blocks, 8,192 bytes.
#include <string>

#include "install/copy_buffer.h"
#include "install/file_copier.h"
#include "tests/install/install_fixture.h"

namespace kestril::test {

inline constexpr std::uint16_t kTwoBlocks = 2 * kCopyBlockBytes / 16;

enum class FloppyDrives { One, Two };

class CopyTest : public InstallTest {
 protected:
  explicit CopyTest(FloppyDrives drives)
      : InstallTest(
            [drives](MachineProfile& profile) {
              addDisk(profile, "SOURCE", "DISK 1");
              addDisk(profile, "TARGET", "TARGET");
              profile.drives['A'].disk = "SOURCE";
              if (drives == FloppyDrives::One)
                profile.drives.erase('B');
              else
                profile.drives['B'].disk = "TARGET";
            },
            kTwoBlocks) {
    facts.floppyCount = drives == FloppyDrives::One ? 1 : 2;
    writeFile(machine->profile().diskFolder("SOURCE") / "INSTALL.PTA", "");
    buffer = CopyBuffer::allocate(farMemory);
  }

  void putOnDisk(const std::string& disk, const std::string& name, const std::string& bytes) {
    writeFile(machine->profile().diskFolder(disk) / name, bytes);
  }
  std::optional<std::string> onDisk(const std::string& disk, const std::string& name) const {
    const auto path = machine->profile().diskFolder(disk) / name;
    if (!std::filesystem::exists(path)) return std::nullopt;
    return readFile(path);
  }
  void insert(char drive, const std::string& disk) { ASSERT_EQ(machine->insertDisk(drive, disk), std::nullopt); }
  // Answers the next wait with Enter once `disk` is in drive A:.
  void answerWithDisk(const std::string& disk) {
    backend->pushStep([this, disk] { insert('A', disk); }, Event::key(keys::Enter));
  }
  FileStamp stampOf(const std::string& dosPath) {
    const auto handle = machine->dos().open(dosPath, OpenMode::Read);
    const auto stamp = machine->dos().fileStamp(handle.value);
    (void)machine->dos().close(handle.value);
    return stamp.value;
  }
  void giveStamp(const std::string& dosPath, FileStamp stamp) {
    const auto handle = machine->dos().open(dosPath, OpenMode::ReadWrite);
    ASSERT_TRUE(handle.ok()) << dosPath;
    ASSERT_TRUE(machine->dos().setFileStamp(handle.value, stamp).ok());
    ASSERT_TRUE(machine->dos().close(handle.value).ok());
  }
  void copy(const std::string& from, DiskClass fromClass, const std::string& to, DiskClass toClass, bool last = true) {
    InstallContext install = context();
    FileCopier copier(install, *buffer);
    copier.Copy_File(from, fromClass, to, toClass, last);
  }

  std::unique_ptr<CopyBuffer> buffer;
};

// Bytes that differ from one position to the next.
inline std::string patternOf(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

}  // namespace kestril::test
