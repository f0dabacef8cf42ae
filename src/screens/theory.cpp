#include "screens/theory.hpp"

#include <array>
#include <memory>
#include <utility>

#include "screens/media_buttons.hpp"
#include "store/game.hpp"
#include "tasks/task_panel.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/border.hpp"
#include "widgets/space.hpp"

using content::Media;
using store::gd;
using widgets::AttributedText;

namespace screens {

namespace {

// Design units: where the theory text begins and ends, and its distance from a task panel below it.
constexpr int TEXT_TOP = 640;
constexpr int TEXT_BOTTOM = 120;
constexpr int TEXT_GAP = 10;

// The four places for media buttons, in design units; a book offers no more, so later media share the first.
constexpr std::array<std::pair<int, int>, 4> MEDIA_PLACES{{{20, 70}, {230, 70}, {20, 20}, {230, 20}}};

std::pair<int, int> media_place(std::size_t index) {
  return index < MEDIA_PLACES.size() ? MEDIA_PLACES[index] : MEDIA_PLACES.front();
}

}  // namespace

Theory::Theory(std::vector<std::string> text, std::vector<Media> medias)
    : text(std::move(text)), medias(std::move(medias)) {}

void Theory::create_ui(widgets::UIManager& manager, engine::View& parent_view, bool above_task_panel) {
  parent = &parent_view;
  const engine::FRect frame{static_cast<float>(gd.scale(10)), static_cast<float>(gd.scale(10)),
                            static_cast<float>(gd.scale(420)), static_cast<float>(gd.scale(640))};
  manager.add(std::make_shared<widgets::Border>(std::make_shared<widgets::Space>(frame)));
  // Beside a game the panel covers the lower part of the frame: the text keeps to what stays in sight, so that
  // its end is reached by scrolling instead of lying hidden under the panel.
  const int bottom = above_task_panel ? tasks::TaskPanel::TOP + TEXT_GAP : TEXT_BOTTOM;
  auto theory_text = std::make_shared<AttributedText>(gd.scale(20), gd.scale(bottom), gd.scale(400),
                                                      gd.scale(TEXT_TOP - bottom), text);
  theory_text->set_background(ALMOND);  // the book's background
  theory_text->main_text = true;
  manager.add(std::move(theory_text));
  add_media_buttons(manager, medias, media_place, [this](const widgets::ClickEvent& event) { on_media_click(event); });
}

void Theory::on_media_click(const widgets::ClickEvent& event) {
  if (parent == nullptr || event.source == nullptr) return;
  open_media(medias, event.source->label_text(), parent->shared_from_this());
}

}  // namespace screens
