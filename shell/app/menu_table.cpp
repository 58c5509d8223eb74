/*
 * Builds the menu bar from two constant tables: one row per item, which names its menu by title,
 * and one row per menu. makeMenuBar takes the menus in table order and scans the whole item table
 * for each, collecting the rows whose menu name equals the title. The order of the rows is
 * therefore the order in the result. Each call builds a fresh bar, so nothing changed in an
 * earlier bar carries over.
 */
#include "shell/app/menu_table.h"

#include "platform/machine/keys.h"

namespace kestril {

namespace {

// The title in `menu` is the only link to a menu. An item whose title no row of kMenus spells
// exactly alike, case and blanks included, is left out of the bar without any error.
struct ItemRow {
  const char* menu;
  const char* text;
  std::int16_t id;
  std::uint16_t group;
  std::uint16_t shortcut;
  std::uint8_t enabled;
};

constexpr std::uint16_t kNone = kNoShortcut;

// The key named in a label is only text; the shortcut column is what goes into the MenuItem, so
// changing a key means editing both. Group numbers start at 0 in each menu and rise down its rows.
const ItemRow kItems[] = {
    {"File", "New...", command::New, 0, keys::ctrl('z'), 0},
    {"File", "Open...", command::Open, 0, kNone, 1},
    {"File", "Copy...", command::Copy, 0, kNone, 0},
    {"File", "Delete...", command::Delete, 0, kNone, 0},
    {"File", "Rename...", command::Rename, 0, kNone, 0},
    {"File", "Page Setup...", command::PageSetup, 1, kNone, 0},
    {"File", "Print...", command::Print, 1, kNone, 1},
    {"File", "Other Settings...", command::OtherSettings, 2, kNone, 0},
    {"File", "Run...", command::Run, 3, kNone, 0},
    {"File", "Exit           Esc", command::Exit, 3, keys::Esc, 1},
    {"Edit", "Cut               Shift+Del", command::Cut, 0, keys::ShiftDel, 0},
    {"Edit", "Copy               Ctrl+Ins", command::CopyText, 0, keys::CtrlIns, 0},
    {"Edit", "Paste             Shift+Ins", command::Paste, 0, keys::ShiftIns, 0},
    {"Edit", "Clear                   Del", command::Clear, 0, keys::Del, 0},
    {"Edit", "Delete Transaction   Ctrl+D", command::DeleteTransaction, 1, keys::ctrl('d'), 1},
    {"Edit", "Split Transaction... Ctrl+S", command::SplitTransaction, 1, keys::ctrl('s'), 1},
    {"Search", "Find...        Ctrl+F", command::Find, 0, keys::ctrl('f'), 0},
    {"Search", "Find Previous  Ctrl+P", command::FindPrevious, 0, keys::ctrl('p'), 0},
    {"Search", "Find Next      Ctrl+N", command::FindNext, 0, keys::ctrl('n'), 0},
    {"Search", "Go to Date...  Ctrl+G", command::GoToDate, 1, keys::ctrl('g'), 0},
    {"Quick Entry", "Recall Transaction...      Ctrl+T", command::RecallTransaction, 0, keys::ctrl('t'), 0},
    {"Quick Entry", "Memorize Transaction...    Ctrl+M", command::MemorizeTransaction, 0, keys::ctrl('m'), 0},
    {"Quick Entry", "Recall @Category...        Ctrl+C", command::RecallCategory, 1, keys::ctrl('c'), 0},
    {"Quick Entry", "Memorize @Category...      Ctrl+L", command::MemorizeCategory, 1, keys::ctrl('l'), 0},
    {"Quick Entry", "Execute Transaction Group...  ", command::ExecuteGroup, 2, kNone, 0},
    {"Quick Entry", "Set Up Transaction Group...", command::SetUpGroup, 2, kNone, 0},
    {"Activities", "Write Checks       Ctrl+W", command::WriteChecks, 0, keys::ctrl('w'), 1},
    {"Activities", "Check Register     Ctrl+R", command::CheckRegister, 0, keys::ctrl('r'), 1},
    {"Activities", "Reconcile", command::Reconcile, 0, kNone, 1},
    {"Activities", "Transaction Report", command::TransactionReport, 1, kNone, 0},
    {"Activities", "@Category Report", command::CategoryReport, 1, kNone, 0},
    {"Activities", "Budget Report", command::BudgetReport, 1, kNone, 0},
    {"Activities", "Order Supplies...", command::OrderSupplies, 2, kNone, 0},
};

struct MenuRow {
  const char* title;
  int width;
};

const MenuRow kMenus[] = {
    {"File", 2300}, {"Edit", 3300}, {"Search", 2700}, {"Quick Entry", 3900}, {"Activities", 3100},
};

}  // namespace

MenuBar makeMenuBar(bool installMode) {
  MenuBar bar;
  for (const MenuRow& menu : kMenus) {
    MenuHeader header{menu.width, menu.title, {}};
    for (const ItemRow& row : kItems) {
      // Compares the characters, not the pointers, because the two titles are separate literals.
      // For "Search", 4 of the 33 rows pass.
      if (std::string_view(row.menu) != menu.title) continue;
      header.items.push_back(MenuItem{row.enabled, 0, row.shortcut, row.id, row.group, row.text});
    }
    bar.menus.push_back(std::move(header));
    // The loop stops after the first row of kMenus, so File has to stay first in that table.
    if (installMode) break;  // the File menu alone
  }
  return bar;
}

}  // namespace kestril
