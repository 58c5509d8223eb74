#include "tools/tool_machine.h"

#include "platform/machine/keys.h"
#include "platform/machine/screen.h"

namespace kestril {

class ToolMachine::EnterBackend : public Backend {
 public:
  Event waitEvent(const ScreenBuffer& screen) override {
    lastScreen = screen;
    return Event::key(keys::Enter);
  }
  std::optional<Event> pollEvent() override { return std::nullopt; }
  void present(const ScreenBuffer& screen) override { lastScreen = screen; }
  void bell() override {}
  void consoleWrite(std::string_view) override {}
  void suspend() override {}

  ScreenBuffer lastScreen;  // the last one shown or waited on
};

std::unique_ptr<ToolMachine> ToolMachine::start(const std::string& profileFolder) {
  auto backend = std::make_unique<EnterBackend>();
  EnterBackend* enter = backend.get();
  auto tool = start(profileFolder, std::move(backend), "C:\\");
  if (tool) tool->backend_ = enter;
  return tool;
}

std::unique_ptr<ToolMachine> ToolMachine::start(const std::string& profileFolder, std::unique_ptr<Backend> backend,
                                                const std::string& directory) {
  MachineStart start;
  start.profileFolder = profileFolder;
  start.backend = BackendKind::Headless;
  start.programPath = "C:\\KESTRIL\\K.PTA";
  start.directory = directory;
  std::unique_ptr<ToolMachine> tool(new ToolMachine);
  tool->machine_ = Machine::create(start, std::move(backend));
  if (!tool->machine_) return nullptr;
  tool->desktop_ = std::make_unique<Desktop>(*tool->machine_);
  tool->ring_ = std::make_unique<WindowRing>(*tool->desktop_);
  tool->files_ = std::make_unique<CheckedFileAccess>(tool->dos(), *tool->ring_, &tool->bios());
  tool->files_->install();
  tool->clock_ = std::make_unique<ChangeClock>(ChangeClock::start(tool->dos(), tool->bios()));
  return tool;
}

ToolMachine::~ToolMachine() = default;

std::string ToolMachine::lastScreenText() const {
  std::string text;
  if (!backend_) return text;
  for (int row = 0; row < kScreenRows; ++row) {
    const std::string line = backend_->lastScreen.rowText(row);
    if (line.find_first_not_of(' ') != std::string::npos) text += line + "\n";
  }
  return text;
}

}  // namespace kestril
