#pragma once
// Script steps of the memorized transaction and group tests, and the
// memorized list file and K.DIR entry read from their bytes.
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/acceptance/account_scripts.h"

namespace kestril::test {

// A register line typed on the new line (the cursor on its date), then
// memorized (OK to the confirmation) and recorded.
struct TypedLine {
  std::string number, payee, payment, deposit, memo;
  bool cleared = false;
};

inline std::string typeLine(const TypedLine& line) {
  const auto typed = [](const std::string& text) { return text.empty() ? std::string() : "type " + text + "\n"; };
  return "key Tab\n" + typed(line.number) + "key Tab\n" + typed(line.payee) + "key Tab\n" + typed(line.payment) +
         "key Tab\n" + (line.cleared ? "type *\n" : "") + "key Tab\n" + typed(line.deposit) + "key Tab\n" +
         typed(line.memo);
}

inline std::string memorizeAndRecord(const TypedLine& line) {
  return typeLine(line) + "key Ctrl+M\nkey Enter\nkey Enter\n";
}

// Quick Entry's items by the keyboard.
inline const std::string kQuickEntry = "key F10\nkey Right\nkey Right\nkey Right\n";
inline const std::string kExecuteGroup = kQuickEntry + "key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n";
inline const std::string kSetUpGroup = kExecuteGroup.substr(0, kExecuteGroup.size() - 10) + "key Down\nkey Enter\n";

// In "Describe Group": the name, Tab to the frequency's radio button
// (None is the first), the space bar, then a click on the date field.
inline std::string describeGroup(const std::string& name, int frequency, const std::string& date) {
  std::string script = "type " + name + "\nkey Tab\n";
  for (int i = 0; i < frequency; ++i) script += "key Tab\n";
  return script + "key Space\nclick 33 14\ntype " + date + "\nkey Enter\n";
}

inline std::string homeFile(const std::filesystem::path& profile, const std::string& extension) {
  return readFile(kestrilFolder(profile) / ("HOME." + extension));
}

inline std::uint16_t wordAt(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

inline std::uint16_t packedDate(int year, int month, int day) {
  return static_cast<std::uint16_t>((year - 1900) << 9 | month << 5 | day);
}

// The memorized list file: the image follows the magic and used size.
namespace kml {
inline constexpr std::size_t kGroupDueDate = 4;
inline std::size_t group(int number) { return 6 + static_cast<std::size_t>(number - 1) * 28; }
inline constexpr std::size_t kGroupSize = 20, kGroupFrequency = 22, kGroupDefined = 25, kGroupNextDate = 26;
}  // namespace kml

// The image the file holds: the bytes its used size counts.
inline std::string usedImage(const std::string& kml) { return kml.substr(4, wordAt(kml, 2)); }

// The K.DIR entry of HOME (the only account): its group-due date.
inline std::uint16_t directoryGroupDue(const std::filesystem::path& profile) {
  return wordAt(readFile(kestrilFolder(profile) / "K.DIR"), 34);
}

}  // namespace kestril::test
