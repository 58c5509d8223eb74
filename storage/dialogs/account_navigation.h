#pragma once
// What a text typed into the account chooser or the new-account dialog
// names: an account of the list, a subdirectory or another directory to
// list instead (which becomes the data directory), or a drive.
#include <optional>
#include <string>
#include <string_view>

namespace kestril {

struct AccountContext;

enum class TypedTarget : std::uint8_t {
  Account,    // `name` is an account of the (possibly new) data directory
  Directory,  // the data directory changed and was listed; nothing chosen
  Failed,     // the user has been told why
};

struct TypedResolution {
  TypedTarget target = TypedTarget::Failed;
  std::string name;  // the account's base name, upper case, unpadded
};

// The chooser's reading of `text` (trimmed, upper case): an account of the
// list; else a subdirectory of the list or a path to an existing directory,
// which is entered; "X:" switches to drive X ("Invalid Drive Name" when it
// does not exist); a path whose last name is no account gives "Unable to
// find bank account:" and one whose directory cannot be entered "Error
// attempting to open directory:". A disk problem while a drive or
// directory is listed may be given up (Cancel): Failed, and the data
// directory stays as it was.
[[nodiscard]] TypedResolution resolveChosenText(AccountContext& context, std::string_view text);

// The new-account dialog's reading: a drive or directory in front of the
// name is entered first (with the same messages); the name itself need not
// exist. Failed when the directory could not be entered.
[[nodiscard]] TypedResolution resolveNewAccountText(AccountContext& context, std::string_view text);

// Makes `directory` (a full DOS path) the data directory: writes K.DIR of
// the one it leaves, changes the current drive and directory to it and
// lists it. A disk problem on the way offers Retry and Cancel; false after
// Cancel (or when the directory cannot be entered), with nothing changed.
[[nodiscard]] bool enterDataDirectory(AccountContext& context, const std::string& directory);

}  // namespace kestril
