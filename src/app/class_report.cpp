/*
 * Builds a teacher's report of every player's progress from the player files, and writes none of
 * them. class_progress reads the world's book files once into a map of room number to book number
 * to task count, then reads each player's file into a GameData of its own and measures it against
 * that map, house by house and book by book. write_report prints one row per player, either as
 * padded columns or as CSV, and task_summaries with write_task_report regroups the same data per
 * task over every readable player. A file that cannot be read leaves a PlayerProgress with only
 * its name and a problem text, and each writer prints that text in place of numbers.
 */
#include "app/class_report.hpp"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "screens/player_grid.hpp"
#include "store/game.hpp"
#include "store/json_file.hpp"
#include "store/task_attempts.hpp"

using content::two_digits;
using store::GameData;

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Room number -> book number -> number of tasks, for every book of the world whose task list can be read.
using WorldBooks = std::map<std::string, std::map<std::string, std::size_t>>;

// Tries every room and book number from FIRST_NUMBER to LAST_NUMBER. A file that cannot be read is
// skipped, and a file whose "Aufgaben" is missing or not an array adds nothing, so a room without
// such books never becomes a house. The std::map keeps houses and books sorted by their number
// strings.
WorldBooks world_books() {
  WorldBooks books;
  for (int room = content::FIRST_NUMBER; room <= content::LAST_NUMBER; ++room) {
    for (int book = content::FIRST_NUMBER; book <= content::LAST_NUMBER; ++book) {
      const auto file = content::read_data_file(content::book_file(two_digits(room), two_digits(book)));
      if (!file) continue;
      const auto tasks = file->find("Aufgaben");
      if (tasks != file->end() && tasks->is_array()) books[two_digits(room)][two_digits(book)] = tasks->size();
    }
  }
  return books;
}

// How many of a book's tasks the record marks as solved, counting only the tasks the book has now.
std::size_t solved_tasks(const Json& books, const std::string& room_nr, const std::string& book_nr,
                         std::size_t task_count) {
  // A missing room or book, or one of the wrong JSON type, counts as nothing solved.
  const auto room = books.find(room_nr);
  if (room == books.end() || !room->is_object()) return 0;
  const auto flags = room->find(book_nr);
  if (flags == room->end() || !flags->is_array()) return 0;
  // Flags past the book's current task count are ignored, so a book that lost tasks cannot report
  // more solved than it has: 5 flags against 3 tasks counts only the first 3.
  const auto end = flags->begin() + static_cast<std::ptrdiff_t>(std::min(flags->size(), task_count));
  // Only a real boolean true counts; a 1 or the string "true" does not.
  return static_cast<std::size_t>(
      std::count_if(flags->begin(), end, [](const Json& flag) { return flag.is_boolean() && flag.get<bool>(); }));
}

// Builds one TaskProgress per task the book has now. It looks through the record's raw "books"
// object with the same shape checks as solved_tasks, and any mismatch leaves flags null, so every
// task reads as unsolved.
BookProgress book_progress(const Json& record, const std::string& room_nr, const std::string& book_nr,
                           std::size_t task_count) {
  BookProgress book{room_nr, book_nr, {}};
  const Json* flags = nullptr;
  if (const auto books = record.find("books"); books != record.end() && books->is_object()) {
    if (const auto room = books->find(room_nr); room != books->end() && room->is_object()) {
      if (const auto found = room->find(book_nr); found != room->end() && found->is_array()) flags = &*found;
    }
  }
  for (std::size_t index = 0; index < task_count; ++index) {
    TaskProgress task;
    // A record shorter than the book, such as 2 flags for 4 tasks, leaves tasks 3 and 4 unsolved
    // instead of reading out of range.
    task.solved = flags && index < flags->size() && (*flags)[index].is_boolean() && (*flags)[index].get<bool>();
    // wrong stays empty when task_attempts gives nothing for this index.
    if (const auto attempts = store::task_attempts(record, room_nr, book_nr, static_cast<int>(index)))
      task.wrong = attempts->wrong;
    book.tasks.push_back(task);
  }
  return book;
}

PlayerProgress progress_of(const std::string& name, const WorldBooks& world) {
  PlayerProgress progress;
  progress.name = name;
  store::JsonFileContents contents = store::read_json_file(GameData::player_file_path(name));
  // A failed read with no message still gets a text, so the row always says why. Only the name and
  // the problem are set on this path.
  if (!contents.object) {
    progress.problem = contents.error.empty() ? "die Datei ist verschwunden" : contents.error;
    return progress;
  }
  // A record of its own, read with the store's defaults and type rules; it has no player, so it never saves.
  GameData record;
  record.game_data = std::move(*contents.object);
  // Sorted so that the key list is the same however the file orders them.
  for (const auto& key : record.get_room_keys().items()) progress.keys.push_back(key.key());
  std::sort(progress.keys.begin(), progress.keys.end());
  const Json& books = record.get_books();
  // Loops over the world, not over the record, so every readable player gets the same houses and
  // books in the same order; task_summaries relies on this when it indexes by position.
  for (const auto& [room_nr, room_books] : world) {
    HouseProgress house;
    house.room_nr = room_nr;
    for (const auto& [book_nr, task_count] : room_books) {
      progress.books.push_back(book_progress(record.game_data, room_nr, book_nr, task_count));
      const std::size_t solved = solved_tasks(books, room_nr, book_nr, task_count);
      ++house.books;
      // A book with no tasks counts as solved, since 0 solved equals 0 tasks.
      if (solved == task_count) ++house.books_solved;
      progress.tasks_solved += static_cast<int>(solved);
      progress.tasks += static_cast<int>(task_count);
    }
    progress.houses.push_back(house);
  }
  progress.simon_record = record.get_max_level();
  progress.exam_passed = record.get_exam_passed();
  progress.last_played = store::last_played(record.game_data);
  return progress;
}

// A room number that tracked_number gives nothing for is shown as "Haus 0".
std::string house_name(const std::string& room_nr) {
  return "Haus " + std::to_string(content::tracked_number(room_nr).value_or(0));
}

// Space-separated, for example {"01", "03"} becomes "01 03"; an empty list gives `none` instead.
std::string joined(const std::vector<std::string>& words, const std::string& none) {
  if (words.empty()) return none;
  return std::accumulate(std::next(words.begin()), words.end(), words.front(),
                         [](const std::string& text, const std::string& word) { return text + " " + word; });
}

std::string or_dash(const std::string& text) { return text.empty() ? "–" : text; }

std::string ratio(int part, int whole) { return std::to_string(part) + "/" + std::to_string(whole); }

// Names only the file name, not its folder.
std::string broken_file_text(const PlayerProgress& player) {
  return "Die Datei „" + GameData::player_file_path(player.name).filename().string() +
         "“ kann nicht gelesen werden (" + player.problem + "); sie bleibt unverändert.";
}

// Characters, not bytes, so that names with umlauts line up.
std::size_t shown_width(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "Schlüssel" is 10 bytes but
  // 9 characters.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The rows of a table with each column as wide as its widest cell. A row shorter than the header (a broken
// file's free text after the name) widens only the columns it fills but the last.
void write_aligned(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
  // The first row is the header and sets the column count, so rows must not be empty.
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    // A row as long as the header is measured in full. A shorter one skips its last cell, so a
    // broken file's text in the second cell does not widen the "Schlüssel" column.
    const std::size_t measured = row.size() == widths.size() ? row.size() : row.size() - 1;
    for (std::size_t column = 0; column < measured; ++column)
      widths[column] = std::max(widths[column], shown_width(row[column]));
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column) {
      line += row[column];
      // Pads each cell but the last to its column width plus two spaces, so lines carry no
      // trailing blanks: a width of 7 and the cell "Anna" give 7 + 2 − 4 = 5 spaces.
      if (column + 1 < row.size()) line += std::string(widths[column] + 2 - shown_width(row[column]), ' ');
    }
    out << line << '\n';
  }
}

// The house columns come from the world, so every readable player has the same ones; a broken file has none.
std::vector<std::string> house_columns(const std::vector<PlayerProgress>& players) {
  // Takes the house list of the first readable player and returns it at once.
  for (const PlayerProgress& player : players) {
    if (!player.problem.empty()) continue;
    std::vector<std::string> names;
    for (const HouseProgress& house : player.houses) names.push_back(house_name(house.room_nr));
    return names;
  }
  return {};
}

void write_columns(std::ostream& out, const std::vector<PlayerProgress>& players) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> header{"Spieler", "Schlüssel"};
  for (const std::string& house : house_columns(players)) header.push_back(house);
  header.insert(header.end(), {"Aufgaben", "Simon", "Prüfung", "Zuletzt gespielt"});
  rows.push_back(header);
  for (const PlayerProgress& player : players) {
    if (!player.problem.empty()) {
      rows.push_back({player.name, broken_file_text(player)});
      continue;
    }
    std::vector<std::string> row{player.name, joined(player.keys, "–")};
    // Solved books out of the house's books, for example "2/3".
    for (const HouseProgress& house : player.houses) row.push_back(ratio(house.books_solved, house.books));
    row.insert(row.end(), {ratio(player.tasks_solved, player.tasks), std::to_string(player.simon_record),
                           player.exam_passed ? "bestanden" : "–", or_dash(player.last_played)});
    rows.push_back(row);
  }

  out << "Gelöste Bücher je Haus, gelöste Aufgaben von allen, Simon-Rekord, Abschlussprüfung, zuletzt gespielt:\n\n";
  write_aligned(out, rows);
}

// Quotes a field only when it holds a comma, a quote, CR or LF, and doubles any quote inside it:
// a"b becomes "a""b".
std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void write_csv_row(std::ostream& out, const std::vector<std::string>& row) {
  for (std::size_t column = 0; column < row.size(); ++column) out << (column ? "," : "") << csv_field(row[column]);
  out << '\n';
}

void write_csv(std::ostream& out, const std::vector<PlayerProgress>& players) {
  // Solved books stand alone in their column, with the house's book count in the header: a cell "2/3" would be
  // read as a date by a spreadsheet.
  std::vector<std::string> header{"Spieler", "Schlüssel"};
  // The house headers come from the first readable player only; the break stops after that one.
  for (const PlayerProgress& player : players) {
    if (!player.problem.empty()) continue;
    for (const HouseProgress& house : player.houses)
      header.push_back(house_name(house.room_nr) + ": gelöste Bücher von " + std::to_string(house.books));
    break;
  }
  // The number of house columns, which is the header minus "Spieler" and "Schlüssel"; it is 0 when
  // no file is readable.
  const std::size_t houses = header.size() - 2;
  header.insert(header.end(), {"Aufgaben gelöst", "Aufgaben insgesamt", "Simon-Rekord",
                               "Abschlussprüfung bestanden", "Zuletzt gespielt", "Fehler"});
  const auto write_row = [&out](const std::vector<std::string>& row) { write_csv_row(out, row); };
  write_row(header);
  for (const PlayerProgress& player : players) {
    std::vector<std::string> row{player.name};
    if (!player.problem.empty()) {
      // Leaves blank fields up to the last column, "Fehler", and puts the text there, so the row
      // has as many fields as the header.
      row.resize(header.size() - 1);
      row.push_back(broken_file_text(player));
    } else {
      row.push_back(joined(player.keys, ""));
      for (const HouseProgress& house : player.houses) row.push_back(std::to_string(house.books_solved));
      // Pads or trims the house cells to the header's house count, so the columns after them stay
      // in place.
      row.resize(2 + houses);
      row.insert(row.end(), {std::to_string(player.tasks_solved), std::to_string(player.tasks),
                             std::to_string(player.simon_record), player.exam_passed ? "ja" : "nein",
                             player.last_played, ""});
    }
    write_row(row);
  }
}

// A mean as a German reader writes it, with one decimal: "1,5".
std::string decimal_text(double value) {
  // Fixed notation with one decimal, then the point becomes a comma: 2/3 prints as "0,7".
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(1);
  text << value;
  std::string written = text.str();
  std::replace(written.begin(), written.end(), '.', ',');
  return written;
}

// Comma-separated, for lists of names that may contain spaces.
std::string joined_names(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// The number tracked_number reads from the text, printed by std::to_string, or 0 when it reads
// none.
std::string number_of(const std::string& two_digits_text) {
  return std::to_string(content::tracked_number(two_digits_text).value_or(0));
}

}  // namespace

// Gives one summary per task, in world order. It returns nothing when no file is readable, since
// there is then no book list to follow.
std::vector<TaskSummary> task_summaries(const std::vector<PlayerProgress>& players) {
  std::vector<TaskSummary> summaries;
  const auto readable = std::find_if(players.begin(), players.end(),
                                     [](const PlayerProgress& player) { return player.problem.empty(); });
  if (readable == players.end()) return summaries;
  // Every readable player was measured against the same books, so the first one's list is the world's.
  for (std::size_t book = 0; book < readable->books.size(); ++book) {
    for (std::size_t task = 0; task < readable->books[book].tasks.size(); ++task) {
      TaskSummary summary;
      summary.room_nr = readable->books[book].room_nr;
      summary.book_nr = readable->books[book].book_nr;
      summary.task = static_cast<int>(task) + 1;
      int answered = 0;
      int wrong = 0;
      for (const PlayerProgress& player : players) {
        if (!player.problem.empty()) continue;
        // Indexes by position, which is valid only because every readable player has the same book
        // list.
        const TaskProgress& progress = player.books[book].tasks[task];
        ++summary.players;
        if (progress.solved) {
          ++summary.solved_by;
        } else {
          summary.unsolved_by.push_back(player.name);
        }
        // Only players with a recorded count enter the mean: counts 0 and 2 give 1,0. A player
        // with none still counts among the players.
        if (progress.wrong) {
          ++answered;
          wrong += *progress.wrong;
        }
      }
      // With no recorded answers the mean stays empty, and the writers show "" or "–" instead of a
      // false 0.
      if (answered > 0) summary.mean_wrong = static_cast<double>(wrong) / answered;
      summaries.push_back(std::move(summary));
    }
  }
  return summaries;
}

// CSV gives solved and players in separate columns and leaves an unknown mean empty; the column
// form shows a ratio and dashes.
void write_task_report(std::ostream& out, const std::vector<PlayerProgress>& players, bool csv) {
  const std::vector<TaskSummary> summaries = task_summaries(players);
  if (csv) {
    write_csv_row(out, {"Haus", "Buch", "Aufgabe", "Gelöst von", "Spieler", "Fehlversuche im Mittel",
                        "Noch nicht gelöst von"});
    for (const TaskSummary& task : summaries) {
      write_csv_row(out, {number_of(task.room_nr), number_of(task.book_nr), std::to_string(task.task),
                          std::to_string(task.solved_by), std::to_string(task.players),
                          task.mean_wrong ? decimal_text(*task.mean_wrong) : "", joined_names(task.unsolved_by)});
    }
    return;
  }
  std::vector<std::vector<std::string>> rows{
      {"Haus", "Buch", "Aufgabe", "Gelöst", "Fehlversuche", "Noch nicht gelöst von"}};
  for (const TaskSummary& task : summaries) {
    rows.push_back({number_of(task.room_nr), number_of(task.book_nr), std::to_string(task.task),
                    ratio(task.solved_by, task.players), task.mean_wrong ? decimal_text(*task.mean_wrong) : "–",
                    task.unsolved_by.empty() ? "–" : joined_names(task.unsolved_by)});
  }
  out << "Je Aufgabe: wie viele Spieler sie gelöst haben, wie viele falsche Antworten sie im Mittel vor der\n"
         "richtigen gaben (bei allen, die sie versucht haben), und wer sie noch nicht gelöst hat:\n\n";
  write_aligned(out, rows);
  // Broken files have no task rows, so they are listed under the table.
  for (const PlayerProgress& player : players) {
    if (!player.problem.empty()) out << player.name << ": " << broken_file_text(player) << '\n';
  }
}

// Reads the world once and measures every player against that same snapshot, in the order
// list_players gives.
std::vector<PlayerProgress> class_progress() {
  const WorldBooks world = world_books();
  std::vector<PlayerProgress> players;
  for (const std::string& name : screens::list_players()) players.push_back(progress_of(name, world));
  return players;
}

// Only picks between the two formats; both write one row per player after a header.
void write_report(std::ostream& out, const std::vector<PlayerProgress>& players, bool csv) {
  if (csv) {
    write_csv(out, players);
  } else {
    write_columns(out, players);
  }
}

}  // namespace app
