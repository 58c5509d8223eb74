#pragma once
// A PDF as poppler's command-line readers see it: pdfinfo's facts,
// pdftotext's text laid out in columns, and the words with their boxes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kestril::test {

// pdfinfo's "Key: value" lines ("Pages", "Page size", ...); empty when it failed.
std::map<std::string, std::string> pdfInfo(const std::filesystem::path& pdf);
// `pdftotext -layout`: the pages' lines, each page ending in a form feed.
std::string pdfLayoutText(const std::filesystem::path& pdf);

struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
  int page = 0;                                   // from 1
};
// `pdftotext -bbox`: every word with its box.
std::vector<PdfWord> pdfWords(const std::filesystem::path& pdf);

}  // namespace kestril::test
