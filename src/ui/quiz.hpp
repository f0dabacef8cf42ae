#pragma once

#include <string>
#include <vector>

#include "gui/ui_manager.hpp"

// The left panel of a house quiz: the quiz's description.
class Quiz {
 public:
  Quiz() = default;
  explicit Quiz(std::vector<std::string> text) : text(std::move(text)) {}

  void create_ui(gui::UIManager& manager) const;

  std::vector<std::string> text;
};
