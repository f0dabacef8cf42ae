#include <gtest/gtest.h>

#include <vector>

#include "engine/properties.hpp"
#include "engine/renderer.hpp"
#include "engine/sprite.hpp"
#include "engine/sprite_list.hpp"

namespace {

using engine::FRect;
using engine::Sprite;
using engine::SpriteList;
using engine::SpritePtr;
using engine::Texture;

constexpr std::uint32_t OPAQUE = 0xFF336699;

// A width x height texture whose pixels in the given columns and rows (y-down, inclusive) are opaque.
Texture texture_with_opaque(int width, int height, int x0, int x1, int y0, int y1) {
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height), 0);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) argb[static_cast<std::size_t>(y * width + x)] = OPAQUE;
  }
  return Texture::from_pixels(width, height, std::move(argb));
}

SpritePtr block_at(float x, float y, int size = 32) {
  auto sprite = std::make_shared<Sprite>(texture_with_opaque(size, size, 0, size - 1, 0, size - 1));
  sprite->center_x = x;
  sprite->center_y = y;
  return sprite;
}

TEST(PropertiesTest, TypedReadsTreatOtherKindsAsAbsent) {
  const engine::Properties props{{"name", std::string("room_03")},   {"count", 7LL},
                                 {"text_number", std::string(" 14 ")}, {"plus", std::string("+2")},
                                 {"ratio", 0.5},                       {"flag", true},
                                 {"bad_number", std::string("3x")},    {"double_sign", std::string("+-2")}};
  EXPECT_EQ(engine::get_string(props, "name"), "room_03");
  EXPECT_EQ(engine::get_string(props, "count"), std::nullopt);
  EXPECT_EQ(engine::get_string(props, "missing"), std::nullopt);
  EXPECT_EQ(engine::get_int(props, "count"), 7);
  EXPECT_EQ(engine::get_int(props, "text_number"), 14);
  EXPECT_EQ(engine::get_int(props, "plus"), 2);
  EXPECT_EQ(engine::get_int(props, "ratio"), std::nullopt);
  EXPECT_EQ(engine::get_int(props, "flag"), std::nullopt);
  EXPECT_EQ(engine::get_int(props, "bad_number"), std::nullopt);
  EXPECT_EQ(engine::get_int(props, "double_sign"), std::nullopt);
  EXPECT_EQ(engine::get_int(props, "name"), std::nullopt);
  EXPECT_TRUE(engine::has_property(props, "flag"));
  EXPECT_FALSE(engine::has_property(props, "missing"));
}

TEST(SpriteTest, HitBoxIsTheOpaquePartScaledAndMirroredByFlips) {
  // Opaque: the two left pixels of the top row of a 4 x 4 picture; drawn at scale 2 around (10, 10).
  Sprite sprite(texture_with_opaque(4, 4, 0, 1, 0, 0), 2.0f);
  sprite.center_x = 10;
  sprite.center_y = 10;
  ASSERT_EQ(sprite.rect(), (FRect{6, 6, 8, 8}));

  struct Case {
    int flip;
    FRect hit_box;
  };
  const Case cases[] = {
      {engine::FLIP_NONE, {6, 12, 4, 2}},
      {engine::FLIP_HORIZONTAL, {10, 12, 4, 2}},
      {engine::FLIP_VERTICAL, {6, 6, 4, 2}},
      {engine::FLIP_HORIZONTAL | engine::FLIP_VERTICAL, {10, 6, 4, 2}},
  };
  for (const Case& c : cases) {
    sprite.flip = c.flip;
    EXPECT_EQ(sprite.hit_box(), c.hit_box) << "flip " << c.flip;
  }
}

TEST(SpriteTest, HitBoxFollowsTheDrawnSizeAndTheShownTexture) {
  Sprite sprite(texture_with_opaque(4, 4, 0, 1, 0, 0));
  sprite.width = 16;  // a loader may stretch a sprite beyond its picture
  sprite.height = 16;
  EXPECT_EQ(sprite.hit_box(), (FRect{-8, 4, 8, 4}));

  // A new texture brings its own size and outline; a picture without opaque pixels collides as a whole.
  sprite.set_texture(Texture::from_pixels(6, 2, std::vector<std::uint32_t>(12, 0)));
  EXPECT_EQ(sprite.width, 6);
  EXPECT_EQ(sprite.height, 2);
  EXPECT_EQ(sprite.hit_box(), (FRect{-3, -1, 6, 2}));
}

TEST(SpriteTest, SpriteWithoutPictureCollidesWithItsWholeRectangle) {
  Sprite sprite;
  sprite.width = 32;
  sprite.height = 32;
  EXPECT_EQ(sprite.hit_box(), (FRect{-16, -16, 32, 32}));
}

TEST(SpriteListTest, SpatialHashAnswersLikeAPlainList) {
  SpriteList plain;
  SpriteList hashed(true, 64);
  // Blocks on both sides of the origin, a wide one over several cells and a small one on a cell corner (128, -128).
  std::vector<SpritePtr> sprites;
  for (int i = -6; i <= 6; ++i) sprites.push_back(block_at(static_cast<float>(i * 40), static_cast<float>(i * 25)));
  sprites.push_back(std::make_shared<Sprite>(texture_with_opaque(300, 10, 0, 299, 0, 9)));
  sprites.push_back(block_at(128, -128, 4));
  for (const SpritePtr& sprite : sprites) {
    plain.append(sprite);
    hashed.append(sprite);
  }

  struct Query {
    FRect area;
    std::size_t expected;
  };
  const Query queries[] = {
      {{-1000, -1000, 2000, 2000}, 15},  // everything
      {{-10, -10, 20, 20}, 2},           // the block at the origin and the wide one
      {{-100, -100, 200, 200}, 6},       // five blocks over several cells and the wide one
      {{126, -130, 4, 4}, 1},            // the block on the cell corner
      {{-256, -166, 40, 40}, 1},         // far out at negative coordinates; the next block only touches
      {{16, -5, 8, 10}, 1},              // between two blocks, touching both: only the wide one
      {{500, 500, 10, 10}, 0},           // nothing there
      {{149, -5, 0.5f, 0.5f}, 1},        // the far end of the wide block
  };
  for (const Query& q : queries) {
    const auto from_plain = plain.overlapping(q.area);
    EXPECT_EQ(hashed.overlapping(q.area), from_plain) << q.area.x << ", " << q.area.y;
    EXPECT_EQ(from_plain.size(), q.expected) << q.area.x << ", " << q.area.y;
  }
}

TEST(SpriteListTest, CollisionCheckSkipsTheSpriteItselfAndTouchingEdges) {
  SpriteList list(true);
  const SpritePtr player = block_at(0, 0);
  const SpritePtr touching = block_at(32, 0);
  const SpritePtr overlapping = block_at(-31, 0);
  list.append(player);
  list.append(touching);
  list.append(overlapping);
  EXPECT_EQ(engine::check_for_collision_with_list(*player, list), std::vector<SpritePtr>{overlapping});
}

}  // namespace
