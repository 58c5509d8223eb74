#pragma once
// Print Register: the transactions of a range of dates as an 80-column
// listing with running balances, through the print engine.
#include <array>
#include <string>
#include <string_view>

#include "common/packed_date.h"
#include "reports/print/print_engine.h"
#include "shell/framework/window_ring.h"
#include "storage/open_account.h"
#include "storage/page_setup.h"

namespace kestril {

// What the "Print Register" dialog keeps for the whole run besides its
// dates, which start each time from the register's last year.
struct PrintRegisterChoices {
  std::string title;  // at most 36 characters
  bool oneLine = false;
  bool splits = false;
};

// The range and choices of one listing.
struct ListingRequest {
  PackedDate from = 0;  // inclusive
  PackedDate to = 0;
  std::string_view title;
  bool oneLine = false;
  bool splits = false;
};

// What Print Register works with. REQUIRES: all of it outlives the call.
struct PrintRegisterContext {
  WindowRing& windows;
  PrintEngine& engine;
  OpenAccount& account;
  const std::array<PageSetup, kPageSetupCount>& pageSetups;
  std::string_view accountName;
  const PackedDate& today;
  PrintRegisterChoices& choices;
};

// "Print To" (Esc ends it), a page setup at least 80 wide ("Page Setup Too
// Narrow" otherwise), the "Print Register" dialog, then the listing; a
// listing cut short (the job ended, a transaction unreadable) brings the
// dialog back. True when a listing was printed to its end.
bool print_register(const PrintRegisterContext& context);

// Prints the listing of `request` on a job that has begun, with its six
// heading lines on every page, and ends the job. False when the job ended
// early or a transaction could not be read (the job is then ended).
bool print_listing(PrintEngine& engine, OpenAccount& account, std::string_view accountName, PackedDate today,
                   const ListingRequest& request);

}  // namespace kestril
