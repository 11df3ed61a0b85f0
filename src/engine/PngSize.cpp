/*
 * Reads the whole file into memory and walks its chunks from the signature to IEND, checking each
 * length and checksum before using the chunk. The first chunk must be a header with a usable size,
 * and the width and height come from there. A file without the signature is reported as another
 * kind, while a fault after it ends the walk with a reason.
 */
#include "engine/PngSize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A width or height beyond this is refused by the decoder too.
constexpr uint32_t kMaxSide = 0x7FFFFFFF;

uint32_t BigEndian(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The checksum of every chunk: CRC-32 over its type and data, eight bytes
// a step (the whole of every picture passes through here, so it must be
// quick).
uint32_t Crc32(const unsigned char* data, size_t size) {
    using Table = std::array<std::array<uint32_t, 256>, 8>;
    static const Table table = [] {
        Table t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        // Each further table carries an entry of the one before past one more zero byte, so eight
        // lookups can be combined in a single step.
        for (size_t k = 1; k < 8; ++k) {
            for (uint32_t n = 0; n < 256; ++n)
                t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        }
        return t;
    }();
    const auto word = [](const unsigned char* p) {
        return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
               (uint32_t{p[3]} << 24);
    };
    uint32_t crc = 0xFFFFFFFFu;
    for (; size >= 8; data += 8, size -= 8) {
        // The running value overlaps only the first four bytes, so it is mixed into the first word
        // alone. The earliest byte has seven more behind it in this step and therefore uses
        // table[7].
        const uint32_t one = word(data) ^ crc;
        const uint32_t two = word(data + 4);
        crc = table[7][one & 0xFF] ^ table[6][(one >> 8) & 0xFF] ^ table[5][(one >> 16) & 0xFF] ^
              table[4][one >> 24] ^ table[3][two & 0xFF] ^ table[2][(two >> 8) & 0xFF] ^
              table[1][(two >> 16) & 0xFF] ^ table[0][two >> 24];
    }
    for (; size > 0; ++data, --size) crc = table[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace

PngCheck ReadPngSize(const std::string& path, int& w, int& h, std::string& problem) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the file size. A file that cannot be
    // opened gives an empty buffer and ends as kNotPng.
    std::vector<unsigned char> file(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    file.resize(static_cast<size_t>(in.gcount()));
    if (file.size() < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), file.begin())) {
        return PngCheck::kNotPng;
    }
    size_t at = sizeof kSignature;
    bool first = true;
    while (true) {
        // Besides its data a chunk takes 12 bytes: length, type and checksum, four each.
        if (file.size() - at < 12) {
            problem = "the picture is cut short";
            return PngCheck::kBroken;
        }
        const uint32_t length = BigEndian(&file[at]);
        // Comparing with what remains keeps the reads below inside the buffer: with 20 bytes left,
        // a length of 8 passes and 9 is refused.
        if (length > file.size() - at - 12) {
            problem = "the picture is cut short";
            return PngCheck::kBroken;
        }
        const unsigned char* type = &file[at + 4];
        const std::string name(type, type + 4);
        if (Crc32(type, length + 4) != BigEndian(type + 4 + length)) {
            problem = "the picture is damaged (bad checksum in chunk " + name + ")";
            return PngCheck::kBroken;
        }
        if (first) {
            const uint32_t width = length == 13 ? BigEndian(type + 4) : 0;
            const uint32_t height = length == 13 ? BigEndian(type + 8) : 0;
            if (name != "IHDR" || width == 0 || height == 0 || width > kMaxSide ||
                height > kMaxSide) {
                problem = "the picture has no valid header";
                return PngCheck::kBroken;
            }
            // The size is stored before the later chunks are checked, so it can be set even when
            // the result is kBroken.
            w = static_cast<int>(width);
            h = static_cast<int>(height);
            first = false;
        }
        at += 12 + length;
        if (name == "IEND") return PngCheck::kPicture;
    }
}
