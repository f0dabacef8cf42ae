#include "content/file_text.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

namespace content {

namespace fs = std::filesystem;

namespace {

struct Kept {
  std::uintmax_t size;
  fs::file_time_type changed;
  std::shared_ptr<const std::string> text;
};

// A file's time of change is kept only to a tick of the system clock, so a file written twice within one tick
// with the same size looks unchanged. A file changed so recently that this could still happen is read again each
// time; its stamp is trusted once it is older.
constexpr auto SETTLED = std::chrono::seconds(2);

struct Shelf {
  std::mutex mutex;
  std::map<fs::path, Kept> files;
};

Shelf& shelf() {
  static Shelf kept;
  return kept;
}

}  // namespace

FileText read_file_text(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return {nullptr, FileProblem::missing};
  if (fs::is_directory(status)) return {nullptr, FileProblem::folder};
  // A pipe or device would block the reading or never end it.
  if (!fs::is_regular_file(status)) return {nullptr, FileProblem::unreadable};
  const std::uintmax_t size = fs::file_size(file, error);
  const fs::file_time_type changed = fs::last_write_time(file, error);
  const fs::path key = fs::absolute(file, error).lexically_normal();

  Shelf& kept = shelf();
  {
    const std::lock_guard lock(kept.mutex);
    if (const auto found = kept.files.find(key); found != kept.files.end() && found->second.size == size &&
                                                  found->second.changed == changed &&
                                                  changed < fs::file_time_type::clock::now() - SETTLED) {
      return {found->second.text, FileProblem::none};
    }
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, FileProblem::unreadable};
  auto text = std::make_shared<std::string>();
  try {
    text->assign(std::istreambuf_iterator<char>(in), {});
  } catch (const std::ios_base::failure&) {
    return {nullptr, FileProblem::unreadable};
  }
  if (in.bad()) return {nullptr, FileProblem::unreadable};
  const std::lock_guard lock(kept.mutex);
  kept.files[key] = {size, changed, text};
  return {std::move(text), FileProblem::none};
}

}  // namespace content
