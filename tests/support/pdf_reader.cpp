/*
 * Runs poppler's command-line tools through the shell and picks facts and words out of their
 * printed text with regular expressions. output() is the shared path and hands back what came on
 * standard output, while the commands send their error text to /dev/null. No exit code is checked:
 * a tool that prints nothing gives an empty map, string or vector.
 */
#include "tests/support/pdf_reader.h"

#include <cstdio>
#include <cstdlib>
#include <regex>

namespace kestril::test {

namespace {

// What the command printed on its standard output.
std::string output(const std::string& command) {
  std::string text;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, count);
  ::pclose(pipe);
  return text;
}

std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

std::map<std::string, std::string> pdfInfo(const std::filesystem::path& pdf) {
  std::map<std::string, std::string> facts;
  const std::string text = output(std::string(KESTRIL_PDFINFO) + " " + quoted(pdf) + " 2>/dev/null");
  // The key ends at the line's first colon: "Page size: 595 x 842 pts" gives "Page size" and "595
  // x 842 pts".
  const std::regex line(R"(([^:\n]+):\s*([^\n]*))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
    facts[(*it)[1]] = (*it)[2];
  return facts;
}

std::string pdfLayoutText(const std::filesystem::path& pdf) {
  return output(std::string(KESTRIL_PDFTOTEXT) + " -layout " + quoted(pdf) + " - 2>/dev/null");
}

std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf) {
  const std::string html = output(std::string(KESTRIL_PDFTOTEXT) + " -bbox " + quoted(pdf) + " - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  const std::regex tag(
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    // Matches come in document order, so the count rises before a page's words are met: those
    // after the second page tag get page 2.
    if (match[0].str() == "<page ") {
      ++page;
      continue;
    }
    words.push_back(
        {match[5], std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4]), page});
  }
  return words;
}

}  // namespace kestril::test
