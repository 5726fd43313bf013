/*
 * Moves the rug's design between memory and disk through TDesignFile and file_io, and reports
 * failures as a status with a reason. Writing checks the design before it replaces the file;
 * reading by name loads the bytes, then hands them to the overload that parses them.
 */
#include "model/design_file.h"
#include "model/rug.h"
#include "platform/file_io.h"

std::vector<uint8_t> TRug::Bytes() const { return TDesignFile::Write(design_); }

TFileStatus TRug::Write(const std::string& nombre, bool replaceReadOnly) const {
    // Nothing is written that could not be opened again.
    const std::string unwritable = TDesignFile::Unwritable(design_);
    if (!unwritable.empty()) return {TFileStatus::TCode::Failed, unwritable};
    const std::string reason =
        file_io::Replace(nombre, Bytes(), replaceReadOnly ? file_io::TReadOnly::Replace : file_io::TReadOnly::Refuse);
    if (!reason.empty()) return {TFileStatus::TCode::Failed, reason};
    return {};
}

TFileStatus TRug::Read(const std::string& nombre) {
    std::vector<uint8_t> bytes;
    const std::string reason = file_io::Read(nombre, TDesignFile::kMaxFileBytes, bytes);
    // A failed load returns here, before design_ is touched.
    if (!reason.empty()) return {TFileStatus::TCode::Failed, reason};
    return Read(bytes.data(), bytes.size());
}

TFileStatus TRug::Read(const uint8_t* data, std::size_t size) { return TDesignFile::Read(design_, data, size); }
