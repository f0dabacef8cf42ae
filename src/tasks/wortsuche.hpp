#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/content_rules.hpp"
#include "content/wort.hpp"
#include "tasks/card.hpp"
#include "tasks/task.hpp"
#include "tasks/task_panel.hpp"
#include "widgets/button.hpp"

namespace tasks {

// A square grid of letters hiding the entry's words, each running right, up or diagonally up-right, forwards or
// backwards, among random capitals. A word is found by clicking its first and its last letter in either order;
// it is then blanked out and leaves the list. Finding the last word solves the task and calls the host back.
//
// Unlike a bare reading of the content, the game always stays solvable: a word listed twice is one word to find,
// and a word that cannot be placed (no free place left, no letters, longer than the biggest grid) is left out
// of the list as well as the grid, with one line on stderr for the content's author.
class Wortsuche : public Task {
 public:
  // Letters of the grid by column, then row; one letter is one character (UTF-8 text).
  using Grid = std::vector<std::vector<std::string>>;

  // The grid never grows beyond this many cells a side, so that a letter still fits into its cell.
  static constexpr int MAX_RASTER = static_cast<int>(content::rules::MAX_RASTER);

  explicit Wortsuche(const content::Json& entry);

  // One attempt at placing `word`, all choices drawn anew: on success its letters are in `grid`, its cells in
  // `taken` and its record in `such_worte`; on failure `grid` and `taken` are as before.
  bool put_word(const std::string& word, Grid& grid, std::set<content::Cell>& taken);

  void create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) override;
  bool shows_text_panel() const override { return true; }
  void on_wortsuche_click(const widgets::ClickEvent& event);

  int raster = 20;
  std::vector<std::string> words;  // still to find, in file order
  std::map<std::string, content::Wort> such_worte;
  std::vector<Card> karten;                // the card of cell (i, j) has index i * raster + j
  std::optional<std::size_t> first_karte;  // index into karten
  content::Wort* cur_such_wort = nullptr;           // a record of such_worte
  TaskPanel aufgabe_text;

 private:
  void build_grid();
  void find(content::Wort& wort);
  void miss();
  std::vector<std::string> panel_paragraphs() const;
};

}  // namespace tasks
