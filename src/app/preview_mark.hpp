#pragma once

namespace engine { class Renderer; }

namespace app {

// The mark in the window's top right corner that tells an author that the game runs as a preview: nothing is
// saved, and every house and book is open. It lies in the strip above a screen's title bar.
void draw_preview_mark(engine::Renderer& renderer, int window_width, int window_height);

}  // namespace app
