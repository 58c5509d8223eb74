/*
 * Measures the wait in clock ticks from construction and opens the status box at the first goOn()
 * that finds it over. Later calls ask whether the user has stopped the search, and the destructor
 * closes a box that was opened.
 */
#include "register/search_watch.h"

#include <string_view>
#include <utility>

#include "shell/framework/button_sets.h"
#include "shell/framework/message_box.h"
#include "shell/framework/status_box.h"

namespace kestril {

namespace {

constexpr std::uint32_t kTicksBeforeBox = 18;  // about a second
constexpr std::string_view kIoError = "Find:I/O error";

}  // namespace

RegisterSearchWatch::RegisterSearchWatch(WindowRing& ring, std::function<std::uint32_t()> ticks)
    : ring_(ring), ticks_(std::move(ticks)), start_(ticks_()) {}

RegisterSearchWatch::~RegisterSearchWatch() {
  if (boxShown_) closeStatusBox(ring_);
}

bool RegisterSearchWatch::goOn() {
  if (boxShown_) return !userStopped(ring_);
  const std::uint32_t now = ticks_();
  // A search begun before midnight has run past it.
  if (now < start_ || now - start_ > kTicksBeforeBox) {
    openStatusBox(ring_, buttonset::Ok, "", {"Searching register..."});
    boxShown_ = true;
  }
  // The call that opens the box lets the search go on; a stop is first looked for at the next
  // call.
  return true;
}

void RegisterSearchWatch::unreadable(std::size_t) { problemBox(ring_, kIoError); }

}  // namespace kestril
