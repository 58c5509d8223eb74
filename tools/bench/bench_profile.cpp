#include "tools/bench/bench_profile.h"

#include <cstdio>
#include <cstdlib>
#include <random>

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

void BenchProfile::require(bool done, std::string_view what) {
  if (done) return;
  std::fprintf(stderr, "%s: %.*s\n%s", program_.c_str(), static_cast<int>(what.size()), what.data(),
               tool_->lastMessage().c_str());
  std::exit(1);
}

}  // namespace kestril
