#pragma once
// A machine profile for running the built PTVID.EXE headless: a plain PC
// or a host machine, its configuration memory, its DOS environment and
// files on its drives.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace kestril::ptvid::test {

class VideoSetupMachine {
 public:
  // Makes the profile with a first run of PTVID.EXE without arguments.
  VideoSetupMachine();

  const std::filesystem::path& profile() const { return profile_; }
  const kestril::test::RunResult& firstRun() const { return firstRun_; }

  // The host maker's machine (model FFh, sub-model 0) instead of a plain PC.
  void makeHostMachine() const;
  // The 64 bytes of configuration memory.
  void putConfigurationMemory(const std::vector<std::uint8_t>& bytes) const;
  std::vector<std::uint8_t> configurationMemory() const;
  // Adds NAME = VALUE to the machine's DOS environment.
  void setEnvironment(const std::string& name, const std::string& value) const;
  // A file below the profile folder ("C/PANTILE/VAVER.CFG").
  void put(const std::string& path, const std::string& bytes) const;
  std::string read(const std::string& path) const;

  // Runs "C:\KESTRIL\PTVID.EXE TAIL" with `script`.
  kestril::test::RunResult run(const std::string& tail, const std::string& script = "") const;

 private:
  kestril::test::TempFolder folder_;
  std::filesystem::path profile_;
  kestril::test::RunResult firstRun_;
};

}  // namespace kestril::ptvid::test
