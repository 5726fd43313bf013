/*
 * Turns a recovery record into one block of bytes and back. Encode writes the magic line, a line
 * of three numbers, then the name and the design unseparated, so the two lengths are the only way
 * to tell them apart. Decode walks the same order with one position that Number moves along, and
 * checks the lengths against the real size before it copies anything.
 */
#include "ui/recovery_file.h"

#include <charconv>

namespace recovery {

namespace {

constexpr char kMagic[] = "PLEXARO RECOVERY 1\n";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
// More than any design or path; a larger length is a damaged header, not a size to allocate.
constexpr std::size_t kMaxLength = std::size_t(1) << 30;

// Reads a decimal number ending at stop from bytes[pos]; advances pos past the stop character.
bool Number(const std::vector<uint8_t>& bytes, std::size_t& pos, char stop, std::size_t& value) {
    const char* begin = reinterpret_cast<const char*>(bytes.data()) + pos;
    const char* end = reinterpret_cast<const char*>(bytes.data()) + bytes.size();
    const char* last = begin;
    while (last < end && *last >= '0' && *last <= '9' && last - begin < 12) ++last;
    // Stopping after 12 digits makes a longer number fail here, because the next character is a
    // digit and not stop. On failure pos and value keep what they had; reading "17 " gives 17 and
    // moves pos by 3.
    if (last == begin || last == end || *last != stop) return false;
    if (std::from_chars(begin, last, value).ec != std::errc()) return false;
    pos += static_cast<std::size_t>(last - begin) + 1;
    return true;
}

}  // namespace

std::vector<uint8_t> Encode(const TRecoveryRecord& record) {
    // A name left in a record with hasName false is dropped, as Decode refuses a length without
    // the flag.
    const std::string name = record.hasName ? record.name : std::string();
    const std::string header = std::string(kMagic) + (record.hasName ? "1 " : "0 ") + std::to_string(name.size()) +
                               " " + std::to_string(record.design.size()) + "\n";
    std::vector<uint8_t> out(header.begin(), header.end());
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), record.design.begin(), record.design.end());
    return out;
}

std::string Decode(const std::vector<uint8_t>& bytes, TRecoveryRecord& record) {
    if (bytes.size() < kMagicSize || std::string(bytes.begin(), bytes.begin() + kMagicSize) != kMagic)
        return "not a recovery file";
    std::size_t pos = kMagicSize, hasName = 0, nameLength = 0, designLength = 0;
    if (!Number(bytes, pos, ' ', hasName) || hasName > 1 || !Number(bytes, pos, ' ', nameLength) ||
        !Number(bytes, pos, '\n', designLength) || nameLength > kMaxLength || designLength > kMaxLength)
        return "the recovery file's header is damaged";
    if (hasName == 0 && nameLength != 0) return "the recovery file's header is damaged";
    if (hasName == 1 && nameLength == 0) return "the recovery file's header is damaged";
    // The subtraction cannot wrap, since Number leaves pos at most at the end, and the sum stays
    // within 2^31 because of kMaxLength. With lengths 5 and 17, exactly 22 bytes must remain.
    if (bytes.size() - pos != nameLength + designLength)
        return bytes.size() - pos < nameLength + designLength ? "the recovery file is cut short"
                                                              : "the recovery file has bytes after the design";
    // Filled apart from record, which is touched only once every check has passed.
    TRecoveryRecord r;
    r.hasName = hasName == 1;
    r.name.assign(bytes.begin() + static_cast<long>(pos), bytes.begin() + static_cast<long>(pos + nameLength));
    r.design.assign(bytes.begin() + static_cast<long>(pos + nameLength), bytes.end());
    record = std::move(r);
    return {};
}

}  // namespace recovery
