// PTVID.EXE run headless: where the video id goes and what it prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ptvid/video_labels.h"
#include "tests/ptvid/video_setup_machine.h"

namespace kestril::ptvid::test {
namespace {

// The console shows "\n" as CR LF.
std::string onConsole(const std::string& text) {
  std::string shown;
  for (const char c : text) shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return shown;
}

// Ends without a line end, so whatever the program prints after the key follows directly on the
// last dot.
const std::string kDiskPrompt = onConsole(
    "\nInsert the disk containing VAVER.CFG, probably on your Pantile startup disk.\n"
    "Pressing ESC will result in leaving your video configuration in 4 COLOR mode.\n"
    "Press ENTER to retry, ESC to cancel...");

// A VAVER.CFG of the desktop with the mark at byte 6 and the id at byte 19.
const std::string kConfigFile = "[vid]\nvev_config = \x01\nfonts = 3\r\n\x1A";
constexpr std::size_t kIdByte = 19;

// Works on its own copy, so the constants passed in stay intact. The place must lie inside the
// file, as it is not checked.
std::string withId(std::string file, std::size_t at, std::uint8_t id) {
  file[at] = static_cast<char>(id);
  return file;
}

// 64 bytes of configuration memory that differ from byte to byte.
std::vector<std::uint8_t> patternedMemory() {
  std::vector<std::uint8_t> bytes(64);
  // Runs from A0h to DFh, so a byte that was moved or overwritten shows up in the comparison.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xA0 + i);
  // The pattern alone would put C9h here, which has the top bit set and would mark the memory as
  // not in use.
  bytes[41] = 0x7F;  // word 20, bit 15 clear: the memory is in use
  return bytes;
}

TEST(VideoSetupRun, WithoutArgumentItPrintsTheUsageText) {
  const VideoSetupMachine machine;
  EXPECT_EQ(machine.firstRun().output, onConsole(usage_text()));
  EXPECT_EQ(machine.firstRun().exitCode, 0);
}

// One machine serves all cases, because the configuration file is written afresh before each run.
// Its id byte starts as 1, a value that no case stores, so even an id of 0 shows as a change.
TEST(VideoSetupRun, TheArgumentBecomesTheIdByteInVaverCfg) {
  const struct {
    std::string argument;
    std::uint8_t id;
  } cases[] = {
      {"7", 0x37}, {"?", 0},           {"k", 0x6B},
      {"MC", 6},   {"VC1", 8},         {"XYZ", 0},
      {"vga", 5},  {"LRES", 14},       {std::string(200, 'A'), 0},
      {"\xE9", 0}, {"EGA\xFF\xFE", 0}, {"\"\"", 0},
  };
  const VideoSetupMachine machine;
  machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
  for (const auto& c : cases) {
    machine.put("C/PANTILE/VAVER.CFG", kConfigFile);
    const auto run = machine.run(c.argument);
    // An argument that is not recognised is no error: its 0 is stored, nothing is printed and the
    // exit code stays 0. The whole file is compared, so the 1Ah at its end must survive too.
    EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), withId(kConfigFile, kIdByte, c.id)) << c.argument;
    EXPECT_EQ(run.output, "") << c.argument;
    EXPECT_EQ(run.exitCode, 0) << c.argument;
  }
}

TEST(VideoSetupRun, AMarkInCapitalsIsFoundAsWell) {
  const VideoSetupMachine machine;
  machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
  const std::string capitals = "VEV_CONFIG = 0\r\n";
  machine.put("C/PANTILE/VAVER.CFG", capitals);
  EXPECT_EQ(machine.run("CGA").exitCode, 0);
  // The mark is at byte 0 here, so the id replaces the "0" at byte 13.
  EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), withId(capitals, 13, 2));
}

// Configuration memory that is in use takes the place of VAVER.CFG. The file is put where a search
// would find it, to show that it is left alone.
TEST(VideoSetupRun, VgaOnAHostMachineChangesOnlyTheLowByteOfWord16) {
  const VideoSetupMachine machine;
  machine.makeHostMachine();
  machine.putConfigurationMemory(patternedMemory());
  machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
  machine.put("C/PANTILE/VAVER.CFG", kConfigFile);
  const auto run = machine.run("VGA");
  std::vector<std::uint8_t> expected = patternedMemory();
  // Word 16 is bytes 32 and 33, low byte first: C0h becomes 5 and the C1h above it stays.
  expected[32] = 5;
  EXPECT_EQ(machine.configurationMemory(), expected);
  EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), kConfigFile);
  EXPECT_EQ(run.exitCode, 0);
}

// The counterpart of the test before: one bit decides whether the id goes to the memory or to the
// file, and the other place must stay unchanged.
TEST(VideoSetupRun, AHostMachineWhoseMemoryIsNotInUseUsesVaverCfg) {
  const VideoSetupMachine machine;
  machine.makeHostMachine();
  std::vector<std::uint8_t> memory = patternedMemory();
  memory[41] = 0x80;  // word 20, bit 15 set
  machine.putConfigurationMemory(memory);
  machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
  machine.put("C/PANTILE/VAVER.CFG", kConfigFile);
  EXPECT_EQ(machine.run("VGA").exitCode, 0);
  EXPECT_EQ(machine.configurationMemory(), memory);
  EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), withId(kConfigFile, kIdByte, 5));
}

// All three files exist in every case, so a search in the wrong order changes the wrong file and
// is noticed.
TEST(VideoSetupRun, TheDirectoriesOfPtrescfgComeBeforeThoseOfPtconfig) {
  const struct {
    const char* what;
    const char* ptrescfg;
    const char* ptconfig;
    const char* changed;  // the file that gets the id
  } cases[] = {
      {"second directory of PTRESCFG", "C:\\NONE;C:\\PANTILE", "C:\\OTHER", "C/PANTILE/VAVER.CFG"},
      {"PTCONFIG when PTRESCFG has none", "C:\\NONE", "C:\\OTHER", "C/OTHER/VAVER.CFG"},
      {"a doubled first backslash", "C:\\\\PANTILE", "C:\\OTHER", "C/PANTILE/VAVER.CFG"},
      {"the root", "C:\\", "C:\\OTHER", "C/VAVER.CFG"},
  };
  for (const auto& c : cases) {
    // A new machine for each case, since setEnvironment adds to the profile and would leave the
    // previous case's directories in it.
    const VideoSetupMachine machine;
    machine.setEnvironment("PTRESCFG", c.ptrescfg);
    machine.setEnvironment("PTCONFIG", c.ptconfig);
    for (const char* file : {"C/PANTILE/VAVER.CFG", "C/OTHER/VAVER.CFG", "C/VAVER.CFG"}) machine.put(file, kConfigFile);
    // Gives C:\NONE some content but no VAVER.CFG, so the search has to pass over a directory that
    // lacks the file.
    machine.put("C/NONE/README", "");
    EXPECT_EQ(machine.run("HERC").exitCode, 0) << c.what;
    for (const char* file : {"C/PANTILE/VAVER.CFG", "C/OTHER/VAVER.CFG", "C/VAVER.CFG"}) {
      const bool changed = std::string(file) == c.changed;
      // The two files that were not chosen are checked as well, so an id stored in more than one
      // place fails.
      EXPECT_EQ(machine.read(file), changed ? withId(kConfigFile, kIdByte, 4) : kConfigFile) << c.what << ": " << file;
    }
  }
}

// Drive A: has no disk in the script until the prompt is up. The disk has to go in before Enter,
// because that key starts the next search.
TEST(VideoSetupRun, NotFoundThenFoundAfterThePrompt) {
  const VideoSetupMachine machine;
  machine.setEnvironment("PTRESCFG", "A:\\");
  machine.put("disks/STARTUP/VAVER.CFG", kConfigFile);
  const auto run = machine.run("EGA", "disk A: STARTUP\nkey Enter\n");
  // The prompt appears once, as the second search succeeds.
  EXPECT_EQ(run.output, kDiskPrompt + "\r\r\n");
  EXPECT_EQ(machine.read("disks/STARTUP/VAVER.CFG"), withId(kConfigFile, kIdByte, 3));
  EXPECT_EQ(run.exitCode, 0);
}

// Enter is the one key that searches again; the others end the program with exit code 1.
TEST(VideoSetupRun, EscOrAnyOtherKeyAtThePromptGivesUp) {
  for (const char* key : {"Esc", "Space", "F1"}) {
    const VideoSetupMachine machine;
    machine.setEnvironment("PTRESCFG", "A:\\");
    machine.put("disks/STARTUP/VAVER.CFG", kConfigFile);
    // The disk and Enter still follow the first key. If the program were still waiting, it would
    // find the file and store the id, and the check of the file below would fail.
    const auto run = machine.run("EGA", std::string("key ") + key + "\ndisk A: STARTUP\nkey Enter\n");
    EXPECT_EQ(run.output.substr(0, kDiskPrompt.size()), kDiskPrompt) << key;
    // Searching from behind the first prompt finds a second one if there is any.
    EXPECT_EQ(run.output.find("Insert", kDiskPrompt.size()), std::string::npos) << key;  // asked once
    EXPECT_EQ(machine.read("disks/STARTUP/VAVER.CFG"), kConfigFile) << key;
    EXPECT_EQ(run.exitCode, 1) << key;
  }
}

// With 186 blanks the id byte is 186 + 13 = 199, the last one looked at. With 187 it is byte 200,
// so nothing is stored although the mark itself, bytes 187 to 196, is within the limit.
TEST(VideoSetupRun, OnlyTheFirst200BytesOfALongerVaverCfgAreLookedAt) {
  // Makes each file longer than 200 bytes.
  const std::string tail(250, 'x');
  const struct {
    const char* what;
    std::string file;
    bool stored;
    // Not read when stored is false.
    std::size_t idByte;
  } cases[] = {
      {"mark near the start", kConfigFile + tail, true, kIdByte},
      {"id byte just inside", std::string(186, ' ') + "vev_config = 0" + tail, true, 199},
      {"id byte just beyond", std::string(187, ' ') + "vev_config = 0" + tail, false, 0},
      {"mark beyond", std::string(220, ' ') + "vev_config = 0" + tail, false, 0},
  };
  for (const auto& c : cases) {
    const VideoSetupMachine machine;
    machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
    machine.put("C/PANTILE/VAVER.CFG", c.file);
    const auto run = machine.run("MCGA");
    // Compares the full length, so the part beyond byte 200 must still be there after the id is
    // stored.
    EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), c.stored ? withId(c.file, c.idByte, 6) : c.file) << c.what;
    EXPECT_EQ(run.exitCode, c.stored ? 0 : 1) << c.what;
  }
}

// A file without the mark ends the run with exit code 1 and no prompt, unlike a file that cannot
// be found.
TEST(VideoSetupRun, AVaverCfgWithoutMarkIsLeftAsItIs) {
  const VideoSetupMachine machine;
  machine.setEnvironment("PTRESCFG", "C:\\PANTILE");
  machine.put("C/PANTILE/VAVER.CFG", "fonts = 3\r\n");
  const auto run = machine.run("VGA");
  EXPECT_EQ(machine.read("C/PANTILE/VAVER.CFG"), "fonts = 3\r\n");
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.exitCode, 1);
}

}  // namespace
}  // namespace kestril::ptvid::test
