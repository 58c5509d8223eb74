/*
 * Builds the Field records that tie a key to a member of a settings record. Each holds two
 * functions: one reads a text into the member and says whether it was good, the other gives the
 * text to write, or nothing to leave the key out. valued and optionalValued make these two from a
 * parser and a formatter, and the makers after them only supply such pairs. A refused text leaves
 * the member as it was.
 */
#pragma once
// The kinds of value machine.ini keys hold, each as a Field maker: how the
// text becomes the member's value and how the value is written back.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/machine/profile_fields.h"

namespace kestril::profileini {

// Decimal, or hexadecimal after "0x": "0x1F" gives 31. A leading minus is read, so callers that
// need a count test the sign themselves.
inline std::optional<std::int64_t> parseInteger(std::string_view text) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used up, so "12x" and "12 " are refused, as are a bare "0x" and a
  // number too large for 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

inline std::optional<bool> parseFlag(std::string_view text) {
  if (text == "yes" || text == "true" || text == "1" || text == "on") return true;
  if (text == "no" || text == "false" || text == "0" || text == "off") return false;
  return std::nullopt;
}

// Bytes, or kilobytes / megabytes with a "K" / "M" suffix.
inline std::optional<std::uint64_t> parseSize(std::string_view text) {
  std::uint64_t unit = 1;
  // K and M are not hexadecimal digits, so the suffix is clear after a hexadecimal number too:
  // "0x10K" is 16384. A suffix alone leaves an empty number, which parseInteger refuses.
  if (text.ends_with('K') || text.ends_with('k')) unit = 1024;
  if (text.ends_with('M') || text.ends_with('m')) unit = 1024 * 1024;
  if (unit != 1) text.remove_suffix(1);
  auto value = parseInteger(text);
  // A negative number must go before the cast, which would turn it into a huge size.
  if (!value || *value < 0) return std::nullopt;
  return static_cast<std::uint64_t>(*value) * unit;
}

inline std::string formatSize(std::uint64_t bytes) {
  // Uses the largest unit that divides exactly, so parseSize reads back the same number: 368640 is
  // no whole number of megabytes and becomes "360K", while 1000 stays "1000". Zero divides by
  // everything and is kept out to be written as a plain "0".
  if (bytes != 0 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + "M";
  if (bytes != 0 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + "K";
  return std::to_string(bytes);
}

inline std::string formatFlag(bool value) { return value ? "yes" : "no"; }

// A key whose text `parse` turns into the member's value (nullopt: a bad
// value) and `format` writes back.
template <typename Record, typename Value, typename Parse, typename Format>
Field<Record> valued(const char* key, Value Record::*member, Parse parse, Format format) {
  // The functions hold copies of the member pointer, parse and format, so they go on working after
  // this call has returned.
  return {key,
          [=](Record& r, std::string_view text) {
            std::optional<Value> value = parse(text);
            if (value) r.*member = *value;
            return value.has_value();
          },
          [=](const Record& r) { return std::optional<std::string>(format(r.*member)); }};
}

// The same for an optional member: an empty text clears it, and a cleared
// member leaves the key out of the file.
template <typename Record, typename Value, typename Parse, typename Format>
Field<Record> optionalValued(const char* key, std::optional<Value> Record::*member, Parse parse, Format format) {
  return {key,
          [=](Record& r, std::string_view text) {
            std::optional<Value> value = parse(text);
            // For an empty text that parse refuses, value is empty, and assigning it is what
            // clears the member. Any other refused text skips the assignment.
            if (value || text.empty()) r.*member = value;
            return value || text.empty();
          },
          [=](const Record& r) -> std::optional<std::string> {
            if (!(r.*member)) return std::nullopt;
            return format(*(r.*member));
          }};
}

template <typename Record>
Field<Record> integer(const char* key, int Record::*member, std::int64_t low, std::int64_t high) {
  return valued(
      key, member,
      [=](std::string_view text) -> std::optional<int> {
        // The range, both ends included, is checked in 64 bits before narrowing. Otherwise
        // 4294967936 could turn into 640 and pass.
        auto value = parseInteger(text);
        if (!value || *value < low || *value > high) return std::nullopt;
        return static_cast<int>(*value);
      },
      [](int value) { return std::to_string(value); });
}

template <typename Record>
Field<Record> flag(const char* key, bool Record::*member) {
  return valued(key, member, parseFlag, formatFlag);
}

template <typename Record>
Field<Record> text(const char* key, std::string Record::*member) {
  // Any text is accepted, the empty one included, so reading such a key cannot fail.
  return valued(
      key, member, [](std::string_view text) { return std::optional<std::string>(text); },
      [](const std::string& value) { return value; });
}

template <typename Record>
Field<Record> size(const char* key, std::uint64_t Record::*member) {
  return valued(key, member, parseSize, formatSize);
}

// An optional text that must pass `valid`.
template <typename Record>
Field<Record> optionalText(const char* key, std::optional<std::string> Record::*member,
                           bool (*valid)(std::string_view)) {
  // The empty text need not pass valid: optionalValued takes it as a request to clear the member.
  return optionalValued(
      key, member, [=](std::string_view text) { return valid(text) ? std::optional<std::string>(text) : std::nullopt; },
      [](const std::string& value) { return value; });
}

template <typename Record>
Field<Record> optionalCount(const char* key, std::optional<std::uint64_t> Record::*member) {
  return optionalValued(
      key, member,
      [](std::string_view text) -> std::optional<std::uint64_t> {
        auto number = parseInteger(text);
        if (!number || *number < 0) return std::nullopt;
        return static_cast<std::uint64_t>(*number);
      },
      [](std::uint64_t value) { return std::to_string(value); });
}

// One of a few words, each standing for a value.
template <typename Record, typename Value, std::size_t N>
Field<Record> choice(const char* key, Value Record::*member, std::array<std::pair<const char*, Value>, N> words) {
  return valued(
      key, member,
      [=](std::string_view text) -> std::optional<Value> {
        // The comparison is exact, so a word in other letter case is refused.
        for (const auto& [word, value] : words)
          if (text == word) return value;
        return std::nullopt;
      },
      [=](Value value) {
        // Each value the member can hold needs its word in the table. One without a word is
        // written as an empty text, which does not read back as that value.
        for (const auto& [word, known] : words)
          if (value == known) return std::string(word);
        return std::string();
      });
}

}  // namespace kestril::profileini
