#include "tools/bench/bench_profile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <string>

namespace kestril {

namespace fs = std::filesystem;

BenchProfile::BenchProfile(std::string_view program, std::size_t transactions) : program_(program) {
  std::random_device random;
  do folder_ = fs::temp_directory_path() / ("kestril-" + program_ + "-" + std::to_string(random()));
  while (!fs::create_directory(folder_));
  tool_ = ToolMachine::start(folder_.string());
  (void)tool_->dos().makeDirectory("C:\\KESTRIL");
  std::string error;
  if (makeAccount(*tool_, kBenchAccountPath, {.transactions = transactions}, error)) return;
  std::fprintf(stderr, "%s: %s\n", program_.c_str(), error.c_str());
  std::exit(1);
}

BenchProfile::~BenchProfile() {
  tool_.reset();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

// The buffer lies on a page boundary, as the rebuild's does: the host copies
// into such a buffer fastest, and one at a chance place on the heap would
// make this baseline slower in some runs than in others.
bool readWholeDataFile(ToolMachine& tool) {
  CheckedFileAccess& files = tool.files();
  struct alignas(4096) Piece {
    std::uint8_t bytes[64000];
  };
  static Piece buffer;
  const std::span<std::uint8_t> piece(buffer.bytes);
  CheckedFile file;
  std::uint32_t size = 0;
  bool read = files.checkedOpenMode(std::string(kBenchAccountPath) + ".KCH", OpenMode::Read, file, true) &&
              files.checkedSeek(file, 0, SeekOrigin::End, true, &size) &&
              files.checkedSeek(file, 0, SeekOrigin::Start, true);
  for (std::uint32_t done = 0; read && done < size; done += static_cast<std::uint32_t>(piece.size()))
    read = files.checkedRead(file, std::span(piece).first(std::min<std::size_t>(piece.size(), size - done)), true);
  (void)files.checkedClose(file);
  return read;
}

void BenchProfile::require(bool done, std::string_view what) {
  if (done) return;
  std::fprintf(stderr, "%s: %.*s\n%s", program_.c_str(), static_cast<int>(what.size()), what.data(),
               tool_->lastMessage().c_str());
  std::exit(1);
}

}  // namespace kestril
