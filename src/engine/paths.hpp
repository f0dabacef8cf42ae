#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The application root is the folder that holds "res". It is found once, from the executable's folder upwards
// (or the installed share folder); tests set it explicitly.
std::filesystem::path app_root();
void set_app_root(const std::filesystem::path& root);

// The per-user data folder of an application (created on demand), e.g. $XDG_DATA_HOME/<app_name>.
std::filesystem::path user_data_dir(const std::string& app_name);

}  // namespace engine
