// Faults a writer meets on the way to the disk: a small file system that is nearly full, and a
// limit on the size of the files this process may write.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A file system of a few pages mounted on a fresh directory, where this process may mount one
// (the superuser, outside a container that forbids it); Ok() says whether it is there. It is
// unmounted and removed with everything in it when it goes.
class TSmallDisk {
public:
    explicit TSmallDisk(int kilobytes = 256) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "plexaro-disk-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        dir_ = tmpl;
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        mounted_ = mount("plexaro-test", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~TSmallDisk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
        if (!dir_.empty()) rmdir(dir_.c_str());
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Ok() const { return mounted_; }
    const std::string& Dir() const { return dir_; }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        return out;
    }

    // Fills the disk with a file of its own until no more than about `room` bytes are left.
    void Fill(std::size_t room) {
        const std::string filler = Path("filler");
        std::ofstream f(filler, std::ios::binary | std::ios::app);
        const std::vector<char> block(4096, 'x');
        while (f.write(block.data(), static_cast<std::streamsize>(block.size())) && f.flush()) {
        }
        f.close();
        std::error_code ec;
        const auto size = std::filesystem::file_size(filler, ec);
        if (!ec) std::filesystem::resize_file(filler, size > room ? size - room : 0, ec);
    }

private:
    std::string dir_;
    bool mounted_ = false;
};

// While it lives, this process may write files of at most `bytes` bytes, and a write past the
// limit fails with EFBIG instead of killing the process.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    bool Ok() const { return set_; }

private:
    struct rlimit saved_;
    void (*previous_)(int) = nullptr;
    bool set_ = false;
};
