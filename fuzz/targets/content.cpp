// A content file of arbitrary bytes read as the screens read book, quiz and page files: the typed values, the
// media list and every task the file's entries build. Whatever the file holds, nothing may crash or hang.
#include <cstddef>
#include <cstdint>

#include "content/content.hpp"
#include "content/fault.hpp"
#include "content/media.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "tasks/create_task.hpp"

using content::read_media;
using tasks::create_task;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::set_app_root(FUNKELWERK_FUZZ_ROOT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = content::Json::parse(data, data + size, nullptr, false);
  if (file.is_discarded()) return 0;
  // Gathered per run and dropped: the game says each fault once per run, and a fuzzer's run never ends.
  const content::FaultCollector faults;
  content::text(file, "Titel");
  content::text_list(file, "Theorie");
  content::text_list(file, "Text");
  content::text_list(file, "Beschreibung");
  read_media(file);
  for (const auto& entry : content::array(file, "Aufgaben")) create_task(entry);
  return 0;
}
