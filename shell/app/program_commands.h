#pragma once
// The program's own commands: Exit, Run, Help and Print, the commands of
// the Edit, Search and Quick Entry menus that go to the active screen, and
// the stand-ins of the work still to come, with their enable rules.
#include <span>
#include <vector>

#include "shell/framework/commands.h"

namespace kestril {

struct Program;

[[nodiscard]] std::span<const CommandRow<Program>> programCommands();

// The enable rule of every command of the program and its features.
[[nodiscard]] std::vector<CommandEnableRule> allEnableRules();

}  // namespace kestril
