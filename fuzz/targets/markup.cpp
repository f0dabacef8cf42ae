// The styled-text decoder on arbitrary bytes: any paragraph of markup a content file can hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "widgets/markup.hpp"

using widgets::decode_markup;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  decode_markup(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
