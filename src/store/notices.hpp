#pragma once

#include <string>
#include <vector>

namespace store {

// Messages for the learner from code that has no screen of its own (the progress store, the loaders). They wait
// here until the window's current screen shows them; nothing in this module knows about screens.
void post_notice(std::string message);
// The waiting messages in the order they were posted; they are gone from here afterwards.
std::vector<std::string> take_notices();

}  // namespace store
