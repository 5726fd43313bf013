// Fixtures of the design file tests: a temporary directory and a few designs with every kind
// of record.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "model/rug.h"

// Bytes from hexadecimal digits, two per byte; spaces only group them for the reader.
inline std::vector<uint8_t> Hex(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline const std::vector<uint8_t> kDefaultHeader = Hex("00 0000 0000 0000 0000 0000F841 00004842");
inline const std::vector<uint8_t> kDefaultRecord = Hex("1800 7F000000 0000 BFBFBF00 0000 00007F00 0000");
// A multicolour header: oval wool rug, 31 by 50, coloring 1.
inline const std::vector<uint8_t> kMultiHeader = Hex("00 0000 0000 0100 0000 0000F841 00004842");

// A fresh directory for one test, removed with everything in it when the test ends.
class TTempDir {
public:
    TTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "plexaro-test-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TTempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    bool Ok() const { return !path_.empty(); }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Dir() const { return path_; }
    // Names of the entries in the directory, to find temporary files left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
        return out;
    }

    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string path_;
};

// Makes strand s of a series tweed, plaid or any other kind, with the given second colour and
// its pattern, as the tweed dialog and the colour dialog leave it.
inline void SetStrand(TObjetoColor& series, int s, signed char kind, TColor second) {
    series.extra[s][0] = kind;
    series.tweed[s] = second;
    series.ActualizaTweed(s);
}

// A solid design of three series: tweed and plaid strands, odd codes and sizes, especial 1.
inline std::unique_ptr<TRug> SolidDesign(TWindow* w) {
    auto rug = std::make_unique<TRug>();
    if (w) rug->ClientSize(w->ClientSize());
    rug->Value().Rug = SRug{1, 2, 1, 0, 3, 12.5f, 40.25f};
    TObjetoColor& s0 = *rug->Value().Color;
    s0.vueltas = 10;
    s0.CambiaColor(0, 1, TColor(1, 2, 3));
    TObjetoColor& s1 = *s0.Agrega();
    s1.vueltas = 6;
    SetStrand(s1, 0, kTweed, TColor(0, 200, 0));
    SetStrand(s1, 2, kPlaid, TColor(250, 240, 230));
    TObjetoColor& s2 = *s0.Agrega();
    s2.vueltas = 8;
    s2.CambiaColor(2, 0, TColor(255, 255, 255));
    SetStrand(s2, 1, kTweed, TColor(9, 8, 7));
    return rug;
}

// A multicolour design: a table of three rows and three colours, one tweed and one plaid.
inline std::unique_ptr<TRug> MulticolourDesign(TWindow* w, int16_t coloring = 1) {
    auto rug = std::make_unique<TRug>();
    if (w) rug->ClientSize(w->ClientSize());
    rug->Value().Rug = SRug{0, 1, 2, coloring, 1, 20.0f, 20.0f};
    rug->Value().nMultiColor = 3;
    const int16_t rows[3][3] = {{0, 1, 2}, {2, 2, 1}, {1, 0, -1}};
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s) rug->Value().multiColor[r][s] = rows[r][s];
    rug->Value().Multi = std::make_unique<TMultiColor>(0);
    rug->Value().Multi->vueltas = 100;
    TObjetoColor& m1 = *rug->Value().Multi->Agrega();
    m1.vueltas = 60;
    m1.CambiaColor(1, 0, TColor(10, 20, 30));
    SetStrand(m1, 0, kTweed, TColor(40, 50, 60));
    TObjetoColor& m2 = *rug->Value().Multi->Agrega();
    m2.vueltas = 40;
    SetStrand(m2, 0, kPlaid, TColor(70, 80, 90));
    return rug;
}
