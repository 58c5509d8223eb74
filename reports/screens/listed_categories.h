#pragma once
// The @Categories of the open account's memorized list as the reports and
// their dialogs use them.
#include <vector>

#include "register/rules/category_list.h"
#include "reports/category_catalog.h"
#include "reports/report_filter.h"
#include "storage/memorized_list.h"

namespace kestril {

// In list order (by name); none for no list.
[[nodiscard]] std::vector<FoundCategory> listed_categories(const MemorizedList* list);
[[nodiscard]] CategoryCatalog category_catalog_of(const MemorizedList* list);

// The filter of a report of `kind`: the @Category report with "Select
// @Categories to include" on leaves out the categories whose report flag
// is set.
[[nodiscard]] ReportFilter report_filter_for(ReportKind kind, const ReportOptions& options, const MemorizedList* list);

}  // namespace kestril
