/*
 * Gives the reports the register's category dialogs as three callbacks.
 */
#include "shell/app/report_category_editing.h"

#include "register/category_dialogs.h"

namespace kestril {

CategoryEditing reportCategoryEditing(RegisterScreen& screen) {
  // Looks up the session at each call, so the callbacks work on the one current then.
  const auto categories = [&screen]() -> CategoryContext& { return screen.session().categories; };
  return {
      .edit = [categories](ListPosition position) { (void)edit_category(categories(), position); },
      .add = [categories] { memorize_category(categories()); },
      .remove = [categories](ListPosition position) { return delete_category(categories(), position); },
  };
}

}  // namespace kestril
