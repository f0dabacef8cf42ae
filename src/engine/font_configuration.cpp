#include "engine/font_configuration.hpp"

namespace engine::detail {

FcConfig* read_system_font_configuration() {
  FcConfig* config = FcConfigCreate();
  if (config == nullptr) return nullptr;
  bool usable = false;
  if (FcConfigParseAndLoad(config, nullptr, FcTrue)) {
    FcStrList* cache_folders = FcConfigGetCacheDirs(config);
    const bool has_cache = cache_folders != nullptr && FcStrListNext(cache_folders) != nullptr;
    if (cache_folders != nullptr) FcStrListDone(cache_folders);
    usable = has_cache && FcConfigBuildFonts(config);
  }
  if (usable) return config;
  FcConfigDestroy(config);
  return nullptr;
}

}  // namespace engine::detail
