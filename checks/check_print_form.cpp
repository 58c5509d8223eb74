/*
 * Builds the texts a check is printed with, from a check's values or as a sample. Both ways fill
 * the same CheckPrintForm, indexed by the check's field numbers, and a real check's name, address,
 * message and memo are padded to fixed widths.
 */
#include "checks/check_print_form.h"

#include <algorithm>

#include "checks/amount_in_words.h"
#include "common/amount_fixed.h"
#include "common/date_text.h"
#include "common/padding.h"

namespace kestril {

namespace {

constexpr std::size_t kZeroAmountWidth = 12;
constexpr int kAmountFigureWidth = 10;

constexpr std::string_view kSampleDate = "XX/XX/XX";
constexpr std::string_view kSamplePayee = "Payee";
constexpr std::string_view kSampleAmount = "XX,XXX.XX";
constexpr std::string_view kSampleMemo = "This a void check";

}  // namespace

std::string printedAmountText(Amount amount) {
  if (amount == 0) return std::string(kZeroAmountWidth, ' ');
  // The blank put in front guarantees at least one asterisk before the figures, even when they
  // fill all ten places; two blanks of padding would give three asterisks. Zero has already
  // returned as blanks.
  std::string text = " " + format_amount_fixed(WideAmount(amount), kAmountFigureWidth);
  std::replace(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(text.find_first_not_of(' ')), ' ', '*');
  return text;
}

CheckPrintForm printFormOf(const CheckValues& check, std::span<const SplitLine> splitLines) {
  CheckPrintForm form{.amount = check.amount, .splitLines = {splitLines.begin(), splitLines.end()}};
  auto& texts = form.texts;
  texts[checkfield::Date] = date_to_printed_text(check.date);
  texts[checkfield::Payee] = blank_padded(check.payee, kCheckPayeeWidth);
  texts[checkfield::Amount] = printedAmountText(check.amount);
  texts[checkfield::Words] =
      check.amount == 0 ? std::string(kScreenWordsWidth, ' ') : check_amount_line(check.amount, kScreenWordsWidth);
  for (std::size_t line = 0; line < kAddressLineCount; ++line)
    texts[addressField(line)] = blank_padded(check.address.lines[line], kAddressLineWidth);
  texts[checkfield::Message] = blank_padded(check.address.message, kCheckMessageWidth);
  texts[checkfield::Memo] = blank_padded(check.memo, kCheckMemoWidth);
  return form;
}

// The amount is 0 although the text shows a pattern, and the words are those for zero, where
// printFormOf would leave them blank. Address and message are not filled in.
CheckPrintForm samplePrintForm() {
  CheckPrintForm form{.amount = 0, .sample = true};
  auto& texts = form.texts;
  texts[checkfield::Date] = kSampleDate;
  texts[checkfield::Payee] = blank_padded(kSamplePayee, kCheckPayeeWidth);
  texts[checkfield::Amount] = kSampleAmount;
  texts[checkfield::Words] = check_amount_line(0, kScreenWordsWidth);
  texts[checkfield::Memo] = kSampleMemo;
  return form;
}

}  // namespace kestril
