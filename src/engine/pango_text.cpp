#include "engine/pango_text.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "engine/font_configuration.hpp"

namespace engine::detail {
namespace {

constexpr double DOTS_PER_INCH = 96.0;

// Set before Pango starts fontconfig, which then finds a configuration and reads none of its own.
void use_system_font_configuration() {
  FcConfig* config = read_system_font_configuration();
  if (config == nullptr) return;
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

// The one Pango context of the program. Grayscale antialiasing; metrics are not hinted so that widths scale
// linearly with the font size. Outline hinting is the system's (slight on Debian): a hint style set here would
// also mark every font pattern, and Pango's own measuring of each font (see installed_family) could no longer
// share it. The text is German whatever the locale; one fixed language also keeps the font of a text and the font
// Pango measures it with in one pattern.
PangoContext* shared_context() {
  static PangoContext* context = [] {
    use_system_font_configuration();
    PangoFontMap* font_map = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(font_map), DOTS_PER_INCH);
    PangoContext* created = pango_font_map_create_context(font_map);
    g_object_unref(font_map);  // the context keeps it
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(created, options);
    cairo_font_options_destroy(options);
    pango_cairo_context_set_resolution(created, DOTS_PER_INCH);
    pango_context_set_language(created, pango_language_from_string("de"));
    return created;
  }();
  return context;
}

PangoAlignment pango_alignment(Align align) {
  switch (align) {
    case Align::Center: return PANGO_ALIGN_CENTER;
    case Align::Right: return PANGO_ALIGN_RIGHT;
    case Align::Left: break;
  }
  return PANGO_ALIGN_LEFT;
}

struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> font_description(const TextStyle& style) {
  std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> desc(pango_font_description_new());
  pango_font_description_set_family(desc.get(), installed_family(style.family).c_str());
  // Sizes below one point or absurdly large ones come only from bad input; clamp instead of failing.
  const double points = std::clamp(style.size, 1.0, 1000.0);
  pango_font_description_set_size(desc.get(), static_cast<gint>(points * PANGO_SCALE));
  pango_font_description_set_weight(desc.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return desc;
}

}  // namespace

const std::string& installed_family(const std::string& family) {
  static std::unordered_map<std::string, std::string> installed;
  auto known = installed.find(family);
  if (known == installed.end()) {
    shared_context();  // makes the font configuration current
    // Pango reads a comma as a list of families to try in turn; such a list, or no name, is passed on as it is.
    const bool one_name = !family.empty() && family.find(',') == std::string::npos;
    std::string chosen = one_name ? chosen_family(FcConfigGetCurrent(), family) : std::string();
    known = installed.emplace(family, chosen.empty() ? family : std::move(chosen)).first;
  }
  return known->second;
}

LayoutPtr make_layout(const std::string& text, const TextStyle& style, int wrap_width, Align align) {
  LayoutPtr layout(pango_layout_new(shared_context()));
  pango_layout_set_font_description(layout.get(), font_description(style).get());
  if (wrap_width >= 0) {
    pango_layout_set_width(layout.get(), wrap_width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout.get(), pango_alignment(align));
  const std::string valid = valid_utf8(text);
  pango_layout_set_text(layout.get(), valid.data(), static_cast<int>(valid.size()));
  return layout;
}

PangoRectangle logical_pixels(PangoLayout* layout) {
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return logical;
}

cairo_t* Canvas::begin(int width, int height) {
  width_ = width;
  height_ = height;
  stride_ = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const auto bytes = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height);
  if (buffer_.size() < bytes) buffer_.resize(bytes);
  std::memset(buffer_.data(), 0, bytes);
  surface_ = cairo_image_surface_create_for_data(buffer_.data(), CAIRO_FORMAT_ARGB32, width, height, stride_);
  cr_ = cairo_create(surface_);
  return cr_;
}

std::vector<std::uint32_t> Canvas::finish() {
  cairo_destroy(cr_);
  cairo_surface_flush(surface_);
  cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
  // Converted in place in the warm, reused buffer, then copied once: a large fresh vector that is first filled
  // with zeros costs as much again. ARGB32 rows have no padding (the stride is 4 × width).
  auto* first = reinterpret_cast<std::uint32_t*>(buffer_.data());
  std::uint32_t* const last = first + static_cast<std::ptrdiff_t>(width_) * height_;
  std::transform(first, last, first, unpremultiply);
  std::vector<std::uint32_t> pixels(first, last);
  return pixels;
}

Canvas& shared_canvas() {
  static Canvas canvas;
  return canvas;
}

std::uint32_t unpremultiply(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return 0;
  if (alpha == 255) return premultiplied;
  const auto channel = [&](int shift) {
    const std::uint32_t value = (premultiplied >> shift) & 0xFFu;
    return std::min<std::uint32_t>(255u, (value * 255u + alpha / 2u) / alpha) << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace engine::detail

namespace engine {

std::string valid_utf8(const std::string& text) {
  std::string without_nul;
  without_nul.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(without_nul), [](char c) { return c != '\0'; });
  if (g_utf8_validate(without_nul.data(), static_cast<gssize>(without_nul.size()), nullptr)) return without_nul;
  gchar* repaired = g_utf8_make_valid(without_nul.data(), static_cast<gssize>(without_nul.size()));
  std::string result(repaired);
  g_free(repaired);
  return result;
}

}  // namespace engine
