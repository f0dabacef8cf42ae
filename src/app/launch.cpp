#include "app/launch.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <vector>

#include "app/class_report.hpp"
#include "app/main_window.hpp"
#include "check/world_check.hpp"
#include "content/catalogue.hpp"
#include "content/data_files.hpp"
#include "engine/sound.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"

namespace app {

namespace {

int play_game(bool preview, const std::optional<content::DataFile>& first_file = std::nullopt) {
  try {
    const auto window = open_main_window(false);
    if (preview) window->start_view->start_preview_when_loaded(first_file);
    // The start screen shows before the sound output opens: finding the sound device (or learning that there
    // is none) takes longer than drawing the screen, and nothing plays a sound before a game starts.
    window->frame(0.0);
    engine::audio::init(false);
    window->run();
  } catch (const std::exception& error) {
    std::cerr << "Funkelwerk kann nicht starten: " << error.what() << '\n';
    engine::audio::shutdown();
    return 1;
  }
  engine::audio::shutdown();
  return 0;
}

int preview_game(const Request& request) {
  if (!request.preview_file) return play_game(true);
  const content::DataFileChoice choice = content::choose_data_file(*request.preview_file, content::world_dir());
  if (!choice.file) {
    std::cerr << choice.error << '\n';
    return USAGE_ERROR_STATUS;
  }
  return play_game(true, choice.file);
}

int report_progress(bool csv, bool per_task) {
  const std::vector<PlayerProgress> players = class_progress();
  if (players.empty() && !csv) {
    std::cout << "Im Datenordner „" << store::GameData::players_folder().string()
              << "“ gibt es noch keine Spieler.\n";
    return 0;
  }
  if (per_task) {
    write_task_report(std::cout, players, csv);
  } else {
    write_report(std::cout, players, csv);
  }
  return 0;
}

// A world folder named on the command line must exist; the world itself is judged where it is read.
bool choose_world(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::cerr << "Den Ordner „" << folder.string() << "“ gibt es nicht; bitte den Ordner der Welt angeben.\n";
    return false;
  }
  content::set_world_dir(std::filesystem::absolute(folder, error));
  return true;
}

}  // namespace

int run(const Request& request, std::string_view program_name) {
  if (request.action == Action::help) {
    std::cout << usage_text(program_name);
    return 0;
  }
  if (request.world && !choose_world(*request.world)) return USAGE_ERROR_STATUS;
  switch (request.action) {
    case Action::play: return play_game(false);
    case Action::preview: return preview_game(request);
    case Action::report: return report_progress(request.csv, request.tasks);
    case Action::check: return check::run_check(content::world_dir(), std::cout);
    case Action::help: break;
  }
  return 0;
}

}  // namespace app
