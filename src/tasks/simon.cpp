#include "tasks/simon.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "const.hpp"
#include "content/catalogue.hpp"
#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "store/game.hpp"
#include "widgets/label.hpp"
#include "widgets/space.hpp"

using store::gd;

namespace tasks {

namespace {

// Design units: the lower-left corner of the four cells, their size and the gap around each field.
constexpr int FIELDS_X = 550;
constexpr int FIELDS_Y = 20;
constexpr int CELL = 310;
constexpr int GAP = 2;
// The field's number shows at four times the first heading size.
constexpr int LABEL_SCALE = 4;
// The key cap of each field: its side and its distance from the field's edges.
constexpr int KEY_CAP_SIZE = 36;
constexpr int KEY_CAP_INSET = 10;

constexpr double STEP_SECONDS = 1.0;
constexpr int START_LEVEL = 4;

struct FieldLook {
  engine::Color background;
  engine::Color pressed;
};

// By card index: bottom left red, top left green, bottom right blue, top right cyan.
constexpr FieldLook FIELD_LOOKS[] = {
    {{100, 0, 0}, {200, 0, 0}},
    {{0, 100, 0}, {0, 200, 0}},
    {{0, 0, 100}, {0, 0, 200}},
    {{0, 100, 100}, {0, 200, 200}},
};

// A missing tone leaves its field silent; the content's maintainer hears of it once per run.
engine::Sound load_tone(const std::string& file_name) {
  engine::Sound tone(content::file_path(content::Folder::sounds, file_name));
  if (!tone.loaded()) {
    content::report({.file = content::relative_name(content::Folder::sounds, file_name),
                     .reason = "fehlt oder ist nicht lesbar; das Simon-Feld bleibt stumm",
                     .fix = "Lege die WAV-Datei wieder in den Ordner \"sounds\""});
  }
  return tone;
}

// The card index of each field in reading order (top left, top right, bottom left, bottom right): the keys 1 to 4
// press the fields in this order, and each field shows its key.
constexpr std::array<int, 4> READING_ORDER{1, 3, 0, 2};

// The keys 1 to 4, on the main row or the keypad; the result is a card index.
std::optional<int> field_of_key(int key) {
  int number = 0;
  if (key >= engine::key::NUM_1 && key < engine::key::NUM_1 + 4) number = key - engine::key::NUM_0;
  if (key >= engine::key::KP_1 && key < engine::key::KP_1 + 4) number = key - engine::key::KP_1 + 1;
  if (number == 0) return std::nullopt;
  return READING_ORDER[static_cast<std::size_t>(number - 1)];
}

// The key that presses a field, its place in reading order.
std::string field_key(std::size_t card_index) {
  const auto place = std::find(READING_ORDER.begin(), READING_ORDER.end(), static_cast<int>(card_index));
  return std::to_string(place - READING_ORDER.begin() + 1);
}

// A small almond key cap in the field's top left corner with the field's key in the field's colour: readable on
// every field and in every look of it, and clearly apart from the large white number of the sequence.
widgets::WidgetPtr key_cap(const engine::FRect& field, std::size_t card_index) {
  const auto inset = static_cast<float>(gd.scale(KEY_CAP_INSET));
  const auto size = static_cast<float>(gd.scale(KEY_CAP_SIZE));
  const engine::FRect cap{field.x + inset, field.y + field.h - inset - size, size, size};
  auto digit = std::make_shared<widgets::Label>(field_key(card_index), cap, gd.scale(FONT_SIZE_H1), true,
                                                FIELD_LOOKS[card_index].background, engine::Align::Center);
  digit->names_a_field = true;  // the field says its key
  return std::make_shared<widgets::Space>(std::move(digit), ALMOND);
}

}  // namespace

Simon::Simon(const content::Json& entry) : Task(entry) {
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      Card card;
      card.position = std::pair{i, j};
      card.sound = load_tone(content::simon_sound(i, j));
      karten.push_back(std::move(card));
    }
  }
}

void Simon::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  manager->focus().set_space_presses(false);  // Space starts a game; Enter presses the focused field
  // The statement stays until the first game has ended.
  aufgabe_text.show(*manager, aufgabe);

  const int w = gd.scale(CELL);
  const int gap = gd.scale(GAP);
  const int size = w - gd.scale(2 * GAP);
  for (std::size_t index = 0; index < karten.size(); ++index) {
    Card& card = karten[index];
    const auto [i, j] = *card.position;
    const engine::FRect rect{static_cast<float>(gd.scale(FIELDS_X) + i * w + gap),
                             static_cast<float>(gd.scale(FIELDS_Y) + j * w + gap), static_cast<float>(size),
                             static_cast<float>(size)};
    auto button = std::make_shared<widgets::FlatButton>("", rect, LABEL_SCALE * gd.scale(FONT_SIZE_H1),
                                                    FIELD_LOOKS[index].background);
    button->set_pressed_color(FIELD_LOOKS[index].pressed);
    button->set_spoken_name("Feld " + field_key(index));
    button->on_click = [this](const widgets::ClickEvent& event) { on_simon_click(event); };
    manager->add(button);
    manager->add(key_cap(rect, index));
    card.button = std::move(button);
  }
}

widgets::FlatButton& Simon::field(int index) {
  return static_cast<widgets::FlatButton&>(*karten[static_cast<std::size_t>(index)].button);
}

void Simon::show_aufgaben_text() {
  std::vector<std::string> paragraphs;
  switch (state) {
    case State::start:
      paragraphs.emplace_back("Starte ein neues Spiel mit der Leertaste.");
      break;
    case State::play:
      paragraphs.push_back("Wiederhole die Sequenz von " + std::to_string(level) + " Karten.");
      paragraphs.push_back("Du hast noch " + std::to_string(timer) + " Sekunden Zeit.");
      break;
    default:
      paragraphs.push_back("Merke dir die Sequenz von " + std::to_string(level) + " Karten.");
      break;
  }
  paragraphs.emplace_back();
  paragraphs.push_back("Maximale Anzahl wiederholter Karten <b>" + std::to_string(gd.get_max_level()) + "</b>");
  aufgabe_text.show(*manager, paragraphs);
}

void Simon::on_update(double delta_seconds) {
  dauer += delta_seconds;
  switch (state) {
    case State::start:
      break;
    case State::game:
      step_game();
      break;
    case State::show:
      step_show();
      break;
    case State::play:
      step_play();
      break;
    case State::nextlevel:
      step_nextlevel();
      break;
    case State::error:
      step_error();
      break;
  }
}

void Simon::step_game() {
  dauer = 0;
  show_aufgaben_text();
  // After a success the sequence keeps its fields and only grows at its end.
  while (static_cast<int>(spiel.size()) < level) spiel.push_back(engine::rng().int_in(0, 3));
  cur_card = 0;
  timer = 2 * level;
  state = State::show;
  show_aufgaben_text();
}

void Simon::step_show() {
  if (dauer <= STEP_SECONDS) return;
  dauer = 0;
  if (cur_card > 0) field(spiel[static_cast<std::size_t>(cur_card - 1)]).set_label("");
  if (cur_card == static_cast<int>(spiel.size())) {
    cur_card = 0;
    state = State::play;
    show_aufgaben_text();
    return;
  }
  const int shown = spiel[static_cast<std::size_t>(cur_card)];
  field(shown).set_label(std::to_string(cur_card + 1));
  play(*karten[static_cast<std::size_t>(shown)].sound);
  ++cur_card;
}

void Simon::step_play() {
  if (dauer <= STEP_SECONDS) return;
  dauer = 0;
  --timer;
  show_aufgaben_text();
  if (timer == 0) {
    play(lose_sound);
    state = State::start;
    show_aufgaben_text();
  }
}

void Simon::step_nextlevel() {
  if (dauer <= STEP_SECONDS) return;
  dauer = 0;
  play(ok_sound);
  if (level > gd.get_max_level()) gd.set_max_level(level);
  ++level;
  state = State::game;
}

void Simon::step_error() {
  if (dauer <= STEP_SECONDS) return;
  dauer = 0;
  play(lose_sound);
  state = State::start;
  show_aufgaben_text();
}

void Simon::on_simon_click(const widgets::ClickEvent& event) {
  if (state != State::play) return;
  const auto clicked =
      std::find_if(karten.begin(), karten.end(), [&](const Card& card) { return card.button.get() == event.source; });
  if (clicked == karten.end()) return;
  // Only the previous click's tone stops; the tones of the show keep sounding.
  if (player) player->pause();
  player = play(*clicked->sound);
  if (clicked - karten.begin() == spiel[static_cast<std::size_t>(cur_card)]) {
    ++cur_card;
    if (cur_card == static_cast<int>(spiel.size())) {
      dauer = 0;
      state = State::nextlevel;
    }
    return;
  }
  dauer = 0;
  state = State::error;
}

void Simon::on_key_press(int key, int modifiers) {
  Task::on_key_press(key, modifiers);
  if (const std::optional<int> index = field_of_key(key)) {
    on_simon_click(widgets::ClickEvent{karten[static_cast<std::size_t>(*index)].button.get()});
    return;
  }
  if (state != State::start || (key != engine::key::SPACE && key != engine::key::KP_SPACE)) return;
  spiel.clear();
  level = START_LEVEL;
  cur_card = 0;
  state = State::game;
}

}  // namespace tasks
