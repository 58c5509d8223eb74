#pragma once
// The saved line image of a transaction form: the texts of its edit fields
// as they were when a transaction was loaded, with its split descriptor.
// Comparing the form with it tells whether the user changed anything;
// copying it back undoes the user's edits.
#include <string>
#include <vector>

#include "register/register_line.h"
#include "register/rules/split_table.h"
#include "shell/framework/window.h"
#include "shell/framework/window_ring.h"

namespace kestril {

// The image holds every edit field at its width and the six bytes of the
// split descriptor; a form that needs more is the fatal internal error 1000.
inline constexpr std::size_t kLineImageLimit = 394;
inline constexpr int kLineImageTooLarge = 1000;
inline constexpr std::size_t kSplitDescriptorSize = 6;

struct LineImage {
  std::vector<std::string> texts;  // one per edit field, trailing blanks cut
  SplitDescriptor split;
};

// The part each compared field plays in the change test.
struct LineRoles {
  int editFieldCount = 0;
  int cleared = -1;          // the cleared field, -1 when the form has none
  std::vector<int> amounts;  // fields holding amounts
  int firstLineEnd = 0;      // fields below this index are the first-line fields
};

// The roles of the register line.
[[nodiscard]] const LineRoles& registerLineRoles();

[[nodiscard]] LineImage captureLineImage(WindowRing& ring, const Form& form, const LineRoles& roles,
                                         const SplitDescriptor& split);
// Puts the image's texts into the edit fields (cursor behind each text).
void applyLineImage(Form& form, const LineImage& image, SplitDescriptor& split);

// How a form differs from its image.
struct LineChange {
  bool changed = false;
  bool clearedChangeDue = false;  // the cleared-item warning applies
  bool clearedMarkChanged = false;
};

// Compares the form with the image field by field: an amount field holding
// only blanks and zeros counts as empty. `reconciled` tells that the loaded
// transaction is an "X" item; `reconciling` that a reconciliation is under
// way (then a different cleared mark alone is no change unless it was "X").
[[nodiscard]] LineChange compareWithImage(const Form& form, const LineImage& image, const LineRoles& roles,
                                          const SplitDescriptor& split, bool reconciled, bool reconciling);

}  // namespace kestril
