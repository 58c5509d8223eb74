/*
 * Shows what is being recorded in a status box and counts the boxes it has opened. The count
 * matters because closing a status box takes the newest one in the ring, whoever opened it.
 * Closing therefore goes back exactly as many boxes as were counted.
 */
#include "shell/framework/recording_status.h"

#include <array>
#include <string>

#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "shell/framework/message_layout.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

constexpr std::array<std::string_view, 3> kMemoryFull = {kMemoryFullTitle,
                                                         "Kestril cannot record this transaction because working",
                                                         "memory is full.  Reload the account to try again."};
// Indexed by the value of StatusWord, so both must keep the same order.
constexpr std::array<const char*, 3> kWords = {"RECORDING", "MEMORIZING", "MOVING"};
// The box stands in the upper part of the screen.
constexpr int kStatusTop = 3 * kUnitsPerRow;

}  // namespace

void RecordingStatus::show(StatusWord word) {
  // Leaves the count alone too, so close() will not take a box that was never opened.
  if (!enabled_) return;
  openStatusBoxAt(ring_, buttonset::None, "", {kWords[static_cast<std::size_t>(word)]}, kCentred, kStatusTop);
  ++levels_;
}

void RecordingStatus::close() {
  for (; levels_ > 0; --levels_) closeStatusBox(ring_);
}

void RecordingStatus::refuseMemoryFull() {
  (void)messageBlockBox(ring_, kMemoryFull, buttonset::Ok);
  close();
}

}  // namespace kestril
