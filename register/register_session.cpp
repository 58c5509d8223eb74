#include "register/register_session.h"

#include "shell/app/program.h"

namespace kestril {

RegisterSession::RegisterSession(Program& p)
    : program(p), engine(p.accounts.account, p.windows, p.machine.bios(), options, p.today) {}

RegisterSession& registerSession(Program& program) {
  if (!program.registerSession || program.accounts.accountChanged) {
    program.registerSession = std::make_shared<RegisterSession>(program);
    program.accounts.accountChanged = false;
  }
  RegisterSession& session = *program.registerSession;
  session.options = {.requestConfirmation = program.settings.requestConfirmation,
                     .beepOnRecord = program.settings.beepOnRecord};
  return session;
}

void endRegisterSession(Program& program) { program.registerSession.reset(); }

}  // namespace kestril
