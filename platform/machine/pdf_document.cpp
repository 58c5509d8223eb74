/*
 * Writes pages of text to a PDF through cairo, under a ".part" name until the document is
 * complete. The first addPage opens the surface and measures the font, and later pages reuse both.
 * A failure is remembered in failed_, so later pages are refused and finish removes the partial
 * file instead of renaming it.
 */
#include "platform/machine/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <system_error>
#include <utility>

#include "platform/machine/cp437.h"

namespace kestril {

namespace {

// A font every machine with the DejaVu fonts has; the characters are placed
// one by one, so another font would still keep the columns.
constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr const char* kCreator = "Kestril PDF printer";

}  // namespace

// Owns the cairo surface and its drawing context for as long as the document is being written.
struct PdfDocument::Surface {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  double advancePerPoint = 0.6;  // the font's advance at a size of one point

  ~Surface() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
  }
  bool ok() const {
    return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  }

  // Hinting is off so that glyph advances scale evenly with the size; draw relies on this when it
  // derives a font size from one measurement.
  void chooseFont() {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // Measuring at 100 points and dividing gives the advance per point: an advance of 60 gives
    // 0.6. The default stays if the font reports none.
    constexpr double kMeasuringSize = 100;
    cairo_set_font_size(cr, kMeasuringSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "0", &extents);
    if (extents.x_advance > 0) advancePerPoint = extents.x_advance / kMeasuringSize;
  }

  // The characters at their cells: each glyph is placed where its column
  // is, whatever the font's own advance.
  void draw(const PlacedText& text) {
    const std::string utf8 = cp437::toUtf8(text.characters);
    // Picks the size at which one advance fills one cell: a cell of 7.2 points at 0.6 per point
    // gives 12 points.
    cairo_set_font_size(cr, text.cellWidth / advancePerPoint);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Centres the font's height in the line. With lineTop 12, lineHeight 12, ascent 9 and descent
    // 2 the baseline is 21.5, leaving half a point above and below.
    const double baseline = text.lineTop + (text.lineHeight + font.ascent - font.descent) / 2;
    cairo_glyph_t* glyphs = nullptr;
    cairo_text_cluster_t* clusters = nullptr;
    int glyphCount = 0, clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), text.x, baseline, utf8.data(),
                                         static_cast<int>(utf8.size()), &glyphs, &glyphCount, &clusters, &clusterCount,
                                         &flags) != CAIRO_STATUS_SUCCESS)
      return;
    // Moving glyphs to their columns is right only when each character became exactly one glyph;
    // otherwise cairo's own positions stay.
    if (glyphCount == static_cast<int>(text.characters.size()))
      for (int i = 0; i < glyphCount; ++i) glyphs[i].x = text.x + i * text.cellWidth;
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount, clusters, clusterCount,
                           flags);
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
  }
};

PdfDocument::PdfDocument(std::filesystem::path file) : file_(std::move(file)) {
  partial_ = file_;
  partial_ += ".part";
}

// A surface still present means finish was not called, so the partial file is dropped. The surface
// goes first because destroying it makes cairo complete its output to that file.
PdfDocument::~PdfDocument() {
  if (!surface_) return;
  surface_.reset();
  std::error_code ignored;
  std::filesystem::remove(partial_, ignored);
}

bool PdfDocument::addPage(double width, double height, std::span<const PlacedText> texts) {
  if (failed_) return false;
  if (!surface_) {
    surface_ = std::make_unique<Surface>();
    surface_->surface = cairo_pdf_surface_create(partial_.c_str(), width, height);
    surface_->cr = cairo_create(surface_->surface);
    cairo_pdf_surface_set_metadata(surface_->surface, CAIRO_PDF_METADATA_CREATOR, kCreator);
    surface_->chooseFont();
  } else {
    // The size must change before anything is drawn on the new page, as cairo requires.
    cairo_pdf_surface_set_size(surface_->surface, width, height);
  }
  cairo_set_source_rgb(surface_->cr, 0, 0, 0);
  for (const PlacedText& text : texts) surface_->draw(text);
  cairo_show_page(surface_->cr);
  // Cairo keeps the first error in its objects, so one check after the page covers all the drawing
  // calls before it.
  failed_ = !surface_->ok();
  return !failed_;
}

bool PdfDocument::finish() {
  if (!surface_) return !failed_;
  // Cairo writes the rest of the file here, so the status is checked again before the rename.
  cairo_surface_finish(surface_->surface);
  failed_ = failed_ || !surface_->ok();
  surface_.reset();
  std::error_code error;
  if (!failed_) std::filesystem::rename(partial_, file_, error);
  failed_ = failed_ || static_cast<bool>(error);
  if (failed_) std::filesystem::remove(partial_, error);
  return !failed_;
}

}  // namespace kestril

// fontconfig, behind cairo's font lookup, keeps its caches through encoded
// pointers, which the leak checker of a sanitizer build takes for leaks.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRIL_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KESTRIL_LEAK_CHECKED)
// The leak checker's runtime finds this function by its name, hence the C linkage.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
