/*
 * Connects a page's media list to its buttons and back again. add_media_buttons asks the caller's
 * place function where each button goes and labels it with the medium's description. open_media
 * later matches a clicked label against those descriptions to pick the medium, then opens an image
 * or audio view that returns to the given view.
 */
#include "screens/media_buttons.hpp"

#include <memory>

#include "const.hpp"
#include "engine/window.hpp"
#include "screens/audio_view.hpp"
#include "screens/image_view.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "widgets/screen_parts.hpp"

using content::Media;
using store::gd;

namespace screens {

void add_media_buttons(widgets::UIManager& manager, const std::vector<Media>& medias, const MediaButtonPlace& place,
                       const std::function<void(const widgets::ClickEvent&)>& on_click) {
  for (std::size_t i = 0; i < medias.size(); ++i) {
    const auto [x, y] = place(i);
    auto button = widgets::make_standard_button(medias[i].description, design_rect(x, y, 190, 30), gd.scale(FONT_SIZE));
    button->on_click = on_click;
    manager.add(button);
  }
}

void open_media(const std::vector<Media>& medias, const std::string& label, const engine::ViewPtr& back) {
  engine::Window& window = engine::Window::instance();
  for (const Media& medium : medias) {
    if (medium.description != label) continue;
    // Only the types "image" and "audio" open a view; a medium of any other type is passed over
    // without notice.
    if (medium.typ == "image") window.show_view(std::make_shared<ImageView>(medium, back));
    if (medium.typ == "audio") window.show_view(std::make_shared<AudioView>(medium, back));
  }
}

}  // namespace screens
