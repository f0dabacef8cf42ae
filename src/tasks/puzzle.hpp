#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/question.hpp"
#include "tasks/card.hpp"
#include "tasks/card_pictures.hpp"
#include "tasks/task.hpp"
#include "tasks/task_panel.hpp"
#include "widgets/button.hpp"

namespace tasks {

// A picture puzzle: 3 x 3 picture cards and one question at a time. The right card for the question turns into
// its piece of a hidden background picture, a wrong one costs a pause of one second. After the last question the
// puzzle is solved and waits for Escape; it never calls back by itself.
class Puzzle : public Task {
 public:
  explicit Puzzle(const content::Json& entry);

  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  bool shows_text_panel() const override { return true; }
  void on_puzzle_click(const widgets::ClickEvent& event);

  std::string bg_bild;             // the background picture in "res/images"; may be absent
  std::vector<content::Question> fragen;    // the questions not asked yet
  std::vector<Card> karten;        // in file order until dealt, in dealt order afterwards
  std::optional<content::Question> cur_frage;  // stays the last question once all are answered
  TaskPanel aufgabe_text;

 private:
  void uncover_piece(Card& card);
  // Takes the next question off the list; there is one.
  void next_question();
  // The statement followed by one more paragraph.
  void show_panel(const std::string& last_paragraph);

  CardPictures pictures_{place()};
};

}  // namespace tasks
