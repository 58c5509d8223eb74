/*
 * Holds the constant tables behind a made account and hands them out as spans. The planner picks a
 * payee by weight and draws an amount between its two limits, while fillMemorizedList turns the
 * categories and the payees without splits into list entries. The weights add up to 78, and a pick
 * walks the rows in order, subtracting weights: tickets 0 and 1 give the payroll, 2 the interest.
 * Reordering rows or changing a weight therefore changes what a given seed makes.
 */
#include "tools/account_maker_payees.h"

namespace kestril {

namespace {

// The weights make about a month of business: two paychecks, the rent
// and the bills, and many small purchases, so that the balance stays near
// where it started.
constexpr PayeeKind kPayees[] = {
    {"Northwind Payroll", "Salary", 180000, 260000, PayeeMethod::Deposit, 2},
    {"Interest", "Interest", 100, 900, PayeeMethod::Deposit, 1},
    {"Transfer from Savings", "Transfer", 20000, 100000, PayeeMethod::Deposit, 1},
    {"Harbor Street Apartments",
     "Rent",
     120000,
     150000,
     PayeeMethod::Check,
     1,
     {"Harbor Street Apartments", "410 Harbor Street", "Port Alder, OR 97301"}},
    {"City Power & Light",
     "Utilities",
     6000,
     15000,
     PayeeMethod::Check,
     1,
     {"City Power & Light", "PO Box 2200", "Port Alder, OR 97309"}},
    {"Bayline Telephone",
     "Phone",
     3500,
     9000,
     PayeeMethod::Check,
     1,
     {"Bayline Telephone Co.", "88 Relay Avenue", "Salem, OR 97302"}},
    {"Blue Heron Insurance",
     "Insurance",
     8000,
     22000,
     PayeeMethod::Check,
     1,
     {"Blue Heron Insurance", "1 Heron Plaza, Suite 400", "Eugene, OR 97401"}},
    {"Dr. Ellen Marsh",
     "Medical",
     4000,
     30000,
     PayeeMethod::Check,
     1,
     {"Ellen Marsh, M.D.", "72 Clinic Way", "Port Alder, OR 97303"}},
    {"Greenleaf Market", "Groceries", 2500, 8000, PayeeMethod::Other, 20},
    {"Westgate Gas", "Auto", 2000, 6000, PayeeMethod::Other, 10},
    {"Riverside Dining", "Dining", 1500, 4500, PayeeMethod::Other, 15},
    {"Cedar Hardware", "Household", 800, 6000, PayeeMethod::Other, 8},
    {"ATM Withdrawal", "Cash", 2000, 10000, PayeeMethod::Other, 8},
    {"Mega Mart", "", 3000, 9000, PayeeMethod::Split, 8},
};

// Budgets are monthly, with the sign of the money: spending below zero.
constexpr CategoryKind kCategories[] = {
    {"Auto", "Fuel and repairs", -25000},
    {"Cash", "Cash withdrawals", -40000},
    {"Clothing", "Clothes and shoes", -10000},
    {"Dining", "Eating out", -15000},
    {"Groceries", "Food and supplies", -60000},
    {"Household", "House and garden", -12000},
    {"Insurance", "Car and home policies", -20000},
    {"Interest", "Interest earned", 0},
    {"Medical", "Doctors and pharmacy", -8000},
    {"Phone", "Telephone", -7000},
    {"Rent", "Apartment rent", -140000},
    {"Salary", "Pay after taxes", 420000},
    {"Transfer", "From savings", 0},
    {"Utilities", "Power and water", -12000},
};

// A split takes its two to four names from the front, so the first two occur in every split and
// the last only in splits of four. At least two names are needed: with one, splitLines would take
// a remainder by zero. Each name also has a row in kCategories.
constexpr std::string_view kSplitCategories[] = {"Groceries", "Household", "Clothing", "Dining"};

// Must not be empty, as addressFor takes a remainder by its size. A different count changes which
// message is picked but not the later draws.
constexpr std::string_view kCheckMessages[] = {"Thank you", "Account 4471-22", "Policy HB-20931", "", "Invoice 1187"};

}  // namespace

std::span<const PayeeKind> payeeKinds() { return kPayees; }
std::span<const CategoryKind> categoryKinds() { return kCategories; }
std::span<const std::string_view> splitCategories() { return kSplitCategories; }
std::span<const std::string_view> checkMessages() { return kCheckMessages; }

}  // namespace kestril
