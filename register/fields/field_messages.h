#pragma once
// The messages with which field validators refuse an entry, and the way they
// are shown.
#include <array>
#include <string_view>

#include "common/packed_date.h"
#include "shell/framework/message_box.h"

namespace kestril::fieldmessage {

// Each block is the title followed by its lines.
inline constexpr std::array<std::string_view, 2> kInvalidAmount = {"Invalid Amount", "Please enter a valid amount."};
inline constexpr std::array<std::string_view, 2> kMaximumAmount = {"Invalid Amount", "Maximum amount is $9,999,999.99"};
inline constexpr std::array<std::string_view, 3> kInvalidDate = {"Invalid Date", "Please enter a valid date",
                                                                 "in month/day/year format."};
inline constexpr std::array<std::string_view, 2> kDateOutOfRange = {"Invalid Date", kDateRangeMessage};
inline constexpr std::array<std::string_view, 2> kRequiredEntry = {"Required Entry", "Please enter a valid string."};
inline constexpr std::array<std::string_view, 2> kNoDriveB = {"Invalid Name", "You don't have a B: drive"};
inline constexpr std::array<std::string_view, 5> kInvalidFileName = {
    "Invalid File Name", "Please type a valid file name.  A file name is normally",
    "a one to eight character combination of letters, digits,",
    "underscore characters, and dashes.  (File name extensions", "like \".TXT\" are not allowed.)"};
inline constexpr std::array<std::string_view, 5> kInvalidFileNameWithExtension = {
    "Invalid File Name", "Please type a valid file name.  A file name is normally",
    "a one to eight character combination of letters, digits,",
    "underscore characters, and dashes.  You may optionally",
    "add a one to three character extension, such as \".TXT\"."};

inline constexpr std::string_view kInvalidRangeTitle = "Invalid Range";

}  // namespace kestril::fieldmessage

namespace kestril {

// Discards the keys typed ahead and shows `block` with an OK button.
// Always false, so that a validator can end with `return refuse(...)`.
[[nodiscard]] bool refuse(WindowRing& ring, MessageBlock block);

}  // namespace kestril
