// The design file (.RUG): the 17-byte design record, then the solid series records, or the
// multicolour table and the multicolour series records, all little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TDesign;

// What became of reading or writing a design file.
struct [[nodiscard]] TFileStatus {
    enum class TCode {
        Ok,
        CutShort,  // read, but the file ends early: what it lacks kept its default values
        Damaged,   // refused: the file cannot be a design
        Failed,    // the system could not read or write the file
    };
    TCode code = TCode::Ok;
    std::string message;  // for the user, empty when Ok; it does not name the file

    // The design was read or written (a file cut short counts: it was read as far as it goes).
    bool Done() const { return code == TCode::Ok || code == TCode::CutShort; }
};

class TDesignFile {
public:
    static constexpr std::size_t kHeaderBytes = 17;
    // The multicolour remix keeps a share per colour for at most this many colours.
    static constexpr int kMaxMultiColours = 100;
    // Past this many bytes every file holds more series than a list may have, so reading no
    // further than this decides any file as reading all of it would.
    static constexpr std::size_t kMaxFileBytes = kHeaderBytes + 32767u * 32u + 2u;

    // The file's bytes for the design.
    static std::vector<uint8_t> Write(const TDesign& design);
    // Empty when the design can be stored; otherwise why a file could not be read back.
    [[nodiscard]] static std::string Unwritable(const TDesign& design);

    // Reads a design from bytes into design. The record and the list of its colouring mode are
    // built aside and replace the design's only when the data is accepted: a refused file leaves
    // the design untouched; an accepted one keeps the list (and the table) of the other mode.
    // Reading neither applies the design nor counts its loops.
    static TFileStatus Read(TDesign& design, const uint8_t* data, std::size_t size);

    // The design file on disk. Save replaces the file only once all of it is written, writes
    // nothing that could not be opened again, and refuses a read-only file unless
    // replaceReadOnly. Load reads the file into design as Read reads bytes.
    static TFileStatus Save(const TDesign& design, const std::string& path, bool replaceReadOnly = false);
    static TFileStatus Load(TDesign& design, const std::string& path);
};
