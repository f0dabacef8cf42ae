#include "engine/text.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "engine/pango_text.hpp"
#include "engine/renderer.hpp"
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
  const std::string& family = detail::installed_family(style.family);
  pango_attr_list_insert(list, ranged(pango_attr_family_new(family.c_str()), start, end));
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
  // Nothing to draw. Laying it out anyway would load its font: milliseconds at start-up for an empty label.
  if (text.empty()) return {};
  const std::string key = detail::TextCache::key(text, style, wrap_width, align);
  if (const detail::CachedText* hit = cache().find(key); hit != nullptr && hit->texture) return *hit->texture;

  const detail::LayoutPtr layout = detail::make_layout(text, style, wrap_width, align);
  const PangoRectangle logical = detail::logical_pixels(layout.get());
  const TextSize size{logical.width, logical.height};
  // A wrapped text fills its whole width so that the alignment of its lines shows in the texture.
  const int width = std::min(wrap_width >= 0 ? wrap_width : logical.width, MAX_TEXTURE_EDGE);
  const int height = std::min(logical.height, MAX_TEXTURE_EDGE);
  Texture texture;
  if (width > 0 && height > 0) {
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

namespace {
// Rows of pixels made at a time as the text scrolls into view.
constexpr int STRIP_HEIGHT = 128;
// Ink may reach a little beyond a paragraph's logical box (descenders, italics); a strip paints the paragraphs
// that come this close to it.
constexpr int INK_OVERHANG = 16;
// Text laid out by a draw beyond what it shows: about a millisecond's work, so that a long text is complete a
// few frames after it first shows without any frame laying out much of it.
constexpr std::size_t LAYOUT_STEP_BYTES = 1024;

std::size_t text_bytes(const RichParagraph& paragraph) {
  std::size_t bytes = 0;
  for (const TextRun& run : paragraph.runs) bytes += run.text.size();
  return bytes;
}
}  // namespace

struct RichTextLayout::State {
  std::vector<RichParagraph> paragraphs;
  std::vector<detail::LayoutPtr> layouts;  // the first paragraphs, laid out so far
  std::vector<int> paragraph_tops;
  std::vector<int> line_tops;
  int laid_out_height = 0;
  // For the estimate of the rest: the laid-out paragraphs that hold text, their bytes and their height.
  std::size_t laid_out_bytes = 0;
  int height_of_laid_out_bytes = 0;
  bool has_text = false;
  // Black text is the same premultiplied and straight, so its pixels need no conversion.
  bool needs_unpremultiply = false;
  std::optional<Color> background;  // painted under the text; the pixels are then opaque
  std::vector<Texture> strips;  // by index from the top; empty until made
  std::optional<Texture> whole;

  bool all_laid_out() const { return layouts.size() == paragraphs.size(); }
  int known_height() const { return laid_out_height; }

  void lay_out_next(int width) {
    const RichParagraph& paragraph = paragraphs[layouts.size()];
    layouts.push_back(paragraph_layout(paragraph, width));
    PangoLayout* layout = layouts.back().get();
    paragraph_tops.push_back(laid_out_height);
    append_line_tops(layout, laid_out_height, line_tops);
    const int height = detail::logical_pixels(layout).height;
    laid_out_height += height;
    if (const std::size_t bytes = text_bytes(paragraph); bytes > 0) {
      laid_out_bytes += bytes;
      height_of_laid_out_bytes += height;
    }
    has_text = has_text || pango_layout_get_character_count(layout) > 0;
  }

  // Lays out paragraphs until the text reaches `bottom` pixels (or ends).
  void lay_out_to(int width, int bottom) {
    while (!all_laid_out() && laid_out_height < bottom) lay_out_next(width);
  }

  // Lays out further paragraphs until about `bytes` more of text are laid out (or the text ends).
  void lay_out_more(int width, std::size_t bytes) {
    const std::size_t goal = laid_out_bytes + bytes;
    while (!all_laid_out() && laid_out_bytes < goal) lay_out_next(width);
  }

  // The laid-out height and, for each paragraph still to come, a line at least, or its text at the laid-out
  // text's height per byte.
  int estimated_height() const {
    if (all_laid_out() || line_tops.empty()) return laid_out_height;
    const double line = static_cast<double>(laid_out_height) / static_cast<double>(line_tops.size());
    const double per_byte =
        laid_out_bytes > 0 ? height_of_laid_out_bytes / static_cast<double>(laid_out_bytes) : 0.0;
    double rest = 0;
    for (std::size_t i = layouts.size(); i < paragraphs.size(); ++i) {
      rest += std::max(line, static_cast<double>(text_bytes(paragraphs[i])) * per_byte);
    }
    return laid_out_height + static_cast<int>(std::lround(rest));
  }

  // Paints every laid-out paragraph that reaches into rows [top, top + height) of the text.
  std::vector<std::uint32_t> paint(int width, int top, int height) const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* cr = cairo_create(surface);
    if (background) {
      cairo_set_source_rgb(cr, background->r / 255.0, background->g / 255.0, background->b / 255.0);
      cairo_paint(cr);
    }
    for (std::size_t i = 0; i < layouts.size() && paragraph_tops[i] < top + height + INK_OVERHANG; ++i) {
      const int bottom = i + 1 < paragraph_tops.size() ? paragraph_tops[i + 1] : laid_out_height;
      if (bottom + INK_OVERHANG <= top) continue;
      cairo_move_to(cr, 0, paragraph_tops[i] - top);
      pango_cairo_show_layout(cr, layouts[i].get());
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Opaque pixels are the same premultiplied and straight.
    if (needs_unpremultiply && !background) {
      std::transform(pixels.begin(), pixels.end(), pixels.begin(), detail::unpremultiply);
    }
    return pixels;
  }

  Texture picture(int width, int height, int top) const {
    return Texture::from_pixels(width, height, paint(width, top, height), background.has_value());
  }

  const Texture& strip(int width, int index) {
    if (static_cast<std::size_t>(index) >= strips.size()) strips.resize(static_cast<std::size_t>(index) + 1);
    Texture& made = strips[static_cast<std::size_t>(index)];
    if (made.empty()) {
      const int top = index * STRIP_HEIGHT;
      lay_out_to(width, top + STRIP_HEIGHT);
      const int height = std::min(STRIP_HEIGHT, laid_out_height - top);
      const int strip_width = std::min(width, MAX_TEXTURE_EDGE);
      if (height > 0) made = picture(strip_width, height, top);
    }
    return made;
  }
};

RichTextLayout::RichTextLayout(const std::vector<RichParagraph>& paragraphs, int width)
    : width_(std::max(width, 0)), state_(std::make_shared<State>()) {
  if (width_ == 0) return;
  state_->paragraphs = paragraphs;
  for (const RichParagraph& paragraph : paragraphs) {
    for (const TextRun& run : paragraph.runs) {
      const Color c = run.style.color;
      state_->needs_unpremultiply = state_->needs_unpremultiply || c.r != 0 || c.g != 0 || c.b != 0;
    }
  }
}

void RichTextLayout::set_background(Color background) {
  if (state_->background == background) return;
  state_->background = background;
  state_->strips.clear();
  state_->whole.reset();
}

bool RichTextLayout::complete() const { return state_->all_laid_out(); }

int RichTextLayout::content_height() const {
  // A first step of text gives the estimate its measure.
  State& state = *state_;
  if (state.laid_out_bytes < LAYOUT_STEP_BYTES) state.lay_out_more(width_, LAYOUT_STEP_BYTES - state.laid_out_bytes);
  return state.estimated_height();
}

const std::vector<int>& RichTextLayout::line_tops() const {
  state_->lay_out_to(width_, INT_MAX);
  return state_->line_tops;
}

RichTextLayout::TextPosition RichTextLayout::position_at(int offset) const {
  State& state = *state_;
  state.lay_out_to(width_, offset + 1);
  for (std::size_t i = 0; i < state.layouts.size(); ++i) {
    const int bottom = i + 1 < state.paragraph_tops.size() ? state.paragraph_tops[i + 1] : state.laid_out_height;
    if (bottom <= offset) continue;
    PangoLayoutIter* iter = pango_layout_get_iter(state.layouts[i].get());
    std::size_t byte = 0;
    do {
      int line_top = 0;
      int line_bottom = 0;
      pango_layout_iter_get_line_yrange(iter, &line_top, &line_bottom);
      byte = static_cast<std::size_t>(pango_layout_iter_get_index(iter));
      if (state.paragraph_tops[i] + PANGO_PIXELS(line_bottom) > offset) break;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return {i, byte};
  }
  return {state.paragraphs.size(), 0};
}

const Texture& RichTextLayout::texture() const {
  State& state = *state_;
  if (state.whole) return *state.whole;
  state.lay_out_to(width_, INT_MAX);
  state.whole.emplace();
  if (!state.has_text || state.laid_out_height <= 0) return *state.whole;
  const int canvas_width = std::min(width_, MAX_TEXTURE_EDGE);
  const int height = std::min(state.laid_out_height, MAX_TEXTURE_EDGE);
  *state.whole = state.picture(canvas_width, height, 0);
  return *state.whole;
}

void RichTextLayout::draw(Renderer& renderer, int offset, const FRect& area) const {
  State& state = *state_;
  const int visible_width = std::min({width_, MAX_TEXTURE_EDGE, static_cast<int>(area.w)});
  const int first = std::max(offset, 0);
  const int last = offset + static_cast<int>(area.h);  // one past the last row shown
  if (visible_width <= 0 || last <= first) return;
  state.lay_out_to(width_, last);
  if (!state.has_text && state.all_laid_out()) return;
  for (int index = first / STRIP_HEIGHT; index * STRIP_HEIGHT < std::min(last, state.known_height()); ++index) {
    const Texture& strip = state.strip(width_, index);
    const int strip_top = index * STRIP_HEIGHT;
    const int from = std::max(first, strip_top);
    const int to = std::min(last, strip_top + strip.height());
    if (to <= from) continue;
    const Texture shown = strip.region({0, from - strip_top, visible_width, to - from});
    // Rows count down from the area's top edge; the renderer's rectangles are y-up.
    renderer.draw_texture(shown, {area.x, area.top() - static_cast<float>(to - offset), static_cast<float>(visible_width),
                                  static_cast<float>(to - from)});
  }
  state.lay_out_more(width_, LAYOUT_STEP_BYTES);
}

}  // namespace engine
