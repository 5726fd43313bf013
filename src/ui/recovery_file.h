// The recovery file: the design file's bytes of an unsaved design, with the name it had.
//
// The file is a text header followed by raw bytes, so that it is read as easily by a script:
//
//   PLEXARO RECOVERY 1\n
//   HAS_NAME NAME_LENGTH DESIGN_LENGTH\n     (decimal numbers; HAS_NAME is 0 or 1)
//   NAME bytes, then DESIGN bytes
//
// A design without a name has HAS_NAME 0 and NAME_LENGTH 0. The file is exactly as long as the
// header says: a file cut short or with anything after the design is refused. A name is at most
// a path's length, a design at most the largest design file: longer ones mean a damaged header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TRecoveryRecord {
    bool hasName = false;         // the design had a file of its own
    std::string name;             // that file's full path; empty when hasName is false
    std::vector<uint8_t> design;  // the design file's bytes

    bool operator==(const TRecoveryRecord&) const = default;
};

namespace recovery {

// The file's bytes for record.
std::vector<uint8_t> Encode(const TRecoveryRecord& record);

// Reads the bytes of a recovery file into record. Returns an empty text on success, otherwise
// what is wrong; record is then unchanged.
[[nodiscard]] std::string Decode(const std::vector<uint8_t>& bytes, TRecoveryRecord& record);

// The longest name a record holds: the longest path the system takes.
inline constexpr std::size_t kMaxNameBytes = 4096;
// No header is longer than this.
inline constexpr std::size_t kMaxHeaderBytes = 64;

// Gives the first limit bytes of a file (all of it when shorter) in bytes; answers an empty text
// on success, otherwise the system's reason.
using TReader = std::function<std::string(std::size_t limit, std::vector<uint8_t>& bytes)>;

// Reads a recovery file as Decode does, but asks read for no more than the header, and then for
// no more than the header says (and one byte, to see whether anything follows): a stray file
// costs no more than a design, however large it is.
[[nodiscard]] std::string Read(const TReader& read, TRecoveryRecord& record);
// The recovery file at path.
[[nodiscard]] std::string Read(const std::string& path, TRecoveryRecord& record);

}  // namespace recovery
