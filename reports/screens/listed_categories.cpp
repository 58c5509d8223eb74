/*
 * Collects the category entries of a memorized list and builds the reports' catalog and filter
 * from them. Both builders go through listed_categories, so a null list gives an empty catalog and
 * excludes no category.
 */
#include "reports/screens/listed_categories.h"

namespace kestril {

std::vector<FoundCategory> listed_categories(const MemorizedList* list) {
  std::vector<FoundCategory> categories;
  if (!list) return categories;
  for (auto at = list->firstListEntry(EntryKind::Category); at; at = list->stepListEntry(*at, 1, EntryKind::Category))
    categories.push_back({*at, category_entry(*list, *at)});
  return categories;
}

CategoryCatalog category_catalog_of(const MemorizedList* list) {
  std::vector<CategoryEntry> entries;
  // The loop owns this freshly built vector, so its entries can be moved out without touching the
  // list.
  for (FoundCategory& category : listed_categories(list)) entries.push_back(std::move(category.entry));
  return CategoryCatalog(std::move(entries));
}

ReportFilter report_filter_for(ReportKind kind, const ReportOptions& options, const MemorizedList* list) {
  std::vector<std::string> excluded;
  // For other report kinds the report flags are ignored and the excluded names stay empty.
  if (kind == ReportKind::Category && options.selectCategories)
    for (const FoundCategory& category : listed_categories(list))
      if (category.entry.reportFlag) excluded.push_back(category.entry.name);
  return make_report_filter(options, std::move(excluded));
}

}  // namespace kestril
