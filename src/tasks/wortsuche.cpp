/*
 * Builds a word-search grid once, in the constructor, and plays it by pairs of clicks. The
 * constructor settles the side from "Raster" and filters the words. build_grid then widens the
 * side for the longest word, fills the grid with random capitals, places each word through
 * put_word and turns the grid into cards. create_ui lays the cards out as buttons.
 * on_wortsuche_click keeps a first pick in first_karte and cur_such_wort until a second pick hands
 * over to find or miss, and both of those clear the first pick again.
 */
#include "tasks/wortsuche.hpp"

#include <algorithm>

#include "const.hpp"
#include "engine/random.hpp"
#include "store/game.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/screen_parts.hpp"

using content::Cell;
using content::Wort;
using store::gd;

namespace tasks {

namespace {

// Design units: the grid's lower-left corner and the most it may span.
constexpr int GRID_X = 550;
constexpr int GRID_Y = 20;
constexpr int GRID_SPAN = 620;
// Placings tried per word before it is left out, each with a new direction, start and reading
// order.
constexpr int MAX_ATTEMPTS = 101;

// Right, up, diagonally up and to the right.
constexpr Cell DIRECTIONS[] = {{1, 0}, {0, 1}, {1, 1}};

// A UTF-8 continuation byte has 10 as its top two bits and never starts a character.
bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of a word, each as its own UTF-8 text, so that an umlaut takes one cell.
std::vector<std::string> letters_of(const std::string& word) {
  std::vector<std::string> letters;
  for (const char c : word) {
    // Each lead byte opens a new letter, so "Äpfel" (6 bytes) gives 5 letters.
    if (letters.empty() || !is_continuation_byte(c)) letters.emplace_back();
    letters.back() += c;
  }
  return letters;
}

int letter_count(const std::string& word) { return static_cast<int>(letters_of(word).size()); }

std::string random_capital() { return std::string(1, static_cast<char>('A' + engine::rng().int_in(0, 25))); }

void report_left_out(const std::string& word, const std::string& reason) {
  content::report({.key = "Worte",
                   .reason = "das Wort \"" + word + "\" wird ausgelassen: " + reason,
                   .fix = "Wähle Wörter mit weniger Buchstaben, als das Raster breit ist"});
}

// The entry's words in file order, each once, without those that no grid could hold.
std::vector<std::string> words_to_place(const content::Json& worte) {
  std::vector<std::string> words;
  for (const auto& item : worte) {
    if (!item.is_string()) continue;
    const std::string word = item.get<std::string>();
    if (word.empty()) {
      report_left_out(word, "es hat keine Buchstaben");
    } else if (letter_count(word) >= Wortsuche::MAX_RASTER) {
      report_left_out(word, "es ist länger, als das größte Raster erlaubt");
    } else if (std::find(words.begin(), words.end(), word) == words.end()) {
      words.push_back(word);
    }
  }
  return words;
}

}  // namespace

Wortsuche::Wortsuche(const content::Json& entry) : Task(entry) {
  const long long wanted = content::integer(entry, "Raster", content::rules::DEFAULT_RASTER);
  raster = static_cast<int>(content::rules::raster_side(wanted));
  // The reported fault does not stop the task: raster_side has already given the side to use.
  if (const auto fault = content::rules::raster_fault(wanted)) report_fault(*fault);
  const auto worte = entry.find("Worte");
  // Without a word list no grid is built: karten stays empty, and create_ui shows only the panel.
  if (worte == entry.end() || !worte->is_array()) return;
  words = words_to_place(*worte);
  build_grid();
}

void Wortsuche::build_grid() {
  // The side becomes at least one more than the longest word. For example, a 12-letter word in a
  // side of 10 makes it 13; the filter above keeps it within MAX_RASTER.
  for (const std::string& word : words) raster = std::max(raster, letter_count(word) + 1);

  Grid grid(static_cast<std::size_t>(raster));
  for (auto& column : grid) {
    for (int j = 0; j < raster; ++j) column.push_back(random_capital());
  }

  std::set<Cell> taken;
  // A word that finds no room leaves the list as well as the grid, so every listed word can be
  // found.
  std::erase_if(words, [&](const std::string& word) {
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
      if (put_word(word, grid, taken)) return false;
    }
    report_left_out(word, "im Raster von " + std::to_string(raster) + " × " + std::to_string(raster) + " ist kein Platz mehr frei");
    return true;
  });

  // Cards are stored column by column, so cell (i, j) has index i * raster + j, which find relies
  // on.
  for (int i = 0; i < raster; ++i) {
    for (int j = 0; j < raster; ++j) {
      Card card;
      card.key = grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
      card.position = Cell{i, j};
      karten.push_back(std::move(card));
    }
  }
}

bool Wortsuche::put_word(const std::string& word, Grid& grid, std::set<Cell>& taken) {
  std::vector<std::string> letters = letters_of(word);
  const int length = static_cast<int>(letters.size());
  if (length == 0 || length >= raster) return false;

  // Half of the words run backwards; start_pos is then the cell of the word's last letter, which
  // the clicks allow for by taking either end first.
  if (engine::rng().int_in(0, 1) == 1) std::reverse(letters.begin(), letters.end());
  const auto [dx, dy] = DIRECTIONS[engine::rng().int_in(0, 2)];
  // In a direction it steps in, a word stops one cell short of the far edge.
  const int x = engine::rng().int_in(0, dx == 0 ? raster - 1 : raster - length - 1);
  const int y = engine::rng().int_in(0, dy == 0 ? raster - 1 : raster - length - 1);

  std::vector<Cell> cells;
  for (int k = 0; k < length; ++k) {
    const Cell cell{x + dx * k, y + dy * k};
    // Words never share a cell, even where their letters would match. A clash undoes only the
    // cells this attempt has marked, and grid is not yet written.
    if (taken.contains(cell)) {
      for (const Cell& own : cells) taken.erase(own);
      return false;
    }
    taken.insert(cell);
    cells.push_back(cell);
  }

  for (int k = 0; k < length; ++k) {
    const auto [i, j] = cells[static_cast<std::size_t>(k)];
    grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = letters[static_cast<std::size_t>(k)];
  }
  such_worte[word] = Wort{.wort = word, .start_pos = cells.front(), .end_pos = cells.back(), .positionen = cells};
  return true;
}

void Wortsuche::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  aufgabe_text.show(*manager, panel_paragraphs());

  // The cell size is divided in design units before scaling: 620 / 13 gives 47, so the grid may
  // span a little less than GRID_SPAN.
  const int w = gd.scale(GRID_SPAN / raster);
  const auto left = static_cast<float>(gd.scale(GRID_X));
  const auto bottom = static_cast<float>(gd.scale(GRID_Y));
  for (Card& card : karten) {
    const auto [i, j] = *card.position;
    // Column i grows to the right and row j upwards, matching the up and up-right directions of
    // placement.
    auto button = widgets::make_standard_button(card.key,
                                            {left + static_cast<float>(i * w), bottom + static_cast<float>(j * w),
                                             static_cast<float>(w), static_cast<float>(w)},
                                            gd.scale(FONT_SIZE));
    button->on_click = [this](const widgets::ClickEvent& event) { on_wortsuche_click(event); };
    manager->add(button);
    card.button = std::move(button);
  }
}

void Wortsuche::on_wortsuche_click(const widgets::ClickEvent& event) {
  const auto card =
      std::find_if(karten.begin(), karten.end(), [&](const Card& k) { return k.button.get() == event.source; });
  if (card == karten.end()) return;
  auto& button = static_cast<widgets::FlatButton&>(*card->button);
  // A blank label marks a found cell or the pending first pick, so a click on it is ignored.
  if (button.label_text().empty()) return;
  const Cell cell = *card->position;

  if (!first_karte) {
    first_karte = static_cast<std::size_t>(card - karten.begin());
    button.set_label("");
    cur_such_wort = nullptr;
    // No two words share a cell, so at most one record matches the first pick.
    for (auto& [word, wort] : such_worte) {
      if (wort.start_pos == cell) {
        wort.start_found = true;
        cur_such_wort = &wort;
      } else if (wort.end_pos == cell) {
        wort.end_found = true;
        cur_such_wort = &wort;
      }
    }
    // A word of one letter begins and ends in this cell: the one click finds it.
    if (cur_such_wort != nullptr && cur_such_wort->start_pos == cur_such_wort->end_pos) {
      cur_such_wort->end_found = true;
      find(*cur_such_wort);
      return;
    }
  } else if (cur_such_wort == nullptr) {
    miss();
  } else {
    // The second pick must be the other end of the same word. The first cell is blank, so it
    // cannot be picked again.
    if (cur_such_wort->start_pos == cell) {
      cur_such_wort->start_found = true;
    } else if (cur_such_wort->end_pos == cell) {
      cur_such_wort->end_found = true;
    }
    if (cur_such_wort->start_found && cur_such_wort->end_found) {
      find(*cur_such_wort);
      return;
    }
    miss();
  }
  // find returns before this line, because it may already have called the host back.
  manager->trigger_render();
}

void Wortsuche::find(Wort& wort) {
  judged(true);
  play(ok_sound);
  for (const auto& [i, j] : wort.positionen) {
    static_cast<widgets::FlatButton&>(*karten[static_cast<std::size_t>(i * raster + j)].button).set_label("");
  }
  if (const auto listed = std::find(words.begin(), words.end(), wort.wort); listed != words.end()) words.erase(listed);
  first_karte.reset();
  cur_such_wort = nullptr;
  // The panel leaves first, so that after the last word nothing of the task is added again.
  aufgabe_text.remove(*manager);
  if (words.empty()) {
    correct = true;
    // The host may empty the screen or leave it now; nothing is added after this.
    if (callback) callback();
    return;
  }
  aufgabe_text.show(*manager, panel_paragraphs());
}

void Wortsuche::miss() {
  judged(false);
  play(lose_sound);
  // miss runs only on a second pick, so first_karte is set here; the first card gets its letter
  // back.
  Card& first = karten[*first_karte];
  static_cast<widgets::FlatButton&>(*first.button).set_label(first.key);
  if (cur_such_wort != nullptr) {
    cur_such_wort->start_found = false;
    cur_such_wort->end_found = false;
  }
  first_karte.reset();
  cur_such_wort = nullptr;
}

std::vector<std::string> Wortsuche::panel_paragraphs() const {
  std::vector<std::string> paragraphs = aufgabe;
  if (words.empty()) return paragraphs;
  // One word a line, without the wide gap between paragraphs, so that a list of ten words fits the panel.
  std::string list;
  // For example, the words "Haus" and "Baum" give the paragraph "Haus\nBaum".
  for (const std::string& word : words) list += (list.empty() ? "" : "\n") + word;
  paragraphs.push_back(list);
  return paragraphs;
}

}  // namespace tasks
