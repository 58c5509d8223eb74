/*
 * Prepares a machine profile in a temporary folder and runs PTVID.EXE in it. The constructor's
 * first run comes before everything else, since the later steps edit the profile it leaves behind.
 * The setters then change plain files below the profile, which the next run reads, and the readers
 * fetch what that run wrote. The setters are const because they change files on disk and no
 * member.
 */
#include "tests/ptvid/video_setup_machine.h"

#include <fstream>

namespace kestril::ptvid::test {

namespace fs = std::filesystem;
using kestril::test::readFile;
using kestril::test::writeFile;

// The profile path is built from the temporary folder, so folder_ has to be declared before
// profile_.
VideoSetupMachine::VideoSetupMachine() : profile_(folder_.path() / "machine") {
  firstRun_ = kestril::test::runHeadless(profile_, "", {"--run", "C:\\KESTRIL\\PTVID.EXE"});
}

void VideoSetupMachine::makeHostMachine() const {
  std::string ini = readFile(profile_ / "machine.ini");
  kestril::test::setMachineKey(ini, "kind", "varnel");
  writeFile(profile_ / "machine.ini", ini);
}

void VideoSetupMachine::putConfigurationMemory(const std::vector<std::uint8_t>& bytes) const {
  writeFile(profile_ / "nvram.bin", std::string(bytes.begin(), bytes.end()));
}

std::vector<std::uint8_t> VideoSetupMachine::configurationMemory() const {
  const std::string bytes = readFile(profile_ / "nvram.bin");
  return {bytes.begin(), bytes.end()};
}

// Appends a section of its own on each call, so two variables give two [environment] sections, and
// a repeated name is added again and not replaced. The leading line end keeps the header off an
// unfinished last line.
void VideoSetupMachine::setEnvironment(const std::string& name, const std::string& value) const {
  std::ofstream(profile_ / "machine.ini", std::ios::app) << "\n[environment]\n" << name << " = " << value << "\n";
}

void VideoSetupMachine::put(const std::string& path, const std::string& bytes) const {
  writeFile(profile_ / path, bytes);
}

std::string VideoSetupMachine::read(const std::string& path) const { return readFile(profile_ / path); }

kestril::test::RunResult VideoSetupMachine::run(const std::string& tail, const std::string& script) const {
  return kestril::test::runHeadless(profile_, script, {"--run", "C:\\KESTRIL\\PTVID.EXE " + tail});
}

}  // namespace kestril::ptvid::test
