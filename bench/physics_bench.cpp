#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics.hpp"

namespace {

using engine::Sprite;
using engine::SpritePtr;

SpritePtr tile_at(const engine::Texture& texture, float x, float y) {
  auto sprite = std::make_shared<Sprite>(texture);
  sprite->center_x = x;
  sprite->center_y = y;
  return sprite;
}

// One player walking diagonally to and fro in a room of 1,000 wall tiles, as the world view does every update:
// an outer wall of 50 x 50 tiles plus pillars spread inside it.
void BM_PhysicsStepAmongThousandWalls(benchmark::State& state) {
  const engine::Texture tile = engine::Texture::from_pixels(32, 32, std::vector<std::uint32_t>(32 * 32, 0xFF808080));
  engine::SpriteList walls(true);
  constexpr int side = 50;
  for (int i = 0; i < side; ++i) {
    const auto along = static_cast<float>(i * 32 + 16);
    walls.append(tile_at(tile, along, 16));
    walls.append(tile_at(tile, along, side * 32 - 16));
    walls.append(tile_at(tile, 16, along));
    walls.append(tile_at(tile, side * 32 - 16, along));
  }
  for (int i = 0; walls.size() < 1000; ++i) {
    const auto column = static_cast<float>(i * 7 % 44);
    const auto row = static_cast<float>(i * 13 % 44);
    walls.append(tile_at(tile, 96 + column * 32, 96 + row * 32));
  }

  const SpritePtr player = tile_at(tile, 800, 800);
  player->change_x = 2;
  player->change_y = 2;
  engine::PhysicsEngineSimple physics(player, walls);
  int step = 0;
  for (auto _ : state) {
    physics.update();
    // Turn round now and then so the walk keeps meeting walls instead of resting in a corner.
    if (++step % 97 == 0) {
      player->change_x = -player->change_x;
      player->change_y = step % 194 == 0 ? -player->change_y : player->change_y;
    }
    benchmark::DoNotOptimize(player->center_x);
  }
  state.counters["walls"] = static_cast<double>(walls.size());
}
BENCHMARK(BM_PhysicsStepAmongThousandWalls);

}  // namespace
