// The PDF printer: the bytes a printer would get, laid out as pages.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/machine/pdf_document.h"
#include "platform/machine/printer_language.h"
#include "platform/machine/printer_output.h"

namespace kestril {

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kLineHeight = kPointsPerInch / 6;  // six lines to the inch
constexpr double kLetterWidth = 8.5 * kPointsPerInch;
constexpr int kDefaultFormLines = 66;  // eleven inches
constexpr int kMostFormLines = 1200;   // two hundred inches, the most a PDF page may be
constexpr double kSameSpot = 0.01;     // points: positions closer than this are one

class PdfPrinter final : public PrinterOutput {
 public:
  PdfPrinter(const std::filesystem::path& file, const PrinterDriverCodes* codes, int formLines)
      : document_(file),
        language_(codes),
        formLines_(formLines <= 0 ? kDefaultFormLines : std::min(formLines, kMostFormLines)) {}

  bool put(std::uint8_t byte) override {
    actions_.clear();
    language_.put(byte, actions_);
    for (const PrinterAction& action : actions_) apply(action);
    return !failed_;
  }

  bool finish() override {
    actions_.clear();
    language_.flush(actions_);
    for (const PrinterAction& action : actions_) apply(action);
    if (pageStarted_) endPage();
    return document_.finish() && !failed_;
  }

 private:
  double cellWidth() const { return kPointsPerInch / kCharactersPerInch[pitch_]; }

  void apply(const PrinterAction& action) {
    switch (action.kind) {
      case PrinterAction::Kind::Character: place(action.value); break;
      case PrinterAction::Kind::CarriageReturn: x_ = 0; break;
      case PrinterAction::Kind::LineFeed:
        pageStarted_ = true;
        if (++line_ >= formLines_) endPage();
        break;
      case PrinterAction::Kind::FormFeed:
        if (pageStarted_) endPage();
        break;
      case PrinterAction::Kind::Pitch: pitch_ = action.value; break;
    }
  }

  // A blank moves on without ink; other characters join the run they continue.
  void place(std::uint8_t character) {
    pageStarted_ = true;
    const double cell = cellWidth();
    if (character != ' ') {
      const bool continuesRun = !texts_.empty() && texts_.back().lineTop == lineTop() &&
                                texts_.back().cellWidth == cell &&
                                std::abs(texts_.back().x + texts_.back().characters.size() * cell - x_) < kSameSpot;
      if (!continuesRun) texts_.push_back({x_, lineTop(), kLineHeight, cell, {}});
      texts_.back().characters.push_back(static_cast<char>(character));
      right_ = std::max(right_, x_ + cell);
    }
    x_ += cell;
  }

  double lineTop() const { return line_ * kLineHeight; }

  // A line wider than a letter-size sheet widens its page, as wide paper would.
  void endPage() {
    const double width = std::max(kLetterWidth, std::ceil(right_));
    failed_ = !document_.addPage(width, formLines_ * kLineHeight, texts_) || failed_;
    texts_.clear();
    line_ = 0;
    right_ = 0;
    pageStarted_ = false;
  }

  PdfDocument document_;
  PrinterLanguage language_;
  int formLines_;
  std::vector<PrinterAction> actions_;
  std::vector<PlacedText> texts_;  // of the page being printed
  int pitch_ = 0;
  int line_ = 0;
  double x_ = 0, right_ = 0;
  bool pageStarted_ = false;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<PrinterOutput> openPdfPrinter(const std::filesystem::path& file, const PrinterDriverCodes* codes,
                                              int formLines) {
  return std::make_unique<PdfPrinter>(file, codes, formLines);
}

}  // namespace kestril
