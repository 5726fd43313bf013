// Design files byte for byte: the layout written, round trips, files that end early, values the
// program does not write itself and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "design_fixtures.h"
#include "model/rug.h"
#include "user_locale.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Code = TFileStatus::TCode;

// The first n bytes of b; n must not be greater than b.size(), which is not checked.
Bytes Prefix(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + static_cast<long>(n)); }

// Reads from memory with the exact size of b. For an empty vector the size is 0 and the pointer
// may be null.
TFileStatus ReadInto(TRug& rug, const Bytes& b) { return TDesignFile::Read(rug.Value(), b.data(), b.size()); }

// Counts the head as well, so the result is at least 1.
int Length(const TObjetoColor& head) {
    int n = 0;
    for (const TObjetoColor* p = &head; p; p = p->Siguiente()) ++n;
    return n;
}

// Every stored value of two lists agrees, the patterns included.
void ExpectSameList(const TObjetoColor& a, const TObjetoColor& b) {
    // Equal lengths are what allows q to advance beside p below without a null check of its own. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Length(a), Length(b));
    const TObjetoColor* q = &b;
    for (const TObjetoColor* p = &a; p; p = p->Siguiente(), q = q->Siguiente()) {
        SCOPED_TRACE("series " + std::to_string(p->nColor));
        EXPECT_EQ(p->nColor, q->nColor);
        EXPECT_EQ(p->vueltas, q->vueltas);
        // The strand count comes from the first list and is used to index both.
        for (int s = 0; s < p->Hebras(); ++s) {
            EXPECT_EQ(p->color[s], q->color[s]) << "strand " << s;
            EXPECT_EQ(p->extra[s][0], q->extra[s][0]) << "strand " << s;
            // The double negation turns "is there a second colour" into a bool. The check has to
            // stop the comparison on a mismatch, because the next lines dereference both sides
            // once p has a value.
            ASSERT_EQ(!!p->tweed[s], !!q->tweed[s]) << "strand " << s;
            if (p->tweed[s]) {
                EXPECT_EQ(*p->tweed[s], *q->tweed[s]) << "strand " << s;
            }
            ASSERT_EQ(!!p->Bmp[s], !!q->Bmp[s]) << "strand " << s;
            if (p->Bmp[s]) {
                // Compares the patterns themselves and not the pointers to them, as two designs
                // hold separate ones.
                EXPECT_EQ(*p->Bmp[s], *q->Bmp[s]) << "strand " << s;
            }
        }
    }
}

// The reference is one freshly constructed series 0, so the list must have a single element with
// the constructor's values.
void ExpectDefaultList(const TObjetoColor& head) {
    TObjetoColor fresh(0);
    ExpectSameList(head, fresh);
}

TEST(DesignFile, DefaultDesignIsItsHeaderAndOneRecord) {
    TRug rug;
    EXPECT_EQ(TDesignFile::Write(rug.Value()), Cat({kDefaultHeader, kDefaultRecord}));
    // 17 bytes of design record and 20 bytes for one series with three plain strands: 2 for its
    // count, then 4 of colour and 2 of kind for each strand.
    EXPECT_EQ(TDesignFile::Write(rug.Value()).size(), 37u);

    TTempDir dir;
    ASSERT_TRUE(dir.Ok());
    ASSERT_TRUE(TDesignFile::Save(rug.Value(), dir.Path("default.rug")).Done());
    EXPECT_EQ(TTempDir::ReadBytes(dir.Path("default.rug")), Cat({kDefaultHeader, kDefaultRecord}));
}

TEST(DesignFile, RecordsHaveTheirLengthsAndRoundTrip) {
    struct Case {
        const char* name;
        std::unique_ptr<TRug> (*make)(TWindow*);
        size_t size;
    };
    // The sizes are written as sums so that each part can be checked: the solid design comes to 89
    // bytes and the multicolour one to 69. A row of the table takes 6 bytes, three 16-bit numbers,
    // which makes 18 for three rows.
    const Case cases[] = {
        // three records of 20 bytes and three patterned strands of 4 more
        {"solid", [](TWindow* w) { return SolidDesign(w); }, 17 + 3 * 20 + 3 * 4},
        // row count, three rows, records of 8, 12 and 12 bytes
        {"multicolour", [](TWindow* w) { return MulticolourDesign(w, 1); }, 17 + 2 + 18 + 8 + 12 + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        ASSERT_TRUE(dir.Ok());
        auto original = c.make(nullptr);
        const Bytes written = TDesignFile::Write(original->Value());
        EXPECT_EQ(written.size(), c.size);
        ASSERT_TRUE(TDesignFile::Save(original->Value(), dir.Path("a.rug")).Done());

        TRug read;
        const TFileStatus st = TDesignFile::Load(read.Value(), dir.Path("a.rug"));
        EXPECT_EQ(st.code, Code::Ok) << st.message;
        EXPECT_TRUE(st.message.empty());
        const SRug& a = original->Value().Rug;
        const SRug& b = read.Value().Rug;
        EXPECT_EQ(a.especial, b.especial);
        EXPECT_EQ(a.shape, b.shape);
        EXPECT_EQ(a.material, b.material);
        EXPECT_EQ(a.coloring, b.coloring);
        EXPECT_EQ(a.design, b.design);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        // Only one of the two lists is stored, chosen by the colouring code. With code 0 the
        // multicolour list must stay absent after loading; otherwise the solid list, about which
        // the file says nothing, must be that of a new design.
        if (a.coloring == 0) {
            ExpectSameList(*original->Value().Color, *read.Value().Color);
            EXPECT_EQ(read.Value().Multi, nullptr);
        } else {
            ASSERT_NE(read.Value().Multi, nullptr);
            ExpectSameList(*original->Value().Multi, *read.Value().Multi);
            EXPECT_EQ(read.Value().nMultiColor, original->Value().nMultiColor);
            for (int r = 0; r < original->Value().nMultiColor; ++r)
                for (int s = 0; s < 3; ++s)
                    EXPECT_EQ(read.Value().multiColor[r][s], original->Value().multiColor[r][s]);
            ExpectDefaultList(*read.Value().Color);
        }
        // Writing the loaded design again must give the same bytes, which also covers stored
        // values not compared one by one above.
        EXPECT_EQ(TDesignFile::Write(read.Value()), written);
    }
}

TEST(DesignFile, AnEmptyMulticolourTableIsItsCountAlone) {
    auto rug = MulticolourDesign(nullptr);
    // The table is emptied by its count alone. Bytes 17 and 18 then hold that count, and the next
    // part must follow at once, with no room left for rows.
    rug->Value().nMultiColor = 0;
    const Bytes b = TDesignFile::Write(rug->Value());
    ASSERT_GE(b.size(), 21u);
    EXPECT_EQ(b[17], 0);
    EXPECT_EQ(b[18], 0);
    EXPECT_EQ(b[19], 100);  // the first colour's count starts right after
    EXPECT_EQ(b[20], 0);
}

TEST(DesignFile, FilesEndingRightAfterTheHeaderKeepTheNewDesign) {
    // The fields lie at fixed offsets, low byte first: especial at 0, shape at 1, material at 3,
    // colouring at 5, product at 7, width at 9 and length at 13. For example, 00 00 20 41 is the
    // float 0x41200000, which is 10.
    const Bytes solid = Hex("00 0200 0100 0000 0300 00002041 00002042");  // rectangular cotton placemat, 10 by 40
    TRug a;
    EXPECT_EQ(ReadInto(a, solid).code, Code::Ok);
    EXPECT_EQ(a.Value().Rug.shape, 2);
    EXPECT_EQ(a.Value().Rug.material, 1);
    EXPECT_EQ(a.Value().Rug.design, 3);
    EXPECT_EQ(a.Value().Rug.width, 10.0f);
    EXPECT_EQ(a.Value().Rug.height, 40.0f);
    ExpectDefaultList(*a.Value().Color);
    EXPECT_EQ(a.Value().Multi, nullptr);

    TRug b;
    // The colouring code asks for a multicolour list, but neither table nor colours follow. The
    // result is an empty table and one colour with its starting count of 200, not a missing list.
    EXPECT_EQ(ReadInto(b, kMultiHeader).code, Code::Ok);
    EXPECT_EQ(b.Value().nMultiColor, 0);
    ASSERT_NE(b.Value().Multi, nullptr);
    EXPECT_EQ(b.Value().Multi->vueltas, 200);
    EXPECT_EQ(Length(*b.Value().Multi), 1);
    ExpectDefaultList(*b.Value().Color);
}

// Every cut of a file the program wrote opens. It is silent exactly where a part of the file
// ends; elsewhere it warns. Written back, it agrees with the file as far as the file was read,
// and only the values of a new design follow.
TEST(DesignFile, EveryCutOfAFileOpensWithWhatItHolds) {
    struct Case {
        const char* name;
        Bytes file;
        std::vector<size_t> silent;  // lengths at which a part ends
    };
    // The ends of parts are sums of record lengths. The solid series take 20, 28 and 24 bytes, as
    // they have no, two and one patterned strands, so the silent lengths are 17, 37, 65 and 89. In
    // the multicolour file the count and its 18 bytes of rows form one part, giving 17, 37, 45, 57
    // and 69; a cut at 19, after the count but before its rows, must warn.
    const Bytes solid = TDesignFile::Write(SolidDesign(nullptr)->Value());
    const Bytes multi = TDesignFile::Write(MulticolourDesign(nullptr)->Value());
    const Case cases[] = {
        {"solid", solid, {17, 17 + 20, 17 + 20 + 28, 17 + 20 + 28 + 24}},
        {"multicolour", multi, {17, 19 + 18, 19 + 18 + 8, 19 + 18 + 8 + 12, 19 + 18 + 8 + 12 + 12}},
    };
    for (const Case& c : cases) {
        // Ties the hand-made lengths to the fixtures: if a fixture gains or loses a strand
        // pattern, this fails first and names the design, before dozens of cuts fail below.
        ASSERT_EQ(c.silent.back(), c.file.size()) << c.name;
        // Starts at 17 because anything shorter than the design record is refused as damaged
        // instead of being opened.
        for (size_t len = 17; len <= c.file.size(); ++len) {
            SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(len));
            TRug rug;
            const TFileStatus st = TDesignFile::Read(rug.Value(), c.file.data(), len);
            const bool silent = std::find(c.silent.begin(), c.silent.end(), len) != c.silent.end();
            EXPECT_EQ(st.code, silent ? Code::Ok : Code::CutShort) << st.message;
            if (!silent) {
                EXPECT_NE(st.message.find("cut short"), std::string::npos) << st.message;
            }
            const Bytes back = TDesignFile::Write(rug.Value());
            // The design written back can be longer or shorter than the cut. A header alone, 17
            // bytes, comes back as 37 with the default series added, while a header, a plain
            // record and one stray byte, 38 bytes, come back as 37 without that byte. Only the
            // shared length can be compared.
            const size_t common = std::min(len, back.size());
            EXPECT_TRUE(std::equal(back.begin(), back.begin() + static_cast<long>(common), c.file.begin()));
            if (silent) {
                // At the end of a part nothing was dropped, so the output may not be shorter than
                // what was read.
                EXPECT_GE(back.size(), len);
            }
        }
    }
}

TEST(DesignFile, ARecordCutShortKeepsTheConstructorsValuesBeyondTheEnd) {
    // Series 0 whole, then series 1: its count, strand 0 with a tweed second colour, and two
    // bytes of strand 1's colour.
    const Bytes file = Cat({kDefaultHeader, kDefaultRecord, Hex("0600 01020300 0100 0A0B0C00 1112")});
    TRug rug;
    const TFileStatus st = ReadInto(rug, file);
    EXPECT_EQ(st.code, Code::CutShort);
    // Messages number the records from 1, so series 1 is record 2.
    EXPECT_NE(st.message.find("record 2"), std::string::npos) << st.message;
    const TObjetoColor* s1 = rug.Value().Color->Siguiente();
    ASSERT_NE(s1, nullptr);
    // The incomplete record still becomes a series, but no further one is started after it.
    EXPECT_EQ(s1->Siguiente(), nullptr);
    EXPECT_EQ(s1->vueltas, 6);
    EXPECT_EQ(s1->color[0], TColor(1, 2, 3));
    EXPECT_EQ(s1->extra[0][0], kTweed);
    ASSERT_TRUE(s1->tweed[0].has_value());
    EXPECT_EQ(*s1->tweed[0], TColor(10, 11, 12));
    EXPECT_EQ(s1->color[1], TColor(0x11, 0x12, 191));  // what was read, then the constructor's blue
    EXPECT_EQ(s1->color[2], TColor(0, 0, 127));
    EXPECT_EQ(s1->extra[1][0], kPlain);
    EXPECT_EQ(s1->extra[2][0], kPlain);
    EXPECT_FALSE(s1->tweed[1].has_value());
}

// A series begins with a two-byte count, and a single byte cannot fill it. So no second series is
// added, unlike in the test above where the count was complete. The file still opens, with a
// warning: CutShort counts as Done().
TEST(DesignFile, AStrayByteEndsTheList) {
    TRug rug;
    const TFileStatus st = ReadInto(rug, Cat({kDefaultHeader, kDefaultRecord, Hex("05")}));
    EXPECT_TRUE(st.Done());
    EXPECT_EQ(st.code, Code::CutShort);
    EXPECT_EQ(Length(*rug.Value().Color), 1);
    // The stray byte is not kept: 38 bytes were read and 37 are written.
    EXPECT_EQ(TDesignFile::Write(rug.Value()), Cat({kDefaultHeader, kDefaultRecord}));
}

TEST(DesignFile, ValuesTheProgramDoesNotWriteAreReadAsTheRulesSay) {
    struct Case {
        const char* name;
        Bytes file;
        Bytes back;  // written back
    };
    // A strand is stored as four colour bytes, a kind byte and a reserved byte, and four more
    // bytes of second colour follow whenever the kind is not 0. In "00AA" the kind is therefore 0
    // and no second colour follows, although the reserved byte is set; in "FF00" the kind is -1
    // and one does. The last case holds no series at all, so the default record is added on
    // writing.
    const Case cases[] = {
        // kind 5: a second colour follows, and the kind is written back unchanged
        {"kind 5", Cat({kDefaultHeader, Hex("1800 7F000000 0000 BFBFBF00 0500 01020300 00007F00 0000")}),
         Cat({kDefaultHeader, Hex("1800 7F000000 0000 BFBFBF00 0500 01020300 00007F00 0000")})},
        // negative kind: also patterned
        {"kind -1", Cat({kDefaultHeader, Hex("1800 7F000000 FF00 04050600 BFBFBF00 0000 00007F00 0000")}),
         Cat({kDefaultHeader, Hex("1800 7F000000 FF00 04050600 BFBFBF00 0000 00007F00 0000")})},
        // a fourth colour byte and a reserved byte other than 0 are ignored and written as 0
        {"fourth and reserved bytes",
         Cat({kDefaultHeader, Hex("1800 7F0000FF 00AA BFBFBF01 0101 0708097F 00007F80 0000")}),
         Cat({kDefaultHeader, Hex("1800 7F000000 0000 BFBFBF00 0100 07080900 00007F00 0000")})},
        // multicolour records of 8 bytes (kind 0) and 12 bytes, one after the other
        {"multicolour 8 and 12", Cat({kMultiHeader, Hex("0000 7800 11223300 0000 5000 44556600 0200 77889900")}),
         Cat({kMultiHeader, Hex("0000 7800 11223300 0000 5000 44556600 0200 77889900")})},
        // especial 2 and material and product codes outside their ranges are taken as read
        {"odd codes", Hex("02 0300 0700 0000 0400 0000F841 00004842"),
         Cat({Hex("02 0300 0700 0000 0400 0000F841 00004842"), kDefaultRecord})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRug rug;
        const TFileStatus st = ReadInto(rug, c.file);
        EXPECT_EQ(st.code, Code::Ok) << st.message;
        EXPECT_EQ(TDesignFile::Write(rug.Value()), c.back);
    }

    // The checks from here on look inside two of the files above by their position in the table, 0
    // for kind 5 and 3 for the multicolour records. A new case belongs at the end, or these
    // indexes must change with it.
    TRug five;
    EXPECT_TRUE(ReadInto(five, cases[0].file).Done());
    EXPECT_EQ(five.Value().Color->extra[1][0], 5);
    ASSERT_TRUE(five.Value().Color->tweed[1].has_value());
    EXPECT_EQ(*five.Value().Color->tweed[1], TColor(1, 2, 3));
    // the pattern is the one a strand of kind 5 gets
    TObjetoColor expected(0);
    // Builds the same strand directly instead of from a file, so that the comparison also covers
    // the pattern, which is not stored but has to be made again on reading.
    SetStrand(expected, 1, 5, TColor(1, 2, 3));
    ExpectSameList(*five.Value().Color, expected);

    // The file has an empty table and two colours. Count 78 00 is 120, with kind 0 and thus 8
    // bytes; count 50 00 is 80, with kind 2 and thus 12 bytes. The second is found only if the
    // length of the first was worked out from its kind.
    TRug multi;
    EXPECT_TRUE(ReadInto(multi, cases[3].file).Done());
    ASSERT_NE(multi.Value().Multi, nullptr);
    EXPECT_EQ(multi.Value().Multi->vueltas, 120);
    EXPECT_EQ(multi.Value().Multi->color[0], TColor(0x11, 0x22, 0x33));
    const TObjetoColor* m1 = multi.Value().Multi->Siguiente();
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->vueltas, 80);
    EXPECT_EQ(m1->extra[0][0], kPlaid);
    EXPECT_EQ(*m1->tweed[0], TColor(0x77, 0x88, 0x99));
    EXPECT_EQ(m1->Siguiente(), nullptr);
}

// A design record with the given codes and size, the others 0.
Bytes Record(int16_t shape, int16_t coloring, int16_t design, float width, float height) {
    Bytes b(TDesignFile::kHeaderBytes, 0);
    // Stores the low byte first. A negative value keeps its two's complement bits: -1 becomes FF
    // FF.
    auto i16 = [&b](size_t at, int16_t v) {
        b[at] = static_cast<uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
    };
    // Copied with memcpy because the offsets 9 and 13 are not aligned for a float.
    auto f32 = [&b](size_t at, float v) { std::memcpy(&b[at], &v, 4); };
    i16(1, shape);
    i16(5, coloring);
    i16(7, design);
    f32(9, width);
    f32(13, height);
    return b;
}

// A record that no design has is refused, whatever follows it, and the rug stays as it was; the
// codes and sizes of every design the program can draw are read.
TEST(DesignFile, FilesThatAreNotDesignsAreRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Read as a design record, bytes 1 and 2 are "h" and "i", 0x68 and 0x69. Low byte first that
    // is 0x6968, or 26984, the shape code in the first expected message.
    const std::string text = "This is a plain text file and not a design at all.\n";
    struct Case {
        const char* name;
        Bytes file;
        const char* says;  // part of the message; empty: the file is a design
    };
    // The cases come in pairs around the limits: an oval rug may be 819.99 wide but not 820, and
    // 795.94 long but not 796. Product code 9 is not refused as such; it is measured and named as
    // a rug. The case "coloring 2" has bytes after its record to show that they make no
    // difference.
    const Case cases[] = {
        {"a text file", Bytes(text.begin(), text.end()), "its shape code is 26984, not 0 to 3"},
        {"shape -1", Record(-1, 0, 0, 31, 50), "its shape code is -1, not 0 to 3"},
        {"shape 4", Record(4, 0, 0, 31, 50), "its shape code is 4, not 0 to 3"},
        {"coloring 2", Cat({Record(0, 2, 0, 31, 50), Hex("0000")}), "its colouring code is 2, not 0 or 1"},
        {"coloring -1", Record(0, -1, 0, 31, 50), "its colouring code is -1, not 0 or 1"},
        {"width 0", Record(0, 0, 0, 0, 50), "its width and length, 0 and 50 inches, are not sizes greater than 0"},
        {"length -1", Record(2, 0, 0, 31, -1), "its width and length, 31 and -1 inches"},
        {"width not a number", Record(1, 0, 0, nan, 50), "are not sizes greater than 0"},
        {"length infinite", Record(3, 1, 0, 31, inf), "are not sizes greater than 0"},
        {"oval rug 820 wide", Record(0, 0, 0, 820, 50), "too large to draw: an oval design of rugs"},
        {"oval rug 796 long", Record(0, 0, 0, 31, 796), "too large to draw"},
        {"placemat 247 wide", Record(3, 0, 3, 247, 50), "too large to draw: a fringed rectangular design of placemats"},
        {"product 9 as a rug, 820 wide", Record(0, 0, 9, 820, 50), "design of rugs"},
        {"oval rug at its largest", Record(0, 0, 0, 819.99f, 795.94f), ""},
        {"product 9 as a rug at its largest", Record(0, 0, 9, 819.99f, 795.94f), ""},
        {"the smallest size", Record(1, 1, 2, 0.01f, 0.01f), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rug = SolidDesign(nullptr);
        const Bytes before = TDesignFile::Write(rug->Value());
        const TFileStatus st = ReadInto(*rug, c.file);
        if (!*c.says) {
            EXPECT_EQ(st.code, Code::Ok) << st.message;
            // Only the design record is compared, since these files end after it and the output
            // goes on with the series of a new design.
            EXPECT_EQ(Prefix(TDesignFile::Write(rug->Value()), TDesignFile::kHeaderBytes),
                      Prefix(c.file, TDesignFile::kHeaderBytes));
            continue;
        }
        EXPECT_EQ(st.code, Code::Damaged);
        // rfind with position 0 tests whether the message starts with this text. The opening
        // differs from the "damaged design file: " used for short files and bad counts, though the
        // code is Damaged for both.
        EXPECT_EQ(st.message.rfind("not a Plexaro design file: ", 0), 0u) << st.message;
        EXPECT_NE(st.message.find(c.says), std::string::npos) << st.message;
        EXPECT_EQ(TDesignFile::Write(rug->Value()), before);

        // Nor is such a design written: it would not open again.
        TTempDir dir;
        ASSERT_TRUE(dir.Ok());
        TRug odd;
        // Guards the fixed offsets read below, the last of which ends at byte 17.
        ASSERT_GE(c.file.size(), TDesignFile::kHeaderBytes);
        // The same codes and sizes are put straight into a new rug, bypassing the reader, which
        // would have refused them. The shift binds tighter than the bitwise or, so FF FF gives
        // 65535, and the cast makes that -1 again.
        odd.Value().Rug.shape = static_cast<int16_t>(c.file[1] | c.file[2] << 8);
        odd.Value().Rug.coloring = static_cast<int16_t>(c.file[5] | c.file[6] << 8);
        odd.Value().Rug.design = static_cast<int16_t>(c.file[7] | c.file[8] << 8);
        std::memcpy(&odd.Value().Rug.width, &c.file[9], 4);
        std::memcpy(&odd.Value().Rug.height, &c.file[13], 4);
        const TFileStatus written = TDesignFile::Save(odd.Value(), dir.Path("odd.rug"));
        // The refusal gives the same reason as on reading but the code Failed, because no file is
        // damaged here. The empty directory shows that nothing was created, not even a temporary
        // file.
        EXPECT_EQ(written.code, Code::Failed);
        EXPECT_NE(written.message.find(c.says), std::string::npos) << written.message;
        EXPECT_TRUE(dir.Entries().empty());
    }
}

// The sizes a refusal names are written with a point once the program runs in the user's locale.
TEST(DesignFile, RefusalsWriteTheirSizesWithAPoint) {
    // The object has to live through the whole test, as the messages are made while its locale is
    // in force. Where the system lacks that locale the test is skipped, not failed.
    const TUserLocale user(kCommaLocale);
    if (!user.Ok()) GTEST_SKIP() << kCommaLocale << " is not installed";
    // Both 12.5 and -1.25 are exact as floats, so a difference in the text comes from the
    // formatting and not from rounding. The second case checks the limits in the message in the
    // same way.
    const struct {
        Bytes file;
        const char* says;
    } cases[] = {
        {Record(0, 0, 0, 12.5f, -1.25f), "its width and length, 12.5 and -1.25 inches, are not sizes greater than 0"},
        {Record(0, 0, 0, 820, 50), "at most 819.99 inches wide and 795.94 inches long"},
    };
    for (const auto& c : cases) {
        auto rug = SolidDesign(nullptr);
        const TFileStatus st = ReadInto(*rug, c.file);
        EXPECT_NE(st.message.find(c.says), std::string::npos) << st.message;
    }
}

// Builds a solid file of n plain series of one half-turn each.
Bytes SolidFile(int n) {
    Bytes f = kDefaultHeader;
    for (int i = 0; i < n; ++i) {
        Bytes r = kDefaultRecord;
        // Sets the low byte of the count, which comes first in a record. The rest of the default
        // record stays, so each series takes the same 20 bytes.
        r[0] = 1;
        f.insert(f.end(), r.begin(), r.end());
    }
    return f;
}

// Builds a multicolour file: header, row count, a table of zeros and then the colours, each a
// plain 8-byte record with count 2. The row count goes in low byte first, so 5000, or 0x1388, is
// stored as 88 13.
Bytes MultiFile(int rows, int colours) {
    Bytes f = kMultiHeader;
    f.push_back(static_cast<uint8_t>(rows & 0xFF));
    f.push_back(static_cast<uint8_t>((rows >> 8) & 0xFF));
    // Six bytes for each row. A negative count must be raised to 0 before the cast, or it would
    // turn into a huge size.
    f.insert(f.end(), static_cast<size_t>(std::max(rows, 0)) * 6, 0);
    for (int i = 0; i < colours; ++i) {
        const Bytes r = Hex("0200 10203000 0000");
        f.insert(f.end(), r.begin(), r.end());
    }
    return f;
}

TEST(DesignFile, CountsAreBoundedAndDamagedFilesRefused) {
    struct Case {
        const char* name;
        Bytes file;
        bool accepted;
        const char* says;  // part of the message of a refused file
    };
    // Starts as a valid file with no rows and one colour; overwriting bytes 17 and 18 with FF
    // makes the count -1 as a signed 16-bit number, with nothing else changed.
    Bytes negativeRows = MultiFile(0, 1);
    negativeRows[17] = 0xFF;
    negativeRows[18] = 0xFF;
    // Limits are tried on both sides where they are exact: 100 and 101 colours, 32767 and 32768
    // series. The 40-byte case holds 21 bytes of table, three and a half rows, and must still be
    // refused for its count instead of opening with a warning as a shortened file.
    const Case cases[] = {
        {"empty file", {}, false, "0 bytes"},
        {"16 bytes", Prefix(kDefaultHeader, 16), false, "16 bytes"},
        {"6000 rows", MultiFile(6000, 1), false, "6000 rows"},
        {"6000 rows, file cut in the table", Prefix(MultiFile(6000, 0), 40), false, "6000 rows"},
        {"-1 rows", negativeRows, false, "-1 rows"},
        {"5000 rows", MultiFile(5000, 2), true, ""},
        {"100 colours", MultiFile(4, 100), true, ""},
        {"101 colours", MultiFile(4, 101), false, "more than 100 multicolour colours"},
        {"30000 series", SolidFile(30000), true, ""},
        {"32767 series", SolidFile(32767), true, ""},
        {"32768 series", SolidFile(32768), false, "more than 32767 colour series"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rug that is not new, to see that a refused file changes nothing.
        auto rug = SolidDesign(nullptr);
        const Bytes before = TDesignFile::Write(rug->Value());
        const TFileStatus st = ReadInto(*rug, c.file);
        if (c.accepted) {
            EXPECT_EQ(st.code, Code::Ok) << st.message;
            continue;
        }
        EXPECT_EQ(st.code, Code::Damaged);
        EXPECT_FALSE(st.Done());
        EXPECT_EQ(st.message.rfind("damaged design file: ", 0), 0u) << st.message;
        EXPECT_NE(st.message.find(c.says), std::string::npos) << st.message;
        EXPECT_EQ(TDesignFile::Write(rug->Value()), before);
        // The bytes of a solid design do not include a multicolour list, so the comparison above
        // could not show one left over from a refused file.
        EXPECT_EQ(rug->Value().Multi, nullptr);
    }

    // Being accepted is not enough: no series may be dropped on the way. Numbering starts at 0, so
    // the last of 32767 is 32766.
    TRug full;
    ASSERT_EQ(ReadInto(full, SolidFile(32767)).code, Code::Ok);
    EXPECT_EQ(Length(*full.Value().Color), 32767);
    EXPECT_EQ(full.Value().Color->Ultimo()->nColor, 32766);
    TRug table;
    ASSERT_EQ(ReadInto(table, MultiFile(5000, 2)).code, Code::Ok);
    // The full table and both colours behind it must arrive, which shows that reading went on at
    // the right place after 30000 bytes of rows.
    EXPECT_EQ(table.Value().nMultiColor, 5000);
    EXPECT_EQ(Length(*table.Value().Multi), 2);
}

}  // namespace
