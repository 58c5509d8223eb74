#pragma once
// The households' usual business the account maker draws from: who is
// paid or pays, under which @Category, how much and how often.
#include <cstdint>
#include <span>
#include <string_view>

#include "common/amount.h"

namespace kestril {

enum class PayeeMethod : std::uint8_t {
  Deposit,  // money in
  Check,    // a numbered check, or a check to print near the end
  Other,    // a card payment or a withdrawal: no check number
  Split,    // a payment spread over several @Categories
};

struct PayeeKind {
  std::string_view payee;
  std::string_view category;  // without "@"
  Amount least = 0;           // cents, the magnitude
  Amount most = 0;
  PayeeMethod method = PayeeMethod::Other;
  int weight = 1;                    // how often, relative to the others
  std::string_view address[3] = {};  // street and town lines for checks
};

struct CategoryKind {
  std::string_view name;
  std::string_view description;
  Amount monthlyBudget = 0;
};

[[nodiscard]] std::span<const PayeeKind> payeeKinds();
[[nodiscard]] std::span<const CategoryKind> categoryKinds();
// The @Categories the lines of a split payment go to.
[[nodiscard]] std::span<const std::string_view> splitCategories();
// Messages written on checks to print.
[[nodiscard]] std::span<const std::string_view> checkMessages();

}  // namespace kestril
