#pragma once
// The main program's menu bar as data, and the command ids of its items.
#include <cstdint>

#include "platform/desktop/menu_bar.h"

namespace kestril {

namespace command {
inline constexpr std::int16_t New = -2705;
inline constexpr std::int16_t Open = -2704;
inline constexpr std::int16_t Copy = -2702;
inline constexpr std::int16_t Delete = -2701;
inline constexpr std::int16_t Rename = -2700;
inline constexpr std::int16_t PageSetup = -2697;
inline constexpr std::int16_t Print = -2696;
inline constexpr std::int16_t OtherSettings = -2695;
inline constexpr std::int16_t Exit = -2694;
inline constexpr std::int16_t Run = -2693;
inline constexpr std::int16_t Cut = -2692;
inline constexpr std::int16_t CopyText = -2691;
inline constexpr std::int16_t Paste = -2690;
inline constexpr std::int16_t Clear = -2689;
inline constexpr std::int16_t DeleteTransaction = -2688;
inline constexpr std::int16_t SplitTransaction = -2687;
inline constexpr std::int16_t Find = -2686;
inline constexpr std::int16_t FindPrevious = -2685;
inline constexpr std::int16_t FindNext = -2684;
inline constexpr std::int16_t GoToDate = -2683;
inline constexpr std::int16_t RecallTransaction = -2682;
inline constexpr std::int16_t MemorizeTransaction = -2681;
inline constexpr std::int16_t RecallCategory = -2680;
inline constexpr std::int16_t MemorizeCategory = -2679;
inline constexpr std::int16_t ExecuteGroup = -2678;
inline constexpr std::int16_t SetUpGroup = -2677;
inline constexpr std::int16_t WriteChecks = -2676;
inline constexpr std::int16_t CheckRegister = -2675;
inline constexpr std::int16_t Reconcile = -2674;
inline constexpr std::int16_t TransactionReport = -2673;
inline constexpr std::int16_t CategoryReport = -2672;
inline constexpr std::int16_t BudgetReport = -2671;
inline constexpr std::int16_t OrderSupplies = -2670;
inline constexpr std::int16_t Help = -2669;
}  // namespace command

// The five menus of normal work; in install mode only the File menu.
MenuBar makeMenuBar(bool installMode);

}  // namespace kestril
