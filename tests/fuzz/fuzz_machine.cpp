/*
 * Sets up one machine per process and feeds it the fuzzer's inputs. For each input, libFuzzer
 * calls LLVMFuzzerTestOneInput, which writes the bytes to the target's kInputPath and then calls
 * the target's runInput, so the file is already in place when the target starts.
 */
#include "tests/fuzz/fuzz_machine.h"

namespace kestril::fuzz {

FuzzMachine& FuzzMachine::instance() {
  static FuzzMachine machine;
  return machine;
}

FuzzMachine::FuzzMachine() : tool_(ToolMachine::start(folder_.path().string())) {
  require(tool_ != nullptr);
  require(tool_->dos().makeDirectory(kDataDirectory).ok());
}

void FuzzMachine::writeInput(std::string_view dosPath, std::span<const std::uint8_t> data) {
  Dos& dos = tool_->dos();
  const DosResult<int> handle = dos.create(dosPath);
  require(handle.ok());
  const DosResult<std::size_t> written = dos.write(handle.value, data);
  require(written.ok() && written.value == data.size());
  require(dos.close(handle.value).ok());
}

}  // namespace kestril::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestril::fuzz::FuzzMachine& machine = kestril::fuzz::FuzzMachine::instance();
  machine.writeInput(kestril::fuzz::kInputPath, {data, size});
  kestril::fuzz::runInput(machine, {data, size});
  return 0;
}
