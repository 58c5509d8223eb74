#pragma once
// "Specify Budget Amounts": every @Category with its monthly budget amount
// and its Include mark (the budget include flag), edited in place. The
// only place that sets them.
#include "reports/screens/report_services.h"

namespace kestril {

// Esc puts the amounts back as they were (the marks keep their state).
void specify_budgets(ReportServices services);

}  // namespace kestril
