#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The generator's steps; each writes its files under the given res folder and returns one summary
// line per file written.
namespace assets {

using Summary = std::vector<std::string>;

Summary write_tileset(const std::filesystem::path& res);
Summary write_avatars(const std::filesystem::path& res);
Summary write_sounds(const std::filesystem::path& res);
Summary write_maps(const std::filesystem::path& res);
// The desktop icon, at every size the installation ships, into `icons`.
Summary write_emblem(const std::filesystem::path& icons);

// Draws every map of res/maps from the tileset into "<name>.png" under `out`, for looking at them.
Summary render_previews(const std::filesystem::path& res, const std::filesystem::path& out);

}  // namespace assets
