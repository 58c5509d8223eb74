/*
 * Names the places of the help screens in the help file, so that a window can refer to its screen
 * without a bare number. showHelp uses such a number directly as the place in the index. These
 * values and the order in which the screens are encoded therefore have to change together.
 */
#pragma once
// The help screen of every window and box: its number in K.HLP (the
// source help/NN.txt). kNoHelp: the window has none.
namespace kestril::help {

// Below zero, so it is no place in the index; showHelp answers it with "No help available here."
inline constexpr int kNoHelp = -1;

// Places count from 0, as encodeHelpFile numbers the screens by their position in its vector.
inline constexpr int kRegister = 0;
inline constexpr int kPageSetup = 1;
inline constexpr int kWriteChecks = 2;
inline constexpr int kOtherSettings = 3;
inline constexpr int kPrintChecks = 4;
inline constexpr int kOpenAccount = 5;
inline constexpr int kSetUpBankAccount = 6;
inline constexpr int kDeleteAccount = 7;
inline constexpr int kConfirmAccountDelete = 8;
inline constexpr int kRenameAccount = 9;
inline constexpr int kEnterNewAccountName = 10;
inline constexpr int kCopyCurrentAccount = 11;
inline constexpr int kConfirmTransactionDelete = 12;
inline constexpr int kTransactionToFind = 13;
inline constexpr int kGoToDate = 14;
inline constexpr int kSplitTransaction = 15;
inline constexpr int kMemorizedTransactions = 16;
inline constexpr int kMemorizeCategory = 17;
inline constexpr int kDescribeGroup = 18;
inline constexpr int kCategoryPrompt = 19;
inline constexpr int kMemorizedCategories = 20;
inline constexpr int kSelectGroupToModify = 21;
inline constexpr int kAssignTransactionsToGroup = 22;
inline constexpr int kReconcileRegister = 23;
inline constexpr int kSelectGroupToExecute = 24;
inline constexpr int kTransactionGroupDate = 25;
inline constexpr int kTransactionGroupEntered = 26;
// Comes after 26: number 27 still takes a place in the file, so closing the gap would point this
// name at the wrong screen.
inline constexpr int kOutOfBalance = 28;
inline constexpr int kSampleCheck = 29;
inline constexpr int kDidChecksPrint = 30;
inline constexpr int kAddingBalanceAdjustment = 31;
inline constexpr int kReconcileComplete = 32;
inline constexpr int kEndingBankBalance = 33;
inline constexpr int kSelectCategoriesToInclude = 35;
inline constexpr int kTransactionReportSetup = 36;
inline constexpr int kCategoryReportSetup = 37;
inline constexpr int kBudgetReportSetup = 38;
inline constexpr int kReportWindow = 39;
inline constexpr int kPrintRegister = 40;
inline constexpr int kPrintTo = 41;
inline constexpr int kSetDate = 42;
inline constexpr int kNewPage = 43;
inline constexpr int kEditControlCodes = 44;
// The highest number; the count below is 45 + 1 and must rise when a screen is added.
inline constexpr int kSpecifyBudgetAmounts = 45;

// Numbers 27 and 34 belong to no window; their screens point to F1 help.
inline constexpr int kHelpScreenCount = 46;

}  // namespace kestril::help
