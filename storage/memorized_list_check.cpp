// Validating a loaded memorized list image and repairing it.
#include "storage/memorized_list.h"

namespace kestril {

ListRepair MemorizedList::check() {
  changed_ = false;
  ListRepair repair = ListRepair::None;
  if (usedSize_ == 0) {
    initialiseEmpty();
    repair = ListRepair::Initialised;
  }
  buffer_[kSpareByteOffset] = 0;
  buffer_[usedSize_ - 1] = 0;
  buffer_[usedSize_] = 0;

  // Walk the entries: each must end with a copy of its header. The bytes
  // beyond usedSize are zero, so an entry cut short by the file's end has a
  // trailer of 0 and the list is cut before it.
  ListPosition position = kFirstEntryOffset;
  while (position < usedSize_) {
    const std::uint16_t header = headerAt(position);
    const std::size_t length = entry_length_of(header);
    if (length == 0) break;
    const std::size_t trailerAt = position + length - kEntryTrailerSize;
    const std::uint16_t trailer = trailerAt + 2 <= capacity() ? headerAt(trailerAt) : 0;
    if (trailer != header) {
      putU16(buffer_, position, 0);
      setUsedSize(position + 1);
      repair = ListRepair::Cut;
      break;
    }
    position += length;
  }
  // A zero length before the stored end, or a walk beyond it, leaves no
  // trustworthy part: the whole list, groups included, starts afresh.
  if (position != terminator()) {
    initialiseEmpty();
    repair = ListRepair::Emptied;
  }
  recomputeGroupDueDate();
  return repair;
}

}  // namespace kestril
