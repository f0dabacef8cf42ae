#pragma once

#include "engine/keys.hpp"

namespace engine { class Renderer; }

namespace app {

// In a preview, this key opens the list of every book, quiz and page; the mark names it.
inline constexpr int PREVIEW_FILES_KEY = engine::key::F3;

// The mark in the window's top right corner that tells an author that the game runs as a preview: nothing is
// saved, and every house and book is open. It lies in the strip above a screen's title bar.
void draw_preview_mark(engine::Renderer& renderer, int window_width, int window_height);

}  // namespace app
