// Fuzzes the recovery file reader from memory. Any input must be accepted or refused with a
// message, never crash, and leave the record alone when refused; what is accepted must end in
// its record's name and design, within their bounds, and the record must write bytes that read
// back to it (a header's numbers may have leading zeros, which a write does not give them). Read through a file's first
// bytes, the reader must come to the same answer as from the whole input, asking first for no more than a header and
// then for no more than the header says.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/design_file.h"
#include "ui/recovery_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const TRecoveryRecord untouched{true, "untouched", {1, 2, 3}};
    TRecoveryRecord decoded = untouched;
    const std::string problem = recovery::Decode(bytes, decoded);
    if (problem.empty()) {
        const std::vector<uint8_t> written = recovery::Encode(decoded);
        const std::size_t tail = decoded.name.size() + decoded.design.size();
        if (written.size() > bytes.size() ||
            !std::equal(written.end() - static_cast<long>(tail), written.end(), bytes.end() - static_cast<long>(tail)))
            std::abort();
        TRecoveryRecord again;
        if (!recovery::Decode(written, again).empty() || !(again == decoded)) std::abort();
        if (decoded.name.size() > recovery::kMaxNameBytes || decoded.design.size() > TDesignFile::kMaxFileBytes)
            std::abort();
    } else if (!(decoded == untouched)) {
        std::abort();
    }

    std::vector<std::size_t> limits;
    const recovery::TReader read = [&](std::size_t limit, std::vector<uint8_t>& out) {
        limits.push_back(limit);
        out.assign(bytes.begin(), bytes.begin() + static_cast<long>(std::min(limit, bytes.size())));
        return std::string();
    };
    TRecoveryRecord viaRead = untouched;
    if (recovery::Read(read, viaRead) != problem || !(viaRead == decoded)) std::abort();
    if (limits.empty() || limits.size() > 2 || limits[0] > recovery::kMaxHeaderBytes) std::abort();
    if (limits.size() == 2 &&
        limits[1] > recovery::kMaxHeaderBytes + recovery::kMaxNameBytes + TDesignFile::kMaxFileBytes + 1)
        std::abort();
    return 0;
}
