#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

// Readers that take a path get the fuzzer's bytes through one scratch file per process.
inline std::filesystem::path write_fuzz_input(const std::filesystem::path& file, const std::uint8_t* data,
                                              std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file;
}
