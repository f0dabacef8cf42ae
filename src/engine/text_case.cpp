/*
 * Folds text for caseless comparison in three GLib steps (repair, NFC, lower case), each result
 * owned by a holder that frees it.
 */
#include "engine/text_case.hpp"

#include <glib.h>

namespace engine {

namespace {

struct GlibString {
  gchar* text;
  ~GlibString() { g_free(text); }
};

}  // namespace

std::string caseless(std::string_view utf8) {
  const GlibString valid{g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()))};
  const GlibString composed{g_utf8_normalize(valid.text, -1, G_NORMALIZE_NFC)};
  const GlibString lower{g_utf8_strdown(composed.text, -1)};
  return lower.text;
}

}  // namespace engine
