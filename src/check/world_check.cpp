/*
 * Checks a whole world folder and returns its faults sorted by file and line. check_world first
 * reads the data files into a ContentIndex, then checks the maps against it into a MapIndex. Only
 * then does it run the cross-file checks, which need both indexes: required files, house and book
 * numbering, and whether each book can be reached. The checks do not return their faults; they
 * report them while a FaultCollector is alive, and the faults are read back from it. run_check
 * prints them for a command line, while report_world_faults and report_data_file_faults pass each
 * one to content::report_checked.
 */
#include "check/world_check.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "check/content_check.hpp"
#include "check/map_check.hpp"
#include "check/world_files.hpp"
#include "content/catalogue.hpp"
#include "store/game.hpp"

using content::Fault;
using content::Folder;
using content::Severity;

namespace check {

namespace {

// Reports a missing file under its name relative to the world; `use` says what the game loses
// without it.
void require_file(const WorldFiles& files, Folder folder, std::string_view name, const std::string& use) {
  if (files.has(folder, name)) return;
  report_file(content::relative_name(folder, name), "fehlt; " + use, "Lege die Datei an");
}

// Requires the files the game loads by fixed name, plus those that are needed only when a Memory
// or Simon task was found in the content.
void check_required_files(const WorldFiles& files, const ContentIndex& content) {
  require_file(files, Folder::maps,
               content::map_file_in(files.root / content::folder_name(Folder::maps), content::START_MAP),
               "auf dieser Karte beginnt das Spiel");
  require_file(files, Folder::data, content::MANUAL_FILE, "F1 zeigt sonst eine leere Anleitung");
  require_file(files, Folder::data, content::final_notice_file(),
               "ohne die Abschlussnotiz wird die Abschlussprüfung nie angeboten");
  require_file(files, Folder::data, content::book_file(content::EXAM_ROOM, content::EXAM_BOOK),
               "das ist die Abschlussprüfung");
  require_file(files, Folder::data, content::DIPLOMA_FILE, "nach der Abschlussprüfung kommt sonst kein Diplom");
  require_file(files, Folder::avatars, content::DEFAULT_AVATAR, "das ist die Spielfigur, die jeder zuerst hat");
  for (const std::string_view sound : content::FIXED_SOUNDS) {
    require_file(files, Folder::sounds, sound, "das Spiel spielt diesen Klang");
  }
  if (content.uses_memory) require_file(files, Folder::images, content::CARD_BACK, "die Rückseite der Memory-Karten");
  if (content.uses_simon) {
    // Simon takes one sound per column and row of a 2 x 2 set, so four sound files are required.
    for (const int column : {0, 1}) {
      for (const int row : {0, 1}) {
        require_file(files, Folder::sounds, content::simon_sound(column, row), "ein Ton des Simon-Spiels");
      }
    }
  }
}

// A house is played book after book: a gap keeps every later book closed.
void check_book_numbering(const ContentIndex& content) {
  // A room's books come from a set, so they are in string order, which for two_digits names is
  // number order. Only the first gap per house is reported: with books 01, 02, 04 the loop expects
  // 03 at book 04, reports it, and stops.
  for (const auto& [room, books] : content.books) {
    if (room == content::EXAM_ROOM) continue;
    int expected = content::FIRST_NUMBER;
    for (const std::string& book : books) {
      if (book != content::two_digits(expected)) {
        report_file(content::relative_name(Folder::data, content::book_file(room, book)),
                    "vor diesem Buch fehlt " +
                        content::relative_name(Folder::data, content::book_file(room, content::two_digits(expected))) +
                        "; ein Buch öffnet sich erst, wenn das vorige gelöst ist",
                    "Nummeriere die Bücher eines Hauses ohne Lücke ab 01");
        break;
      }
      ++expected;
    }
  }
}

// Houses open in order: a gate lets the player in only when the house before it is solved, and a house without
// a book has nothing in the player record that could ever be solved.
void check_house_numbering(const ContentIndex& content, const MapIndex& maps) {
  // Gathers every house number that books, quizzes, gates or maps name, so a house named anywhere
  // needs its predecessor.
  std::set<int> houses;  // every house number some file of the world names
  const auto note = [&](const std::string& room) {
    if (const auto number = content::tracked_number(room)) houses.insert(*number);
  };
  for (const auto& [room, books] : content.books) note(room);
  for (const auto& [room, tasks] : content.quiz_tasks) note(room);
  for (const auto& [room, gate] : maps.gate_rooms) note(room);
  for (const std::string& map : maps.maps) note(content::room_of_map(map).value_or(""));
  // Each house other than the first needs a book in the house numbered just before it. For house
  // 04 with no book in 03, the reason says 03 has no book if 03 is named elsewhere, and says that
  // 03 does not exist otherwise.
  for (const int number : houses) {
    const std::string before = content::two_digits(number - 1);
    if (number == content::FIRST_NUMBER || content.books.contains(before)) continue;
    const std::string house = content::two_digits(number);
    const std::string reason = "Haus " + house + " öffnet sich erst, wenn Haus " + before + " gelöst ist, aber Haus " +
                               before + (houses.contains(number - 1) ? " hat kein Buch" : " gibt es nicht") +
                               "; sein Tor meldet immer \"Haus " + std::to_string(number - 1) +
                               " ist noch nicht gelöst!\"";
    const std::string fix = "Nummeriere die Häuser ohne Lücke ab 01 und gib jedem mindestens ein Buch (" +
                            content::relative_name(Folder::data, content::book_file(before, "01")) + ")";
    // The fault goes to the most telling place: the gate's line when a gate opens this house,
    // otherwise the house map, then the quiz file, then the house's first book.
    if (const auto gate = maps.gate_rooms.find(house); gate != maps.gate_rooms.end()) {
      report_file(gate->second.file, gate->second.place + ": " + reason, fix, Severity::error, gate->second.line);
    } else if (maps.maps.contains(content::room_map(house))) {
      report_file(content::shown_map_file(content::room_map(house)), reason, fix);
    } else if (content.quiz_tasks.contains(house)) {
      report_file(content::relative_name(Folder::data, content::quiz_file(house)), reason, fix);
    } else {
      report_file(content::relative_name(Folder::data, content::book_file(house, *content.books.at(house).begin())),
                  reason, fix);
    }
  }
}

// Every book counts towards the end of the game, so each must be reachable: a book tile, a house map, a gate.
void check_reachable(const ContentIndex& content, const MapIndex& maps) {
  // For each book of a numbered house other than the exam room, the first missing link is
  // reported, tested in order: a house map, a gate to the house's quiz, and a book tile. Rooms and
  // books for which tracked_number gives nothing are left out.
  for (const auto& [room, books] : content.books) {
    if (room == content::EXAM_ROOM || !content::tracked_number(room)) continue;
    const bool has_house = maps.maps.contains(content::room_map(room));
    const bool has_gate = maps.gate_rooms.contains(room);
    for (const std::string& book : books) {
      if (!content::tracked_number(book)) continue;
      std::string missing;
      if (!has_house) {
        missing = "es gibt keine Karte \"" + content::room_map(room) + "\" für dieses Haus";
      } else if (!has_gate) {
        missing = "kein Tor öffnet das Quiz von Haus " + room + ", also gibt es seinen Schlüssel nicht";
      } else if (!maps.book_tiles.contains({room, book})) {
        missing = "kein Buchfeld öffnet dieses Buch";
      } else {
        continue;
      }
      report_file(content::relative_name(Folder::data, content::book_file(room, book)),
                  missing +
                      "; ohne dieses Buch kann niemand alle Aufgaben lösen und die "
                      "Abschlussprüfung erreichen",
                  "Lege ein Buchfeld mit \"room\" \"" + room + "\" und \"book\" \"" + book +
                      "\" in die Karte des Hauses, die über ein Tor und eine Tür erreichbar ist");
    }
  }
  // Each map of a numbered house needs a gate. Every map except the start map needs a door leading
  // to it; a missing door is only a warning.
  for (const std::string& map : maps.maps) {
    const auto room = content::room_of_map(map);
    const std::string file = content::shown_map_file(map);
    if (room && content::tracked_number(*room) && !maps.gate_rooms.contains(*room)) {
      report_file(file,
                  "kein Tor öffnet das Quiz von Haus " + *room + ", also vergibt nichts den Schlüssel für dieses Haus",
                  "Lege in die Stadt ein Tor (Ebene \"quiz\") mit \"room\" \"" + *room + "\"");
    }
    if (map != content::START_MAP && !maps.door_targets.contains(map)) {
      report_file(file, "keine Tür führt auf diese Karte",
                  "Lege eine Tür (Ebene \"doors\") mit \"next_map\" \"" + map + "\" an", Severity::warning);
    }
  }
}

}  // namespace

std::vector<Fault> check_world(const std::filesystem::path& world_folder, const world::MapDictionary* loaded_maps) {
  content::FaultCollector collector;
  std::error_code ec;
  // A missing folder gives one fault and stops all further checks.
  if (!std::filesystem::is_directory(world_folder, ec)) {
    report_file(world_folder.string(), "diesen Ordner gibt es nicht",
                "Gib den Ordner einer Welt an, der data, images, sounds, maps und avatars enthält");
    return collector.faults();
  }
  // The readers of the game name files relative to the world they read, so they read this one meanwhile.
  const content::WorldDirScope world(world_folder);
  const WorldFiles files{world_folder};
  // The order matters: the maps are checked against the content index, and every check after them
  // uses both indexes.
  const ContentIndex content = check_data_files(files);
  const MapIndex maps = check_maps(files, content, loaded_maps);
  check_required_files(files, content);
  check_house_numbering(content, maps);
  check_book_numbering(content);
  check_reachable(content, maps);

  // stable_sort keeps faults of the same file and line in the order they were reported.
  std::vector<Fault> faults = collector.faults();
  std::stable_sort(faults.begin(), faults.end(),
                   [](const Fault& a, const Fault& b) { return a.file != b.file ? a.file < b.file : a.line < b.line; });
  return faults;
}

void report_world_faults(const std::filesystem::path& world_folder, const world::MapDictionary* loaded_maps) {
  for (const Fault& fault : check_world(world_folder, loaded_maps)) content::report_checked(fault);
}

void report_data_file_faults(std::string_view name) {
  if (!store::gd.is_preview()) return;
  std::vector<Fault> faults;
  {
    content::FaultCollector collector;
    // Checks under the folder the game currently plays, not under a given path.
    check_data_file(WorldFiles{content::world_dir()}, std::string(name));
    faults = collector.faults();
  }
  for (const Fault& fault : faults) content::report_checked(fault);
}

// Checks the given world without loaded maps. Every fault that is not an error counts as a warning
// in the closing line.
int run_check(const std::filesystem::path& world_folder, std::ostream& out) {
  const std::vector<Fault> faults = check_world(world_folder);
  int errors = 0;
  for (const Fault& fault : faults) {
    out << content::format(fault) << '\n';
    if (fault.severity == Severity::error) ++errors;
  }
  const auto warnings = static_cast<int>(faults.size()) - errors;
  out << world_folder.string() << ": " << errors << (errors == 1 ? " Fehler, " : " Fehler, ") << warnings
      << (warnings == 1 ? " Warnung" : " Warnungen") << '\n';
  return errors == 0 ? 0 : 1;
}

}  // namespace check
