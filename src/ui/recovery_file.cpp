/*
 * Turns a recovery record into bytes and back, refusing input whose lengths do not add up exactly.
 * ReadHeader does the header checks for both Decode and Read. Read fetches the file in two steps,
 * the header first and then the length it promises, and hands the second result to Decode, which
 * parses the header again.
 */
#include "ui/recovery_file.h"

#include <charconv>

#include "model/design_file.h"
#include "platform/file_io.h"

namespace recovery {

namespace {

constexpr char kMagic[] = "PLEXARO RECOVERY 1\n";
// Leaves out the terminating null, which is not written to the file.
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;

// Reads a decimal number ending at stop from bytes[pos]; advances pos past the stop character.
bool Number(const std::vector<uint8_t>& bytes, std::size_t& pos, char stop, std::size_t& value) {
    const char* begin = reinterpret_cast<const char*>(bytes.data()) + pos;
    const char* end = reinterpret_cast<const char*>(bytes.data()) + bytes.size();
    const char* last = begin;
    while (last < end && *last >= '0' && *last <= '9' && last - begin < 12) ++last;
    // At most twelve digits are taken, so a longer number has a digit where stop should be and is
    // refused; last is compared with end before it is dereferenced.
    if (last == begin || last == end || *last != stop) return false;
    if (std::from_chars(begin, last, value).ec != std::errc()) return false;
    pos += static_cast<std::size_t>(last - begin) + 1;
    return true;
}

struct THeader {
    bool hasName = false;
    std::size_t nameLength = 0, designLength = 0;
    std::size_t size = 0;  // the header's own bytes
};

// The header at the start of bytes, which may go on past it or stop anywhere after it.
std::string ReadHeader(const std::vector<uint8_t>& bytes, THeader& h) {
    if (bytes.size() < kMagicSize || std::string(bytes.begin(), bytes.begin() + kMagicSize) != kMagic)
        return "not a recovery file";
    std::size_t pos = kMagicSize, hasName = 0;
    // The last test refuses a name flag that disagrees with the name's length, as in "1 0 100" or
    // "0 5 100".
    if (!Number(bytes, pos, ' ', hasName) || hasName > 1 || !Number(bytes, pos, ' ', h.nameLength) ||
        !Number(bytes, pos, '\n', h.designLength) || h.nameLength > kMaxNameBytes ||
        h.designLength > TDesignFile::kMaxFileBytes || (hasName == 0) != (h.nameLength == 0))
        return "the recovery file's header is damaged";
    h.hasName = hasName == 1;
    // With "1 5 100" and its newline after the 19 bytes of kMagic, size is 19 + 8 = 27, where the
    // name starts.
    h.size = pos;
    return {};
}

}  // namespace

std::vector<uint8_t> Encode(const TRecoveryRecord& record) {
    const std::string name = record.hasName ? record.name : std::string();
    const std::string header = std::string(kMagic) + (record.hasName ? "1 " : "0 ") + std::to_string(name.size()) +
                               " " + std::to_string(record.design.size()) + "\n";
    std::vector<uint8_t> out(header.begin(), header.end());
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), record.design.begin(), record.design.end());
    return out;
}

std::string Decode(const std::vector<uint8_t>& bytes, TRecoveryRecord& record) {
    THeader h;
    if (const std::string problem = ReadHeader(bytes, h); !problem.empty()) return problem;
    // h.size is never more than bytes.size(), so the subtraction cannot wrap.
    if (bytes.size() - h.size != h.nameLength + h.designLength)
        return bytes.size() - h.size < h.nameLength + h.designLength ? "the recovery file is cut short"
                                                                     : "the recovery file has bytes after the design";
    TRecoveryRecord r;
    r.hasName = h.hasName;
    const auto name = bytes.begin() + static_cast<long>(h.size);
    r.name.assign(name, name + static_cast<long>(h.nameLength));
    r.design.assign(name + static_cast<long>(h.nameLength), bytes.end());
    record = std::move(r);
    return {};
}

std::string Read(const TReader& read, TRecoveryRecord& record) {
    std::vector<uint8_t> bytes;
    // The 19 bytes of kMagic and three numbers of up to 12 digits, each with its stop, make 58,
    // within this limit.
    if (std::string reason = read(kMaxHeaderBytes, bytes); !reason.empty()) return reason;
    THeader h;
    if (const std::string problem = ReadHeader(bytes, h); !problem.empty()) return problem;
    // The header's lengths are within bounds, so this is at most a path and a design.
    if (std::string reason = read(h.size + h.nameLength + h.designLength + 1, bytes); !reason.empty()) return reason;
    return Decode(bytes, record);
}

std::string Read(const std::string& path, TRecoveryRecord& record) {
    return Read([&path](std::size_t limit, std::vector<uint8_t>& bytes) { return file_io::Read(path, limit, bytes); },
                record);
}

}  // namespace recovery
