#pragma once
// A scripted backend that can act on the machine between events: each
// step runs its action when the program next waits, then delivers its
// event. Plain queued events follow once the steps are used up.
#include <deque>
#include <functional>
#include <utility>

#include "tests/support/scripted_backend.h"

namespace kestril::test {

class HookedBackend : public ScriptedBackend {
 public:
  void pushStep(std::function<void()> action, Event event) { steps_.emplace_back(std::move(action), event); }

  Event waitEvent(const ScreenBuffer& screen) override {
    if (steps_.empty()) return ScriptedBackend::waitEvent(screen);
    auto [action, event] = std::move(steps_.front());
    steps_.pop_front();
    waitedScreens.push_back(screen);
    lastPresented = screen;
    if (action) action();
    return event;
  }

 private:
  std::deque<std::pair<std::function<void()>, Event>> steps_;
};

}  // namespace kestril::test
