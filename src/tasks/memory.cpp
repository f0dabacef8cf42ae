/*
 * A memory game of face-down cards dealt from a content entry. create_ui shuffles karten, cuts one
 * shared back picture and every face, and deals the cards onto the grid as texture buttons. A
 * click turns a card; the second card of a move is judged at once, and further clicks are ignored
 * until Space. Space then either takes the pair off the board or pauses and turns both cards face
 * down. first_card and second_card are positions in karten, so they are cleared before any card is
 * erased.
 */
#include "tasks/memory.hpp"

#include <algorithm>

#include "content/catalogue.hpp"
#include "content/content_rules.hpp"
#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "engine/window.hpp"
#include "tasks/card_grid.hpp"
#include "widgets/texture_button.hpp"

namespace tasks {

namespace {

// Four columns of four cells of 200 x 150; a card fills its cell but for 5 on every side.
constexpr CardGrid MEMORY_GRID{.columns = 4, .rows = 4, .cell_width = 200, .cell_height = 150, .inset = 5};
// The grid must hold exactly as many cells as the content rules allow cards.
static_assert(static_cast<std::size_t>(MEMORY_GRID.columns * MEMORY_GRID.rows) == content::rules::MEMORY_CARDS);
constexpr engine::IRect BACK_CUT{0, 0, 200, 200};
constexpr engine::IRect FACE_CUT{0, 0, 400, 400};
constexpr double MISMATCH_PAUSE_SECONDS = 1.0;
constexpr const char* SPACE_HINT = "Weiter mit der Leer-Taste.";

void set_picture(const Card& card, engine::Texture picture) {
  // A card whose button is not a TextureButton keeps its picture.
  if (auto* button = dynamic_cast<widgets::TextureButton*>(card.button.get())) button->set_texture(std::move(picture));
}

void set_spoken_name(const Card& card, std::string name) {
  if (auto* button = dynamic_cast<widgets::Button*>(card.button.get())) button->set_spoken_name(std::move(name));
}

}  // namespace

Memory::Memory(const content::Json& entry) : Task(entry), karten(read_cards(entry)) {}

void Memory::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  manager->focus().set_space_presses(false);  // Space goes on after two cards; Enter turns the focused one
  aufgabe_text.show(*manager, aufgabe);
  engine::rng().shuffle(karten);
  // Cut once and shared by every card, both at dealing and in show_back.
  back_ = pictures_.cut(std::string(content::CARD_BACK), BACK_CUT, PLAIN_BACK);
  MEMORY_GRID.deal(karten, [this](const Card& card, const engine::FRect& rect) {
    // The face is cut now, so that a missing picture is named when the game is laid out, not when it is turned.
    pictures_.cut(card.bild, FACE_CUT, PLAIN_FACE);
    auto button = std::make_shared<widgets::TextureButton>(back_, rect);
    button->set_spoken_name("verdeckte Karte");
    button->on_click = [this](const widgets::ClickEvent& event) { on_memory_click(event); };
    manager->add(button);
    return button;
  });
}

void Memory::on_memory_click(const widgets::ClickEvent& event) {
  // Two turned cards wait for Space; clicks in between change nothing.
  if (first_card && second_card) return;
  const std::optional<std::size_t> clicked = card_of(event.source);
  if (!clicked) return;
  show_face(karten[*clicked]);
  if (!first_card) {
    first_card = clicked;
    return;
  }
  // Clicking the first card again leaves the move open, still waiting for a second card.
  if (*first_card == *clicked) return;
  second_card = clicked;
  // The Space hint is added to the statement only while two cards lie open.
  std::vector<std::string> paragraphs = aufgabe;
  paragraphs.emplace_back(SPACE_HINT);
  aufgabe_text.show(*manager, paragraphs);
  const bool pair = karten[*first_card].key == karten[*second_card].key;
  judged(pair);
  play(pair ? ok_sound : lose_sound);
}

void Memory::on_key_press(int key, int modifiers) {
  Task::on_key_press(key, modifiers);
  if ((key != engine::key::SPACE && key != engine::key::KP_SPACE) || !first_card || !second_card) return;
  // Copied before the reset, because take_off_board shifts the positions in karten.
  const std::size_t first = *first_card;
  const std::size_t second = *second_card;
  first_card.reset();
  second_card.reset();
  aufgabe_text.show(*manager, aufgabe);
  if (karten[first].key == karten[second].key) {
    take_off_board(first, second);
    // The game ends only when every card has left the list, so the callback runs once the last
    // pair is taken.
    if (karten.empty()) {
      correct = true;
      callback();
    }
    return;
  }
  // The two faces stay on screen during the pause: nothing is drawn until it ends.
  engine::Window::instance().block(MISMATCH_PAUSE_SECONDS);
  show_back(karten[first]);
  show_back(karten[second]);
}

std::optional<std::size_t> Memory::card_of(const widgets::Widget* button) const {
  const auto found = std::find_if(karten.begin(), karten.end(),
                                  [button](const Card& card) { return card.button && card.button.get() == button; });
  if (found == karten.end()) return std::nullopt;
  return static_cast<std::size_t>(found - karten.begin());
}

void Memory::show_face(const Card& card) {
  set_picture(card, pictures_.cut(card.bild, FACE_CUT, PLAIN_FACE));
  set_spoken_name(card, picture_name(card.bild));
}

void Memory::show_back(const Card& card) {
  set_picture(card, back_);
  set_spoken_name(card, "verdeckte Karte");
}

void Memory::take_off_board(std::size_t first, std::size_t second) {
  manager->remove(karten[first].button.get());
  manager->remove(karten[second].button.get());
  // The later position first, so that the earlier one still names its card.
  karten.erase(karten.begin() + static_cast<std::ptrdiff_t>(std::max(first, second)));
  karten.erase(karten.begin() + static_cast<std::ptrdiff_t>(std::min(first, second)));
}

}  // namespace tasks
