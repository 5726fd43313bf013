/*
 * Converts numbers and colours to and from a byte sequence, low byte first. Values are split and
 * joined by shifts, so the byte order does not depend on the machine. Every read goes through
 * Take, which gives what is left and returns the count, so callers can detect a short stream.
 */
#include "platform/byte_stream.h"

#include <cstring>

void TByteWriter::I16(int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    bytes_.push_back(static_cast<uint8_t>(u & 0xFF));
    bytes_.push_back(static_cast<uint8_t>(u >> 8));
}

void TByteWriter::F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void TByteWriter::Colour(const TColor& c) {
    bytes_.push_back(c.r);
    bytes_.push_back(c.g);
    bytes_.push_back(c.b);
    bytes_.push_back(0);
}

std::size_t TByteReader::Take(uint8_t* out, std::size_t n) {
    const std::size_t got = n < Left() ? n : Left();
    // The guard avoids calling memcpy with a pointer that may be null when no bytes are left.
    if (got) std::memcpy(out, data_ + pos_, got);
    pos_ += got;
    return got;
}

std::size_t TByteReader::I8(int8_t& v) {
    uint8_t b = static_cast<uint8_t>(v);
    const std::size_t got = Take(&b, 1);
    v = static_cast<int8_t>(b);
    return got;
}

std::size_t TByteReader::I16(int16_t& v) {
    auto u = static_cast<uint16_t>(v);
    // Starts from the old value, so missing bytes keep theirs: with v = 0x1234 and only 0xFF left,
    // v becomes 0x12FF and the result is 1.
    uint8_t b[2] = {static_cast<uint8_t>(u & 0xFF), static_cast<uint8_t>(u >> 8)};
    const std::size_t got = Take(b, 2);
    v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
    return got;
}

std::size_t TByteReader::F32(float& v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    uint8_t b[4];
    for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
    const std::size_t got = Take(b, 4);
    u = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    std::memcpy(&v, &u, sizeof v);
    return got;
}

std::size_t TByteReader::Colour(TColor& c) {
    uint8_t b[4] = {c.r, c.g, c.b, 0};
    const std::size_t got = Take(b, 4);
    // The fourth byte is consumed to keep the position right, then dropped; the writer stores 0
    // there.
    c = TColor(b[0], b[1], b[2]);
    return got;
}
