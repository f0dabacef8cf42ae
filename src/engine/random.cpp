/*
 * Holds the one program-wide Random, created on first use.
 */
#include "engine/random.hpp"

namespace engine {

Random& rng() {
  static Random source;
  return source;
}

}  // namespace engine
