#pragma once
// An in-memory backend for unit tests: events come from a queue the test
// fills, and every screen the program waited on is kept.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/backend.h"

namespace kestril::test {

// Thrown by waitEvent when the queue is empty: the test gave too few events.
struct EventsExhausted {};

class ScriptedBackend : public Backend {
 public:
  std::deque<Event> events;
  // What each poll for a waiting event finds, in turn (nothing: no event
  // waits); once used up, polls find nothing.
  std::deque<std::optional<Event>> polls;
  std::vector<ScreenBuffer> waitedScreens;  // the screen at each wait
  ScreenBuffer lastPresented;
  std::string console;
  int bells = 0;
  int pausedMilliseconds = 0;  // the time the program let pass, not waited

  void pushKey(keys::KeyCode key) { events.push_back(Event::key(key)); }
  void pushText(const std::string& text) {
    for (unsigned char c : text) pushKey(c);
  }
  // A click in the middle of a character cell.
  void pushClick(int column, int row, bool doubleClick = false) {
    events.push_back(Event::mouse(column * 100 + 50, row * 220 + 110, doubleClick));
  }

  Event waitEvent(const ScreenBuffer& screen) override {
    waitedScreens.push_back(screen);
    lastPresented = screen;
    if (events.empty()) throw EventsExhausted{};
    Event e = events.front();
    events.pop_front();
    return e;
  }
  std::optional<Event> pollEvent() override {
    if (polls.empty()) return std::nullopt;
    const std::optional<Event> found = polls.front();
    polls.pop_front();
    return found;
  }
  std::size_t pollsFindingNothing(std::size_t wanted) override {
    std::size_t quiet = 0;
    for (; quiet < wanted && !polls.empty() && !polls.front(); ++quiet) polls.pop_front();
    return polls.empty() ? wanted : quiet;
  }
  // A key typed while the program works: after `polls` polls found nothing.
  void typeAheadAfter(int idlePolls, keys::KeyCode key) {
    polls.insert(polls.end(), static_cast<std::size_t>(idlePolls), std::nullopt);
    polls.push_back(Event::key(key));
  }
  void present(const ScreenBuffer& screen) override { lastPresented = screen; }
  void bell() override { ++bells; }
  void pause(int milliseconds) override { pausedMilliseconds += milliseconds; }
  void consoleWrite(std::string_view text) override { console += text; }
  void suspend() override {}

  // Row `row` of the last screen waited on, as code page 437 text.
  std::string row(int r) const { return waitedScreens.empty() ? std::string() : waitedScreens.back().rowText(r); }
  bool lastScreenContains(const std::string& text) const {
    for (int r = 0; r < kScreenRows; ++r)
      if (row(r).find(text) != std::string::npos) return true;
    return false;
  }

  // Whether `screen` shows `text` on some row.
  static bool shows(const ScreenBuffer& screen, std::string_view text) {
    for (int r = 0; r < kScreenRows; ++r)
      if (screen.rowText(r).find(text) != std::string::npos) return true;
    return false;
  }
  // The number of waits for input at which the screen showed `text`.
  int waitsShowing(std::string_view text) const {
    int count = 0;
    for (const ScreenBuffer& screen : waitedScreens) count += shows(screen, text) ? 1 : 0;
    return count;
  }
  bool someWaitShowed(std::string_view text) const { return waitsShowing(text) > 0; }
};

}  // namespace kestril::test
