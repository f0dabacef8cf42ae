#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/media.hpp"

namespace content {

// A page file of "res/data": the manual, a map hint, the final notice, a help tile's page, a book's extra
// information or the diploma.
struct Page {
  std::string titel;
  std::vector<std::string> text;  // paragraphs of markup
  std::vector<Media> medias;      // audio first, then pictures
};

// Reads the page file now; nothing when it is absent or unusable (the reason then goes to stderr).
std::optional<Page> read_page_file(std::string_view file_name);

// The same, for screens that show an empty page instead of nothing.
Page read_page(std::string_view file_name);

}  // namespace content
