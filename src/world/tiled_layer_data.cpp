/*
 * Decodes a tile layer's cells. CSV data is a JSON array of numbers; base64 data is decoded to
 * bytes, optionally unpacked with zlib, gzip or zstd, and read as four bytes per cell. Every path
 * checks that exactly the expected number of cells comes out, and the unpackers stop as soon as
 * they pass that size.
 */
#include "world/tiled_layer_data.hpp"

#include <zlib.h>
#include <zstd.h>

#include <array>
#include <limits>
#include <string>

namespace world::tiled {
namespace {

using Bytes = std::vector<unsigned char>;

TiledFormatError wrong_size() { return TiledFormatError("die Kacheldaten halten nicht Breite mal Höhe Kacheln"); }

int base64_digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // '=' and every other character give -1; padding is removed before the digits are read.
  return -1;
}

Bytes decode_base64(const std::string& text) {
  // Tiled writes the data without line breaks, but a hand-edited file may have some.
  std::string digits;
  for (const char c : text) {
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') digits += c;
  }
  std::size_t length = digits.size();
  if (length % 4 != 0) throw TiledFormatError("die Kacheldaten sind kein gültiges Base64");
  // At most two '=' are cut, so a third one stays and fails as a digit.
  for (int pad = 0; pad < 2 && length > 0 && digits[length - 1] == '='; ++pad) --length;

  Bytes bytes;
  bytes.reserve(length * 3 / 4);
  unsigned int buffer = 0;
  int bits = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const int digit = base64_digit(digits[i]);
    if (digit < 0) throw TiledFormatError("die Kacheldaten sind kein gültiges Base64");
    // Each digit adds six bits, and once eight or more wait, the top eight leave as a byte. Four
    // digits make three bytes; "TQ==" leaves two digits, twelve bits, and so one byte, with four
    // bits dropped. Older high bits fall off the unsigned buffer, and the mask keeps only the
    // byte.
    buffer = (buffer << 6) | static_cast<unsigned int>(digit);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<unsigned char>((buffer >> bits) & 0xFFu));
    }
  }
  return bytes;
}

// Owns a zlib stream for the time of one inflate.
class Inflater {
 public:
  Inflater() {
    // 15 + 32: the largest window, with the zlib or gzip header detected from the data.
    if (inflateInit2(&stream_, 15 + 32) != Z_OK) throw TiledFormatError("die Entpackung kann nicht beginnen");
  }
  // The destructor ends the stream on every exit, thrown errors included.
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Stops as soon as the output grows beyond `limit`, so that corrupt data cannot claim unbounded memory.
  Bytes inflate_all(Bytes& packed, std::size_t limit) {
    // avail_in holds a uInt, so a larger input cannot be passed in one go and counts as the wrong
    // size.
    if (packed.size() > std::numeric_limits<uInt>::max()) throw wrong_size();
    stream_.next_in = packed.data();
    stream_.avail_in = static_cast<uInt>(packed.size());
    Bytes out;
    std::array<unsigned char, 16384> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
      stream_.next_out = chunk.data();
      stream_.avail_out = static_cast<uInt>(chunk.size());
      // When no progress is possible, as on truncated input, inflate returns Z_BUF_ERROR, which
      // throws here instead of looping.
      status = inflate(&stream_, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END) throw TiledFormatError("die gepackten Kacheldaten sind beschädigt");
      out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream_.avail_out));
      // More output than the limit is already the wrong size; too little is caught by
      // cells_from_bytes.
      if (out.size() > limit) throw wrong_size();
    }
    return out;
  }

 private:
  z_stream stream_{};
};

// Owns a zstd stream for the time of one decompression.
class ZstdInflater {
 public:
  ZstdInflater() : stream_(ZSTD_createDStream()) {
    if (stream_ == nullptr) throw TiledFormatError("die Entpackung kann nicht beginnen");
  }
  ~ZstdInflater() { ZSTD_freeDStream(stream_); }
  ZstdInflater(const ZstdInflater&) = delete;
  ZstdInflater& operator=(const ZstdInflater&) = delete;

  // Stops as soon as the output grows beyond `limit`, as the zlib inflater does.
  Bytes inflate_all(const Bytes& packed, std::size_t limit) {
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    Bytes out;
    std::array<unsigned char, 16384> chunk{};
    // ZSTD_decompressStream returns 0 once a frame is complete, so a nonzero start enters the
    // loop.
    std::size_t status = 1;
    while (status != 0) {
      ZSTD_outBuffer piece{chunk.data(), chunk.size(), 0};
      const std::size_t consumed_before = in.pos;
      status = ZSTD_decompressStream(stream_, &piece, &in);
      if (ZSTD_isError(status)) throw TiledFormatError("die gepackten Kacheldaten (zstd) sind beschädigt");
      out.insert(out.end(), chunk.data(), chunk.data() + piece.pos);
      if (out.size() > limit) throw wrong_size();
      // All input read and nothing more came out: the frame is cut short.
      if (status != 0 && piece.pos == 0 && in.pos == consumed_before && in.pos == in.size) {
        throw TiledFormatError("die gepackten Kacheldaten (zstd) brechen mitten ab");
      }
    }
    return out;
  }

 private:
  ZSTD_DStream* stream_;
};

// Cells are stored little-endian: the bytes 01 00 00 80 make 0x80000001.
std::vector<std::uint32_t> cells_from_bytes(const Bytes& bytes, std::size_t cell_count) {
  // cell_count * 4 is the exact byte count, and the unpack limits use the same product.
  if (bytes.size() != cell_count * 4) throw wrong_size();
  std::vector<std::uint32_t> cells(cell_count);
  for (std::size_t i = 0; i < cell_count; ++i) {
    const unsigned char* b = &bytes[i * 4];
    cells[i] = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
               static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  }
  return cells;
}

std::vector<std::uint32_t> cells_from_array(const Json& data, std::size_t cell_count) {
  if (data.size() != cell_count) throw wrong_size();
  std::vector<std::uint32_t> cells;
  cells.reserve(cell_count);
  for (const Json& cell : data) {
    // Negative and fractional values fail is_number_unsigned; values up to the full 32 bits are
    // kept, high bits included.
    if (!cell.is_number_unsigned() || cell.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
      throw TiledFormatError("die Kacheldaten enthalten einen Wert, der keine Kachelnummer ist");
    }
    cells.push_back(cell.get<std::uint32_t>());
  }
  return cells;
}

}  // namespace

std::vector<std::uint32_t> read_tile_data(const Json& layer, std::size_t cell_count) {
  // A layer without an encoding is CSV.
  const std::string encoding = optional_string(layer, "encoding", "csv");
  if (encoding == "csv") return cells_from_array(require_array(layer, "data"), cell_count);
  // The second text is the fix shown to the author.
  if (encoding != "base64") throw TiledFormatError("die Kacheldaten haben die unbekannte Kodierung \"" + encoding + "\"",
                           "Stelle in Tiled unter Karte > Karteneigenschaften das Ebenenformat auf CSV");

  Bytes bytes = decode_base64(require_string(layer, "data"));
  const std::string compression = optional_string(layer, "compression", "");
  if (compression == "zlib" || compression == "gzip") {
    // zlib and gzip share the inflater, whose header detection handles both.
    bytes = Inflater().inflate_all(bytes, cell_count * 4);
  } else if (compression == "zstd") {
    bytes = ZstdInflater().inflate_all(bytes, cell_count * 4);
  } else if (!compression.empty()) {
    throw TiledFormatError("die Kacheldaten sind mit dem unbekannten Verfahren \"" + compression + "\" gepackt",
                           "Stelle in Tiled unter Karte > Karteneigenschaften das Ebenenformat auf CSV");
  }
  return cells_from_bytes(bytes, cell_count);
}

}  // namespace world::tiled
