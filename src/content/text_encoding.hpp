#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace content {

// Where a text read from a file stops being UTF-8, and what it was most likely saved as instead.
struct EncodingFault {
  std::size_t offset = 0;  // of the first byte that is not UTF-8
  std::string encoding;    // "UTF-16", "Windows-1252"
  std::string character;   // the character the byte stands for in that encoding; "" when unknown
};

// Nothing for well-formed UTF-8 (a byte order mark included).
std::optional<EncodingFault> find_encoding_fault(std::string_view text);

}  // namespace content
