// The command line of kestril-export: what it asks for, and every way it
// can be wrong.
#include "tools/export/export_options.h"

#include <gtest/gtest.h>

namespace kestril {
namespace {

// Taking a vector lets the tests write the arguments as a braced list. They are views, so the
// texts behind them must live through the call; here they are literals.
std::optional<ExportOptions> parsed(std::vector<std::string_view> arguments, std::string& error) {
  return parseExportOptions(arguments, error);
}

TEST(ExportOptions, NameTheAccountAndTheRange) {
  std::string error;
  const auto options = parsed({"--format", "qif", "--account", "home", "--profile", "/p", "--from", "2026-01-31",
                               "--to", "2027-12-31", "--output", "out.qif"},
                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->profile, "/p");
  EXPECT_EQ(options->basePath, "C:\\KESTRIL\\HOME");
  EXPECT_EQ(options->request.accountName, "HOME");
  EXPECT_EQ(options->request.format.name, "qif");
  EXPECT_EQ(options->request.from, make_packed_date(2026, 1, 31));
  EXPECT_EQ(options->request.to, make_packed_date(2027, 12, 31));
  EXPECT_EQ(options->output, "out.qif");
}

TEST(ExportOptions, TakeAnAccountElsewhereAndEveryDateWithoutARange) {
  struct Case {
    std::string_view account, basePath, name;
  };
  // An account given with a drive or directory keeps its place and is only put in capitals. Its
  // name is what follows the last backslash or, as in A:SAVINGS, the colon.
  for (const Case& c : {Case{"c:\\data\\home", "C:\\DATA\\HOME", "HOME"}, Case{"A:SAVINGS", "A:SAVINGS", "SAVINGS"},
                        Case{"C:\\CHECKING", "C:\\CHECKING", "CHECKING"}}) {
    std::string error;
    const auto options = parsed({"--profile", "/p", "--account", c.account, "--format", "csv"}, error);
    ASSERT_TRUE(options) << c.account << ": " << error;
    EXPECT_EQ(options->basePath, c.basePath);
    EXPECT_EQ(options->request.accountName, c.name);
    // Without --from and --to the bounds are 0 and 0xFFFF, so the range needs no special case for
    // a missing end.
    EXPECT_EQ(options->request.from, 0);
    EXPECT_EQ(options->request.to, 0xFFFF);
    EXPECT_FALSE(options->output);
  }
}

TEST(ExportOptions, RefuseABadCommandLine) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view error;
  };
  // A complete, valid command line. `with` adds to a copy of it, so the added arguments are the
  // one thing wrong in those cases.
  const std::vector<std::string_view> good = {"--profile", "/p", "--account", "HOME", "--format", "csv"};
  const auto with = [&](std::vector<std::string_view> more) {
    std::vector<std::string_view> all = good;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {{}, "--profile is missing"},
      {{"--profile", "/p", "--account", "HOME"}, "--format is missing"},
      {{"--profile", "/p", "--format", "csv"}, "--account is missing"},
      {with({"--form", "x"}), "unknown option --form"},
      {with({"--output"}), "--output needs a value"},
      {with({"--format", "qif"}), "--format is given twice"},
      {{"--profile", "/p", "--account", "HOME", "--format", "xml"}, "unknown format xml (csv, qif or ledger)"},
      {{"--profile", "/p", "--account", "CHECKINGS", "--format", "csv"}, "not an account name: CHECKINGS"},
      {{"--profile", "/p", "--account", "C:\\DATA\\", "--format", "csv"}, "not an account name: C:\\DATA\\"},
      {{"--profile", "/p", "--account", "HOME.KCH", "--format", "csv"}, "not an account name: HOME.KCH"},
      {with({"--from", "2026-02-30"}), "--from needs a date YYYY-MM-DD from 1900 to 2027: 2026-02-30"},
      {with({"--to", "2028-01-01"}), "--to needs a date YYYY-MM-DD from 1900 to 2027: 2028-01-01"},
      {with({"--from", "1899-12-31"}), "--from needs a date YYYY-MM-DD from 1900 to 2027: 1899-12-31"},
      {with({"--from", "2026-1-05"}), "--from needs a date YYYY-MM-DD from 1900 to 2027: 2026-1-05"},
      {with({"--from", "2026-02-02", "--to", "2026-02-01"}), "--from is after --to"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a message left from the case before cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(parsed(c.arguments, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace kestril
