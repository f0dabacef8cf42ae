#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A content root for the Simon game and the word search: "res/sounds" with short silent WAVs for "lose.wav",
// "ok.wav" and the four Simon tones, leaving out the file named in `missing` (if any).
void write_task_sounds(const std::filesystem::path& root, const std::string& missing = "");

}  // namespace testing_support
