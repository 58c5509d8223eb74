/*
 * Builds the session for an open account and gives the category screens an action that prints
 * their list.
 */
#include "register/register_session.h"

#include "register/category_printout.h"

namespace kestril {

namespace {

// "Print" in the list of categories.
void printCategories(RegisterContext& c) {
  const MemorizedList* list = c.accounts.memorizedList.list();
  if (!list) return;
  const std::string& path = c.accounts.basePath;
  // Keeps what follows the last backslash or colon; with neither, npos + 1 wraps to 0 and the
  // whole path is used.
  print_category_list(c.printEngine, *list, path.substr(path.find_last_of("\\:") + 1), c.today);
}

}  // namespace

RegisterSession::RegisterSession(RegisterContext& c, Window*& w)
    : context(c),
      window(w),
      engine(c.accounts.account, c.windows, c.bios, options, c.today),
      categories{.windows = c.windows,
                 .bios = c.bios,
                 .options = options,
                 .list = *c.accounts.memorizedList.list(),
                 .printList = [&c] { printCategories(c); }} {}

}  // namespace kestril
