#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "tasks/card.hpp"
#include "widgets/texture_button.hpp"
#include "widgets/ui_manager.hpp"

namespace testing_support {

// The content root of the card games: pictures in res/images and the two task sounds.
inline std::filesystem::path card_games_root() { return std::filesystem::path(FUNKELWERK_FIXTURES) / "cardgames"; }

inline void click_widget(Harness& harness, const widgets::Widget& widget) {
  const engine::FRect& r = widget.rect();
  harness.click(r.x + r.w / 2, r.y + r.h / 2);
}

// The value of `correct` at each call back.
inline std::vector<bool> callbacks(const TaskHostView& host) {
  std::vector<bool> correct;
  for (const TaskHostView::Outcome& outcome : host.outcomes()) correct.push_back(outcome.correct);
  return correct;
}

// The picture a card button shows now.
inline const engine::Texture& shown(const widgets::WidgetPtr& button) {
  return dynamic_cast<const widgets::TextureButton&>(*button).texture();
}

// A cut of a fixture picture, as the games cut it.
inline engine::Texture picture(const std::string& file, engine::IRect cut) {
  return engine::Texture::load(card_games_root() / "res" / "images" / file).region(cut);
}

// The buttons of the dealt cards with this key, in list order.
inline std::vector<widgets::WidgetPtr> buttons_of(const std::vector<tasks::Card>& cards, const std::string& key) {
  std::vector<widgets::WidgetPtr> buttons;
  for (const tasks::Card& card : cards) {
    if (card.button && card.key == key) buttons.push_back(card.button);
  }
  return buttons;
}

inline bool on_screen(const widgets::UIManager& manager, const widgets::WidgetPtr& widget) {
  return std::find(manager.widgets().begin(), manager.widgets().end(), widget) != manager.widgets().end();
}

// Card entries of one picture and key each.
inline content::Json card_entries(const std::vector<std::pair<std::string, std::string>>& pictures_and_keys) {
  content::Json cards = content::Json::array();
  for (const auto& [bild, key] : pictures_and_keys) cards.push_back({{"Bild", bild}, {"Key", key}});
  return cards;
}

// A picture puzzle of nine cards numbered 1 to 9 ("zahl1.png" … with the keys "1" …), each asked for by its
// number, on the card games' root.
inline std::shared_ptr<TaskHostView> show_number_puzzle(Harness& harness) {
  content::Json fragen = content::Json::array();
  std::vector<std::pair<std::string, std::string>> cards;
  for (int n = 1; n <= 9; ++n) {
    fragen.push_back({{"Text", "Wo ist die " + std::to_string(n) + "?"}, {"Key", std::to_string(n)}});
    cards.emplace_back("zahl" + std::to_string(n) + ".png", std::to_string(n));
  }
  return show_task(harness, content::Json{{"Art", "Puzzle"}, {"Aufgabe", {"Klicke auf die Zahl."}}, {"Bild", "pieces.png"},
                                          {"Fragen", fragen}, {"Karten", card_entries(cards)}});
}

}  // namespace testing_support
