// Builds the help file K.HLP from the readable sources: one file NN.txt
// per help number, every number from 0 to the highest present.
//   pack_help OUTPUT SOURCE_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "shell/framework/help_file.h"
#include "shell/framework/help_source.h"

namespace fs = std::filesystem;

namespace {

// The help number of "NN.txt", or -1.
int helpNumberOf(const fs::path& file) {
  const std::string stem = file.stem().string();
  // At most three digits keeps std::stoi well inside int, 999 being the highest number. Leading
  // zeros do not count: 07.txt and 7.txt both give 7, and share one entry in the map of
  // readScreens.
  if (file.extension() != ".txt" || stem.empty() || stem.size() > 3) return -1;
  for (char c : stem)
    if (c < '0' || c > '9') return -1;
  return std::stoi(stem);
}

// Returns false so that a bool function can report and give up in a single return statement.
bool fail(const std::string& message) {
  std::fprintf(stderr, "pack_help: %s\n", message.c_str());
  return false;
}

bool readScreens(const fs::path& folder, std::vector<kestril::HelpScreen>& screens) {
  std::map<int, fs::path> sources;
  for (const auto& entry : fs::directory_iterator(folder))
    if (const int number = helpNumberOf(entry.path()); number >= 0) sources[number] = entry.path();
  if (sources.empty()) return fail("no help sources in " + folder.string());
  // The map is sorted, so its last key is the highest number. Counting up from 0 rather than
  // walking the map finds gaps (sources 0, 1 and 3 stop at 2) and makes each screen's index in the
  // vector its help number.
  for (int number = 0; number <= sources.rbegin()->first; ++number) {
    const auto found = sources.find(number);
    if (found == sources.end()) return fail("help screen " + std::to_string(number) + " has no source");
    // Binary mode hands the parser the bytes as stored, line ends included, on every platform.
    std::ifstream in(found->second, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto screen = kestril::parseHelpSource(text.str(), error);
    if (!screen) return fail(found->second.string() + ": " + error);
    screens.push_back(std::move(*screen));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pack_help OUTPUT SOURCE_FOLDER\n");
    return 2;
  }
  std::vector<kestril::HelpScreen> screens;
  if (!readScreens(argv[2], screens)) return 1;
  // Encoding comes before the output is opened, because trunc empties an existing file: a text
  // that cannot be packed leaves the old help file as it was.
  const auto file = kestril::encodeHelpFile(screens);
  if (!file) {
    fail("a help text cannot be packed");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
  // This catches a failed open too, since write does nothing on a stream that has already failed.
  if (!out) {
    fail(std::string("cannot write ") + argv[1]);
    return 1;
  }
  return 0;
}
