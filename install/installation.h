#pragma once
// One run of the installer, shared by its two ways of installing: the
// copier and its buffer, the install file table as this run changes it,
// and what the start found out.
#include <functional>
#include <string>
#include <string_view>

#include "install/copy_buffer.h"
#include "install/file_copier.h"
#include "install/install_context.h"
#include "install/install_table.h"

namespace kestril {

struct Installation {
  Installation(InstallContext& c, CopyBuffer& b) : context(c), buffer(b), copier(c, b) {}

  InstallContext& context;
  CopyBuffer& buffer;
  FileCopier copier;
  InstallTable table = installFileTable();
  char sourceDrive = 'A';
  char hardDiskLetter = 'C';
  bool oneSourceDisk = false;
  bool machineVariant = false;

  bool runTime() const { return context.machine.runTimeEnvironment; }
  // Copies every row that is copied, from the source drive to the path
  // `targetPath` gives for its name; the last one empties the buffer.
  void copyTable(const std::function<std::string(std::string_view name)>& targetPath);
};

// The floppy installation: one or two working disks.
void installOnFloppies(Installation& installation);
// The hard-disk installation into a directory the user names. True when
// that directory is to stay the current one at the end (under the full
// environment).
bool installOnHardDisk(Installation& installation);

}  // namespace kestril
