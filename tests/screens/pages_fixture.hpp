#pragma once

#include <filesystem>

#include "harness/harness.hpp"

// The content of tests/fixtures/pages: the small world of tests/fixtures/world plus pages ("seite.json" with 13
// media, Bilder before Audios in the file), a manual, map hints for "city" and "room_01", the final notice, one
// book of one task, broken files, pictures (a 400 x 100 still, a four-frame strip, an illustration) and a sound.
inline std::filesystem::path pages_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "pages"; }
