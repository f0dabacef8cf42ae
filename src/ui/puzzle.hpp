#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/card.hpp"
#include "data/question.hpp"
#include "gui/button.hpp"
#include "ui/card_pictures.hpp"
#include "ui/task.hpp"
#include "ui/task_panel.hpp"

// A picture puzzle: 3 x 3 picture cards and one question at a time. The right card for the question turns into
// its piece of a hidden background picture, a wrong one costs a pause of one second. After the last question the
// puzzle is solved and waits for Escape; it never calls back by itself.
class Puzzle : public Task {
 public:
  explicit Puzzle(const content::Json& entry);

  void create_ui(gui::UIManager& ui_manager, std::function<void()> end_of_task) override;
  void on_puzzle_click(const gui::ClickEvent& event);

  std::string bg_bild;             // the background picture in "res/images"; may be absent
  std::vector<Question> fragen;    // the questions not asked yet
  std::vector<Card> karten;        // in file order until dealt, in dealt order afterwards
  std::optional<Question> cur_frage;  // stays the last question once all are answered
  TaskPanel aufgabe_text;

 private:
  void uncover_piece(Card& card);
  // Takes the next question off the list; there is one.
  void next_question();
  // The statement followed by one more paragraph.
  void show_panel(const std::string& last_paragraph);

  CardPictures pictures_;
};
