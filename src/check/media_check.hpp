#pragma once

#include <string>
#include <string_view>

#include "check/json_source.hpp"
#include "check/world_files.hpp"

namespace check {

// Reports a file that the value at `at` names but the world lacks, suggesting the nearest name that is there.
// `what` says whose file it is ("Bild 2", "Karte 5").
void check_named_file(const WorldFiles& files, const JsonSource& source, const Pointer& at, std::string_view key,
                      content::Folder folder, const std::string& name, std::string_view what);

// The "Audios" and "Bilder" of a book or page file: keys, the files they name, animation strips, and button
// labels that a click must tell apart.
void check_media(const WorldFiles& files, const JsonSource& source);

}  // namespace check
