/*
 * Posted notices collect in one function-local static list, and take_notices swaps the whole list
 * out, leaving it empty.
 */
#include "store/notices.hpp"

#include <utility>

namespace store {

namespace {
std::vector<std::string>& waiting() {
  static std::vector<std::string> messages;
  return messages;
}
}  // namespace

void post_notice(std::string message) { waiting().push_back(std::move(message)); }

std::vector<std::string> take_notices() { return std::exchange(waiting(), {}); }

}  // namespace store
