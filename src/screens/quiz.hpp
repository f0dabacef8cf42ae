#pragma once

#include <string>
#include <vector>

#include "widgets/ui_manager.hpp"

namespace screens {

// The left panel of a house quiz: the quiz's description.
class Quiz {
 public:
  Quiz() = default;
  explicit Quiz(std::vector<std::string> text) : text(std::move(text)) {}

  void create_ui(widgets::UIManager& manager) const;

  std::vector<std::string> text;
};

}  // namespace screens
