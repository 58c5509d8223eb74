#pragma once
// The small status box of recording a transaction, from the register
// line or the write-checks form: "RECORDING", "MEMORIZING" or "MOVING"
// while a transaction is being written. Levels nest; closing closes every
// level. A recording the account has no room for ends with "Memory Full".
#include <string_view>

#include "shell/framework/window_ring.h"

namespace kestril {

inline constexpr std::string_view kMemoryFullTitle = "Memory Full";

enum class StatusWord : int { Recording = 0, Memorizing = 1, Moving = 2 };

class RecordingStatus {
 public:
  explicit RecordingStatus(WindowRing& ring) : ring_(ring) {}

  // Opens one more level showing `word`, unless a bulk operation switched
  // the box off.
  void show(StatusWord word);
  // Closes all levels.
  void close();
  // "Memory Full": the account can take no more transactions; then closes
  // all levels.
  void refuseMemoryFull();
  // Bulk operations switch the box off (and on again).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // After a return to a recovery point: the boxes went with every other
  // window, so no level is left open.
  void forget() { levels_ = 0; }
  [[nodiscard]] int levels() const { return levels_; }

 private:
  WindowRing& ring_;
  int levels_ = 0;
  bool enabled_ = true;
};

}  // namespace kestril
