#include "register/register_session.h"

namespace kestril {

RegisterSession::RegisterSession(RegisterContext& c, Window*& w)
    : context(c), window(w), engine(c.accounts.account, c.windows, c.bios, options, c.today) {}

}  // namespace kestril
