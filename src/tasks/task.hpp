#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/fault.hpp"
#include "engine/sound.hpp"
#include "widgets/input_text.hpp"
#include "widgets/ui_manager.hpp"

namespace tasks {

// One exercise of a book or a house quiz. The host view builds every task of its file up front, shows one at a
// time through create_ui, hands it key presses (the quiz view also frame updates), and reads `correct` and
// `exit_task` when the task calls `callback`. After calling back a task adds nothing more to the manager: the
// host may have emptied it or switched to another view already.
class Task {
 public:
  explicit Task(const content::Json& entry);
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Kinds that override these call the base first.
  virtual void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task);
  virtual void on_update(double /*delta_seconds*/) {}
  virtual void on_key_press(int key, int modifiers);
  // Whether the task puts its text panel at the lower left (see TaskPanel), where a book shows its theory.
  virtual bool shows_text_panel() const { return false; }
  // The first of the widgets this task has added to the host's manager (its frame); what the task shows
  // follows it. Null before create_ui.
  const widgets::Widget* first_widget() const { return frame_; }

  std::vector<std::string> aufgabe;
  std::string tipp;
  bool exit_task = false;
  std::shared_ptr<widgets::InputText> input_answer;  // the question task's answer field only
  widgets::UIManager* manager = nullptr;
  bool correct = false;  // never set back once true
  std::function<void()> callback;
  // Told of every answer the task judges, right or wrong (see judged); the book notes them for the teacher.
  std::function<void(bool right)> on_judged;
  bool msg_active = false;  // the question task's answer message is open
  // A fault of the content keeps the task from judging any answer (a formula that cannot be computed, a question
  // without a right answer to choose or without a known type); leaving it then counts as not having answered,
  // before an answer or after, so that the author's mistake never costs the learner anything.
  bool cannot_judge = false;
  engine::Sound lose_sound;
  engine::Sound ok_sound;

 protected:
  // Plays at the player's volume.
  static engine::Playback play(const engine::Sound& sound);
  // A judged answer: a question's answer, a turned pair of memory cards, a puzzle card chosen for the current
  // question, a word-search pick that completes or breaks a word. Not a refused input nor a first card.
  void judged(bool right) const {
    if (on_judged) on_judged(right);
  }
  // Reports a fault of this task's entry, naming its file and number even after the file has been read.
  void report_fault(content::Fault fault) const;
  const content::Place& place() const { return place_; }

 private:
  content::Place place_ = content::current_place();
  const widgets::Widget* frame_ = nullptr;
};

}  // namespace tasks
