#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/media.hpp"
#include "engine/view.hpp"
#include "widgets/ui_manager.hpp"

namespace widgets {
struct ClickEvent;
}

namespace screens {

// Where the button of the medium at a position of the list stands: its lower-left corner in design units.
using MediaButtonPlace = std::function<std::pair<int, int>(std::size_t index)>;

// One button of 190 x 30 in the standard style per medium, in list order, labelled with its description.
void add_media_buttons(widgets::UIManager& manager, const std::vector<content::Media>& medias,
                       const MediaButtonPlace& place, const std::function<void(const widgets::ClickEvent&)>& on_click);

// Shows the image or audio view of every medium whose button shows `label` (labels are distinct within a file,
// so one opens); that view returns to `back`.
void open_media(const std::vector<content::Media>& medias, const std::string& label, const engine::ViewPtr& back);

}  // namespace screens
