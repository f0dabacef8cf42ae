#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/ui_manager.hpp"

namespace screens {

// The grid of name buttons that the start screen, the deletion screen and the preview's file list share: six
// buttons of 200 x 40 to a row, 210 apart, rows 50 apart going down from the top row (design units). Only the rows
// above the screen's bottom buttons are used; more names go onto further pages, turned with the buttons
// "Vorige Seite" and "Nächste Seite" below the grid, with Page Up / Page Down, or with the mouse wheel. A name too
// long for its button is shown shortened with an ellipsis, but the button stands for the whole name.
class PlayerGrid {
 public:
  using Choose = std::function<void(const std::string& player_name)>;

  PlayerGrid(int top_row_y, Choose on_choose);

  // Puts the current page of `players` into `manager`, replacing what this grid put there before.
  void show(widgets::UIManager& manager, const std::vector<std::string>& players);
  // Turns by `pages` (negative: back) within the pages there are and shows the new page; whether it turned.
  bool turn(int pages);
  // Page Up / Page Down and the wheel; whether the input turned a page.
  bool on_key(int key);
  bool on_scroll(float scroll_y);

  int page() const { return page_; }
  int page_count() const;
  int per_page() const;

 private:
  void remove_shown();

  int top_row_y_;
  Choose on_choose_;
  int page_ = 0;
  widgets::UIManager* manager_ = nullptr;
  std::vector<std::string> players_;
  // Weak: a screen that clears its manager frees them, and nothing here may then remove another widget.
  std::vector<std::weak_ptr<widgets::Widget>> shown_;
};

// `name` shortened with an ellipsis so that its width at `font_size` (the style of a button label) is at most
// `max_width` pixels; unchanged when it fits.
std::string fitted_label(const std::string& name, double font_size, int max_width);

// The names of the players whose files lie in the data folder, sorted alphabetically regardless of case.
std::vector<std::string> list_players();

}  // namespace screens
