#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/color.hpp"
#include "engine/texture.hpp"

namespace world::tiled {

// How a layer shows what it holds, folded over its enclosing groups: their opacities and tint colours multiply.
struct LayerLook {
  double opacity = 1;
  engine::Color tint{255, 255, 255, 255};

  bool plain() const;
  LayerLook inner(double layer_opacity, engine::Color layer_tint) const;
};

// Tiled's flags of a tile: mirrored left to right, top to bottom, and across its diagonal (which, with the other
// two, turns it by quarters). Tiled applies the diagonal first.
struct TileTurn {
  bool horizontal = false;
  bool vertical = false;
  bool diagonal = false;
};

// Pictures of tiles as Tiled shows them turned and under a layer's look, each made once per map.
class TileLooks {
 public:
  engine::Texture look(const engine::Texture& picture, TileTurn turn, const LayerLook& layer);

 private:
  using Key = std::tuple<const void*, int, int, int, int, int, long long, std::uint32_t>;
  std::map<Key, engine::Texture> made_;
};

}  // namespace world::tiled
