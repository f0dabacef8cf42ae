#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace engine {

// The program's one random source; tests seed it to get repeatable draws.
class Random {
 public:
  void seed(std::uint64_t value) { engine_.seed(value); }

  // A whole number from low to high, both included.
  int int_in(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  template <typename T>
  const T& choice(const std::vector<T>& items) {
    if (items.empty()) throw std::out_of_range("choice from an empty list");
    return items[static_cast<std::size_t>(int_in(0, static_cast<int>(items.size()) - 1))];
  }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    std::shuffle(items.begin(), items.end(), engine_);
  }

 private:
  std::mt19937_64 engine_{std::random_device{}()};
};

Random& rng();

}  // namespace engine
