#pragma once
// The video labels the tool knows, a label's position being its video id,
// and how an argument becomes an id.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestril::ptvid {

struct VideoLabel {
  std::string_view label;
  std::string_view description;  // as the usage text shows it
};

inline constexpr std::array<VideoLabel, 15> video_id = {{
    {"AUTO", "Automatic detection"},
    {"7700", "Varnel 7700 , 4 color graphics"},
    {"CGA", "Color Graphics Adpator, 2 colors (640 x 200)"},
    {"EGA", "Enhanced Graphics Adpator, 16 colors"},
    {"HERC", "Hercules , monochrome "},
    {"VGA", "Video Graphics,  16 colors of 256k"},
    {"MCGA", "Color Graphics Adpator, 2 colors (640 x 480)"},
    {"VC4", "Reserved"},
    {"VC16", "Varnel Color, 16 color mode "},
    {"VC40", "Reserved"},
    {"VC64", "Reserved"},
    {"V256", "Reserved"},
    {"HRES", "Reserved"},
    {"MRES", "Reserved"},
    {"LRES", "Reserved"},
}};

inline constexpr std::uint8_t kAutoId = 0;

// A one-character argument: a letter or digit (ASCII) gives its own
// character code, anything else AUTO.
[[nodiscard]] std::uint8_t ascii_code(char c);

// A longer argument: the first label, in id order, that begins with it
// (ignoring case); AUTO when none does, an argument longer than every
// label included.
[[nodiscard]] std::uint8_t pre_video_code(std::string_view argument);

// The usage text, with "\n" line ends.
[[nodiscard]] std::string usage_text();

}  // namespace kestril::ptvid
