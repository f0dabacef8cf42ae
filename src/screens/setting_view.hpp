#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "widgets/screen_view.hpp"

namespace widgets {
class FlatButton;
class InputText;
class Label;
struct ClickEvent;
}  // namespace widgets

namespace screens {

class MenuView;

// The player's settings behind the menu: the window scale, the sound volume and the volume and pace of reading
// aloud as typed percentages, applied with Enter, the avatar chosen from a row of pictures, and whether the
// widgets are read aloud as the keys reach them. Every change is saved at once; a new scale resizes the window
// and the screens that live on during the game.
class SettingView : public widgets::ScreenView {
 public:
  explicit SettingView(std::shared_ptr<MenuView> menu);

  void setup() override {}
  void create_ui();
  void on_show_view() override;
  void on_hide_view() override;
  void on_draw() override;
  void on_resize(int width, int height) override;
  void on_key_press(int key, int modifiers) override;
  void on_mouse_press(float x, float y, int button, int modifiers) override;
  void on_click(const widgets::ClickEvent& event);
  // Mouse presses reach on_mouse_press also when a field takes them, so that the field pressed becomes the one
  // that Enter applies to.
  void dispatch(const engine::Event& event) override;

  std::vector<std::string> avatars;
  std::shared_ptr<MenuView> menu;
  std::shared_ptr<widgets::InputText> input_scale;
  std::shared_ptr<widgets::InputText> input_volume;
  std::shared_ptr<widgets::InputText> input_speech_volume;
  std::shared_ptr<widgets::InputText> input_speech_rate;
  std::shared_ptr<widgets::InputText> active_input;
  std::shared_ptr<widgets::FlatButton> read_on_focus_button;

 private:
  void apply_active_input();
  // A typed scale out of range, or one whose window the display cannot hold, is refused with the reason under
  // the field; a scale that fits is applied.
  void apply_typed_scale();
  void apply_scale(int percent);
  // Adds a row of a label, a percentage field showing `stored`, and the range it allows (with `unit` where the
  // label does not name it).
  std::shared_ptr<widgets::InputText> add_percentage_row(const std::string& name, int y, int stored, int lowest,
                                                         int highest, const std::string& unit = "");
  void add_read_on_focus_row(int y);
  void toggle_read_on_focus();
  void show_read_on_focus(bool on);
  void activate(const std::shared_ptr<widgets::InputText>& field);
  std::vector<std::shared_ptr<widgets::InputText>> fields() const;

  int built_width_ = 0;
  int built_height_ = 0;
  std::shared_ptr<widgets::Label> scale_problem_;  // the line under the scale field
};

// The avatar sheets in "res/avatars" that can be offered, by file name: every ".png" that reads as a picture of
// at least one whole sheet. Others are named on stderr and left out.
std::vector<std::string> list_avatars();

// The typed value of a percentage field clamped to [lowest, highest]; none unless the text, line breaks and the
// white space around it aside, is all decimal digits. Digit strings of any length are fine: a huge number is simply
// above `highest`.
std::optional<int> clamped_percentage(const std::string& typed, int lowest, int highest);

}  // namespace screens
