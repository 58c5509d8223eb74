// The run command ./kestril: it says so whenever it must build, first of
// all on the first run, and starts the machine without the build tool when
// nothing changed. A stand-in cmake on the PATH plays the build (it makes
// the build folder's files and a stand-in machine), so that no real build
// runs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

constexpr const char* kFirstRun = "Building Kestril (first run, about a minute)...";
constexpr const char* kRebuild = "Building Kestril (bringing the build up to date)...";

class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto tools = folder_.path() / "tools";
    std::filesystem::create_directories(tools);
    // Configuring makes build.ninja; building makes the target's program
    // (the machine for kestril_programs), which says how it was started. A
    // file "broken" makes the build fail.
    writeFile(tools / "cmake",
              "#!/bin/sh\n"
              "echo \"$*\" >> '" +
                  calls_.string() +
                  "'\n"
                  "case \"$1\" in\n"
                  "  -S) mkdir -p \"$4\" && touch \"$4/build.ninja\" ;;\n"
                  "  --build)\n"
                  "    if [ -e '" +
                  (folder_.path() / "broken").string() +
                  "' ]; then echo 'error: broken'; exit 1; fi\n"
                  "    program=$4; [ \"$4\" = kestril_programs ] && program=kestril-machine\n"
                  "    mkdir -p \"$2/bin\"\n"
                  "    printf '#!/bin/sh\\necho \"%s ran $*\"\\n' \"$program\" > \"$2/bin/$program\"\n"
                  "    chmod +x \"$2/bin/$program\"\n"
                  "    echo '[1/2] Building one'; echo '[2/2] Linking two' ;;\n"
                  "esac\n");
    std::filesystem::permissions(tools / "cmake", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }

  struct Run {
    int exitCode = -1;
    std::string out, err;
  };
  Run run(const std::string& arguments = "--profile here") {
    const auto out = folder_.path() / "out", err = folder_.path() / "err";
    const std::string command = "PATH='" + (folder_.path() / "tools").string() + "':\"$PATH\" KESTRIL_BUILD_DIR='" +
                                build_.string() + "' '" KESTRIL_SOURCE_DIR "/kestril' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(out), readFile(err)};
  }
  std::string calls() const { return std::filesystem::exists(calls_) ? readFile(calls_) : ""; }

  TempFolder folder_;
  std::filesystem::path build_ = folder_.path() / "build";
  std::filesystem::path calls_ = folder_.path() / "calls";
};

TEST_F(RunScript, TheFirstRunSaysItBuildsAndLaterRunsStartAtOnce) {
  const Run first = run();
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.err.find(kFirstRun), std::string::npos) << first.err;
  EXPECT_EQ(first.out, "kestril-machine ran --profile here\n");
  EXPECT_NE(calls().find("-S " KESTRIL_SOURCE_DIR " -B " + build_.string()), std::string::npos) << calls();
  EXPECT_NE(calls().find("--build " + build_.string() + " --target kestril_programs"), std::string::npos) << calls();
  EXPECT_NE(readFile(build_ / "kestril-build.log").find("[2/2] Linking two"), std::string::npos);

  // Nothing changed: no word, and no build tool.
  const std::string before = calls();
  const Run again = run();
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(again.out, "kestril-machine ran --profile here\n");
  EXPECT_EQ(calls(), before);

  // Sources newer than the last build: it builds again, and says so.
  std::filesystem::last_write_time(build_ / "kestril_programs.built",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30));
  const Run rebuilt = run();
  EXPECT_EQ(rebuilt.exitCode, 0);
  EXPECT_NE(rebuilt.err.find(kRebuild), std::string::npos) << rebuilt.err;
  EXPECT_EQ(calls().substr(before.size()), "--build " + build_.string() + " --target kestril_programs\n");
}

// "./kestril export" builds and runs the exporter, with a stamp of its own.
TEST_F(RunScript, TheExportBuildsItsOwnTarget) {
  ASSERT_EQ(run().exitCode, 0);
  const Run exported = run("export --help");
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_EQ(exported.err, std::string(kRebuild) + "\n") << "configured already";
  EXPECT_EQ(exported.out, "kestril-export ran --help\n");
  EXPECT_NE(calls().find("--build " + build_.string() + " --target kestril-export"), std::string::npos) << calls();
  const std::string before = calls();
  EXPECT_EQ(run("export --help").err, "");
  EXPECT_EQ(calls(), before);
}

TEST_F(RunScript, AFailedBuildShowsItsOutputAndStartsNothing) {
  writeFile(folder_.path() / "broken", "");
  const Run failed = run();
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.err.find(kFirstRun), std::string::npos) << failed.err;
  EXPECT_NE(failed.err.find("error: broken"), std::string::npos) << failed.err;
  EXPECT_EQ(failed.out, "");
  // The next run tries again.
  std::filesystem::remove(folder_.path() / "broken");
  EXPECT_EQ(run().out, "kestril-machine ran --profile here\n");
}

}  // namespace
}  // namespace kestril::test
