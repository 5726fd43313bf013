// Feeds files to a fuzz target without libFuzzer, so that the corpus runs with any compiler on
// every run of the test suite. Each argument is a file or a directory, walked in name order with
// everything under it. A target that finds a fault aborts; finding no file at all is an error
// too, so that a wrong path cannot pass unnoticed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Files(const fs::path& root) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (fs::is_regular_file(root, ec)) return {root};
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    size_t fed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& p : Files(argv[i])) {
            std::ifstream f(p, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
            if (!f.eof() && f.fail()) {
                std::fprintf(stderr, "cannot read %s\n", p.c_str());
                return 1;
            }
            // The data of an empty vector may be null; a target is always handed a valid pointer.
            static const uint8_t kNothing = 0;
            LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
            ++fed;
        }
    }
    if (fed == 0) {
        std::fprintf(stderr, "no input file found\n");
        return 1;
    }
    std::printf("%zu inputs run\n", fed);
    return 0;
}
