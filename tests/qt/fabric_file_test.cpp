// The fabric library's file: what it writes reads back the same, and a damaged or foreign file
// gives no fabric at all and a message that names it.
#include "output/fabric_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "canvas.h"

namespace {

// Reads the whole file as bytes. Binary mode keeps line ends untouched, so two files can be
// compared exactly. A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends, and the next line can already read the file. It makes no folders: the one in the
// path must exist.
void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(FabricFile, TheFormatsExampleReads) {
    const TFabricRead r = ParseFabricLibrary(
        R"({"fabrics": [{"name": "Navy flannel", "color": "00007F", "kind": "plain", "second_color": "",
                         "ounces_per_yard": 12, "width_inches": 54, "on_hand_yards": 2.0,
                         "note": "", "swatch": "navy.jpg"},
                        {"name": "Oatmeal tweed", "color": "#D8CCB0", "kind": "tweed", "second_color": "3a2a1a"}]})",
        "fabrics.json");
    // ASSERT rather than EXPECT here and on the count, since the indexing below would run past the
    // end of a shorter list.
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.library.fabrics.size(), 2u);
    const TFabric& navy = r.library.fabrics[0];
    EXPECT_EQ(navy.name, "Navy flannel");
    // "00007F" is red 0, green 0, blue 0x7F = 127. "plain" reads as kind 0, and its empty second
    // colour as none.
    EXPECT_EQ(navy.identity, (TFabricIdentity{TColor(0, 0, 127), 0, {}}));
    EXPECT_EQ(navy.ouncesPerYard, 12);
    EXPECT_EQ(navy.widthInches, 54);
    EXPECT_EQ(navy.onHandYards, 2.0);
    EXPECT_EQ(navy.swatch, "navy.jpg");
    // What a fabric leaves out is not known: the general assumptions stand in for it.
    const TFabric& tweed = r.library.fabrics[1];
    // A leading '#' and lower-case digits are accepted too: "3a2a1a" gives 0x3A, 0x2A, 0x1A.
    // "tweed" is kind 1.
    EXPECT_EQ(tweed.identity, (TFabricIdentity{TColor(0xD8, 0xCC, 0xB0), 1, TColor(0x3A, 0x2A, 0x1A)}));
    EXPECT_EQ(tweed.ouncesPerYard, 0);
    EXPECT_EQ(tweed.onHandYards, 0);
}

TEST(FabricFile, WhatIsWrittenReadsBackTheSame) {
    EnsureQtApp();
    QTemporaryDir dir;
    // Neither "deep" nor "er" exists yet, so writing the library has to create the folders on the
    // way.
    const std::string path = QDir(dir.path()).filePath("deep/er/fabrics.json").toStdString();
    TFabricLibrary lib;
    TFabric f;
    // The quotes and the line break have to be escaped in JSON and come back as they were.
    f.name = "Navy \"best\" flannel\n";
    f.identity = {TColor(0, 0, 127), 2, TColor(255, 255, 255)};
    // 11.5 and 1.25 are exact in binary, so the comparisons below can ask for equality without a
    // tolerance.
    f.ouncesPerYard = 11.5;
    f.widthInches = 58;
    f.onHandYards = 1.25;
    f.note = "from the remnant bin";
    f.swatch = "navy.jpg";
    ASSERT_EQ(lib.Add(f), "");
    // The same object is changed and added again, so the second fabric keeps the first one's
    // weight, width, yards, note and swatch.
    f.name = "Plain";
    // Kind 0 with a second colour set: the file must hold an empty "second_color" for it, yet the
    // identities must still compare equal after reading. A plain fabric's second colour therefore
    // cannot count towards its identity.
    f.identity = {TColor(1, 2, 3), 0, TColor(9, 9, 9)};
    ASSERT_EQ(lib.Add(f), "");
    ASSERT_EQ(WriteFabricLibrary(path, lib), "");

    const TFabricRead r = ReadFabricLibrary(path);
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.library.fabrics.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Compared by position, so the order of the fabrics has to survive as well.
        const TFabric &a = lib.fabrics[i], &b = r.library.fabrics[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.identity, b.identity);
        EXPECT_EQ(a.ouncesPerYard, b.ouncesPerYard);
        EXPECT_EQ(a.widthInches, b.widthInches);
        EXPECT_EQ(a.onHandYards, b.onHandYards);
        EXPECT_EQ(a.note, b.note);
        EXPECT_EQ(a.swatch, b.swatch);
    }
    const std::string text = Slurp(path);
    // The search is for exact text: upper-case digits, no '#', and one space after the colon.
    EXPECT_NE(text.find("\"color\": \"00007F\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"second_color\": \"\""), std::string::npos) << text;  // a plain fabric's
    // The library stores only the picture's bare name; its folder is worked out from where the
    // library file lies.
    EXPECT_EQ(SwatchPath(path, lib.fabrics[0]), QDir(dir.path()).filePath("deep/er/swatches/navy.jpg").toStdString());
}

TEST(FabricFile, ADamagedOrForeignFileGivesNoFabricAndIsNamed) {
    // A valid fabric on its own, so that a case built from it fails only for what is put around or
    // after it.
    const std::string good = R"({"name": "Navy", "color": "00007F"})";
    // "says" is a fragment the message must contain, and "what" labels the case when a check
    // fails.
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"cut short", R"({"fabrics": [)" + good, "damaged"},
        {"not JSON", "name,color\nNavy,00007F\n", "damaged"},
        {"empty", "", "damaged"},
        {"another program's", R"({"designs": []})", "not a fabric library"},
        {"a bare list", "[" + good + "]", "not a fabric library"},
        {"fabrics not a list", R"({"fabrics": {"name": "Navy"}})", "not a fabric library"},
        {"a fabric not an object", R"({"fabrics": [)" + good + R"(, 12]})", "fabric 2"},
        {"no name", R"({"fabrics": [{"color": "00007F"}]})", "\"name\""},
        {"a colour in words", R"({"fabrics": [{"name": "Navy", "color": "navy"}]})", "\"color\""},
        {"seven digits", R"({"fabrics": [{"name": "Navy", "color": "00007F0"}]})", "\"color\""},
        {"unknown kind", R"({"fabrics": [{"name": "Navy", "color": "00007F", "kind": "houndstooth"}]})", "\"kind\""},
        {"tweed without its second colour",
         R"({"fabrics": [{"name": "Navy", "color": "00007F", "kind": "tweed", "second_color": ""}]})", "second_color"},
        {"amount as text", R"({"fabrics": [{"name": "Navy", "color": "00007F", "on_hand_yards": "2"}]})",
         "on_hand_yards"},
        {"negative width", R"({"fabrics": [{"name": "Navy", "color": "00007F", "width_inches": -54}]})", "width"},
        {"swatch elsewhere", R"({"fabrics": [{"name": "Navy", "color": "00007F", "swatch": "../x.jpg"}]})", "swatch"},
        {"two of one identity", R"({"fabrics": [)" + good + R"(, {"name": "Dark blue", "color": "#00007f"}]})",
         "\"Navy\" and \"Dark blue\""},
    };
    for (const Case& c : cases) {
        const TFabricRead r = ParseFabricLibrary(c.text, "/home/b/fabrics.json");
        // One bad entry discards the good ones before it: in the case with 12 in the list, fabric
        // 1 is valid and still must not be returned. Messages count fabrics from 1, hence "fabric
        // 2".
        EXPECT_TRUE(r.library.fabrics.empty()) << c.what;
        EXPECT_NE(r.error.find("\"/home/b/fabrics.json\""), std::string::npos) << c.what << ": " << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(FabricFile, AFileThatIsNotThereOrTooLargeIsRefusedAndLeftAlone) {
    QTemporaryDir dir;
    const std::string missing = QDir(dir.path()).filePath("none.json").toStdString();
    EXPECT_NE(ReadFabricLibrary(missing).error.find(missing), std::string::npos);
    // Trying to read must not create the file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));

    const std::string large = QDir(dir.path()).filePath("large.json").toStdString();
    // 5 << 20 is 5,242,880 characters of padding. The text is well-formed JSON with a list of
    // fabrics, so its size is what has to be refused.
    const std::string text = R"({"fabrics": [], "pad": ")" + std::string(5 << 20, 'x') + "\"}";
    Put(large, text);
    const TFabricRead r = ReadFabricLibrary(large);
    EXPECT_NE(r.error.find("too large"), std::string::npos) << r.error;
    EXPECT_EQ(Slurp(large), text);
}

TEST(FabricFile, ASwatchIsCopiedBesideTheLibraryOnlyWhenItIsAPicture) {
    EnsureQtApp();
    QTemporaryDir dir;
    const std::string library = QDir(dir.path()).filePath("fabrics.json").toStdString();
    const QString photo = QDir(dir.path()).filePath("navy.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 127));
    ASSERT_TRUE(image.save(photo, "PNG"));

    std::string name;
    ASSERT_EQ(ImportSwatch(library, photo.toStdString(), name), "");
    EXPECT_EQ(name, "navy.png");
    // The copy is the same byte for byte, not the picture decoded and saved again.
    EXPECT_EQ(Slurp(QDir(dir.path()).filePath("swatches/navy.png").toStdString()), Slurp(photo.toStdString()));
    // The same photo again keeps its copy; another of the same name gets a name of its own.
    ASSERT_EQ(ImportSwatch(library, photo.toStdString(), name), "");
    EXPECT_EQ(name, "navy.png");
    image.fill(qRgb(127, 0, 0));
    // The explicit format overrides the suffix, so navy.png now holds JPEG data of another colour.
    ASSERT_TRUE(image.save(photo, "JPEG"));
    ASSERT_EQ(ImportSwatch(library, photo.toStdString(), name), "");
    EXPECT_EQ(name, "navy.jpg");  // named for what it is, whatever its old name said

    const std::string notes = QDir(dir.path()).filePath("notes.png").toStdString();
    Put(notes, "not a picture");
    // A value set beforehand shows that a refused import leaves the caller's name alone.
    name = "kept";
    EXPECT_NE(ImportSwatch(library, notes, name), "");
    EXPECT_EQ(name, "kept");
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("swatches/notes.png")));
}

}  // namespace
