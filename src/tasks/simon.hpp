#pragma once

#include <optional>
#include <vector>

#include "engine/sound.hpp"
#include "tasks/card.hpp"
#include "tasks/task.hpp"
#include "tasks/task_panel.hpp"
#include "widgets/button.hpp"
#include "widgets/flat_button.hpp"

namespace tasks {

// The sequence game on four coloured fields. Space starts a game: the task shows a random sequence of four
// fields, one a second, each with its place in the sequence and its tone; the learner repeats it by clicking
// within two seconds a field. Each success adds one field to the end of the sequence; a wrong field or the end
// of the time starts over. The longest sequence ever repeated is the player's record. The game is never solved
// and ends only with Escape. It runs on frame updates, which only the quiz view hands on: in a book it stays
// waiting after Space.
class Simon : public Task {
 public:
  enum class State { start, game, show, play, nextlevel, error };

  explicit Simon(const content::Json& entry);

  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  bool shows_text_panel() const override { return true; }
  void on_update(double delta_seconds) override;
  void on_simon_click(const widgets::ClickEvent& event);
  void on_key_press(int key, int modifiers) override;
  // Replaces the text panel by the one for the current state.
  void show_aufgaben_text();

  std::vector<Card> karten;  // index 2 * column + row
  TaskPanel aufgabe_text;
  State state = State::start;
  int level = 4;                           // length of the current sequence
  int cur_card = 0;                        // next element to show, or to click
  double dauer = 0.0;                      // seconds gathered since the last step
  int timer = 0;                           // steps left to repeat the sequence
  std::vector<int> spiel;                  // the sequence, as indexes into karten
  std::optional<engine::Playback> player;  // the tone of the learner's last click

 private:
  widgets::FlatButton& field(int index);
  void step_game();
  void step_show();
  void step_play();
  void step_nextlevel();
  void step_error();
};

}  // namespace tasks
