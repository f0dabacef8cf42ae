/*
 * Checks that engine::detail::installed_family names a family that Pango draws with the same font
 * as the requested name. It covers aliases, generic names and an unknown name, each in normal and
 * bold weight and in normal and italic style. drawn_font loads a 16-point font from a Pango
 * context and returns the loaded font's own description as text, or an empty string when nothing
 * loads.
 */
#include "engine/pango_text.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Lets unique_ptr release Pango font descriptions.
struct DescriptionFree {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
using DescriptionPtr = std::unique_ptr<PangoFontDescription, DescriptionFree>;

// The font Pango draws for a family name in the given weight and style, as it describes itself.
std::string drawn_font(PangoContext* context, const std::string& family, PangoWeight weight, PangoStyle style) {
  const DescriptionPtr wanted(pango_font_description_new());
  pango_font_description_set_family(wanted.get(), family.c_str());
  pango_font_description_set_size(wanted.get(), 16 * PANGO_SCALE);
  pango_font_description_set_weight(wanted.get(), weight);
  pango_font_description_set_style(wanted.get(), style);
  PangoFont* font = pango_context_load_font(context, wanted.get());
  if (font == nullptr) return {};
  // The description is a separate allocation held by DescriptionPtr, so the font reference can be
  // dropped right after.
  const DescriptionPtr drawn(pango_font_describe(font));
  g_object_unref(font);
  gchar* name = pango_font_description_to_string(drawn.get());
  std::string result = name;
  g_free(name);
  return result;
}

TEST(InstalledFamily, DrawsTheFontTheNamedFamilyDraws) {
  // An empty layout is built only to borrow the context that the engine's layouts use.
  const engine::detail::LayoutPtr layout = engine::detail::make_layout("", {}, -1, engine::Align::Left);
  PangoContext* context = pango_layout_get_context(layout.get());
  for (const char* family :
       {"Arial", "Courier New", "Liberation Serif", "sans-serif", "monospace", "Kein Font Den Es Gibt"}) {
    for (const PangoWeight weight : {PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD}) {
      for (const PangoStyle style : {PANGO_STYLE_NORMAL, PANGO_STYLE_ITALIC}) {
        SCOPED_TRACE(std::string(family) + (weight == PANGO_WEIGHT_BOLD ? " bold" : "") +
                     (style == PANGO_STYLE_ITALIC ? " italic" : ""));
        const std::string expected = drawn_font(context, family, weight, style);
        // An empty expectation would mean no font loaded, which would make the comparison below
        // meaningless.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(drawn_font(context, engine::detail::installed_family(family), weight, style), expected);
      }
    }
  }
}

}  // namespace
