#include "engine/text.hpp"

#include <algorithm>

#include "engine/pango_text.hpp"
#include "engine/text_cache.hpp"

namespace engine {
namespace {

// Screens show a few hundred texts at most; the bounds only stop slow growth over a long run.
constexpr std::size_t CACHE_ENTRIES = 4096;
constexpr std::size_t CACHE_PIXELS = std::size_t{32} << 20;  // 128 MiB of ARGB
// Renderers commonly refuse textures taller or wider than this; text beyond it is cut off.
constexpr int MAX_TEXTURE_EDGE = 16384;

detail::TextCache& cache() {
  // Never destroyed: cached textures must not outlive the texture bookkeeping during static destruction.
  static auto* text_cache = new detail::TextCache(CACHE_ENTRIES, CACHE_PIXELS);
  return *text_cache;
}

TextSize size_of(PangoLayout* layout) {
  const PangoRectangle logical = detail::logical_pixels(layout);
  return {logical.width, logical.height};
}

// Width and colour do not change the measured size, so measuring shares one entry per text and font.
std::string measure_key(const std::string& text, TextStyle style, int wrap_width) {
  style.color = BLACK;
  return detail::TextCache::key(text, style, wrap_width, Align::Left);
}

void set_source(cairo_t* cr, Color color) {
  cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

PangoAttribute* ranged(PangoAttribute* attribute, std::size_t start, std::size_t end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  return attribute;
}

void add_run_attributes(PangoAttrList* list, const TextStyle& style, std::size_t start, std::size_t end) {
  const auto channel16 = [](std::uint8_t c) { return static_cast<guint16>(c * 257); };
  pango_attr_list_insert(list, ranged(pango_attr_family_new(style.family.c_str()), start, end));
  pango_attr_list_insert(
      list, ranged(pango_attr_size_new(static_cast<int>(std::clamp(style.size, 1.0, 1000.0) * PANGO_SCALE)), start, end));
  pango_attr_list_insert(list, ranged(pango_attr_weight_new(style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL), start, end));
  pango_attr_list_insert(list, ranged(pango_attr_style_new(style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL), start, end));
  pango_attr_list_insert(
      list, ranged(pango_attr_foreground_new(channel16(style.color.r), channel16(style.color.g), channel16(style.color.b)),
                   start, end));
  if (style.color.a != 255) {
    pango_attr_list_insert(list, ranged(pango_attr_foreground_alpha_new(channel16(style.color.a)), start, end));
  }
}

// One layout per paragraph, since Pango aligns whole layouts only. The first run's style is the base font, so
// an empty paragraph still takes the height of a line in that style.
detail::LayoutPtr paragraph_layout(const RichParagraph& paragraph, int width) {
  std::string text;
  PangoAttrList* attributes = pango_attr_list_new();
  for (const TextRun& run : paragraph.runs) {
    const std::size_t start = text.size();
    text += valid_utf8(run.text);
    if (text.size() > start) add_run_attributes(attributes, run.style, start, text.size());
  }
  const TextStyle base = paragraph.runs.empty() ? TextStyle{} : paragraph.runs.front().style;
  detail::LayoutPtr layout = detail::make_layout(text, base, width, paragraph.align);
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

void append_line_tops(PangoLayout* layout, int paragraph_top, std::vector<int>& tops) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    int line_top = 0;
    int line_bottom = 0;
    pango_layout_iter_get_line_yrange(iter, &line_top, &line_bottom);
    tops.push_back(paragraph_top + PANGO_PIXELS(line_top));
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
}

}  // namespace

TextSize measure_text(const std::string& text, const TextStyle& style, int wrap_width) {
  const std::string key = measure_key(text, style, wrap_width);
  if (const detail::CachedText* hit = cache().find(key)) return hit->size;
  const TextSize size = size_of(detail::make_layout(text, style, wrap_width, Align::Left).get());
  cache().insert(key, size);
  return size;
}

Texture render_text(const std::string& text, const TextStyle& style, int wrap_width, Align align) {
  const std::string key = detail::TextCache::key(text, style, wrap_width, align);
  if (const detail::CachedText* hit = cache().find(key); hit != nullptr && hit->texture) return *hit->texture;

  const detail::LayoutPtr layout = detail::make_layout(text, style, wrap_width, align);
  const PangoRectangle logical = detail::logical_pixels(layout.get());
  const TextSize size{logical.width, logical.height};
  // A wrapped text fills its whole width so that the alignment of its lines shows in the texture.
  const int width = std::min(wrap_width >= 0 ? wrap_width : logical.width, MAX_TEXTURE_EDGE);
  const int height = std::min(logical.height, MAX_TEXTURE_EDGE);
  Texture texture;
  if (!text.empty() && width > 0 && height > 0) {
    detail::Canvas& canvas = detail::shared_canvas();
    cairo_t* cr = canvas.begin(width, height);
    set_source(cr, style.color);
    cairo_move_to(cr, wrap_width >= 0 ? 0 : -logical.x, -logical.y);
    pango_cairo_show_layout(cr, layout.get());
    texture = Texture::from_pixels(width, height, canvas.finish());
  }
  cache().set_texture(key, size, texture);
  return texture;
}

std::vector<int> caret_offsets(const std::string& text, const TextStyle& style) {
  const std::string valid = valid_utf8(text);
  const detail::LayoutPtr layout = detail::make_layout(valid, style, -1, Align::Left);
  std::vector<int> offsets;
  const char* const begin = valid.c_str();
  const char* const end = begin + valid.size();
  for (const char* p = begin;; p = g_utf8_next_char(p)) {
    PangoRectangle strong{};
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(p - begin), &strong, nullptr);
    offsets.push_back(PANGO_PIXELS(strong.x));
    if (p >= end) break;
  }
  return offsets;
}

RichTextLayout::RichTextLayout(const std::vector<RichParagraph>& paragraphs, int width) : width_(std::max(width, 0)) {
  if (width_ == 0) return;
  std::vector<detail::LayoutPtr> layouts;
  std::vector<int> paragraph_tops;
  bool has_text = false;
  for (const RichParagraph& paragraph : paragraphs) {
    layouts.push_back(paragraph_layout(paragraph, width_));
    paragraph_tops.push_back(content_height_);
    append_line_tops(layouts.back().get(), content_height_, line_tops_);
    content_height_ += detail::logical_pixels(layouts.back().get()).height;
    has_text = has_text || pango_layout_get_character_count(layouts.back().get()) > 0;
  }
  if (!has_text || content_height_ <= 0) return;

  const int canvas_width = std::min(width_, MAX_TEXTURE_EDGE);
  const int height = std::min(content_height_, MAX_TEXTURE_EDGE);
  detail::Canvas& canvas = detail::shared_canvas();
  cairo_t* cr = canvas.begin(canvas_width, height);
  for (std::size_t i = 0; i < layouts.size() && paragraph_tops[i] < height; ++i) {
    cairo_move_to(cr, 0, paragraph_tops[i]);
    pango_cairo_show_layout(cr, layouts[i].get());
  }
  texture_ = Texture::from_pixels(canvas_width, height, canvas.finish());
}

}  // namespace engine
