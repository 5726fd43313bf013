// Little-endian byte streams for binary files: a writer that appends to a buffer and a reader
// over bytes in memory that stores only what the data still holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/types.h"

// Appends little-endian fields to a byte buffer.
class TByteWriter {
public:
    void I8(int8_t v) { bytes_.push_back(static_cast<uint8_t>(v)); }
    void I16(int16_t v);
    void F32(float v);
    // Red, green, blue and a fourth byte that is always 0.
    void Colour(const TColor& c);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Reads little-endian fields from bytes in memory. A field that runs past the end stores the
// bytes that were there into its low-order bytes and leaves the rest of it as it was, as a
// short read of a binary file does; each read answers how many bytes it found.
class TByteReader {
public:
    TByteReader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::size_t I8(int8_t& v);
    std::size_t I16(int16_t& v);
    std::size_t F32(float& v);
    // Red, green and blue into c; the fourth byte is read and ignored.
    std::size_t Colour(TColor& c);

    std::size_t Left() const { return size_ - pos_; }

private:
    // Copies up to n bytes into out, low byte first; returns how many there were.
    std::size_t Take(uint8_t* out, std::size_t n);

    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
