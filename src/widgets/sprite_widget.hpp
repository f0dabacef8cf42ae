#pragma once

#include <memory>

#include "engine/sprite.hpp"
#include "widgets/widget.hpp"

namespace widgets {

// Shows the current picture of a sprite stretched over the widget, with the sprite's flip. The owner updates the
// sprite (its animation); the widget only draws what the sprite shows at that moment.
class SpriteWidget : public Widget {
 public:
  SpriteWidget(engine::FRect rect, std::shared_ptr<engine::Sprite> sprite);

  const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  std::shared_ptr<engine::Sprite> sprite_;
};

}  // namespace widgets
