#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/content_rules.hpp"
#include "tasks/task.hpp"
#include "widgets/button.hpp"
#include "widgets/message_box.hpp"
#include "widgets/text_variables.hpp"

namespace tasks {

// A question. "Multi": the learner clicks one of the answer buttons; "Zahl": types a number that is compared,
// after rounding both, with the value of the formula in "Richtig" over the drawn variables; "Text": types a word
// that is compared regardless of letter case. Any other type only shows the statement. Every answer is judged at
// once with a sound and a message; confirming the message ends the task after a right answer or any answer to an
// exit task, and otherwise lets the learner answer again.
class Frage : public Task {
 public:
  // An answer button's size in design units; the world check measures the answers against it.
  static constexpr int ANSWER_WIDTH = content::rules::ANSWER_BUTTON_WIDTH;
  static constexpr int ANSWER_HEIGHT = content::rules::ANSWER_BUTTON_HEIGHT;

  // Draws the variable values once: every visit builds new tasks and so draws again.
  explicit Frage(const content::Json& entry);

  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  void on_key_press(int key, int modifiers) override;
  void on_antwort_click(const widgets::ClickEvent& event);
  // Judges a typed answer, already trimmed.
  void check_answer(const std::string& answer);
  void on_ok(const widgets::MessageBoxEvent& event);

  std::string type;
  std::string correct_answer;
  long long digits = 0;
  std::vector<std::pair<std::string, std::string>> answers;  // key and text, in file order
  std::vector<std::pair<std::string, std::vector<widgets::TextValue>>> variables;
  widgets::TextVariables cur_variables;

 private:
  void find_entry_faults();
  // Whether "Richtig" names one of the answers of a "Multi" question.
  bool right_answer_offered() const;
  // The value of the formula over the drawn numbers, or the reason why there is none.
  std::optional<double> expected_value(std::string& error) const;
  void add_answer_buttons();
  void add_answer_field();
  void show_verdict(bool right);
  // A box that judges nothing (no sound, the task stays): a formula that cannot be computed, or an answer that
  // is not a number. After OK the answer field takes the keys again, its text marked to be typed over.
  void show_notice(const std::string& message);
};

}  // namespace tasks
