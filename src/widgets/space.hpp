#pragma once

#include <optional>

#include "engine/color.hpp"
#include "widgets/wrapper.hpp"

namespace widgets {

// An area filled with a background colour (or nothing), optionally around a child with a margin: then its
// rectangle is the child's grown by the margin on every side.
class Space : public Wrapper {
 public:
  explicit Space(engine::FRect rect, std::optional<engine::Color> background = std::nullopt);
  Space(WidgetPtr child, std::optional<engine::Color> background, float margin = 0);

  bool opaque() const override { return background_ && background_->a == 255; }

 protected:
  void do_draw(engine::Renderer& renderer) override;

 private:
  std::optional<engine::Color> background_;
};

}  // namespace widgets
