/*
 * Drops pending input before showing a refusal, so that typed-ahead keys cannot answer it.
 */
#include "register/fields/field_messages.h"

#include "shell/framework/button_sets.h"

namespace kestril {

bool refuse(WindowRing& ring, MessageBlock block) {
  ring.desktop().discardEvent();
  (void)messageBlockBox(ring, block, buttonset::Ok);
  return false;
}

}  // namespace kestril
