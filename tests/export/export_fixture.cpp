/*
 * Builds accounts on disk for the export tests and runs host programs against them. Both makers
 * start a machine on the given profile through toolOn; the small account is then created, opened,
 * filled with categories and transactions and closed, while the large one is left to makeAccount.
 * Steps that fail throw std::runtime_error, so a test does not go on with half an account.
 * Programs run through the shell with each argument quoted, and runExport only puts the path of
 * the built program in front of the arguments.
 */
#include "tests/export/export_fixture.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <sys/wait.h>

#include "storage/create_account.h"
#include "storage/memorized_list_entries.h"
#include "storage/memorized_list_store.h"
#include "tools/account_maker.h"

namespace kestril::test {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataDirectory = "C:\\KESTRIL";

// The path as the machine sees it, without an extension; accountFile gives the host's path of the
// same account.
std::string basePath(const std::string& name) { return std::string(kDataDirectory) + "\\" + name; }

struct FixtureCategory {
  const char* name;
  const char* description;
};
// "Caf\x82" is Café in code page 437.
constexpr FixtureCategory kCategories[] = {
    {"Auto", "Fuel and repairs"}, {"Gas", ""}, {"Food", "Groceries"}, {"Salary", "Pay"}, {"Rent", ""},
    {"Caf\x82", "Lunch out"},
};

struct FixtureLine {
  Amount amount;
  const char* memo;
};

struct FixtureTransaction {
  PackedDate date;
  const char* number;
  const char* payee;
  const char* memo;
  Amount amount;
  ClearedStatus status;
  // The lines have to add up to `amount`: -6000 - 3000 - 1000 = -10000 for Mega Mart. An empty
  // list means no split.
  std::vector<FixtureLine> splits;
  bool toPrint = false;
};

// In the order they are entered; the check numbered 100 comes last.
std::vector<FixtureTransaction> fixtureTransactions() {
  using enum ClearedStatus;
  // Amounts are in cents. Other tests rely on this exact list: the golden files, the count and sum
  // in the CSV test, and the record numbers in the failure tests.
  return {
      {make_packed_date(2026, 1, 5), "101", "Smith, \"Jo\" & Co.", "@Rent january", -12000, Reconciled},
      {make_packed_date(2026, 1, 6), "", "Westgate Gas", "@Auto @Gas fill-up", -4550, Cleared},
      {make_packed_date(2026, 1, 7), "102", "Garage", "@Auto repairs", -8000, NotCleared},
      {make_packed_date(2026, 1, 8),
       "",
       "Mega Mart, Inc.",
       "weekly",
       -10000,
       NotCleared,
       {{-6000, "@Food"}, {-3000, "@Auto @Gas can"}, {-1000, ""}}},
      {make_packed_date(2026, 1, 9), "", "Northwind Payroll", "@Salary", 200000, Reconciled},
      {make_packed_date(2026, 1, 10), "*****", "Caf\x82 M\x81ller", "@Caf\x82 lunch", -2500, NotCleared, {}, true},
      {make_packed_date(2026, 1, 11),
       "ATM",
       "Hardware City",
       "@Auto tools",
       -4000,
       Cleared,
       {{-2500, "hammer"}, {-1500, "nails; 2 \"boxes\""}}},
      {make_packed_date(2026, 1, 12), "", "Mega Mart, Inc.", "@Food return", 500, NotCleared},
      {make_packed_date(2026, 1, 13), "", "Refund desk", "@Unknown thing", 1500, NotCleared},
      {make_packed_date(2027, 1, 15), "", "Insurance, annual", "", -30000, NotCleared},
      {make_packed_date(2026, 1, 5), "100", "Early Check", "@Food", -1000, Reconciled},
  };
}

PlannedTransaction planned(const FixtureTransaction& t) {
  PlannedTransaction planned{.values = {.date = t.date,
                                        .amount = t.amount,
                                        .checkNumber = t.number,
                                        .payee = t.payee,
                                        .memo = t.memo,
                                        .cleared = t.status}};
  for (const FixtureLine& line : t.splits) planned.splits.push_back({.amount = line.amount, .memo = line.memo});
  // Only the check to print gets an address; all five lines are given, the unused ones empty.
  if (t.toPrint)
    planned.address = AddressBlock{.message = "For the party",
                                   .lines = {"Caf\x82 M\x81ller", "12 Market Street", "Port Alder, OR 97301", "", ""}};
  return planned;
}

// The caller's step has already run when this is entered, so lastMessage() is read after the
// failure and can be added to the error.
void require(bool done, const std::string& what, ToolMachine& tool) {
  if (!done) throw std::runtime_error(what + "\n" + tool.lastMessage());
}

std::unique_ptr<ToolMachine> toolOn(const fs::path& profile) {
  auto tool = ToolMachine::start(profile.string());
  if (!tool) throw std::runtime_error("cannot start a machine on " + profile.string());
  (void)tool->dos().makeDirectory(kDataDirectory);
  return tool;
}

// Within single quotes the shell takes every character literally except the quote itself, which is
// written by closing the string, adding an escaped quote and opening it again: it's becomes
// 'it'\''s'.
std::string quoted(const std::string& argument) {
  std::string text = "'";
  for (char c : argument) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

void makeSmallAccount(const fs::path& profile) {
  auto tool = toolOn(profile);
  const std::string base = basePath(kSmallAccount);
  const NewAccount created{
      .basePath = base, .openingBalance = 100000, .date = make_packed_date(2026, 1, 2), .mayReplace = true};
  require(createAccountFiles(tool->files(), tool->bios(), tool->clock(), created), "cannot create the account", *tool);
  // Locals are destroyed in reverse order, so `account` goes before the store it was given, and
  // both go before the machine. Keep the declarations in this order.
  MemorizedListStore store(tool->problems());
  OpenAccount account(tool->files(), tool->bios(), tool->clock(), store);
  require(account.openAccount(base, {}), "cannot open the account", *tool);
  // The categories go in after the account is opened and before any transaction that names them.
  // "@Unknown" is left out of the list on purpose of the tests.
  for (const FixtureCategory& category : kCategories) {
    const CategoryEntry entry{.name = category.name, .description = category.description};
    require(store.list()->insertListEntry(entry.encode()).has_value(), "cannot add a category", *tool);
  }
  for (const FixtureTransaction& t : fixtureTransactions())
    require(enterTransaction(account, planned(t)).has_value(), std::string("cannot record ") + t.payee, *tool);
  // Closing is checked like the other steps, since the exporter is a separate process and reads
  // only what has reached the files.
  require(account.saveAndCloseAccount(), "cannot close the account", *tool);
}

void makeLargeAccount(const fs::path& profile, const std::string& name, std::size_t transactions) {
  auto tool = toolOn(profile);
  std::string error;
  // The seed is fixed, not drawn afresh for each run.
  if (!makeAccount(*tool, basePath(name), {.transactions = transactions, .seed = 24}, error))
    throw std::runtime_error(error);
}

fs::path accountFile(const fs::path& profile, const std::string& name, const std::string& extension) {
  // Drive C of the machine is the folder "C" of the profile, so this is the host's side of
  // C:\KESTRIL.
  return profile / "C" / "KESTRIL" / (name + extension);
}

CommandResult runCommand(const std::vector<std::string>& arguments) {
  const TempFolder folder;
  const fs::path errors = folder.path() / "stderr";
  std::string command;
  for (const std::string& argument : arguments) command += quoted(argument) + " ";
  // popen hands back standard output only, so standard error goes to a file in a folder made for
  // this call. The redirection stands outside the quotes, as the shell has to act on it.
  command += "2>" + quoted(errors.string());
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot start " + command);
  std::array<char, 65536> buffer{};
  // Appending by length keeps zero bytes in the output; reading stops when fread returns 0.
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.out.append(buffer.data(), n);
  // pclose waits for the command to end, so the error file is complete when it is read below. An
  // exit that was not normal gives -1; a program the shell cannot find gives the shell's own code,
  // 127.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.err = readFile(errors);
  return result;
}

CommandResult runExport(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{(binDir() / "kestril-export").string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runCommand(command);
}

bool hostHasProgram(const std::string& program) {
  // `command -v` is built into the shell and exits with 0 when it finds the name; its output is
  // thrown away.
  return std::system(("command -v " + quoted(program) + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace kestril::test
