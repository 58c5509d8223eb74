#pragma once
// Writing a graphics picture to a host file as PNG (8-bit RGB).
#include <filesystem>
#include <string>

#include "platform/machine/graphics_picture.h"

namespace kestril {

// False, with the reason in `error`, when the file cannot be written.
[[nodiscard]] bool writePng(const std::filesystem::path& path, const GraphicsPicture& picture, std::string& error);

}  // namespace kestril
