#pragma once
// Random headless scripts for the monkey test: keys, typed texts, clicks,
// menu commands and desk accessories; the same seed gives the same script.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kestril::test {

class MonkeyScript {
 public:
  explicit MonkeyScript(std::uint32_t seed) : random_(seed) {}

  // The lines of `count` more events; a menu command or a desk accessory
  // with the keys that choose it counts as one.
  std::string events(int count) {
    std::string script;
    for (int i = 0; i < count; ++i) script += event();
    return script;
  }

 private:
  // Keys that move and edit; the commands' shortcuts; the answers of boxes.
  static constexpr std::array<std::string_view, 20> kKeys = {
      "Enter", "Enter", "Esc",  "Tab", "Tab",       "Shift+Tab", "Up",        "Down", "Left",  "Right",
      "PgUp",  "PgDn",  "Home", "End", "Ctrl+Home", "Ctrl+End",  "Backspace", "Del",  "Space", "F1"};
  static constexpr std::array<std::string_view, 17> kShortcuts = {
      "Ctrl+R", "Ctrl+W", "Ctrl+D", "Ctrl+S", "Ctrl+F",    "Ctrl+P",   "Ctrl+N",    "Ctrl+G", "Ctrl+T",
      "Ctrl+M", "Ctrl+C", "Ctrl+L", "Ctrl+Z", "Shift+Del", "Ctrl+Ins", "Shift+Ins", "Ins"};
  static constexpr std::array<std::string_view, 5> kAnswers = {"Alt+Y", "Alt+N", "Alt+P", "Enter", "Esc"};
  // Texts the fields check: dates good and bad, amounts, numbers, names.
  static constexpr std::array<std::string_view, 16> kTexts = {"HOME",  "NEW",   "1399",       "12/25", "1/1/27", "2/30",
                                                              "13",    "12.34", "9999999999", "+",     "-",      "*",
                                                              "@Food", "..",    "A:",         "x"};
  static constexpr std::string_view kCharacters = "ABCZ0123456789/.-+*@ ";

  std::string key(std::string_view name) { return "key " + std::string(name) + "\n"; }
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& choices) {
    return choices[static_cast<std::size_t>(below(static_cast<int>(N)))];
  }

  std::string text() {
    if (below(2) == 0) return std::string(pick(kTexts));
    std::string typed;
    for (int length = 1 + below(6); length > 0; --length)
      typed += kCharacters[static_cast<std::size_t>(below(static_cast<int>(kCharacters.size())))];
    return typed;
  }

  // F10, a menu, an item, then Enter (or, now and then, Esc).
  std::string menuCommand() {
    std::string lines = key("F10");
    for (int right = below(5); right > 0; --right) lines += key("Right");
    for (int down = below(11); down > 0; --down) lines += key("Down");
    return lines + key(below(8) == 0 ? "Esc" : "Enter");
  }

  // F9 and one of the accessories.
  std::string accessory() { return key("F9") + (below(2) ? key("Down") : "") + key("Enter"); }

  std::string click() {
    const std::string place = std::to_string(below(80)) + " " + std::to_string(below(25)) + "\n";
    return (below(4) == 0 ? "dclick " : "click ") + place;
  }

  // In the register: a payee and an amount on the current line, recorded.
  std::string transaction() {
    return key("Tab") + key("Tab") + "type " + text() + "\n" + key("Tab") + "type " + std::to_string(below(100000)) +
           "\n" + key(below(4) ? "Enter" : "Down");
  }

  // In the register: a field of a line further up changed, the line left.
  std::string change() {
    std::string lines;
    for (int up = 1 + below(5); up > 0; --up) lines += key("Up");
    for (int tab = below(6); tab > 0; --tab) lines += key("Tab");
    return lines + "type " + text() + "\n" + key(below(2) ? "Enter" : "Down") + key(pick(kAnswers));
  }

  std::string event() {
    const int kind = below(100);
    if (kind < 30) return key(pick(kKeys));
    if (kind < 40) return "type " + text() + "\n";
    if (kind < 48) return key(pick(kShortcuts));
    if (kind < 53) return key(pick(kAnswers));
    if (kind < 59) return click();
    if (kind < 70) return menuCommand();
    if (kind < 73) return accessory();
    if (kind < 90) return transaction();
    return change();
  }

  std::mt19937 random_;
};

}  // namespace kestril::test
