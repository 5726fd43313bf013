// Whole-file reading and safe replacement of a file, with the system's reason on failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace file_io {

// Reads the first limit bytes of the file at path (all of it when shorter) into out.
// Returns an empty text on success, otherwise the system's reason.
[[nodiscard]] std::string Read(const std::string& path, std::size_t limit, std::vector<uint8_t>& out);

// What a save does with a target that this user may not write, as its permission bits say.
enum class TReadOnly { Refuse, Replace };

// The reason a read-only target is refused with.
inline constexpr const char* kReadOnlyReason = "the file is read-only";

// Whether the file at path, a symbolic link followed, is a regular file that its permission bits
// do not let this user write. The superuser may write any file that has a write bit set.
bool ReadOnly(const std::string& path);

// Writes bytes to a temporary file in the directory of path, flushes it to the disk and renames
// it over path only when every byte is there. Returns an empty text on success, otherwise the
// system's reason; the file at path is then exactly as it was. A symbolic link at path, even one
// that points to no file yet, stays a link: the file it points to is written. A file that is
// replaced keeps its permissions and, where the user may give it, its group (the superuser keeps
// its owner too); a new one gets those the user's file-creation mask allows. A read-only target
// is refused unless readOnly says to replace it. A target that is not a regular file (a device,
// a named pipe) is written in place, as a shell's redirection would: it cannot be replaced
// without destroying it, and there is no old content to keep.
//
// A private file (TAccess::Private) is this user's alone: it is written with mode 0600, whatever
// the mask or an old file's mode says.
enum class TAccess { AsUsual, Private };
[[nodiscard]] std::string Replace(const std::string& path, const void* data, std::size_t size,
                                  TReadOnly readOnly = TReadOnly::Refuse, TAccess access = TAccess::AsUsual);
[[nodiscard]] std::string Replace(const std::string& path, const std::vector<uint8_t>& bytes,
                                  TReadOnly readOnly = TReadOnly::Refuse, TAccess access = TAccess::AsUsual);

// The start of Replace's answer when the new file is complete and renamed over the target, but
// the folder could not be flushed to disk after the rename; the system's reason follows. The
// target holds the new bytes; only a crash of the system could still bring the old name back.
inline constexpr const char* kFolderNotFlushed = "its folder could not be flushed to disk: ";
// Whether Replace's answer says that the file is written and only its folder was not flushed.
bool Written(const std::string& reason);
// What a writer says of Replace's answer for target: "cannot write T: REASON", or "T is
// written, but its folder could not be flushed to disk: REASON".
std::string Failure(const std::string& target, const std::string& reason);

// Whether a file's name (without its folder) is that of a temporary file Replace makes beside
// its target: one that a write ended by a kill leaves behind.
bool IsTemporary(const std::string& name);

// Makes a write past the file-size limit of this process (ulimit -f) fail with EFBIG, like any
// write the disk refuses, instead of ending the process with SIGXFSZ before it can clean up or
// say why. A program calls it first thing.
void FailWritesPastTheSizeLimit();

}  // namespace file_io

namespace file_io {

// Whether a file is there under path, the target of a symbolic link counting as the file.
bool Exists(const std::string& path);

// Whether a and b name one file: when both are there, by the file itself (its device and inode),
// whatever the names, links or relative paths; otherwise by the names as text.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace file_io
