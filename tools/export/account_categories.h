#pragma once
// The @Categories of an account, read only from its memorized list file
// (".KML"). A list that Kestril would have to repair (or make anew) on
// opening is no list to export by: the categories would not be those the
// user sees.
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/dos.h"
#include "reports/category_catalog.h"

namespace kestril {

// Nothing, with `error` saying why, when the file is missing, unreadable,
// not a memorized list, or damaged.
[[nodiscard]] std::optional<CategoryCatalog> readAccountCategories(Dos& dos, std::string_view path, std::string& error);

}  // namespace kestril
