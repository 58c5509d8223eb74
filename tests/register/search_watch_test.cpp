// What a long search of the register shows: nothing for its first second,
// then "Searching register...", from which Esc stops it; the box goes with
// the search.
#include "register/search_watch.h"

#include <gtest/gtest.h>

#include "tests/shell/shell_fixture.h"

namespace kestril::test {
namespace {

class SearchWatchTest : public ShellTest {
 protected:
  std::uint32_t now = 1000;
  std::function<std::uint32_t()> clock = [this] { return now; };
};

TEST_F(SearchWatchTest, TheBoxComesAfterASecondAndEscStopsTheSearch) {
  {
    RegisterSearchWatch watch(*ring, clock);
    now += 18;  // not yet more than a second
    EXPECT_TRUE(watch.goOn());
    EXPECT_FALSE(screenShows("Searching register..."));
    now += 1;
    EXPECT_TRUE(watch.goOn());
    EXPECT_TRUE(screenShows("Searching register..."));
    // Keys other than Esc do not stop it.
    backend->polls.push_back(Event::key('a'));
    EXPECT_TRUE(watch.goOn());
    backend->polls.push_back(Event::key(keys::Esc));
    EXPECT_FALSE(watch.goOn());
  }
  EXPECT_FALSE(screenShows("Searching register..."));
}

TEST_F(SearchWatchTest, ASearchRunningPastMidnightShowsTheBox) {
  now = 1573000;  // just before midnight
  RegisterSearchWatch watch(*ring, clock);
  now = 2;
  EXPECT_TRUE(watch.goOn());
  EXPECT_TRUE(screenShows("Searching register..."));
}

}  // namespace
}  // namespace kestril::test
