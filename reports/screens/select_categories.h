#pragma once
// "Select @Categories To Include": the @Category list with an Include
// column, where the user marks the categories the @Category report takes
// (a category whose report flag is set is left out).
#include "reports/screens/report_services.h"

namespace kestril {

inline constexpr std::string_view kCategoryListEmpty = "@Category list is empty.";

// False when the user cancelled (Esc), or when there is no category (the
// user has been told): the report is then not started. The flags changed
// stay in the memorized list either way.
[[nodiscard]] bool select_categories(ReportServices services);

}  // namespace kestril
