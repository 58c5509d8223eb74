#pragma once
// Order Supplies: the supplies order form KCHECKS.DAT printed through the
// print engine, after a box that says what it is.
namespace kestril {

struct SettingsContext;

void print_order_form(SettingsContext& context);

}  // namespace kestril
