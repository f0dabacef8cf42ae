#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/texture.hpp"
#include "tasks/card.hpp"
#include "tasks/card_pictures.hpp"
#include "tasks/task.hpp"
#include "tasks/task_panel.hpp"
#include "widgets/button.hpp"

namespace tasks {

// A memory game of 4 x 4 cards lying face down. Two clicks turn two cards and tell at once whether they form a
// pair (equal keys); Space goes on: a pair leaves the board, two different cards turn face down again after a
// pause of one second. The game is solved, and calls back, when the last card has left the board.
class Memory : public Task {
 public:
  explicit Memory(const content::Json& entry);

  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  bool shows_text_panel() const override { return true; }
  void on_memory_click(const widgets::ClickEvent& event);
  void on_key_press(int key, int modifiers) override;

  // Cards of the entry in file order until dealt, in dealt order afterwards; a pair that leaves the board leaves
  // the list too. Cards beyond the first 16 are never dealt, so such a list never empties.
  std::vector<Card> karten;
  TaskPanel aufgabe_text;
  // The cards turned in this move, as positions in `karten`.
  std::optional<std::size_t> first_card;
  std::optional<std::size_t> second_card;

 private:
  std::optional<std::size_t> card_of(const widgets::Widget* button) const;
  void show_face(const Card& card);
  void show_back(const Card& card);
  void take_off_board(std::size_t first, std::size_t second);

  CardPictures pictures_{place()};
  engine::Texture back_;
};

}  // namespace tasks
