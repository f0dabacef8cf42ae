#pragma once

namespace engine {

// While it lives, the process's stderr goes nowhere. Libraries below the game (ALSA, the speech synthesiser)
// print their complaints straight to it, several lines where one of the game's own says what matters.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace engine
