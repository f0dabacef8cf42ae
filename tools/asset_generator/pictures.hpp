#pragma once

#include <cairo.h>

#include <span>

// The learning pictures of the demo world: every picture is one painter that draws one frame; a strip of
// n frames is painted n times side by side.
namespace assets {

using PicturePainter = void (*)(cairo_t* cr, int frame);

struct Picture {
  const char* file;  // in res/images
  int width, height;  // of one frame
  int frames;         // 1 for a still picture
  PicturePainter paint;
};

std::span<const Picture> diagram_pictures();  // pictures_diagrams.cpp: circuits, formulas, safety
std::span<const Picture> scene_pictures();    // pictures_scenes.cpp: puzzle pictures, Funki's pages
std::span<const Picture> card_pictures();     // pictures_cards.cpp: memory and puzzle cards, the card back
std::span<const Picture> nature_pictures();   // pictures_nature.cpp: charge, lightning, the body and safety
std::span<const Picture> energy_pictures();   // pictures_energy.cpp: energy sources, the bill, LED and sensors
std::span<const Picture> magnetism_pictures();  // pictures_magnetism.cpp: magnets, induction, transformer, grid
std::span<const Picture> induction_pictures();  // pictures_induction.cpp: the films of the transformer and the grid

}  // namespace assets
