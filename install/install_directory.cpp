/*
 * Turns what the user types into a path that names its drive, then creates and enters that
 * directory, asking again until it works or Esc throws InstallerExit. chooseInstallDirectory owns
 * the box and the loop. settleDrive must come first, because makeCurrent takes a path that already
 * starts with a drive. Both helpers show their own error box, so the loop needs no more than
 * success or failure from them.
 */
#include "install/install_directory.h"

#include <cctype>
#include <optional>

#include "install/install_box.h"
#include "install/install_messages.h"
#include "platform/machine/dos_paths.h"

namespace kestril {

namespace {

void tellError(InstallContext& context, const std::vector<std::string>& lines) {
  tell(context.windows, "Error", lines);
}

// The typed path with its drive settled, the drive selected; nothing after
// the user was told why not.
std::optional<std::string> settleDrive(InstallContext& context, std::string path) {
  Dos& dos = context.dos();
  // With nothing but blanks typed, find_first_not_of gives npos and the erase empties the whole
  // string.
  path.erase(0, path.find_first_not_of(' '));
  if (path.size() >= 2 && path[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    path[0] = letter;
    const int drive = letter - 'A';
    // The letter range is tested first, so driveExists gets a number from 0 to 25.
    if (letter < 'A' || letter > 'Z' || !dos.driveExists(drive)) {
      tellError(context,
                {std::string("Error attempting to change to drive ") + path[0], "", "Press Enter to continue."});
      return std::nullopt;
    }
    // Both tests are needed: the letter test refuses A: and B: even with fewer floppies, the count
    // refuses more. With three floppies C: is number 2 and refused, D: is number 3 and accepted.
    if (letter < 'C' || drive < context.machine.floppyCount) {
      tellError(context, {"No such hard disk", "Press Enter to continue."});
      return std::nullopt;
    }
    // Changing the directory in DOS does not change the current drive, so the drive is selected
    // separately. It stays selected if the directory then fails, and a next entry without a drive
    // letter gets this one.
    dos.selectDrive(drive);
  } else {
    path = std::string(1, static_cast<char>('A' + dos.currentDrive())) + ":" + path;
  }
  if (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

// Makes the directory (an existing one is fine) and makes it current;
// otherwise tells the user why not.
bool makeCurrent(InstallContext& context, const std::string& path) {
  Dos& dos = context.dos();
  CheckedFileAccess& files = context.files;
  const bool isRoot = path.size() == 3;
  const auto changed = [&] { return files.guarded(0, true, [&] { return dos.changeDirectory(path).ok(); }); };
  if (!isRoot) {
    const bool made = files.guarded(0, true, [&] { return dos.makeDirectory(path).ok(); });
    if (made && changed()) return true;
  }
  // Creation also fails when the directory already exists, so a failure there is not final: being
  // able to enter the directory decides.
  if (changed()) return true;
  std::uint8_t attributes = 0;
  const bool nameTaken = files.quietly(path, [&] {
    const auto found = dos.attributes(path);
    attributes = found.value;
    return found.ok();
  }) || dospath::deviceName(path.substr(path.find_last_of("\\:") + 1)).has_value();
  tellError(context, {"Unable to create " + path + " subdirectory.",
                      nameTaken && !(attributes & fileattr::Directory) ? "File or device with given name exists."
                                                                       : "Bad path name.",
                      "", "Press Enter to select another path name."});
  return false;
}

}  // namespace

std::string chooseInstallDirectory(InstallContext& context, std::string proposed) {
  // Built once, outside the loop, so the box and its field outlast a refused entry.
  InstallBox box(
      context.windows, "Specify Subdirectory",
      {textLine("Please specify the subdirectory you want Kestril"),
       textLine("copied into. If the subdirectory does not already"), textLine("exist, it will be created."),
       textLine(""), textLine("Subdirectory to copy to:"), fieldEntry(std::move(proposed), kLongestInstallDirectory),
       textLine(""), textLine("Press Enter to continue, or Esc to exit.")});
  for (;;) {
    if (!box.run()) throw InstallerExit{};
    const auto path = settleDrive(context, box.fieldText());
    if (path && makeCurrent(context, *path)) return *path;
  }
}

}  // namespace kestril
