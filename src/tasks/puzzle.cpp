#include "tasks/puzzle.hpp"

#include <algorithm>

#include "content/content_rules.hpp"
#include "engine/random.hpp"
#include "engine/window.hpp"
#include "tasks/card_grid.hpp"
#include "widgets/texture_button.hpp"

using content::Question;

namespace tasks {

namespace {

// Three columns of three cells of 266 x 200, together the 798 x 600 of the background picture; a card leaves a
// pixel free on every side of its cell, a piece fills it.
constexpr CardGrid PUZZLE_GRID{.columns = 3, .rows = 3, .cell_width = 266, .cell_height = 200, .inset = 1};
static_assert(static_cast<std::size_t>(PUZZLE_GRID.columns * PUZZLE_GRID.rows) == content::rules::PUZZLE_CARDS);
constexpr engine::IRect CARD_CUT{0, 0, 400, 400};
constexpr double WRONG_CARD_PAUSE_SECONDS = 1.0;
constexpr const char* SOLVED_HINT = "Mit der Esc-Taste geht es zum Spiel zurück.";

std::vector<Question> read_questions(const content::Json& entry) {
  std::vector<Question> questions;
  for (const content::Json& item : content::array(entry, "Fragen")) {
    questions.push_back(Question{.text = content::text(item, "Text"), .key = content::text(item, "Key")});
  }
  return questions;
}

// The piece of the picture for cell (i, j): the top row of cells (j = 2) takes the top of the picture.
engine::IRect piece_cut(int column, int row) {
  return {PUZZLE_GRID.cell_width * column, PUZZLE_GRID.cell_height * (PUZZLE_GRID.rows - 1 - row),
          PUZZLE_GRID.cell_width, PUZZLE_GRID.cell_height};
}

}  // namespace

Puzzle::Puzzle(const content::Json& entry)
    : Task(entry), bg_bild(content::text(entry, "Bild")), fragen(read_questions(entry)), karten(read_cards(entry)) {}

void Puzzle::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  engine::rng().shuffle(karten);
  engine::rng().shuffle(fragen);
  PUZZLE_GRID.deal(karten, [this](const Card& card, const engine::FRect& rect) {
    auto button = std::make_shared<widgets::TextureButton>(pictures_.cut(card.bild, CARD_CUT, PLAIN_FACE), rect);
    button->set_spoken_name(picture_name(card.bild));
    button->on_click = [this](const widgets::ClickEvent& event) { on_puzzle_click(event); };
    manager->add(button);
    return button;
  });
  // Without questions the cards and the statement stay on screen until Escape.
  if (!fragen.empty()) next_question();
  if (cur_frage) {
    show_panel(cur_frage->text);
  } else {
    aufgabe_text.show(*manager, aufgabe);
  }
}

void Puzzle::on_puzzle_click(const widgets::ClickEvent& event) {
  const auto card = std::find_if(karten.begin(), karten.end(), [&event](const Card& candidate) {
    return candidate.button && candidate.button.get() == event.source;
  });
  if (card == karten.end() || !cur_frage) return;
  judged(card->key == cur_frage->key);
  if (card->key == cur_frage->key) {
    play(ok_sound);
    uncover_piece(*card);
    if (fragen.empty()) {
      correct = true;
      show_panel(SOLVED_HINT);
    } else {
      next_question();
      show_panel(cur_frage->text);
    }
  } else {
    play(lose_sound);
    engine::Window::instance().block(WRONG_CARD_PAUSE_SECONDS);
  }
  manager->trigger_render();
}

void Puzzle::uncover_piece(Card& card) {
  // Without the picture the card stays as it is, and clickable.
  if (!image_exists(bg_bild) || !card.position) return;
  const auto [column, row] = *card.position;
  manager->remove(card.button.get());
  card.button = std::make_shared<widgets::TextureButton>(
      pictures_.cut(bg_bild, piece_cut(column, row), PLAIN_FACE), PUZZLE_GRID.cell_rect(column, row));
  manager->add(card.button);
}

void Puzzle::next_question() {
  cur_frage = fragen.front();
  fragen.erase(fragen.begin());
}

void Puzzle::show_panel(const std::string& last_paragraph) {
  std::vector<std::string> paragraphs = aufgabe;
  paragraphs.push_back(last_paragraph);
  aufgabe_text.show(*manager, paragraphs);
}

}  // namespace tasks
