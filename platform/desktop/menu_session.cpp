/*
 * Runs a modal loop over one or more pull-downs until an item is chosen or the menus are closed.
 * Both entry points lay out the pull-downs first, then build a MenuSession, which saves the
 * screen, and call run. Keys and clicks change the open menu or the marked item, and each redraw
 * starts from the saved screen. The chosen command id travels back through `chosen`, which stays
 * empty when the menus are closed.
 */
#include "platform/desktop/menu_session.h"

#include <cctype>
#include <vector>

#include "platform/desktop/desktop.h"
#include "platform/desktop/menu_view.h"
#include "platform/machine/machine.h"

namespace kestril {
namespace {

using menuview::PullDown;

// Keeps pointers to the caller's headers, which must outlive the session. menus_ and pullDowns_
// run in parallel: current_ indexes both.
class MenuSession {
 public:
  // `bar` is null for a pop-up: one menu, no titles to switch to.
  MenuSession(Desktop& desktop, const MenuBar* bar, std::vector<const MenuHeader*> menus,
              std::vector<PullDown> pullDowns)
      : desktop_(desktop),
        bar_(bar),
        menus_(std::move(menus)),
        pullDowns_(std::move(pullDowns)),
        saved_(desktop.screen().save(kWholeScreen)) {}

  std::optional<std::int16_t> run(int first) {
    open(first);
    std::optional<std::int16_t> chosen;
    // Events other than keys and mouse clicks leave the outcome at Stay and are dropped.
    for (Outcome outcome = Outcome::Stay; outcome == Outcome::Stay;) {
      const Event e = desktop_.waitScreenEvent();
      if (e.kind == EventKind::Key)
        outcome = onKey(e.code, chosen);
      else if (e.kind == EventKind::Mouse)
        outcome = onClick(unitsToColumn(e.x), unitsToRow(e.y), chosen);
    }
    // The menus are gone from the screen before the caller sees the command.
    desktop_.screen().restore(kWholeScreen, saved_);
    return chosen;
  }

 private:
  enum class Outcome { Stay, Close, Choose };

  const MenuHeader& menu() const { return *menus_[static_cast<std::size_t>(current_)]; }
  int itemCount() const { return static_cast<int>(menu().items.size()); }
  bool enabled(int item) const { return menu().items[static_cast<std::size_t>(item)].enabled != 0; }

  void open(int index) {
    current_ = index;
    // Starting from -1 makes item 0 the first candidate; selected_ becomes -1 when no item is
    // enabled.
    selected_ = nextEnabled(-1, +1);
    draw();
  }

  void draw() {
    ScreenBuffer& screen = desktop_.screen();
    // Removes the previous pull-down and title mark, which may lie outside the area drawn next.
    screen.restore(kWholeScreen, saved_);
    if (bar_) menuview::markOpenTitle(screen, *bar_, current_);
    menuview::drawPullDown(screen, menu(), pullDowns_[static_cast<std::size_t>(current_)], selected_);
  }

  // The next enabled item after `from` in `direction`, wrapping; -1 when
  // the menu has none.
  int nextEnabled(int from, int direction) const {
    const int n = itemCount();
    for (int step = 1; step <= n; ++step) {
      // The second modulo keeps the index positive: with 4 items, going up from 0 gives -1, then
      // 3. The last step comes back to `from` itself, so a sole enabled item stays marked; an
      // empty menu never gets to the division.
      const int item = ((from + direction * step) % n + n) % n;
      if (enabled(item)) return item;
    }
    return -1;
  }

  Outcome choose(int item, std::optional<std::int16_t>& chosen) const {
    // The range test comes first because enabled() indexes the items. Enter with nothing marked
    // and a click on a separator both arrive here as -1 and keep the menu open.
    if (item < 0 || !enabled(item)) return Outcome::Stay;
    chosen = menu().items[static_cast<std::size_t>(item)].commandId;
    return Outcome::Choose;
  }

  int itemStartingWith(keys::KeyCode key) const {
    const int wanted = std::toupper(static_cast<unsigned char>(key));
    for (int item = 0; item < itemCount(); ++item) {
      const std::string& text = menu().items[static_cast<std::size_t>(item)].text;
      const auto first = text.find_first_not_of(' ');
      // Leading blanks are skipped and case is ignored; a disabled item is passed over in favour
      // of a later one with the same letter.
      if (enabled(item) && first != std::string::npos &&
          std::toupper(static_cast<unsigned char>(text[first])) == wanted)
        return item;
    }
    return -1;
  }

  Outcome onKey(keys::KeyCode key, std::optional<std::int16_t>& chosen) {
    const int menus = static_cast<int>(menus_.size());
    switch (key) {
      case keys::Esc:
      case kMenuBarKey: return Outcome::Close;
      case keys::Enter: return choose(selected_, chosen);
      // Adding menus - 1 steps back without going negative: from menu 0 of 3 it gives 2. A pop-up
      // has one menu, so Left and Right reopen it with the first enabled item marked.
      case keys::Left: open((current_ + menus - 1) % menus); return Outcome::Stay;
      case keys::Right: open((current_ + 1) % menus); return Outcome::Stay;
      case keys::Up: selected_ = nextEnabled(selected_ < 0 ? 0 : selected_, -1); break;
      case keys::Down: selected_ = nextEnabled(selected_, +1); break;
      case keys::Home: selected_ = nextEnabled(-1, +1); break;
      case keys::End: selected_ = nextEnabled(itemCount(), -1); break;
      default:
        if (keys::isPrintable(key) && key != keys::Space) return choose(itemStartingWith(key), chosen);
        return Outcome::Stay;
    }
    draw();
    return Outcome::Stay;
  }

  Outcome onClick(int column, int row, std::optional<std::int16_t>& chosen) {
    // The bar row is tested before the frame; in a pop-up bar_ is null and row 0 is treated like
    // any other row.
    if (bar_ && row == menuview::kBarRow) {
      const int title = menuview::titleAt(*bar_, column);
      if (title < 0) return Outcome::Close;
      if (title != current_) open(title);
      return Outcome::Stay;
    }
    const PullDown& pullDown = pullDowns_[static_cast<std::size_t>(current_)];
    const CellRect& f = pullDown.frame;
    const bool inside = column >= f.column && column < f.column + f.columns && row >= f.row && row < f.row + f.rows;
    if (!inside) return Outcome::Close;
    // Inside the frame, the border and separators give -1, which choose() answers with Stay.
    return choose(menuview::itemAt(pullDown, column, row), chosen);
  }

  Desktop& desktop_;
  const MenuBar* bar_;
  std::vector<const MenuHeader*> menus_;
  std::vector<PullDown> pullDowns_;
  std::vector<Cell> saved_;
  int current_ = 0;
  int selected_ = -1;
};

}  // namespace

// `first` must be the index of an existing menu. The layouts are computed once here and reused
// while the session runs.
std::optional<std::int16_t> runMenuBar(Desktop& desktop, const MenuBar& bar, int first) {
  std::vector<const MenuHeader*> menus;
  std::vector<PullDown> pullDowns;
  for (std::size_t i = 0; i < bar.menus.size(); ++i) {
    menus.push_back(&bar.menus[i]);
    pullDowns.push_back(menuview::pullDownUnder(bar, static_cast<int>(i)));
  }
  return MenuSession(desktop, &bar, std::move(menus), std::move(pullDowns)).run(first);
}

std::optional<std::int16_t> runPopUpMenu(Desktop& desktop, const MenuHeader& menu, int column, int row) {
  return MenuSession(desktop, nullptr, {&menu}, {menuview::layoutPullDown(menu, column, row)}).run(0);
}

}  // namespace kestril
