#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/card.hpp"
#include "engine/texture.hpp"
#include "gui/texture_button.hpp"
#include "gui/ui_manager.hpp"
#include "ui/card_game_host.hpp"

namespace testing_support {

// The picture a card button shows now.
inline const engine::Texture& shown(const gui::WidgetPtr& button) {
  return dynamic_cast<const gui::TextureButton&>(*button).texture();
}

// A cut of a fixture picture, as the games cut it.
inline engine::Texture picture(const std::string& file, engine::IRect cut) {
  return engine::Texture::load(card_games_root() / "res" / "images" / file).region(cut);
}

// The buttons of the dealt cards with this key, in list order.
inline std::vector<gui::WidgetPtr> buttons_of(const std::vector<Card>& cards, const std::string& key) {
  std::vector<gui::WidgetPtr> buttons;
  for (const Card& card : cards) {
    if (card.button && card.key == key) buttons.push_back(card.button);
  }
  return buttons;
}

inline bool on_screen(const gui::UIManager& manager, const gui::WidgetPtr& widget) {
  return std::find(manager.widgets().begin(), manager.widgets().end(), widget) != manager.widgets().end();
}

// Card entries of one picture and key each.
inline content::Json card_entries(const std::vector<std::pair<std::string, std::string>>& pictures_and_keys) {
  content::Json cards = content::Json::array();
  for (const auto& [bild, key] : pictures_and_keys) cards.push_back({{"Bild", bild}, {"Key", key}});
  return cards;
}

}  // namespace testing_support
