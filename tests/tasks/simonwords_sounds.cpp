/*
 * Writes short silent WAV files so the Simon and word search tests can load their sounds without
 * real recordings. write_task_sounds creates "res/sounds" under the root and writes each expected
 * name except `missing`. write_silent_wav assembles a PCM header and 800 silent samples, with
 * put_u32 and put_u16 giving the little-endian byte order the format uses.
 */
#include "tasks/simonwords_sounds.hpp"

#include <cstdint>
#include <fstream>

namespace testing_support {

namespace {

// Lowest byte first: 8000 (0x1F40) is written as 40 1F 00 00.
void put_u32(std::ofstream& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>((value >> shift) & 0xFF));
}

void put_u16(std::ofstream& out, std::uint16_t value) {
  out.put(static_cast<char>(value & 0xFF));
  out.put(static_cast<char>(value >> 8));
}

// A tenth of a second of silence, 8-bit mono.
void write_silent_wav(const std::filesystem::path& file) {
  constexpr std::uint32_t RATE = 8000;
  constexpr std::uint32_t SAMPLES = RATE / 10;
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (24) and the data
  // header (8), which makes 36, plus the sample bytes.
  put_u32(out, 36 + SAMPLES);
  out << "WAVEfmt ";
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, RATE);
  put_u32(out, RATE);  // bytes per second
  put_u16(out, 1);     // block size
  put_u16(out, 8);     // bits per sample
  out << "data";
  put_u32(out, SAMPLES);
  // In unsigned 8-bit PCM, 128 is the midpoint, which is silence.
  for (std::uint32_t i = 0; i < SAMPLES; ++i) out.put(static_cast<char>(128));
}

}  // namespace

void write_task_sounds(const std::filesystem::path& root, const std::string& missing) {
  const auto folder = root / "res" / "sounds";
  std::filesystem::create_directories(folder);
  for (const char* name : {"lose.wav", "ok.wav", "simon_00.wav", "simon_01.wav", "simon_10.wav", "simon_11.wav"}) {
    // Compares by content through std::string's operator. The default "" matches no name, so all
    // six files are written.
    if (name != missing) write_silent_wav(folder / name);
  }
}

}  // namespace testing_support
