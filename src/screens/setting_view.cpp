/*
 * Builds and runs the settings screen: four percentage fields, a row of avatar buttons and a
 * reading-aloud toggle, all rebuilt by create_ui from the values stored in gd. A field becomes
 * active when pressed with the mouse, when it holds the focus at Enter, or through activate. Enter
 * runs apply_active_input, which parses the text with clamped_percentage, stores it through a
 * GameData getter and setter pair and moves on to the paired field. The scale takes its own path:
 * it is checked against the display, and applying it resizes the window and the screens that
 * outlive this one. The avatar sheets are listed once, at construction.
 */
#include "screens/setting_view.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iostream>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "engine/renderer.hpp"
#include "engine/texture.hpp"
#include "screens/display_fit.hpp"
#include "screens/game_view.hpp"
#include "screens/menu_view.hpp"
#include "screens/screen_host.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "widgets/border.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/input_text.hpp"
#include "widgets/label.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/texture_button.hpp"

using store::gd;

namespace screens {

namespace {

ScreenHost& window() { return ScreenHost::get(); }

// One avatar sheet: 3 frames of SPRITE_SIZE across, 4 down; the preview is its top-left frame.
constexpr int SHEET_WIDTH = 3 * SPRITE_SIZE;
constexpr int SHEET_HEIGHT = 4 * SPRITE_SIZE;

// The avatar row in design units: buttons of 40 on a grid of 50, the first at x 340.
constexpr int AVATAR_ROW_X = 340;
constexpr int AVATAR_ROW_Y = 480;
constexpr int AVATAR_STEP = 50;
constexpr int AVATAR_SIZE = 40;
// The chosen avatar's frame width in design units; create_ui keeps it at least one pixel wide.
constexpr int AVATAR_BORDER = 3;
constexpr engine::Color AVATAR_BORDER_COLOR{40, 40, 40};
// The avatar label keeps this height in pixels at every scale.
constexpr float AVATAR_LABEL_HEIGHT = 30;

std::filesystem::path avatar_folder() { return content::folder_path(content::Folder::avatars); }

// Said under the scale field while the player's stored scale is more than this display holds.
std::string stored_scale_note() {
  // The stored scale is above the one in use when this display cannot hold it, say 150 stored and
  // 125 used; otherwise the note is empty, which clears the line.
  const int stored = gd.get_stored_scale();
  const int used = gd.get_scale();
  if (stored <= used) return {};
  return "Gespeichert sind " + std::to_string(stored) + " %; auf diesem Bildschirm passen höchstens " +
         std::to_string(used) + " %.";
}

// The name of a row without its colon, as a field says it with its value.
std::string without_colon(std::string name) {
  // For example "Lautstärke in Prozent:" becomes "Lautstärke in Prozent", the field's spoken name.
  if (name.ends_with(':')) name.pop_back();
  return name;
}

// Used both for the row's label, with a colon, and for the button's spoken name.
constexpr const char* READ_ON_FOCUS = "Vorlesen beim Wählen";

std::string on_off(bool on) { return on ? "An" : "Aus"; }

// What a field of the settings stores, within its range.
struct PercentageSetting {
  // The bounds that the typed value is clamped to, and GameData members called on gd: get gives
  // the value shown again after a refused entry, set stores an accepted one.
  int lowest;
  int highest;
  int (store::GameData::*get)();
  void (store::GameData::*set)(int);
};

}  // namespace

std::vector<std::string> list_avatars() {
  // Errors go into ec instead of throwing: an unreadable folder ends the loop at once and gives an
  // empty avatar row.
  std::vector<std::string> avatars;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(avatar_folder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || !name.ends_with(".png")) continue;
    // The sheet is loaded here only to measure it; create_ui loads it again to cut out its
    // preview.
    const engine::Texture sheet = engine::Texture::load(entry.path());
    // A sheet too narrow for three frames or too short for four is reported as a warning and left
    // out.
    if (sheet.width() < SHEET_WIDTH || sheet.height() < SHEET_HEIGHT) {
      content::report({.file = content::relative_name(content::Folder::avatars, name),
                       .reason = "wird in den Einstellungen nicht angeboten: kein Bild von mindestens " +
                                 std::to_string(SHEET_WIDTH) + " × " + std::to_string(SHEET_HEIGHT) + " Pixeln",
                       .fix = "Lege ein PNG mit 3 × 4 Bildern von je 32 × 32 Pixeln ab",
                       .severity = content::Severity::warning});
      continue;
    }
    avatars.push_back(name);
  }
  // Sorted by name, so the row's order and the numbers the buttons are spoken with do not depend
  // on the directory's order.
  std::sort(avatars.begin(), avatars.end());
  return avatars;
}

std::optional<int> clamped_percentage(const std::string& typed, int lowest, int highest) {
  std::string text = typed;
  // Line breaks are removed anywhere in the text, so "1", a break and "2" read as 12.
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  const auto first = text.find_first_not_of(" \t\v\f");
  // Empty or blank text gives no value.
  if (first == std::string::npos) return std::nullopt;
  const std::string digits = text.substr(first, text.find_last_not_of(" \t\v\f") - first + 1);
  // Inner spaces and signs fail this test: "1 2", "-5" and "+5" give no value.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  // Saturating at `highest` keeps any number of digits from overflowing.
  long long value = 0;
  // The value never passes highest, so value * 10 + 9 always fits in a long long. With highest
  // 200, "99999" runs 9, 99, 200, 200, 200.
  for (char c : digits) value = std::min<long long>(value * 10 + (c - '0'), highest);
  // lowest is applied last: with lowest 50, "0" gives 50.
  return std::max(static_cast<int>(value), lowest);
}

// avatars is declared first and so filled before create_ui builds the row from it.
SettingView::SettingView(std::shared_ptr<MenuView> opener) : avatars(list_avatars()), menu(std::move(opener)) {
  create_ui();
  window().set_background_color(ALMOND);
}

void SettingView::create_ui() {
  manager.clear();
  manager.add(title_bar("Einstellungen"));

  // Rows sit at falling design y, from the title bar at 670 down to the reading-aloud row at 320.
  input_scale = add_percentage_row("Fenstergrösse in Prozent:", 600, gd.get_scale(), MIN_SCALE, MAX_SCALE);
  // The note sits between the scale row at y 600 and the volume row at y 550.
  scale_problem_ = problem_label(stored_scale_note(), 340, 580, 920, 20, FONT_SIZE, false);
  manager.add(scale_problem_);
  input_volume = add_percentage_row("Lautstärke in Prozent:", 550, gd.get_volume(), MIN_VOLUME, MAX_VOLUME);

  engine::FRect label_rect = design_rect(20, 500, 290, 0);
  // Only the height is fixed in pixels; x, y and width follow the scale.
  label_rect.h = AVATAR_LABEL_HEIGHT;
  manager.add(
      std::make_shared<widgets::Label>("Wähle einen Avatar:", label_rect, gd.scale(FONT_SIZE_H2), true, TEXT_COLOR));

  const std::string current = gd.get_avatar();
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    const engine::Texture preview =
        engine::Texture::load(avatar_folder() / avatars[i]).region({0, 0, SPRITE_SIZE, SPRITE_SIZE});
    engine::FRect rect = design_rect(AVATAR_ROW_X, AVATAR_ROW_Y, AVATAR_SIZE, AVATAR_SIZE);
    // The step is scaled separately from the rectangle: at 100 %, the third button (i 2) starts at
    // x 340 + 2 × 50 = 440.
    rect.x += static_cast<float>(static_cast<int>(i) * gd.scale(AVATAR_STEP));
    // A border marks only the current avatar; max keeps it one pixel wide where scaling would
    // round 3 down to 0.
    const int border = avatars[i] == current ? std::max(1, gd.scale(AVATAR_BORDER)) : 0;
    auto button = std::make_shared<widgets::TextureButton>(preview, rect, border, AVATAR_BORDER_COLOR);
    button->set_name(avatars[i]);
    // A button is spoken by its place in the sorted row, counted from 1, not by its file name.
    button->set_spoken_name("Avatar " + std::to_string(i + 1) + (avatars[i] == current ? ", gewählt" : ""));
    button->on_click = [this](const widgets::ClickEvent& event) { on_click(event); };
    manager.add(button);
  }

  input_speech_volume = add_percentage_row("Lautstärke beim Vorlesen:", 420, gd.get_speech_volume(), MIN_VOLUME,
                                           MAX_VOLUME, " in Prozent");
  input_speech_rate = add_percentage_row("Tempo beim Vorlesen:", 370, gd.get_speech_rate(), MIN_SPEECH_RATE,
                                         MAX_SPEECH_RATE, " in Prozent");
  add_read_on_focus_row(320);

  // The size this screen was built for, which on_resize compares against to skip repeated reports
  // of the same size.
  built_width_ = window().width();
  built_height_ = window().height();
  // Every build ends with the scale field active and focused.
  activate(input_scale);
}

std::shared_ptr<widgets::InputText> SettingView::add_percentage_row(const std::string& name, int y, int stored,
                                                                   int lowest, int highest, const std::string& unit) {
  // Each row puts its label at x 20, the field at x 340 and the range at x 500, all on the row's
  // y.
  auto label = bold_label(name, 20, y, 290, 30);
  label->names_a_field = true;
  manager.add(std::move(label));
  auto field = std::make_shared<widgets::InputText>(design_rect(340, y, 90, 30), gd.scale(FONT_SIZE_H2));
  // The field shows the stored value; typed text counts only once Enter applies it.
  field->set_text(std::to_string(stored));
  field->set_spoken_name(without_colon(name));
  // The field is added to the manager inside a Border; the returned pointer still reaches the
  // field itself.
  manager.add(std::make_shared<widgets::Border>(field, 1));
  manager.add(bold_label("(Werte von " + std::to_string(lowest) + " bis " + std::to_string(highest) + unit + ")", 500,
                         y, 290, 30));
  return field;
}

void SettingView::add_read_on_focus_row(int y) {
  auto label = bold_label(std::string(READ_ON_FOCUS) + ":", 20, y, 290, 30);
  label->names_a_field = true;
  manager.add(std::move(label));
  // The label starts empty; show_read_on_focus sets it just below.
  read_on_focus_button = widgets::make_standard_button("", design_rect(340, y, 90, 30), gd.scale(FONT_SIZE_H2));
  show_read_on_focus(gd.get_read_on_focus());
  read_on_focus_button->on_click = [this](const widgets::ClickEvent&) { toggle_read_on_focus(); };
  manager.add(read_on_focus_button);
  manager.add(bold_label("(liest vor, was die Tasten wählen)", 500, y, 500, 30));
}

void SettingView::toggle_read_on_focus() {
  // The setting is flipped and saved before the button changes, so that button and setting agree.
  const bool on = !gd.get_read_on_focus();
  gd.set_read_on_focus(on);
  show_read_on_focus(on);
}

void SettingView::show_read_on_focus(bool on) {
  read_on_focus_button->set_label(on_off(on));
  read_on_focus_button->set_spoken_name(std::string(READ_ON_FOCUS) + ": " + on_off(on));
}

std::vector<std::shared_ptr<widgets::InputText>> SettingView::fields() const {
  // The fields that Enter can apply; the read-aloud button acts on click instead.
  return {input_scale, input_volume, input_speech_volume, input_speech_rate};
}

void SettingView::on_show_view() {
  manager.enable();
  window().set_background_color(ALMOND);
  window().renderer().reset_viewport();
}

void SettingView::on_hide_view() { manager.disable(); }

void SettingView::on_draw() {
  window().clear();
  manager.draw(window().renderer());
}

void SettingView::on_resize(int width, int height) {
  // The platform reports a size this screen has just set, and built itself for, once more a frame later; a
  // second rebuild would send the keyboard focus back to the scale field.
  if (width == built_width_ && height == built_height_) return;
  // A rebuild resets every field to its stored value, so text typed but not applied is lost.
  create_ui();
}

void SettingView::on_key_press(int key, int /*modifiers*/) {
  if (key == engine::key::ESCAPE) {
    // Escape applies nothing: text typed but not confirmed is dropped.
    window().show_view(menu);
  } else if (key == engine::key::RETURN || key == engine::key::KP_ENTER) {
    // Tab may have moved the focus since the last click: Enter applies the field that has it.
    for (const auto& field : fields()) {
      // With no field focused, active_input stays the field last pressed or activated.
      if (field->focused()) active_input = field;
    }
    apply_active_input();
  }
}

void SettingView::on_mouse_press(float x, float y, int /*button*/, int /*modifiers*/) {
  for (const auto& field : fields()) {
    // A press outside every field leaves the active field as it was.
    if (field->rect().contains(x, y)) active_input = field;
  }
}

void SettingView::dispatch(const engine::Event& event) {
  if (event.type == engine::EventType::MousePress) {
    // The screen sees the press before the manager, then the event stops here instead of taking
    // the base class's path.
    on_mouse_press(event.x, event.y, event.button, event.modifiers);
    manager.on_event(event);
    return;
  }
  widgets::ScreenView::dispatch(event);
}

void SettingView::on_click(const widgets::ClickEvent& event) {
  // Each avatar button is named after its sheet, whether the mouse or the keyboard pressed it.
  if (event.source == nullptr) return;
  const std::string chosen = event.source->label_text();
  // Only a name in the listed avatars is stored.
  if (std::find(avatars.begin(), avatars.end(), chosen) == avatars.end()) return;
  gd.set_avatar(chosen);
  // The rebuild moves the border to the new choice and renews the spoken names.
  create_ui();
  // Taken with the keys, the rebuilt row keeps the focus on the avatar, so that the arrows go on from there.
  widgets::Widget* button = manager.find_by_label(chosen);
  // Without the focus frame, the focus stays on the scale field where create_ui left it.
  if (button != nullptr && manager.focus().frame_shown()) manager.focus().focus(button);
}

void SettingView::apply_active_input() {
  // The scale is checked against the display as well as its range, so it has its own path.
  if (active_input == input_scale) {
    apply_typed_scale();
    return;
  }
  // Enter on a valid value moves on to the field paired with it: the sound volume goes back to the scale, and
  // the two fields of reading aloud take turns.
  const auto [setting, next] = [this]() -> std::pair<PercentageSetting, std::shared_ptr<widgets::InputText>> {
    if (active_input == input_speech_volume) {
      return {{MIN_VOLUME, MAX_VOLUME, &store::GameData::get_speech_volume, &store::GameData::set_speech_volume},
              input_speech_rate};
    }
    if (active_input == input_speech_rate) {
      return {{MIN_SPEECH_RATE, MAX_SPEECH_RATE, &store::GameData::get_speech_rate, &store::GameData::set_speech_rate},
              input_speech_volume};
    }
    // The fallback covers input_volume.
    return {{MIN_VOLUME, MAX_VOLUME, &store::GameData::get_volume, &store::GameData::set_volume}, input_scale};
  }();
  // With a range of 0 to 100, "150" is stored and shown as 100; "abc" gives no value.
  const std::optional<int> value = clamped_percentage(active_input->text(), setting.lowest, setting.highest);
  // The field is rewritten either way: with the clamped value, or with the stored one after a
  // refusal.
  active_input->set_text(std::to_string(value.value_or((gd.*setting.get)())));
  // A refused entry keeps the focus on this field so that it can be typed again.
  if (!value) return;
  (gd.*setting.set)(*value);
  activate(next);
}

void SettingView::apply_typed_scale() {
  // Read with no bounds, so that a value out of range can be named in the message instead of being
  // clamped away.
  const std::optional<int> typed = clamped_percentage(input_scale->text(), 0, INT_MAX);
  if (!typed) {
    // Unreadable text brings back the scale in use, which may be below the stored one, and the
    // note about it.
    input_scale->set_text(std::to_string(gd.get_scale()));
    scale_problem_->set_text(stored_scale_note());
    return;
  }
  const int largest = largest_scale_for_display();
  // The range is checked first: a value above MAX_SCALE gets the range message even if it would
  // not fit the display either.
  if (*typed < MIN_SCALE || *typed > MAX_SCALE) {
    scale_problem_->set_text("Erlaubt sind nur Werte von " + std::to_string(MIN_SCALE) + " bis " +
                             std::to_string(MAX_SCALE) + ".");
  } else if (*typed > largest) {
    scale_problem_->set_text("Bei " + std::to_string(*typed) + " % passt das Fenster nicht auf den Bildschirm. " +
                             "Höchstens " + std::to_string(largest) + " % passen.");
  } else {
    // Writes back the parsed number, so " 0120 " shows as "120".
    input_scale->set_text(std::to_string(*typed));
    apply_scale(*typed);
  }
}

void SettingView::apply_scale(int percent) {
  // Stored before the fit, which takes the window's size from the player's scale.
  gd.set_scale(percent);
  fit_window_to_display();
  const int w = window().width();
  const int h = window().height();
  // The world view exists only once a game has been started, so it may be null here.
  if (window().game_view) window().game_view->on_resize(w, h);
  menu->on_resize(w, h);
  // This rebuilds the screen only if the window size actually changed from the size it was built
  // for.
  on_resize(w, h);
  // Refreshed here because, without a rebuild, the label still holds the old note.
  scale_problem_->set_text(stored_scale_note());
  // After a scale is applied, Enter moves on to the volume field.
  activate(input_volume);
}

void SettingView::activate(const std::shared_ptr<widgets::InputText>& field) {
  active_input = field;
  for (const auto& other : fields()) {
    // Only one field holds the focus at a time; field must not be null.
    if (other != field) other->set_focus(false);
  }
  field->set_focus(true);
}

}  // namespace screens
