#pragma once
// Copying files through the copy buffer, so that one floppy drive can be
// the source and the target with few disk changes: each pass reads as much
// of a file as the buffer takes, and a full buffer is written out to the
// targets of its slots, each disk asked for as it is needed.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "install/copy_buffer.h"
#include "install/disk_class.h"
#include "install/install_context.h"

namespace kestril {

class FileCopier {
 public:
  FileCopier(InstallContext& context, CopyBuffer& buffer) : context_(context), buffer_(buffer) {}

  // Copies `source` from a disk of `sourceClass` to `target` on a disk of
  // `targetClass` (both paths "X:..."). With `last`, the buffer is written
  // out once the file has been read, as for the last file of a run.
  // Source and destination failures are shown with their boxes and retried;
  // a disk that carries the wanted label and still fails is damaged, which
  // ends the installer, as does Esc. A target file that was partly written
  // when the installer ends is removed again when its disk is in the drive.
  void Copy_File(std::string_view source, DiskClass sourceClass, std::string_view target, DiskClass targetClass,
                 bool last);

 private:
  struct Target {
    std::string name;
    DiskClass diskClass;
  };
  struct Pass {
    bool ended = false;          // the file was read to its end
    std::string_view failure{};  // the source error, when one came
  };

  // One pass over the source from `position` on, which it advances.
  Pass readPass(const std::string& source, const Target& target, std::uint32_t& position);
  void AddToBuffer(const Target& target, std::span<const std::uint8_t> bytes, FileStamp stamp,
                   std::uint32_t fileOffset);
  void emptyBuffer();
  // The destination error of writing the slot out, or nothing.
  std::optional<std::string_view> writeSlot(const CopySlot& slot, std::span<const std::uint8_t> bytes);
  void removeIncompleteTarget();

  InstallContext& context_;
  CopyBuffer& buffer_;
  // A target file that holds some of its bytes so far.
  std::optional<Target> incomplete_;
};

}  // namespace kestril
