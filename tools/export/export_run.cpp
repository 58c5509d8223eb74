/*
 * Carries one export from the command line to an exit code. The steps run in a fixed order:
 * options, machine, account, then the output, so that a failure in an earlier step leaves an
 * existing output file untouched. Standard output and a file differ in their cleanup but share
 * exportShowingProgress, which keeps the progress line confined to the export itself. The machine
 * is declared before the account that is opened through its DOS, and so is destroyed after it.
 */
#include "tools/export/export_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

#include "platform/machine/machine.h"
#include "tools/export/account_export.h"
#include "tools/export/export_options.h"
#include "tools/export/read_only_account.h"

namespace kestril {

namespace {

constexpr const char* kProgram = "kestril-export";

// Returns the exit code, so that a caller can report and leave in one statement.
int failed(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
  return kExportFailed;
}

// "N of M transactions" on standard error while it is a terminal, wiped
// again when it goes, before anything else is told.
class ProgressLine {
 public:
  ProgressLine() : shown_(::isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() {
    // Overwrites the line with as many blanks as were last written, then returns to the first
    // column so that the next message starts there.
    if (shown_ && written_ > 0) std::fprintf(stderr, "\r%*s\r", written_, "");
  }
  // A copy would wipe the line a second time.
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void show(std::size_t done, std::size_t total) {
    if (!shown_) return;
    written_ = std::fprintf(stderr, "\r%s: %zu of %zu transactions", kProgram, done, total);
    // The text has no line end, so it is flushed by hand to show at once.
    std::fflush(stderr);
  }

 private:
  bool shown_;
  int written_ = 0;
};

// A machine on the profile in `folder`, which must be one already: a
// missing profile is not made here, as the other programs would make it.
std::unique_ptr<Machine> machineOn(const std::string& folder, std::string& error) {
  // With an error_code the check does not throw on a file system error; a folder that cannot be
  // looked into counts as no profile.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / "machine.ini", ignored)) {
    error = folder + " is no machine profile (it holds no machine.ini)";
    return nullptr;
  }
  MachineStart start;
  start.profileFolder = folder;
  start.backend = BackendKind::Headless;
  start.programPath = "C:\\KESTRIL\\KESTRIL-EXPORT";
  start.directory = "C:\\";
  auto machine = Machine::create(start, nullptr);
  if (!machine) error = folder + ": the machine profile cannot be read";
  return machine;
}

// The line lives in this function so that it is wiped on return, before the caller prints an
// error.
bool exportShowingProgress(ReadOnlyAccount& account, const ExportRequest& request, std::ostream& out) {
  ProgressLine line;
  return exportAccount(account, request, out, [&](std::size_t done, std::size_t total) { line.show(done, total); });
}

}  // namespace

int runExport(const std::vector<std::string_view>& arguments) {
  std::string error;
  const auto options = parseExportOptions(arguments, error);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%.*s", kProgram, error.c_str(), static_cast<int>(kExportUsage.size()),
                 kExportUsage.data());
    return kExportBadOptions;
  }
  const auto machine = machineOn(options->profile, error);
  if (!machine) return failed(error);
  const auto account = ReadOnlyAccount::open(machine->dos(), options->basePath, error);
  if (!account) return failed(error);
  // An index that is not current is no failure: the user is told and the export goes on.
  if (account->indexStatus() != IndexStatus::Current)
    std::fprintf(stderr, "%s: the speedup file %s %s; the register order is rebuilt in memory (nothing is written)\n",
                 kProgram, account->speedupPath().c_str(), std::string(rebuildReason(account->indexStatus())).c_str());

  if (!options->output) {
    // Has to come before the first output to std::cout.
    std::ios::sync_with_stdio(false);
    if (!exportShowingProgress(*account, options->request, std::cout)) return failed(account->error());
    // Buffered output may fail only when it is flushed, so success is decided here.
    return std::cout.flush() ? kExportDone : failed("cannot write the standard output");
  }
  // Opened in binary mode so that the line ends stay as the writer gives them.
  std::ofstream file(*options->output, std::ios::binary | std::ios::trunc);
  if (!file) return failed("cannot write " + *options->output);
  const bool exported = exportShowingProgress(*account, options->request, file);
  if (exported && file.flush()) return kExportDone;
  // No half export is left behind.
  file.close();
  std::error_code ignored;
  std::filesystem::remove(*options->output, ignored);
  // Two failures meet here: `exported` true means the final flush failed, false that the export
  // itself stopped, with the reason in the account.
  return failed(exported ? "cannot write " + *options->output : account->error());
}

}  // namespace kestril
