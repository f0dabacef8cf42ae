/*
 * Builds fontconfig's system configuration and asks it which family it picks for a requested name.
 */
#include "engine/font_configuration.hpp"

namespace engine::detail {

FcConfig* read_system_font_configuration() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  bool usable = false;
  // A null file name loads the default configuration file; FcTrue makes a failure get reported.
  if (FcConfigParseAndLoad(config, nullptr, FcTrue)) {
    FcStrList* cache_folders = FcConfigGetCacheDirs(config);
    // Only the first cache folder is checked: a configuration that names none is refused.
    const bool has_cache = cache_folders != nullptr && FcStrListNext(cache_folders) != nullptr;
    if (cache_folders != nullptr) FcStrListDone(cache_folders);
    usable = has_cache && FcConfigBuildFonts(config);
  }
  if (usable) return config;
  // Destroyed on every failure, so the caller only ever owns a usable configuration.
  FcConfigDestroy(config);
  return nullptr;
}

std::string chosen_family(FcConfig* config, const std::string& requested) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(requested.c_str()));
  // FcFontMatch expects the configured and default substitutions to be applied to the pattern
  // first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return {};
  FcChar8* family = nullptr;
  std::string chosen;
  // The string belongs to `match`, so it is copied before the match is destroyed below.
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch) chosen = reinterpret_cast<const char*>(family);
  FcPatternDestroy(match);
  return chosen;
}

}  // namespace engine::detail
