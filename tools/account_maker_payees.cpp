#include "tools/account_maker_payees.h"

namespace kestril {

namespace {

constexpr PayeeKind kPayees[] = {
    {"Northwind Payroll", "Salary", 180000, 260000, PayeeMethod::Deposit, 8},
    {"Interest", "Interest", 100, 900, PayeeMethod::Deposit, 2},
    {"Transfer from Savings", "Transfer", 20000, 100000, PayeeMethod::Deposit, 2},
    {"Harbor Street Apartments", "Rent", 120000, 150000, PayeeMethod::Check, 5,
     {"Harbor Street Apartments", "410 Harbor Street", "Port Alder, OR 97301"}},
    {"City Power & Light", "Utilities", 6000, 15000, PayeeMethod::Check, 5,
     {"City Power & Light", "PO Box 2200", "Port Alder, OR 97309"}},
    {"Bayline Telephone", "Phone", 3500, 9000, PayeeMethod::Check, 4,
     {"Bayline Telephone Co.", "88 Relay Avenue", "Salem, OR 97302"}},
    {"Blue Heron Insurance", "Insurance", 8000, 22000, PayeeMethod::Check, 2,
     {"Blue Heron Insurance", "1 Heron Plaza, Suite 400", "Eugene, OR 97401"}},
    {"Dr. Ellen Marsh", "Medical", 4000, 30000, PayeeMethod::Check, 2,
     {"Ellen Marsh, M.D.", "72 Clinic Way", "Port Alder, OR 97303"}},
    {"Greenleaf Market", "Groceries", 2500, 18000, PayeeMethod::Other, 20},
    {"Westgate Gas", "Auto", 2000, 7000, PayeeMethod::Other, 8},
    {"Riverside Dining", "Dining", 1500, 9000, PayeeMethod::Other, 7},
    {"Cedar Hardware", "Household", 800, 12000, PayeeMethod::Other, 5},
    {"ATM Withdrawal", "Cash", 2000, 20000, PayeeMethod::Other, 6},
    {"Mega Mart", "", 4000, 25000, PayeeMethod::Split, 5},
};

constexpr CategoryKind kCategories[] = {
    {"Auto", "Fuel and repairs", 25000},      {"Cash", "Cash withdrawals", 40000},
    {"Clothing", "Clothes and shoes", 10000},  {"Dining", "Eating out", 15000},
    {"Groceries", "Food and supplies", 60000}, {"Household", "House and garden", 12000},
    {"Insurance", "Car and home policies", 20000}, {"Interest", "Interest earned", 0},
    {"Medical", "Doctors and pharmacy", 8000}, {"Phone", "Telephone", 7000},
    {"Rent", "Apartment rent", 140000},        {"Salary", "Pay after taxes", 0},
    {"Transfer", "From savings", 0},           {"Utilities", "Power and water", 12000},
};

constexpr std::string_view kSplitCategories[] = {"Groceries", "Household", "Clothing", "Dining"};

constexpr std::string_view kCheckMessages[] = {"Thank you", "Account 4471-22", "Policy HB-20931", "", "Invoice 1187"};

}  // namespace

std::span<const PayeeKind> payeeKinds() { return kPayees; }
std::span<const CategoryKind> categoryKinds() { return kCategories; }
std::span<const std::string_view> splitCategories() { return kSplitCategories; }
std::span<const std::string_view> checkMessages() { return kCheckMessages; }

}  // namespace kestril
