#pragma once
// Giving printed checks their numbers: the first checks to print in
// register order become numbered checks, each written with its number
// and without its address link before its address block is released, so
// that a check is always either numbered with its block gone or still to
// print with its block.
#include <cstddef>
#include <cstdint>

#include "storage/open_account.h"

namespace kestril {

enum class NumberingEnd : std::uint8_t {
  Done,
  OutOfChecks,  // the register ended before `count` checks
  Failed,       // a transaction could not be read, written or moved (the user has been told)
};

struct NumberingOutcome {
  NumberingEnd end = NumberingEnd::Done;
  std::size_t numbered = 0;
};

// Numbers the first `count` checks to print `first`, `first` + 1, ...
// (99,999 is followed by 0). The header's periodic commit is held back
// meanwhile (`headerCommitsOn`, the data file's commit switch, is off) and
// made once at the end.
[[nodiscard]] NumberingOutcome numberChecks(OpenAccount& account, std::int32_t first, std::size_t count,
                                            bool& headerCommitsOn);

}  // namespace kestril
