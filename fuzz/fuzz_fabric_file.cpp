// Fuzzes the fabric library's reader from memory. Any input is a whole library or a refusal
// that names the file, never a crash or a part of a library; what is read writes bytes that
// read back to a library that writes the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "output/fabric_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TFabricRead read = ParseFabricLibrary(bytes, "fabrics.json");
    if (!read.error.empty()) {
        if (read.error.find("fabrics.json") == std::string::npos) std::abort();
        if (!read.library.fabrics.empty()) std::abort();
        return 0;
    }
    const std::string written = FabricLibraryBytes(read.library);
    const TFabricRead back = ParseFabricLibrary(written, "fabrics.json");
    if (!back.error.empty()) std::abort();
    if (back.library.fabrics.size() != read.library.fabrics.size()) std::abort();
    if (FabricLibraryBytes(back.library) != written) std::abort();
    return 0;
}
