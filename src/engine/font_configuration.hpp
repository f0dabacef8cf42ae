#pragma once

// Internal to the engine: the font configuration the text layouts use. Outside src/engine only its test includes
// this.

#include <fontconfig/fontconfig.h>

#include <string>

namespace engine::detail {

// The system's font configuration with its fonts, read as fontconfig's own start-up reads it, but without the
// template configurations that start-up also parses for listing tools: about a third of its work, none of which
// applies. The same files are read, so the same fonts are chosen and drawn alike. Null where the system
// configuration cannot be read or names no cache folder; fontconfig's own start-up then takes its fallback.
// The caller owns the result (FcConfigDestroy).
FcConfig* read_system_font_configuration();

// The family of the font that `config` chooses for the family name `requested` alone: "Liberation Sans" for
// "Arial" on Debian. Empty where it chooses none.
std::string chosen_family(FcConfig* config, const std::string& requested);

}  // namespace engine::detail
