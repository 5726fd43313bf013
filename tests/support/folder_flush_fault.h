// The one fault of a write that comes after its rename: the flush of the folder fails with EIO.
// folder_flush_fault.cpp stands in for the system's fsync in the program it is linked into (or
// preloaded into, with LD_PRELOAD: then PLEXARO_FAIL_FOLDER_FLUSH in the environment turns the
// fault on); files are flushed as usual.
#pragma once

// While it lives, every flush of a folder in this process fails.
class TFolderFlushFault {
public:
    TFolderFlushFault();
    ~TFolderFlushFault();
    TFolderFlushFault(const TFolderFlushFault&) = delete;
    TFolderFlushFault& operator=(const TFolderFlushFault&) = delete;
};
