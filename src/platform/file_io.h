// Whole-file reading and safe replacement of a file, with the system's reason on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace file_io {

// Reads the first limit bytes of the file at path (all of it when shorter) into out.
// Returns an empty text on success, otherwise the system's reason.
std::string Read(const std::string& path, std::size_t limit, std::vector<uint8_t>& out);

// Writes bytes to a temporary file in the directory of path, flushes it to the disk and renames
// it over path only when every byte is there. Returns an empty text on success, otherwise the
// system's reason; the file at path is then exactly as it was. A symbolic link at path keeps
// pointing where it did: the file it points to is replaced. A file that is replaced keeps its
// permissions; a new one gets those the user's file-creation mask allows.
std::string Replace(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace file_io

namespace file_io {

// Whether a file is there under path, the target of a symbolic link counting as the file.
bool Exists(const std::string& path);

// Whether a and b name one file: when both are there, by the file itself (its device and inode),
// whatever the names, links or relative paths; otherwise by the names as text.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace file_io
