/*
 * Reads a page file's "Titel", its "Text" paragraphs and its media; read_page replaces a missing
 * page with an empty one.
 */
#include "content/page.hpp"

namespace content {

std::optional<Page> read_page_file(std::string_view file_name) {
  const auto file = content::read_data_file(file_name);
  if (!file) return std::nullopt;
  return Page{content::text(*file, "Titel"), content::text_list(*file, "Text"), read_media(*file)};
}

Page read_page(std::string_view file_name) { return read_page_file(file_name).value_or(Page{}); }

}  // namespace content
