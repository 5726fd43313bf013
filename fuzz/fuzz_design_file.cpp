// Fuzzes the design file reader from memory. Any input must be accepted or refused with a
// message, never crash; what is accepted must write back to bytes that read again, silently,
// to the very same bytes and an equal design, and a copy of the design must write those bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/rug.h"

namespace {

// A window that draws nowhere and cancels every dialog.
class TNullWindow : public TWindow {
public:
    TSize ClientSize() const override { return {640, 480}; }
    void Invalidate() override {}
    void WithClientDC(const std::function<void(TDC&)>&) override {}
    TMsgResult MessageBox(const std::string&, const std::string&, TMsgButtons, TMsgIcon) override {
        return TMsgResult::Cancel;
    }
    bool InputDialog(const std::string&, const std::string&, std::string&, int) override { return false; }
    bool ColorDialog(TColor&, std::array<TColor, 16>&) override { return false; }
    bool TweedDialog(signed char&) override { return false; }
    bool FileDialog(bool, std::string&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TNullWindow window;
    TRug rug;
    const TFileStatus status = TDesignFile::Read(rug.Value(), data, size);
    if (!status.Done()) {
        if (status.message.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> once = TDesignFile::Write(rug.Value());
    TRug again;
    if (TDesignFile::Read(again.Value(), once.data(), once.size()).code != TFileStatus::TCode::Ok) std::abort();
    if (TDesignFile::Write(again.Value()) != once) std::abort();
    if (!(again.Value() == rug.Value())) std::abort();
    const TDesign copy(rug.Value());
    if (!(copy == rug.Value()) || TDesignFile::Write(copy) != once) std::abort();
    return 0;
}
