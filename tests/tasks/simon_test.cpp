// The Simon game played through a host that hands on frame updates like the quiz view, and through one that does
// not, like the book view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "harness/events.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "harness/temp_dir.hpp"
#include "store/game.hpp"
#include "tasks/simon.hpp"
#include "tasks/simonwords_sounds.hpp"
#include "widgets/flat_button.hpp"

using store::gd;
using tasks::Card;
using tasks::Simon;

namespace {

using namespace testing_support;

// The task entry shared by every test in this file; every show_task call builds a fresh game from
// it.
const nlohmann::ordered_json SIMON = {
    {"Art", "Simon"}, {"Aufgabe", nlohmann::ordered_json::array({"Merke dir die Reihenfolge der Farben."})}};
// Indexed by field number, so TONES[field] is the tone file expected for that field.
const char* const TONES[] = {"simon_00.wav", "simon_01.wav", "simon_10.wav", "simon_11.wav"};

struct SoundRoot {
  // Members are built before the constructor body runs, so `dir` already exists when the sounds
  // are written into it. A non-empty `missing` leaves that one file out.
  explicit SoundRoot(const std::string& missing = "") { write_task_sounds(dir.path(), missing); }
  TempDir dir{"funkelwerk-simon"};
};

class SimonGame : public ::testing::Test {
 protected:
  // Declared before `harness` so the sound files exist in the content root before the harness is
  // built on it.
  SoundRoot root;
  Harness harness{root.dir.path(), 7};
  std::shared_ptr<TaskHostView> host;

  // A player is needed so that records are stored and stored_record can read them back under the
  // same name.
  void SetUp() override { gd.init_player("Anna"); }

  void open(bool passes_updates = true) {
    host = show_task(harness, SIMON);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(dynamic_cast<Simon*>(&host->task()), nullptr);
    // The host forwards frame updates to the task only when this is true; false stands for a host
    // that never forwards them.
    host->passes_updates = passes_updates;
  }
  Simon& simon() { return static_cast<Simon&>(host->task()); }
  // Returns "" when the panel has no text widget, so find calls never dereference a missing text.
  std::string panel() { return simon().aufgabe_text.text() ? simon().aufgabe_text.text()->text : ""; }
  std::string label(int field) { return simon().karten[static_cast<std::size_t>(field)].button->label_text(); }

  void click_field(int field) {
    const auto r = simon().karten[static_cast<std::size_t>(field)].button->rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
  }

  // Runs frames until the state is reached; false after 20 seconds of frames without it.
  bool run_until(Simon::State state) {
    // At most 1200 frames; the loop stops early on the first frame in which the state is reached.
    for (int frame = 0; frame < 1200 && simon().state != state; ++frame) harness.frames(1);
    return simon().state == state;
  }

  int tone_plays() {
    int plays = 0;
    for (const char* tone : TONES) plays += harness.plays_of(tone);
    return plays;
  }

  // Reads max_level from the stored player file and gives 0 when the key is missing.
  int stored_record() { return harness.read_player("Anna").value("max_level", 0); }

  // Watches the show from its start: the labels and tones of each step, and the steps up to "play".
  void watch_show(std::vector<std::string>& labels_shown, std::vector<std::string>& tones_played) {
    int steps = 0;
    while (simon().state == Simon::State::show) {
      // Sounds started during a frame are appended after `before`, so the new entries are
      // collected in the order they were played.
      const auto before = harness.sounds().size();
      harness.frames(1);
      for (auto i = before; i < harness.sounds().size(); ++i) tones_played.push_back(harness.sounds()[i].file);
      for (int field = 0; field < 4; ++field) {
        // A label held over many frames is recorded once: field 2 showing "1" for 30 frames adds a
        // single "2:1".
        if (!label(field).empty() &&
            (labels_shown.empty() || labels_shown.back() != std::to_string(field) + ":" + label(field))) {
          labels_shown.push_back(std::to_string(field) + ":" + label(field));
        }
      }
      // A show lasting over 1800 frames fails the test instead of looping forever.
      ASSERT_LT(++steps, 60 * 30) << "the show never ends";
    }
  }

  // Clicks the whole sequence right.
  void repeat_sequence() {
    // Iterates over a copy of spiel, so the loop is unaffected if a click changes the sequence.
    for (const int field : std::vector<int>(simon().spiel)) click_field(field);
  }
};

TEST_F(SimonGame, BuildsFourColouredFieldsInTheirCellsWithTheStatementBelowTheRecord) {
  open();
  // When the first and last occurrences of the statement start at the same position, it is not
  // repeated.
  EXPECT_EQ(panel().find("Merke dir die Reihenfolge der Farben."), panel().rfind("Merke dir"));
  EXPECT_EQ(panel().find("Maximale"), std::string::npos) << "the statement stays until a game has ended";
  const std::pair<int, int> positions[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // The fields form a 2x2 grid of 306-pixel squares with 4-pixel gaps: 552 + 306 + 4 = 862 and 22
  // + 306 + 4 = 332. The second coordinate of a position is the row.
  const engine::FRect rects[] = {{552, 22, 306, 306}, {552, 332, 306, 306}, {862, 22, 306, 306}, {862, 332, 306, 306}};
  const engine::Color colours[] = {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {0, 100, 100}};
  for (int field = 0; field < 4; ++field) {
    const Card& card = simon().karten[static_cast<std::size_t>(field)];
    EXPECT_EQ(card.position, positions[field]);
    EXPECT_EQ(card.sound->file().filename(), TONES[field]);
    EXPECT_EQ(card.button->rect(), rects[field]);
    EXPECT_EQ(static_cast<widgets::FlatButton&>(*card.button).background(), colours[field]);
    EXPECT_EQ(label(field), "");
  }
}

TEST_F(SimonGame, PressedFieldsLightUpInTheirOwnBrighterColour) {
  open();
  // Each pressed colour doubles the resting colour's non-zero channels, for example 100 to 200.
  const engine::Color pressed[] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {0, 200, 200}};
  for (int field = 0; field < 4; ++field) {
    auto& button = static_cast<widgets::FlatButton&>(*simon().karten[static_cast<std::size_t>(field)].button);
    const auto r = button.rect();
    harness.window().dispatch(mouse_event(engine::EventType::MousePress, r.x + 10, r.y + 10));
    EXPECT_EQ(button.current_color(), pressed[field]);
    harness.window().dispatch(mouse_event(engine::EventType::MouseRelease, r.x + 10, r.y + 10));
  }
}

TEST_F(SimonGame, InAQuizAGameReachesLevelFiveAndRaisesTheRecord) {
  open();
  // Space starts the game, and one frame later the show of a four-field sequence has begun.
  harness.tap(engine::key::SPACE);
  harness.frames(1);
  ASSERT_EQ(simon().state, Simon::State::show);
  ASSERT_EQ(simon().spiel.size(), 4u);
  EXPECT_NE(panel().find("Merke dir die Sequenz von 4 Karten."), std::string::npos);
  EXPECT_NE(panel().find("Maximale Anzahl wiederholter Karten {bold True}0{bold False}"), std::string::npos);

  // The show: each field of the sequence in turn, labelled with its place from 1 and sounding its tone.
  std::vector<std::string> labels;
  std::vector<std::string> tones;
  watch_show(labels, tones);
  std::vector<std::string> expected_labels;
  std::vector<std::string> expected_tones;
  for (std::size_t k = 0; k < 4; ++k) {
    expected_labels.push_back(std::to_string(simon().spiel[k]) + ":" + std::to_string(k + 1));
    expected_tones.push_back(TONES[simon().spiel[k]]);
  }
  EXPECT_EQ(labels, expected_labels);
  EXPECT_EQ(tones, expected_tones);
  ASSERT_EQ(simon().state, Simon::State::play);
  for (int field = 0; field < 4; ++field) EXPECT_EQ(label(field), "") << "the last step clears the last label";
  // The time allowed is two seconds per field: 8 for four fields here and 10 for five below.
  EXPECT_EQ(simon().timer, 8);
  EXPECT_NE(panel().find("Wiederhole die Sequenz von 4 Karten."), std::string::npos);
  EXPECT_NE(panel().find("Du hast noch 8 Sekunden Zeit."), std::string::npos);

  // Clearing the log first means only the tones of the clicks below are counted.
  harness.clear_sounds();
  repeat_sequence();
  EXPECT_EQ(tone_plays(), 4) << "every click sounds its field";
  EXPECT_EQ(simon().state, Simon::State::nextlevel);
  EXPECT_EQ(stored_record(), 0) << "the record waits for the next-level step";

  const std::vector<int> first_four = simon().spiel;
  // The step from nextlevel to show plays ok.wav, stores the reached length as the record and
  // grows the sequence by one field.
  ASSERT_TRUE(run_until(Simon::State::show));
  EXPECT_EQ(harness.plays_of("ok.wav"), 1);
  EXPECT_EQ(stored_record(), 4);
  EXPECT_EQ(simon().level, 5);
  ASSERT_EQ(simon().spiel.size(), 5u);
  EXPECT_EQ(std::vector<int>(simon().spiel.begin(), simon().spiel.begin() + 4), first_four)
      << "a success keeps the sequence and adds one field";
  EXPECT_NE(panel().find("Merke dir die Sequenz von 5 Karten."), std::string::npos);
  EXPECT_NE(panel().find("{bold True}4{bold False}"), std::string::npos);

  ASSERT_TRUE(run_until(Simon::State::play));
  EXPECT_EQ(simon().timer, 10);
  repeat_sequence();
  ASSERT_TRUE(run_until(Simon::State::show));
  EXPECT_EQ(stored_record(), 5);
  // The record also reaches the in-memory store, not only the player file.
  EXPECT_EQ(gd.get_max_level(), 5);
  EXPECT_EQ(simon().level, 6);
  // A game in progress produces no outcome; only Escape does.
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 0);
  EXPECT_FALSE(simon().correct);

  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
  EXPECT_FALSE(simon().correct) << "Simon is never solved";
}

TEST_F(SimonGame, TimeRunsOutAfterTwoStepsPerFieldAndNeverShowsZero) {
  open();
  harness.tap(engine::key::SPACE);
  ASSERT_TRUE(run_until(Simon::State::play));
  // Two right clicks leave cur_card at 2, and the timer keeps counting down from 8 regardless of
  // progress.
  click_field(simon().spiel[0]);
  click_field(simon().spiel[1]);
  EXPECT_EQ(simon().cur_card, 2);

  harness.clear_sounds();
  std::vector<int> timers_shown;
  while (simon().state == Simon::State::play) {
    harness.frames(1);
    // The panel never shows zero seconds left; the timer value 0 is reached only as the game is
    // lost.
    EXPECT_EQ(panel().find("noch 0 Sekunden"), std::string::npos);
    if (timers_shown.empty() || timers_shown.back() != simon().timer) timers_shown.push_back(simon().timer);
    ASSERT_LT(timers_shown.size(), 20u);
  }
  // The timer is recorded once per change, so this is its whole course from 8 down to 0.
  EXPECT_EQ(timers_shown, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(simon().state, Simon::State::start);
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  EXPECT_NE(panel().find("Starte ein neues Spiel mit der Leertaste."), std::string::npos);
  // A lost game leaves the stored record untouched.
  EXPECT_EQ(stored_record(), 0);

  // A new game starts over at four fields with a fresh sequence.
  harness.tap(engine::key::SPACE);
  harness.frames(1);
  EXPECT_EQ(simon().level, 4);
  EXPECT_EQ(simon().spiel.size(), 4u);
  EXPECT_EQ(simon().state, Simon::State::show);
}

TEST_F(SimonGame, AWrongFieldLosesAfterASecondAndClicksOutsidePlayChangeNothing) {
  open();
  harness.tap(engine::key::SPACE);
  harness.frames(1);
  ASSERT_EQ(simon().state, Simon::State::show);
  harness.clear_sounds();
  // The second Space and the click both fall in the show state and must be ignored.
  harness.tap(engine::key::SPACE);
  click_field(0);
  EXPECT_EQ(simon().state, Simon::State::show) << "Space and clicks count only in their states";
  EXPECT_EQ(simon().cur_card, 0);
  EXPECT_EQ(tone_plays(), 0);

  ASSERT_TRUE(run_until(Simon::State::play));
  // Always differs from the first field: if spiel[0] is 3, then wrong is (3 + 1) % 4 = 0.
  const int wrong = (simon().spiel[0] + 1) % 4;
  click_field(wrong);
  EXPECT_EQ(simon().state, Simon::State::error);
  harness.clear_sounds();
  click_field(simon().spiel[0]);
  EXPECT_EQ(tone_plays(), 0) << "no click counts while the loss is pending";
  // Four frames of 0.25 make one second in total, which is not yet longer than the one-second wait
  // for the loss.
  harness.frames(4, 0.25);  // exactly one second: not yet more than one
  EXPECT_EQ(harness.plays_of("lose.wav"), 0);
  // The fifth quarter-second frame passes the one-second mark, so the loss sound plays and the
  // game returns to start.
  harness.frames(1, 0.25);
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  EXPECT_EQ(simon().state, Simon::State::start);
  EXPECT_NE(panel().find("Starte ein neues Spiel"), std::string::npos);
}

TEST_F(SimonGame, EachClickStopsOnlyTheToneOfTheClickBefore) {
  open();
  harness.tap(engine::key::SPACE);
  ASSERT_TRUE(run_until(Simon::State::play));
  harness.clear_sounds();
  click_field(simon().spiel[0]);
  click_field(simon().spiel[1]);
  std::vector<std::string> actions;
  // Each log entry carries its action and file, so pauses can be told apart from plays.
  for (const auto& entry : harness.sounds()) actions.push_back(entry.action + " " + entry.file);
  EXPECT_EQ(actions, (std::vector<std::string>{"play " + std::string(TONES[simon().spiel[0]]),
                                               "pause " + std::string(TONES[simon().spiel[0]]),
                                               "play " + std::string(TONES[simon().spiel[1]])}));
}

TEST_F(SimonGame, TheRecordOnlyRisesPastItselfAndEscapeBeforeTheStepKeepsIt) {
  // A stored record of 6 is higher than the four fields this game reaches first.
  gd.set_max_level(6);
  open();
  harness.tap(engine::key::SPACE);
  ASSERT_TRUE(run_until(Simon::State::play));
  EXPECT_NE(panel().find("{bold True}6{bold False}"), std::string::npos);
  repeat_sequence();
  ASSERT_TRUE(run_until(Simon::State::show));
  EXPECT_EQ(stored_record(), 6) << "four fields do not beat a record of six";

  // A fresh record of 0 and Escape within the second after the last right click: nothing is written.
  gd.set_max_level(0);
  ASSERT_TRUE(run_until(Simon::State::play));
  repeat_sequence();
  ASSERT_EQ(simon().state, Simon::State::nextlevel);
  // 30 frames stay within the wait after the last right click, so the state is still nextlevel
  // when Escape is tapped.
  harness.frames(30);
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
  EXPECT_EQ(stored_record(), 0);
}

TEST_F(SimonGame, InABookItNeverStartsAndOnlyEscapeEndsIt) {
  open(false);
  harness.tap(engine::key::SPACE);
  // In a host that does not forward frame updates, Space moves the state to game, and no sequence
  // ever follows.
  EXPECT_EQ(simon().state, Simon::State::game);
  // 600 frames give the game ample time in which nothing happens.
  harness.frames(600);
  for (int field = 0; field < 4; ++field) click_field(field);
  EXPECT_EQ(simon().state, Simon::State::game) << "without frame updates no sequence is ever shown";
  EXPECT_TRUE(simon().spiel.empty());
  EXPECT_EQ(tone_plays(), 0);
  EXPECT_NE(panel().find("Merke dir die Reihenfolge der Farben."), std::string::npos);
  harness.tap(engine::key::ESCAPE);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
  EXPECT_FALSE(simon().correct);
}

TEST(SimonTones, AMissingToneLeavesItsFieldSilentAndIsReportedOnce) {
  // simon_11.wav is left out, so field 3 has no tone.
  SoundRoot root("simon_11.wav");
  Harness harness{root.dir.path(), 3};
  gd.init_player("Anna");
  ::testing::internal::CaptureStderr();
  auto first = show_task(harness, SIMON);
  // The second show proves the missing file is reported once, not once per game.
  auto second = show_task(harness, SIMON);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("simon_11.wav"), std::string::npos);
  EXPECT_EQ(errors.find("simon_11.wav"), errors.rfind("simon_11.wav")) << errors;
  EXPECT_EQ(errors.find("simon_00.wav"), std::string::npos);

  auto& simon = static_cast<Simon&>(second->task());
  // The field keeps a sound object that stays unloaded rather than having none.
  EXPECT_FALSE(simon.karten[3].sound->loaded());
  harness.tap(engine::key::SPACE);
  // At most 1200 frames, stopping as soon as play is reached.
  for (int frame = 0; frame < 1200 && simon.state != Simon::State::play; ++frame) harness.frames(1);
  ASSERT_EQ(simon.state, Simon::State::play) << "the game runs without the tone";
}

}  // namespace
