#include "check/world_check.hpp"

#include <algorithm>

#include "check/content_check.hpp"
#include "check/map_check.hpp"
#include "check/world_files.hpp"
#include "content/catalogue.hpp"

using content::Fault;
using content::Folder;
using content::Severity;

namespace check {

namespace {

void require_file(const WorldFiles& files, Folder folder, std::string_view name, const std::string& use) {
  if (files.has(folder, name)) return;
  report_file(content::relative_name(folder, name), "fehlt; " + use, "Lege die Datei an");
}

void check_required_files(const WorldFiles& files, const ContentIndex& content) {
  require_file(files, Folder::maps, content::map_file(content::START_MAP), "auf dieser Karte beginnt das Spiel");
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
    for (const int column : {0, 1}) {
      for (const int row : {0, 1}) {
        require_file(files, Folder::sounds, content::simon_sound(column, row), "ein Ton des Simon-Spiels");
      }
    }
  }
}

// A house is played book after book: a gap keeps every later book closed.
void check_book_numbering(const ContentIndex& content) {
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

// Every book counts towards the end of the game, so each must be reachable: a book tile, a house map, a gate.
void check_reachable(const ContentIndex& content, const MapIndex& maps) {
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
  for (const std::string& map : maps.maps) {
    const auto room = content::room_of_map(map);
    const std::string file = content::relative_name(Folder::maps, content::map_file(map));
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

std::vector<Fault> check_world(const std::filesystem::path& world_folder) {
  content::FaultCollector collector;
  std::error_code ec;
  if (!std::filesystem::is_directory(world_folder, ec)) {
    report_file(world_folder.string(), "diesen Ordner gibt es nicht",
                "Gib den Ordner einer Welt an, der data, images, sounds, maps und avatars enthält");
    return collector.faults();
  }
  // The readers of the game name files relative to the world they read, so they read this one meanwhile.
  const content::WorldDirScope world(world_folder);
  const WorldFiles files{world_folder};
  const ContentIndex content = check_data_files(files);
  const MapIndex maps = check_maps(files, content);
  check_required_files(files, content);
  check_book_numbering(content);
  check_reachable(content, maps);

  std::vector<Fault> faults = collector.faults();
  std::stable_sort(faults.begin(), faults.end(),
                   [](const Fault& a, const Fault& b) { return a.file != b.file ? a.file < b.file : a.line < b.line; });
  return faults;
}

void report_world_faults(const std::filesystem::path& world_folder) {
  for (const Fault& fault : check_world(world_folder)) content::report_checked(fault);
}

void report_data_file_faults(std::string_view name) {
  std::vector<Fault> faults;
  {
    content::FaultCollector collector;
    check_data_file(WorldFiles{content::world_dir()}, std::string(name));
    faults = collector.faults();
  }
  for (const Fault& fault : faults) content::report_checked(fault);
}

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
