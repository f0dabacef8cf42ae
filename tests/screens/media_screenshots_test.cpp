// The help, image and audio screens drawn at 100 % and 200 %, checked at a few telling pixels. With
// FUNKELWERK_DOC_SHOTS set to a folder, the pictures are also kept there (the README's screenshots).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/keys.hpp"
#include "engine/texture.hpp"
#include "screens/audio_view.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "screens/pages_fixture.hpp"
#include "screens/start_view.hpp"
#include "store/game.hpp"

using screens::AudioView;
using screens::HelpView;
using screens::ImageView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;

class MediaScreens : public ::testing::TestWithParam<int> {
 protected:
  Harness harness{pages_root()};
  TempDir shots{"funkelwerk-media-shots"};

  void SetUp() override {
    gd.init_player("Lena");
    gd.set_scale(GetParam());
    harness.window().set_size(gd.scale(1280), gd.scale(720));
    harness.window().show_view(std::make_shared<HelpView>("stromkreis.json", harness.window().start_view));
  }

  // Draws a frame, saves it and answers the colour of a pixel given in design units (y up).
  std::uint32_t shoot(const std::string& name, int x, int y) {
    harness.frames(1);
    const auto file = shots.path() / (name + "_" + std::to_string(GetParam()) + ".png");
    EXPECT_TRUE(harness.screenshot(file));
    if (const char* keep = std::getenv("FUNKELWERK_DOC_SHOTS")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return engine::Texture::load(file).pixel(gd.scale(x), harness.window().height() - 1 - gd.scale(y)) & 0xFFFFFFu;
  }
};

TEST_P(MediaScreens, HelpImageAndAudioScreens) {
  // The frame of the text panel lies 6 left of the text; the almond page shows left of it.
  EXPECT_EQ(shoot("help", 234, 300), 0x404040u);
  EXPECT_EQ(shoot("help", 230, 300), 0xEFDECDu);

  ASSERT_TRUE(harness.click_label("Schaltplan"));
  ASSERT_NE(harness.view_as<ImageView>(), nullptr);
  // 800 x 400 grows to 1040 x 520, centred: from x 120 to 1160; the space beside it stays almond.
  EXPECT_EQ(shoot("image", 100, 380), 0xEFDECDu);
  EXPECT_EQ(shoot("image", 640, 140), 0xFFFFFFu) << "the picture's white background";
  harness.tap(key::ESCAPE);

  ASSERT_TRUE(harness.click_label("Gespräch"));
  ASSERT_NE(harness.view_as<AudioView>(), nullptr);
  EXPECT_EQ(shoot("audio", 640, 500), 0xFFF27Au) << "the lamp in the middle of the illustration";
  harness.tap(key::SPACE);
  harness.tap(key::ESCAPE);
  EXPECT_NE(harness.view_as<HelpView>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, MediaScreens, ::testing::Values(100, 200));

}  // namespace
