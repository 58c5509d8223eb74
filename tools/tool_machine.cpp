/*
 * Assembles a headless machine on a profile folder so that storage code can run unattended. The
 * one-argument start makes its own problem report and passes it to the longer start, which creates
 * the machine, installs the checked file access over its DOS and BIOS, and starts the change clock
 * last.
 */
#include "tools/tool_machine.h"

#include "platform/machine/backend.h"
#include "platform/machine/keys.h"

namespace kestril {

namespace {

// Nobody is at the keyboard and nothing is drawn: no desktop waits here.
class NobodyBackend : public Backend {
 public:
  // Answers at once with Esc, so a wait for a key cannot block.
  Event waitEvent(const ScreenBuffer&) override { return Event::key(keys::Esc); }
  std::optional<Event> pollEvent() override { return std::nullopt; }
  std::size_t pollsFindingNothing(std::size_t polls) override { return polls; }
  void present(const ScreenBuffer&) override {}
  void bell() override {}
  void pause(int) override {}
  void consoleWrite(std::string_view) override {}
  void suspend() override {}
};

}  // namespace

std::unique_ptr<ToolMachine> ToolMachine::start(const std::string& profileFolder) {
  auto problems = std::make_unique<ToolProblems>();
  auto tool = start(profileFolder, *problems, "C:\\");
  // Moving the pointer leaves the report at the same address, so the reference given to the longer
  // start stays good.
  if (tool) tool->toolProblems_ = std::move(problems);
  return tool;
}

std::unique_ptr<ToolMachine> ToolMachine::start(const std::string& profileFolder, ProblemReport& problems,
                                                const std::string& directory) {
  MachineStart start;
  start.profileFolder = profileFolder;
  start.backend = BackendKind::Headless;
  start.programPath = "C:\\KESTRIL\\K.PTA";
  start.directory = directory;
  std::unique_ptr<ToolMachine> tool(new ToolMachine);
  tool->machine_ = Machine::create(start, std::make_unique<NobodyBackend>());
  if (!tool->machine_) return nullptr;
  tool->files_ = std::make_unique<CheckedFileAccess>(tool->dos(), problems, &tool->bios());
  tool->files_->install();
  tool->clock_ = std::make_unique<ChangeClock>(ChangeClock::start(tool->dos(), tool->bios()));
  return tool;
}

// Members go in reverse order of declaration: clock, file access, machine, then the report they
// may use.
ToolMachine::~ToolMachine() = default;

}  // namespace kestril
