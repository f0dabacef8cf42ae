/*
 * Renders each picture of the seven groups into res/images as one PNG and returns one Summary line
 * per file. A strip is p.frames cells wide; the same painter draws each cell with its frame
 * number, shifted right by frame · width and clipped to that cell.
 */
#include "pictures.hpp"

#include "canvas.hpp"
#include "generator.hpp"

namespace assets {

Summary write_images(const std::filesystem::path& res) {
  const auto folder = res / "images";
  std::filesystem::create_directories(folder);
  Summary summary;
  for (const auto group : {diagram_pictures(), scene_pictures(), card_pictures(), energy_pictures(), nature_pictures(),
                            magnetism_pictures(), induction_pictures()}) {
    for (const Picture& p : group) {
      Canvas canvas(p.width * p.frames, p.height);
      for (int frame = 0; frame < p.frames; ++frame) {
        // Scoped per frame so translations and clips do not pile up; width 400, frame 2 starts at
        // x 800.
        Saved saved(canvas.cr());
        cairo_translate(canvas.cr(), frame * p.width, 0);
        cairo_rectangle(canvas.cr(), 0, 0, p.width, p.height);
        cairo_clip(canvas.cr());
        p.paint(canvas.cr(), frame);
      }
      canvas.write_png(folder / p.file);
      summary.push_back(std::string("images/") + p.file + ": " + std::to_string(p.frames) + " x " +
                        std::to_string(p.width) + " x " + std::to_string(p.height));
    }
  }
  return summary;
}

}  // namespace assets
