/*
 * Puts a fixed ending after the caller's words and shows them in a modal box.
 */
#include "shell/framework/not_available.h"

#include <string>

#include "shell/framework/message_box.h"

namespace kestril {

void notAvailableYet(WindowRing& ring, std::string_view what) {
  (void)messageBox(ring, 0, "Kestril", {std::string(what) + " is not available yet."});
}

}  // namespace kestril
