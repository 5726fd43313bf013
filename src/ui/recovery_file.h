// The recovery file: the design file's bytes of an unsaved design, with the name it had.
//
// The file is a text header followed by raw bytes, so that it is read as easily by a script:
//
//   PLEXARO RECOVERY 1\n
//   HAS_NAME NAME_LENGTH DESIGN_LENGTH\n     (decimal numbers; HAS_NAME is 0 or 1)
//   NAME bytes, then DESIGN bytes
//
// A design without a name has HAS_NAME 0 and NAME_LENGTH 0. The file is exactly as long as the
// header says: a file cut short or with anything after the design is refused.
#pragma once

#include <cstddef>
#include <cstdint>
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
std::string Decode(const std::vector<uint8_t>& bytes, TRecoveryRecord& record);

}  // namespace recovery
