// IOCTL function 4400h: whether a handle is a file or a character device.
#include "platform/machine/dos_impl.h"

namespace kestril {

DosResult<DeviceInformation> Dos::deviceInformation(int handle) {
  const OpenFile* open = impl_->file(handle);
  if (!open) return DosResult<DeviceInformation>::failure(DosError::InvalidHandle);
  switch (open->kind) {
    // A file answers with its drive number, 2 for C:, and without the character device bit. The
    // second value is the printer port, -1 for everything but a printer.
    case OpenFile::Kind::File: return {{static_cast<std::uint16_t>(open->drive - 'A'), -1}};
    case OpenFile::Kind::Console:
      return {{deviceinfo::CharacterDevice | deviceinfo::ConsoleInput | deviceinfo::ConsoleOutput, -1}};
    case OpenFile::Kind::Null: return {{deviceinfo::CharacterDevice | deviceinfo::NullDevice, -1}};
    case OpenFile::Kind::Printer: return {{deviceinfo::CharacterDevice, open->printerPort}};
  }
  return DosResult<DeviceInformation>::failure(DosError::InvalidHandle);
}

}  // namespace kestril
