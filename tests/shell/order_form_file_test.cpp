// The order form KCHECKS.DAT: records of a length byte and packed text,
// ended by 255, and the file the build packs from its source.
#include "shell/framework/order_form_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "shell/framework/text_packing.h"
#include "tests/support/test_support.h"

namespace kestril::test {
namespace {

// Checks the order form file in both directions and then the built KCHECKS.DAT against its source
// text. The expected bytes are put together by hand from packText without its last byte, and the
// length byte is one less than the number of bytes after it. An empty line is stored as a single
// blank, so it comes back as " ".
TEST(OrderFormFile, EachLineIsALengthByteAndItsPackedTextAndTheEndIs255) {
  const auto file = encodeOrderForm({"Name:", ""});
  ASSERT_TRUE(file);
  auto name = *packText("Name:");
  name.pop_back();
  auto blank = *packText(" ");
  blank.pop_back();
  std::vector<std::uint8_t> expected{static_cast<std::uint8_t>(name.size() - 1)};
  expected.insert(expected.end(), name.begin(), name.end());
  expected.push_back(static_cast<std::uint8_t>(blank.size() - 1));
  expected.insert(expected.end(), blank.begin(), blank.end());
  expected.push_back(255);
  EXPECT_EQ(*file, expected);
  EXPECT_EQ(decodeOrderForm(*file), (std::vector<std::string>{"Name:", " "}));
}

TEST(OrderFormFile, LinesThatCannotBeRecordsAreRefused) {
  EXPECT_FALSE(encodeOrderForm({std::string(300, 'x')}));  // more than 255 packed bytes
  EXPECT_FALSE(encodeOrderForm({"\x01"}));                 // no packed form
}

TEST(OrderFormFile, AFileCutShortIsReadAsFarAsItGoes) {
  auto file = *encodeOrderForm({"Regular checks", "Voucher checks"});
  file.pop_back();  // no end byte
  EXPECT_EQ(decodeOrderForm(file), (std::vector<std::string>{"Regular checks", "Voucher checks"}));
  // Cuts into the last record itself. Its length byte now promises more than is left, and the line
  // is still returned.
  file.resize(file.size() - 3);
  EXPECT_EQ(decodeOrderForm(file).size(), 2u);
}

TEST(OrderFormFile, TheBuiltFileHoldsTheLinesOfItsSource) {
  std::ifstream source(std::string(KESTRIL_SOURCE_DIR) + "/distribution/order_form.txt");
  std::vector<std::string> lines;
  // Empty source lines become a blank here, because that is how they come back from the file.
  for (std::string line; std::getline(source, line);) lines.push_back(line.empty() ? " " : line);
  ASSERT_FALSE(lines.empty());
  // Reads the file from the build's output, so it must have been built before this test runs.
  const std::string built = readFile(binDir() / "KCHECKS.DAT");
  EXPECT_EQ(decodeOrderForm({reinterpret_cast<const std::uint8_t*>(built.data()), built.size()}), lines);
}

}  // namespace
}  // namespace kestril::test
