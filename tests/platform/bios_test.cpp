// The BIOS services: model bytes and configuration per machine kind, the
// equipment word, timer ticks, printer ports and configuration memory.
#include <gtest/gtest.h>

#include "tests/platform/machine_fixture.h"

namespace kestril::test {
namespace {

using BiosTest = MachineTest;

// The model byte is read twice, from the ROM at F000:FFFE and from the configuration service, and
// the two must agree for each kind of machine.
TEST_F(BiosTest, ModelBytesByMachineKind) {
  struct Case {
    MachineKind kind;
    std::uint8_t modelByte, signatureByte, model, submodel;
  };
  const Case cases[] = {
      {MachineKind::Varnel, 0xFF, 0x21, 0xFF, 0x00},
      {MachineKind::PlainPc, 0xFC, 0x00, 0xFC, 0x01},
  };
  for (const Case& c : cases) {
    editProfile([&](MachineProfile& p) { p.kind = c.kind; });
    // Taken after the profile is edited, so that it belongs to the machine of this row.
    Bios& bios = machine->bios();
    EXPECT_EQ(bios.byteAt(0xF000, 0xFFFE), c.modelByte);
    EXPECT_EQ(bios.byteAt(0xFC00, 0x0000), c.signatureByte);
    auto configuration = bios.systemConfiguration();
    // The configuration may be absent, and the lines below reach into it.
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->model, c.model);
    EXPECT_EQ(configuration->submodel, c.submodel);
  }
}

// Bit 0 tells whether there is a floppy drive at all, and bits 6 and 7 hold the number of drives
// less one. No drive and one drive both give 0 there, so bit 0 is needed to tell them apart; two
// drives give 1.
TEST_F(BiosTest, EquipmentWordCountsFloppies) {
  struct Case {
    int floppies;
    bool bit0;
    int bits6and7;
  };
  for (const Case& c : {Case{0, false, 0}, Case{1, true, 0}, Case{2, true, 1}}) {
    editProfile([&](MachineProfile& p) {
      // Both letters are cleared first, so the count comes from the row and not from the drives
      // the profile had.
      p.drives.erase('A');
      p.drives.erase('B');
      for (int i = 0; i < c.floppies; ++i)
        p.drives[static_cast<char>('A' + i)] =
            DriveProfile{static_cast<char>('A' + i), DriveType::Floppy, 0, false, "", ""};
    });
    const std::uint16_t word = machine->bios().equipmentWord();
    EXPECT_EQ((word & 1) != 0, c.bit0) << c.floppies;
    EXPECT_EQ((word >> 6) & 3, c.bits6and7) << c.floppies;
  }
}

TEST_F(BiosTest, MemoryTicksAndDataArea) {
  editProfile([](MachineProfile& p) {
    p.memoryKb = 256;
    p.fixedTime = "01:00:00";
  });
  Bios& bios = machine->bios();
  EXPECT_EQ(bios.memorySizeKb(), 256);
  // The timer counts about 18.2 ticks a second from midnight, so 01:00:00 gives 3,600 times that.
  // The clock may run on while the test does, hence the leeway of 182 ticks, about ten seconds.
  const std::uint32_t ticks = bios.timerTicks();
  EXPECT_GE(ticks, 65543u);  // an hour is 65,543 ticks
  EXPECT_LT(ticks, 65543u + 182u);
  bios.writeByte(0x0050, 0x0004, 1);
  EXPECT_EQ(bios.byteAt(0x0050, 0x0004), 1);
  // A write to ordinary memory, as above at 0050:0004, is kept; one to the ROM is dropped without
  // an error.
  bios.writeByte(0xF000, 0xFFFE, 0);  // the ROM stays as it is
  EXPECT_EQ(bios.byteAt(0xF000, 0xFFFE), 0xFC);
}

TEST_F(BiosTest, PrinterOutputGoesToTheProfilesFile) {
  Bios& bios = machine->bios();
  EXPECT_EQ(bios.printerStatus(0), printerstatus::NotBusy | printerstatus::Selected);
  for (char c : std::string("Page 1\r\n\f")) (void)bios.printerWrite(0, static_cast<std::uint8_t>(c));
  bios.finishPrintJobs();
  // The second job goes to the same file and must be added after the first, not replace it. The
  // control characters of the first arrive unchanged.
  for (char c : std::string("Page 2")) (void)bios.printerWrite(0, static_cast<std::uint8_t>(c));
  bios.finishPrintJobs();
  EXPECT_EQ(readFile(folder.path() / "LPT1.TXT"), "Page 1\r\n\fPage 2");
  EXPECT_EQ(bios.printerStatus(1) & printerstatus::TimeOut, printerstatus::TimeOut);  // nothing on LPT2
}

TEST_F(BiosTest, PrinterStatusFromTheProfile) {
  editProfile([](MachineProfile& p) {
    p.printers[0].outOfPaper = true;
    // This printer has an output file but is offline, so the write reports an error and the file
    // must not appear, even once the jobs are finished.
    p.printers[1].output = "LPT2.TXT";
    p.printers[1].offline = true;
  });
  Bios& bios = machine->bios();
  EXPECT_TRUE(bios.printerStatus(0) & printerstatus::OutOfPaper);
  EXPECT_FALSE(bios.printerStatus(1) & printerstatus::Selected);
  EXPECT_TRUE(bios.printerWrite(1, 'x') & printerstatus::IoError);
  bios.finishPrintJobs();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT2.TXT"));
}

TEST_F(BiosTest, PrinterCommandReadsThePrintout) {
  editProfile([](MachineProfile& p) { p.printers[2].command = "cat > PIPED.TXT"; });
  const auto here = std::filesystem::current_path();
  // The command names its file without a folder, so it lands in the current directory. The old
  // directory comes back only after the job is finished, when the command has had its input.
  std::filesystem::current_path(folder.path());
  for (char c : std::string("via a command")) (void)machine->bios().printerWrite(2, static_cast<std::uint8_t>(c));
  machine->bios().finishPrintJobs();
  std::filesystem::current_path(here);
  EXPECT_EQ(readFile(folder.path() / "PIPED.TXT"), "via a command");
}

TEST_F(BiosTest, ConfigurationMemoryIsKeptInTheProfile) {
  // Valid positions are 0 to 63, so 64 is the first one outside. The size check at the end shows
  // that the ignored write did not lengthen the file.
  machine->bios().writeConfigurationMemory(0x2A, 0x5C);
  machine->bios().writeConfigurationMemory(64, 1);  // out of range: ignored
  // After a new start the value must come from the profile's folder. The neighbouring byte still
  // reads 0.
  boot();
  EXPECT_EQ(machine->bios().readConfigurationMemory(0x2A), 0x5C);
  EXPECT_EQ(machine->bios().readConfigurationMemory(0x2B), 0);
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "nvram.bin"), 64u);
}

TEST_F(BiosTest, NonVolatileWordsOnlyOnTheHostMachine) {
  EXPECT_FALSE(machine->bios().readNonVolatileWord(16));  // a plain PC has no such service
  EXPECT_FALSE(machine->bios().writeNonVolatileWord(16, 1));
  editProfile([](MachineProfile& p) { p.kind = MachineKind::Varnel; });
  Bios& bios = machine->bios();
  // Word 16 lies in bytes 32 and 33, low byte first, so 0x5A05 is stored as 05 and then 5A. It is
  // the same memory that the byte calls reach.
  EXPECT_TRUE(bios.writeNonVolatileWord(16, 0x5A05));
  EXPECT_EQ(bios.readConfigurationMemory(32), 0x05);
  EXPECT_EQ(bios.readConfigurationMemory(33), 0x5A);
  EXPECT_EQ(bios.readNonVolatileWord(16), 0x5A05);
  // The last valid word is 31, in bytes 62 and 63; word 32 and negative numbers are refused.
  EXPECT_EQ(bios.readNonVolatileWord(31), 0);
  EXPECT_FALSE(bios.readNonVolatileWord(32));  // beyond the 64 bytes
  EXPECT_FALSE(bios.writeNonVolatileWord(-1, 0));
}

TEST_F(BiosTest, ToneRingsTheBell) {
  machine->bios().tone(880, 55);
  // The tone reaches the backend as one bell.
  EXPECT_EQ(backend->bells, 1);
}

}  // namespace
}  // namespace kestril::test
