/*
 * Tests the help pages, HelpView, and the image screens opened from their media buttons. The Pages
 * fixture opens a page file with the start view as its opener and then finds widgets by label or
 * by type on whichever ScreenView is current. It checks button layout at two scales, empty pages
 * made from absent or broken files, Escape going back from image to page to opener, animation
 * timing and the placeholder for a missing picture. PagesInTheWorld starts a game and dismisses
 * the town's hint first. It then checks that each map's hint appears on entry and that the final
 * notice appears only once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "content/fault.hpp"
#include "engine/keys.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "screens/pages_fixture.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "widgets/sprite_widget.hpp"
#include "world/animation.hpp"

using screens::GameView;
using screens::HelpView;
using screens::ImageView;
using screens::StartView;
using store::gd;
using world::Animation;

namespace {

using namespace testing_support;
namespace key = engine::key;

class Pages : public ::testing::Test {
 protected:
  Harness harness{pages_root()};

  // exit_program is passed through to the page, and the diploma test below checks that Escape then
  // closes the window.
  HelpView& open_page(const std::string& file, bool exit_program = false) {
    harness.window().show_view(std::make_shared<HelpView>(file, harness.window().start_view, exit_program));
    auto* page = harness.view_as<HelpView>();
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function that returns a
    // reference. A null page would still be dereferenced on the next line.
    EXPECT_NE(page, nullptr);
    return *page;
  }

  engine::FRect rect_of(const std::string& label) {
    auto* screen = dynamic_cast<widgets::ScreenView*>(harness.view());
    // If the current view is not a ScreenView the lookup is skipped, and the missing widget is
    // reported through the label.
    const widgets::Widget* widget = screen ? screen->ui().find_by_label(label) : nullptr;
    EXPECT_NE(widget, nullptr) << label;
    // An empty rectangle lets the caller's comparison fail instead of crashing.
    return widget ? widget->rect() : engine::FRect{};
  }

  std::vector<widgets::SpriteWidget*> sprite_widgets() {
    std::vector<widgets::SpriteWidget*> found;
    auto* screen = dynamic_cast<widgets::ScreenView*>(harness.view());
    // Unlike rect_of, this helper does not check for a ScreenView and dereferences the cast result
    // directly.
    for (widgets::Widget* w : screen->ui().find_all([](const widgets::Widget& w) {
           return dynamic_cast<const widgets::SpriteWidget*>(&w) != nullptr;
         })) {
      found.push_back(static_cast<widgets::SpriteWidget*>(w));
    }
    return found;
  }
};

TEST_F(Pages, ThirteenMediaFillTheColumnAudioFirst) {
  open_page("seite.json");
  EXPECT_TRUE(harness.has_label("Dreizehn Medien"));
  // Buttons are 50 pixels apart: three audio buttons at 610, 560 and 510, then ten image buttons
  // from 460 down to 460 - 9*50 = 10.
  EXPECT_EQ(rect_of("Gespräch"), (engine::FRect{1060, 610, 190, 30})) << "the audio media come first";
  EXPECT_EQ(rect_of("Nur Ton"), (engine::FRect{1060, 510, 190, 30}));
  EXPECT_EQ(rect_of("Bild"), (engine::FRect{1060, 460, 190, 30}));
  EXPECT_EQ(rect_of("Bild 10"), (engine::FRect{1060, 10, 190, 30})) << "the thirteenth button stands at y 10";
}

TEST_F(Pages, AtTwiceTheScaleTheColumnDoubles) {
  gd.init_player("Lena");
  // Scale 200 doubles every value: 1060 becomes 2120, 610 becomes 1220 and 190 x 30 becomes 380 x
  // 60.
  gd.set_scale(200);
  open_page("seite.json");
  EXPECT_EQ(rect_of("Gespräch"), (engine::FRect{2120, 1220, 380, 60}));
  EXPECT_EQ(rect_of("Bild 10"), (engine::FRect{2120, 20, 380, 60}));
}

TEST_F(Pages, AnAbsentOrBrokenFileIsAnEmptyPageThatEscapeLeaves) {
  for (const char* file : {"fehlt.json", "kaputt.json"}) {
    testing::internal::CaptureStderr();
    HelpView& page = open_page(file);
    // The captured output is thrown away, so whatever the failed load writes to stderr stays out
    // of the test output.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(page.titel, "");
    EXPECT_TRUE(page.text.empty());
    EXPECT_TRUE(page.medias.empty());
    harness.tap(key::from_char('x'));
    EXPECT_EQ(harness.view(), &page) << "only Escape leaves";
    harness.tap(key::ESCAPE);
    EXPECT_EQ(harness.view(), harness.window().start_view.get()) << file;
  }
}

TEST_F(Pages, EscapeLeadsFromAnImageBackToItsPageAndThenToTheOpener) {
  HelpView& page = open_page("seite.json");
  ASSERT_TRUE(harness.click_label("Bild"));
  auto* image = harness.view_as<ImageView>();
  ASSERT_NE(image, nullptr);
  // The image holds the page it was opened from, so Escape can return to that same object.
  EXPECT_EQ(image->view.get(), &page);
  EXPECT_TRUE(harness.has_label("Ein Bild"));
  harness.tap(key::SPACE);
  EXPECT_EQ(harness.view(), image);
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), &page) << "the same page, not a new one";
  EXPECT_TRUE(harness.has_label("Bild 10"));
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), harness.window().start_view.get());
}

TEST_F(Pages, TheDiplomaFormEndsTheProgramOnEscape) {
  open_page("anleitung.json", true);
  EXPECT_FALSE(harness.window().closed());
  harness.tap(key::ESCAPE);
  EXPECT_TRUE(harness.window().closed());
}

TEST_F(Pages, AStillPictureKeepsItsProportionsCentredInTheFrame) {
  open_page("seite.json");
  ASSERT_TRUE(harness.click_label("Bild"));
  const auto sprites = sprite_widgets();
  ASSERT_EQ(sprites.size(), 1u);
  // 400 x 100 grows to the frame's width, 1240 x 310, and stands in the middle of its 520 rows.
  EXPECT_EQ(sprites[0]->rect(), (engine::FRect{20, 225, 1240, 310}));
}

TEST_F(Pages, AnAnimationShowsItsFourFramesAQuarterSecondEach) {
  open_page("seite.json");
  ASSERT_TRUE(harness.click_label("Film"));
  auto* image = harness.view_as<ImageView>();
  ASSERT_NE(image, nullptr);
  auto* animation = dynamic_cast<Animation*>(image->sprite.get());
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(sprite_widgets().at(0)->rect(), (engine::FRect{20, 120, 1240, 520}));
  // Starts with the frame shown before any time has passed, so the wrap back to 0 after frame 3 is
  // visible.
  std::vector<int> shown{animation->cur_texture_index};
  for (int i = 0; i < 4; ++i) {
    harness.frames(1, 0.2);
    EXPECT_EQ(animation->cur_texture_index, shown.back()) << "0.2 s is not yet a quarter second";
    // 0.2 + 0.06 = 0.26 s passes a quarter second, so the frame advances exactly once per loop.
    harness.frames(1, 0.06);
    shown.push_back(animation->cur_texture_index);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
}

// A page with only its title would leave the learner guessing: the picture's place names the missing file.
TEST_F(Pages, AMissingPictureOrStripShowsAFramedPlaceholderNamingIt) {
  // Collects faults reported while it lives, and counting is done over the whole test. Both
  // buttons name the same file, yet only one fault may be recorded.
  const content::FaultCollector faults;
  open_page("seite.json");
  for (const char* label : {"Fehlt", "Fehlt auch"}) {
    ASSERT_TRUE(harness.click_label(label));
    auto* image = harness.view_as<ImageView>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_TRUE(sprite_widgets().empty());
    EXPECT_TRUE(harness.has_label("Das Bild „fehlt.png“ fehlt oder kann nicht gelesen werden.")) << label;
    // Lets frames pass on the placeholder, so drawing a null sprite is exercised before leaving.
    harness.frames(30);
    harness.tap(key::ESCAPE);
    ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  }
  EXPECT_EQ(std::count_if(faults.faults().begin(), faults.faults().end(),
                          [](const content::Fault& fault) { return fault.file == "images/fehlt.png"; }),
            1)
      << "named once";
}

// --- The manual on F1, the map hints and the final notice ---

TEST_F(Pages, F1OnTheStartScreenOpensTheManualAndLoadingWaitsForIt) {
  StartView& start = *harness.window().start_view;
  harness.frames(2);  // the first frame draws, the second loads one map
  const double progress = start.progress;
  ASSERT_FALSE(start.done);
  harness.tap(key::F1);
  ASSERT_NE(harness.view_as<HelpView>(), nullptr);
  EXPECT_TRUE(harness.has_label("Kurze Anleitung"));
  harness.frames(5);
  // The start view must not advance its loading while another view is current.
  EXPECT_EQ(start.progress, progress) << "no loading while the manual is open";
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), &start);
  // Loading only resumes and finishes after Escape has returned to the start view.
  finish_loading(harness);
  EXPECT_TRUE(start.done);
}

class PagesInTheWorld : public Pages {
 protected:
  void SetUp() override {
    start_game_as(harness, "Lena");
    // Every game opens with the town's hint over the world, so each test in this fixture begins on
    // the world itself.
    harness.tap(key::ESCAPE);  // the town's hint
  }
  GameView& world() { return *harness.window().game_view; }
  void place(int column, int row) {
    std::tie(world().player_sprite->center_x, world().player_sprite->center_y) =
        world().my_map->tile_centre({column, row});
  }
  // Through the door of house 1 and back into the city, which puts the player at column 5, row 7.
  void visit_house_one() {
    // Needs a room key set by the test first. This helper does not set one.
    place(5, 5);
    harness.frames(1);
    ASSERT_EQ(world().cur_map_name, "room_01");
    harness.tap(key::ESCAPE);  // the house's hint
    place(3, 11);
    harness.frames(1);
    ASSERT_EQ(world().cur_map_name, "city");
  }
  std::string current_title() {
    auto* page = harness.view_as<HelpView>();
    return page ? page->titel : "(no page)";
  }
};

// The town's hint greets every game: a new player, a loaded one (Lena again) and an author's preview.
TEST_F(Pages, TheStartingMapsHintShowsWhenTheGameStarts) {
  // The plain Pages fixture has no current_title, so this test defines the same lookup locally.
  const auto current_title = [&] {
    auto* page = harness.view_as<HelpView>();
    return page ? page->titel : "(no page)";
  };
  start_game_as(harness, "Lena");
  EXPECT_EQ(current_title(), "Die Stadt") << "a new player";
  harness.tap(key::ESCAPE);
  ASSERT_NE(harness.view_as<GameView>(), nullptr);

  // M leads to a screen with a "Neues Spiel" button, and the second start_game_as then loads the
  // Lena saved by the first game.
  harness.tap(key::M);
  ASSERT_TRUE(harness.click_label("Neues Spiel"));
  start_game_as(harness, "Lena");
  EXPECT_EQ(current_title(), "Die Stadt") << "a loaded player";
  harness.tap(key::ESCAPE);
  EXPECT_NE(harness.view_as<GameView>(), nullptr);
}

TEST(PagesInThePreview, TheStartingMapsHintShowsWhenThePreviewStarts) {
  Harness harness{pages_root()};
  // Asks for the preview before loading ends, so the hint must appear once finish_loading is done
  // and one frame has run.
  harness.window().start_view->start_preview_when_loaded();
  finish_loading(harness);
  harness.frames(1);
  const auto* page = harness.view_as<HelpView>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->titel, "Die Stadt");
}

TEST_F(PagesInTheWorld, F1ShowsTheManualOverTheWorld) {
  harness.tap(key::F1);
  EXPECT_EQ(current_title(), "Kurze Anleitung");
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), &world());
}

TEST_F(PagesInTheWorld, EnteringAMapShowsItsHintEveryTime) {
  gd.set_room_key("01");
  for (int visit = 0; visit < 2; ++visit) {
    place(5, 5);
    harness.frames(1);
    ASSERT_EQ(world().cur_map_name, "room_01");
    EXPECT_EQ(current_title(), "Haus 1") << "visit " << visit;
    harness.tap(key::ESCAPE);
    EXPECT_EQ(harness.view(), &world());
    place(3, 11);
    harness.frames(1);
    // Leaving the house brings back the city's hint every time, and because a task is unsolved no
    // notice follows.
    EXPECT_EQ(current_title(), "Die Stadt") << "an unsolved book: no final notice";
    harness.tap(key::ESCAPE);
  }
  EXPECT_FALSE(gd.get_final());
}

TEST_F(PagesInTheWorld, TheFinalNoticeComesOnceWhenEveryTaskIsSolved) {
  gd.set_room_key("01");
  // Solving the single task of book 01 is enough to count as every task solved in this content.
  gd.set_task("01", "01", 0);
  visit_house_one();
  EXPECT_EQ(current_title(), "Geschafft!") << "shown after the city's hint, so it stays";
  EXPECT_TRUE(gd.get_final());
  // The saved player file must already hold final = true before Escape, without any further save
  // step.
  EXPECT_EQ(harness.read_player("Lena")["final"], true) << "saved at once";
  harness.tap(key::ESCAPE);
  EXPECT_EQ(harness.view(), &world());

  visit_house_one();
  // The flag saved above suppresses the notice, so only the city's hint appears.
  EXPECT_EQ(current_title(), "Die Stadt") << "the notice is shown once per player";
}

TEST_F(PagesInTheWorld, TheStartPositionNeverCountsAsEnteringThroughADoor) {
  gd.set_task("01", "01", 0);
  for (const auto& [column, row] : {std::pair{2, 9}, std::pair{7, 14}}) {
    // These two entry tiles must behave like a plain start, while (7, 9) below does count as
    // coming through a door.
    world().switch_map("city", column, row);
    EXPECT_EQ(current_title(), "Die Stadt") << column << ", " << row;
    harness.tap(key::ESCAPE);
  }
  EXPECT_FALSE(gd.get_final());
  world().switch_map("city", 7, 9);
  EXPECT_EQ(current_title(), "Geschafft!");
}

TEST(PagesWithoutNotice, AMissingNoticeFileLeavesTheFlagUnset) {
  Harness harness{world_root()};
  start_game_as(harness, "Lena");
  GameView& world = *harness.window().game_view;
  // world_root has no notice file: the view stays on the world and the flag stays false.
  world.switch_map("city", 7, 9);
  EXPECT_EQ(harness.view(), &world);
  EXPECT_FALSE(gd.get_final());
}

}  // namespace
