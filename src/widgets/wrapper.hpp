#pragma once

#include "widgets/widget.hpp"

namespace widgets {

// A widget around one child that sits `inset` pixels inside its edges: the wrapper's rectangle is the child's
// grown by the inset on every side, and moving the wrapper moves the child along.
class Wrapper : public Widget {
 public:
  void set_rect(const engine::FRect& rect) override;
  float inset() const { return inset_; }

 protected:
  explicit Wrapper(engine::FRect rect) : Widget(rect) {}
  Wrapper(WidgetPtr child, float inset);

 private:
  float inset_ = 0;
};

}  // namespace widgets
