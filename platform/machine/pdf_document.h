#pragma once
// A PDF file of pages of monospaced text, drawn with cairo's PDF surface.
// The file comes into being with its first page, under a temporary name,
// and takes its own name when the document is finished.
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace kestril {

// Characters of code page 437 on one line, one every `cellWidth` points
// from `x`; the line is the band of `lineHeight` points from `lineTop`.
struct PlacedText {
  double x = 0, lineTop = 0, lineHeight = 0, cellWidth = 0;
  std::string characters;
};

class PdfDocument {
 public:
  explicit PdfDocument(std::filesystem::path file);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Sizes in points. False once the document cannot be written.
  [[nodiscard]] bool addPage(double width, double height, std::span<const PlacedText> texts);
  // Writes the file. True as well when no page was added (nothing is written then).
  [[nodiscard]] bool finish();

 private:
  struct Surface;
  std::filesystem::path file_, partial_;
  std::unique_ptr<Surface> surface_;
  bool failed_ = false;
};

}  // namespace kestril
