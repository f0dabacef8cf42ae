/*
 * Checks the data folder's JSON files one at a time. DataFileChecker first collects the map names
 * from the maps folder. For each file it then judges from the name whether it is a book, quiz,
 * page or unknown, and names numbers the player record cannot hold. Then it runs the key, media
 * and task checks that fit the kind. Along the way it fills a ContentIndex with tracked books,
 * help pages and quiz task counts, which check_data_files returns. check_data_file uses a fresh
 * checker for one file and drops its index.
 */
#include "check/content_check.hpp"

#include "check/key_rules.hpp"
#include "check/media_check.hpp"
#include "check/task_check.hpp"
#include "content/content.hpp"
#include "content/fault.hpp"

using content::Folder;
using content::Severity;

namespace check {

namespace {

enum class FileKind { book, quiz, page, unknown };

// Book numbers the player record keeps, and the final exam, which it does not need to.
bool tracked_book(const content::BookId& id) {
  // The exam pair passes on its own; every other id needs both its room and its book number
  // tracked.
  const bool exam = id.room_nr == content::EXAM_ROOM && id.book_nr == content::EXAM_BOOK;
  return exam || (content::tracked_number(id.room_nr) && content::tracked_number(id.book_nr));
}

void report_untracked(const std::string& file, const std::string& what) {
  report_file(file,
              what +
                  " trägt eine Nummer, die der Spielstand nicht führt; das Spiel öffnet "
                  "die Datei nie",
              "Häuser und Bücher sind zweistellig von 01 bis 09 nummeriert (Haus 00, Buch 00 ist "
              "die Abschlussprüfung)");
}

class DataFileChecker {
 public:
  explicit DataFileChecker(const WorldFiles& files) : files_(files) {
    // Map hint files are named after maps, so the map names are gathered once here for kind_of to
    // match against.
    for (const std::string& map_file : files.names(Folder::maps, "")) {
      if (auto name = content::map_name_of_file(map_file)) map_names_.push_back(std::move(*name));
    }
  }

  void check(const std::string& name) {
    const std::string file = content::relative_name(Folder::data, name);
    // kind_of also reports untracked numbers and records index entries, so this happens even for
    // files that later fail to read.
    const FileKind kind = kind_of(name, file);
    if (kind == FileKind::unknown) {
      report_file(file, "diese Datei öffnet das Spiel nie",
                  "Bücher heißen " + content::book_file("01", "02") + ", Quizze " + content::quiz_file("01") +
                      ", Hilfeseiten " + content::help_file("01", "02") + ", Zusatzseiten " +
                      content::info_file("01", "02") +
                      ", Kartenhinweise wie die "
                      "Karte (" +
                      content::map_hint_file(content::START_MAP) + ")",
                  Severity::warning);
      // An unknown file is only warned about; it is neither read nor checked further.
      return;
    }
    const auto source = files_.read(Folder::data, name);
    // An unreadable or unparsable file gets no further checks here.
    if (!source) return;
    if (!source->json.is_object()) {
      report_file(file, "die Datei muss ein JSON-Objekt {...} sein; so wird sie nicht gelesen",
                  "Setze den Inhalt in geschweifte Klammern {...}", Severity::error, 1);
      return;
    }
    if (kind == FileKind::book) {
      if (content::has_task_list(source->json, file) && content::array(source->json, "Aufgaben").empty()) {
        report_at(*source, {"Aufgaben"}, Severity::error, "Aufgaben",
                  "die Liste ist leer; das Buch zeigt nur seine Theorie und meldet nie, dass es gelöst ist",
                  "Gib dem Buch mindestens eine Aufgabe");
      }
      check_keys(*source, {}, source->json, book_keys(), "in einer Buchdatei");
      check_media(files_, *source);
      // Task checks see index_ as filled by this file and the files before it; files later in the
      // order are not in it yet.
      check_tasks(files_, *source, TaskHost::book, index_);
    } else if (kind == FileKind::quiz) {
      check_keys(*source, {}, source->json, quiz_keys(), "in einer Quiz-Datei");
      check_tasks(files_, *source, TaskHost::quiz, index_);
      // quiz_of_file cannot be empty here, because kind_of chose the quiz kind from it. The count
      // is stored under the room number, and a later file for the same room replaces it.
      index_.quiz_tasks[*content::quiz_of_file(name)] =
          static_cast<int>(content::array(source->json, "Aufgaben").size());
    } else {
      check_keys(*source, {}, source->json, page_keys(), "in einer Seite");
      check_media(files_, *source);
    }
  }

  // Callable only on an rvalue, as in std::move(checker).index(), so the index is moved out of a
  // checker that is finished.
  ContentIndex index() && { return std::move(index_); }

 private:
  FileKind kind_of(const std::string& name, const std::string& file) {
    if (const auto book = content::book_of_file(name)) {
      if (!tracked_book(*book)) {
        report_untracked(file, "das Buch");
        // An untracked book is still checked as a book but is kept out of index_.books.
        return FileKind::book;
      }
      index_.books[book->room_nr].insert(book->book_nr);
      return FileKind::book;
    }
    if (const auto room = content::quiz_of_file(name)) {
      // Quizzes carry only a room number, so the exam room is allowed besides the tracked rooms.
      if (*room != content::EXAM_ROOM && !content::tracked_number(*room)) report_untracked(file, "das Quiz");
      return FileKind::quiz;
    }
    if (const auto help = content::help_of_file(name)) {
      if (!tracked_book(*help)) report_untracked(file, "die Hilfeseite");
      // Unlike books, help pages enter the index even when their numbers are untracked.
      index_.help_pages.insert({help->room_nr, help->book_nr});
      return FileKind::page;
    }
    if (const auto info = content::info_of_file(name)) {
      if (!tracked_book(*info)) report_untracked(file, "die Zusatzseite");
      return FileKind::page;
    }
    // The fixed page names are tested before the map hints.
    if (name == content::MANUAL_FILE || name == content::DIPLOMA_FILE || name == content::final_notice_file()) {
      return FileKind::page;
    }
    for (const std::string& map : map_names_) {
      if (name == content::map_hint_file(map)) return FileKind::page;
    }
    return FileKind::unknown;
  }

  const WorldFiles& files_;
  std::vector<std::string> map_names_;
  ContentIndex index_;
};

}  // namespace

ContentIndex check_data_files(const WorldFiles& files) {
  DataFileChecker checker(files);
  // Only names with the JSON suffix are checked; other files in the data folder are not looked at
  // here.
  for (const std::string& name : files.names(Folder::data, content::JSON_SUFFIX)) checker.check(name);
  return std::move(checker).index();
}

// The temporary checker's index is thrown away, which is why nothing about the world as a whole is
// judged.
void check_data_file(const WorldFiles& files, const std::string& name) { DataFileChecker(files).check(name); }

}  // namespace check
