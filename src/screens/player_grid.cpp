/*
 * Lays out player names as pages of buttons. show takes the names, clamps the current page, adds
 * that page's buttons and the page controls to the given manager, and keeps weak references to
 * them. turn runs show again on the stored manager and names. fitted_label shortens labels to fit
 * their buttons, while the click handler and the spoken name keep the full name. list_players
 * collects the names from the players folder.
 */
#include "screens/player_grid.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "const.hpp"
#include "engine/keys.hpp"
#include "engine/text.hpp"
#include "screens/screen_layout.hpp"
#include "store/game.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/screen_parts.hpp"
#include "widgets/text_placement.hpp"

using store::GameData;
using store::gd;

namespace screens {

namespace {

constexpr std::string_view PLAYER_SUFFIX = ".player";
constexpr int COLUMNS = 6;
constexpr int BUTTON_WIDTH = 200;
constexpr int BUTTON_HEIGHT = 40;
constexpr int COLUMN_STEP = 210;
constexpr int ROW_STEP = 50;
// The lowest row that stays clear of the row of screen buttons at y 200 (the start screen's delete button and
// the page buttons).
constexpr int LOWEST_ROW_Y = 250;
constexpr int PAGE_ROW_Y = 200;
const std::string ELLIPSIS = "\u2026";

std::string lower_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx. Trimming continues past them, so it
// stops only at a lead or ASCII byte and never splits a character.
bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string fitted_label(const std::string& name, double font_size, int max_width) {
  const engine::TextStyle style{.size = font_size, .color = engine::WHITE};
  if (engine::measure_text(name, style).width <= max_width) return name;
  std::string kept = name;
  // Each pass removes one whole character and measures the rest plus the ellipsis. If nothing
  // fits, the bare ellipsis is returned, even when it is wider than max_width.
  while (!kept.empty()) {
    do {
      kept.pop_back();
    } while (!kept.empty() && is_continuation_byte(kept.back()));
    const std::string candidate = kept + ELLIPSIS;
    if (engine::measure_text(candidate, style).width <= max_width) return candidate;
  }
  return ELLIPSIS;
}

PlayerGrid::PlayerGrid(int top_row_y, Choose on_choose) : top_row_y_(top_row_y), on_choose_(std::move(on_choose)) {}

// Rows run from top_row_y_ down to LOWEST_ROW_Y in steps of 50. Example: a top of 600 gives (600 -
// 250) / 50 + 1 = 8 rows, so 48 names per page. A top below 250 still gets one row.
int PlayerGrid::per_page() const { return COLUMNS * std::max(1, (top_row_y_ - LOWEST_ROW_Y) / ROW_STEP + 1); }

int PlayerGrid::page_count() const {
  const int count = static_cast<int>(players_.size());
  // Ceiling division with a floor of one page, so an empty list still has page 0. Example: 49
  // names at 48 per page give 2 pages.
  return std::max(1, (count + per_page() - 1) / per_page());
}

void PlayerGrid::show(widgets::UIManager& manager, const std::vector<std::string>& players) {
  // The previous widgets are removed before manager_ changes, so they leave the manager they were
  // added to.
  remove_shown();
  manager_ = &manager;
  players_ = players;
  // Clamping keeps the page in range when the list has become shorter since the last show.
  page_ = std::clamp(page_, 0, page_count() - 1);

  const auto add = [&](const widgets::WidgetPtr& widget) {
    manager.add(widget);
    shown_.push_back(widget);
  };
  const int font_size = gd.scale(FONT_SIZE);
  // Half an em of room on either side keeps a shortened label off the button's edges.
  const int label_room = gd.scale(BUTTON_WIDTH) - static_cast<int>(std::lround(font_size * widgets::PIXELS_PER_POINT));
  const std::size_t first = static_cast<std::size_t>(page_ * per_page());
  const std::size_t last = std::min(players_.size(), first + static_cast<std::size_t>(per_page()));
  for (std::size_t i = first; i < last; ++i) {
    const int column = static_cast<int>((i - first) % COLUMNS);
    const int row = static_cast<int>((i - first) / COLUMNS);
    const engine::FRect rect{static_cast<float>(gd.scale(20) + column * gd.scale(COLUMN_STEP)),
                             static_cast<float>(gd.scale(top_row_y_) - row * gd.scale(ROW_STEP)),
                             static_cast<float>(gd.scale(BUTTON_WIDTH)), static_cast<float>(gd.scale(BUTTON_HEIGHT))};
    auto button = widgets::make_standard_button(fitted_label(players_[i], font_size, label_room), rect, font_size);
    // The name is captured by value because players_ is replaced on each show.
    button->on_click = [this, name = players_[i]](const widgets::ClickEvent&) { on_choose_(name); };
    button->set_spoken_name(players_[i]);  // the whole name, also where the button shows it shortened
    add(button);
  }

  // With a single page, neither the page counter nor the page buttons are added.
  if (page_count() == 1) return;
  add(bold_label("Seite " + std::to_string(page_ + 1) + " von " + std::to_string(page_count()), 240, PAGE_ROW_Y,
                 240, BUTTON_HEIGHT));
  if (page_ > 0) {
    auto back = widgets::make_standard_button("Vorige Seite", design_rect(20, PAGE_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT),
                                          font_size);
    back->on_click = [this](const widgets::ClickEvent&) { turn(-1); };
    add(back);
  }
  if (page_ + 1 < page_count()) {
    auto next = widgets::make_standard_button("Nächste Seite",
                                          design_rect(1070, PAGE_ROW_Y, BUTTON_WIDTH, BUTTON_HEIGHT), font_size);
    next->on_click = [this](const widgets::ClickEvent&) { turn(1); };
    add(next);
  }
}

bool PlayerGrid::turn(int pages) {
  const int wanted = std::clamp(page_ + pages, 0, page_count() - 1);
  // Nothing turns at either end, and nothing turns before a first show has stored a manager.
  if (wanted == page_ || manager_ == nullptr) return false;
  page_ = wanted;
  show(*manager_, players_);
  return true;
}

bool PlayerGrid::on_key(int key) {
  if (key == engine::key::PAGE_DOWN) return turn(1);
  if (key == engine::key::PAGE_UP) return turn(-1);
  return false;
}

// The wheel turned towards the learner (down) shows the next page, as scrolling down a list would.
bool PlayerGrid::on_scroll(float scroll_y) {
  if (scroll_y < 0) return turn(1);
  if (scroll_y > 0) return turn(-1);
  return false;
}

void PlayerGrid::remove_shown() {
  if (manager_ != nullptr) {
    for (const auto& weak : shown_) {
      // Widgets that a cleared manager has already freed fail to lock and are skipped.
      if (const auto widget = weak.lock()) manager_->remove(widget.get());
    }
  }
  shown_.clear();
}

std::vector<std::string> list_players() {
  std::vector<std::string> players;
  std::error_code ec;
  // With the error_code form, a folder that cannot be opened leaves its error in ec and yields no
  // entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(GameData::players_folder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || !name.ends_with(PLAYER_SUFFIX)) continue;
    // A file whose name the store would refuse (too long, say) cannot be played or deleted: not listed.
    std::string player = name.substr(0, name.size() - PLAYER_SUFFIX.size());
    if (GameData::is_valid_player_name(player)) players.push_back(std::move(player));
  }
  // Case-folded names are compared first and the exact names break ties, so names that differ only
  // in case still get a fixed order.
  std::sort(players.begin(), players.end(), [](const std::string& a, const std::string& b) {
    const std::string la = lower_case(a), lb = lower_case(b);
    return la != lb ? la < lb : a < b;
  });
  return players;
}

}  // namespace screens
