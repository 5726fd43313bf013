/*
 * Turns a design into the bytes of its file and back, with one check of the record, NotADesign,
 * serving both directions. Save asks Unwritable first and hands the bytes of Write to
 * file_io::Replace; Load fetches bytes and passes them to Read. The colouring code in the record
 * decides what follows it: a series list for 0, a table and then a list for 1. Write and Read must
 * take the same fields in the same order, since nothing in the bytes names them.
 */
#include "model/design_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "color/series_records.h"
#include "model/design.h"
#include "model/design_names.h"
#include "model/rug_limits.h"
#include "model/text_format.h"
#include "platform/byte_stream.h"
#include "platform/file_io.h"

namespace {

using std::to_string;

TFileStatus Damaged(const std::string& why) { return {TFileStatus::TCode::Damaged, "damaged design file: " + why}; }

// Why a record that was read whole cannot be a design's, or empty when it can be: a shape and a
// colouring the program knows, and a size it can draw. Any other bytes, a text for one, land
// here as codes in the thousands and sizes that are no number at all.
std::string NotADesign(const SRug& r) {
    if (!design_names::Shape(r.shape))
        return "its shape code is " + to_string(r.shape) + ", not 0 to " + to_string(design_names::kShapes - 1);
    if (r.coloring != 0 && r.coloring != 1) return "its colouring code is " + to_string(r.coloring) + ", not 0 or 1";
    // Neither test is enough alone: infinity passes the first and -5 passes the second.
    if (!(r.width > 0) || !(r.height > 0) || !std::isfinite(r.width) || !std::isfinite(r.height))
        return "its width and length, " + text_format::General(r.width) + " and " + text_format::General(r.height) +
               " inches, are not sizes greater than 0";
    std::string tooLarge = rug_limits::Unsupported(r);
    // The reason follows a colon in both callers' messages, hence the small first letter; tolower
    // is undefined for a negative char, hence the cast.
    if (!tooLarge.empty()) tooLarge[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(tooLarge[0])));
    return tooLarge;
}

TFileStatus NotADesignFile(const std::string& why) {
    return {TFileStatus::TCode::Damaged, "not a Plexaro design file: " + why};
}

TFileStatus CutShort(const std::string& where) {
    return {TFileStatus::TCode::CutShort, "the design file is cut short: it ends inside " + where +
                                              "; what it does not hold keeps the values of a new design"};
}

TFileStatus FromList(const TSeriesRecords::TResult& r, int maxSeries, const std::string& list,
                     const std::string& items) {
    switch (r.end) {
        case TSeriesRecords::TEnd::Complete: return {};
        case TSeriesRecords::TEnd::CutShort: return CutShort("record " + to_string(r.records) + " of the " + list);
        case TSeriesRecords::TEnd::TooMany: return Damaged("it holds more than " + to_string(maxSeries) + " " + items);
    }
    return {};
}

// The fields take 1 + 4 × 2 + 2 × 4 = 17 bytes, which is kHeaderBytes; a field added or widened
// here must change ReadRecord and that constant too.
void WriteRecord(const SRug& r, TByteWriter& out) {
    out.I8(r.especial);
    out.I16(r.shape);
    out.I16(r.material);
    out.I16(r.coloring);
    out.I16(r.design);
    out.F32(r.width);
    out.F32(r.height);
}

void ReadRecord(SRug& r, TByteReader& in) {
    int8_t especial = 0;
    in.I8(especial);
    r.especial = especial;
    in.I16(r.shape);
    in.I16(r.material);
    in.I16(r.coloring);
    in.I16(r.design);
    in.F32(r.width);
    in.F32(r.height);
}

}  // namespace

std::vector<uint8_t> TDesignFile::Write(const TDesign& design) {
    TByteWriter out;
    WriteRecord(design.Rug, out);
    // A solid design must have its Color list by now, as it is dereferenced untested; its
    // multicolour table and Multi are left out of the file.
    if (design.Rug.coloring == 0) {
        TSeriesRecords::Write(*design.Color, out);
        return out.Take();
    }
    // The table never holds more than its capacity; a count outside it is written as what the
    // reader will accept.
    const int rows = std::clamp<int>(design.nMultiColor, 0, TDesign::kMultiRows);
    out.I16(static_cast<int16_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < 3; ++s) out.I16(design.multiColor[r][s]);
    // A design made multicolour but never applied has no list yet: the reader then builds the
    // one-colour list that applying it would.
    if (design.Multi) TSeriesRecords::Write(*design.Multi, out);
    return out.Take();
}

std::string TDesignFile::Unwritable(const TDesign& design) {
    const std::string notADesign = NotADesign(design.Rug);
    if (!notADesign.empty()) return "the file would not open again as a design: " + notADesign;
    if (design.Rug.coloring == 0 || !design.Multi) return {};
    int colours = 0;
    // The head counts as a colour too: 100 nodes pass and 101 are refused, the same limit Read
    // gives the list reader.
    for (const TObjetoColor* p = design.Multi.get(); p; p = p->Siguiente()) ++colours;
    if (colours <= kMaxMultiColours) return {};
    return "the design has " + to_string(colours) + " multicolour colours; a design file holds at most " +
           to_string(kMaxMultiColours);
}

TFileStatus TDesignFile::Read(TDesign& design, const uint8_t* data, std::size_t size) {
    if (size < kHeaderBytes)
        return Damaged("the file is " + to_string(size) + " bytes long, shorter than the " + to_string(kHeaderBytes) +
                       " bytes of the design record");
    TByteReader in(data, size);
    SRug record;
    ReadRecord(record, in);
    const std::string notADesign = NotADesign(record);
    if (!notADesign.empty()) return NotADesignFile(notADesign);

    if (record.coloring == 0) {
        auto head = std::make_unique<TObjetoColor>(0);
        const auto list = TSeriesRecords::Read(*head, in, TObjetoColor::kMaxSeries);
        TFileStatus status = FromList(list, TObjetoColor::kMaxSeries, "series list", "colour series");
        // Done also lets a list that was cut short through, and it then replaces the design's; a
        // refusal returns here, before the design is touched.
        if (!status.Done()) return status;
        design.Rug = record;
        design.Color = std::move(head);
        return status;
    }

    TFileStatus status;
    int16_t rows = 0;
    const std::size_t got = in.I16(rows);
    // Two bytes were asked for, so 1 means the file ends in the middle of the count. With 0 the
    // file stops right after the record; the status stays Ok and the list reader below judges the
    // end.
    if (got == 1) status = CutShort("the row count of the multicolour table");
    if (rows < 0 || rows > TDesign::kMultiRows)
        return Damaged("the multicolour table has " + to_string(rows) + " rows; it holds at most " +
                       to_string(TDesign::kMultiRows));
    // Starts as zeros, so rows past the point where a file is cut short reach the design as 0,
    // while nMultiColor keeps the count the file gave.
    std::vector<int16_t> table(static_cast<std::size_t>(rows) * 3, 0);
    // Stops at the first value not read whole and names its row counting from 1: with 4 rows, a
    // file that ends in table[7] gives 7 / 3 + 1, row 3.
    for (std::size_t i = 0; i < table.size() && status.code == TFileStatus::TCode::Ok; ++i)
        if (in.I16(table[i]) < 2)
            status = CutShort("row " + to_string(i / 3 + 1) + " of the " + to_string(rows) +
                              " rows of the multicolour table");

    auto head = std::make_unique<TMultiColor>(0);
    head->AsignaVueltas(200);
    // After a cut in the table the list is skipped, since its result would overwrite the message
    // about the table; the design then gets the head as set up above.
    if (status.code == TFileStatus::TCode::Ok) {
        const auto list = TSeriesRecords::Read(*head, in, kMaxMultiColours);
        status = FromList(list, kMaxMultiColours, "multicolour list", "multicolour colours");
        if (!status.Done()) return status;
    }
    // Nothing from here on refuses the file, so the design changes as a whole. Table rows at or
    // beyond the new count keep their former values.
    design.Rug = record;
    design.Multi = std::move(head);
    design.nMultiColor = rows;
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < 3; ++s) design.multiColor[r][s] = table[3 * static_cast<std::size_t>(r) + s];
    return status;
}

TFileStatus TDesignFile::Save(const TDesign& design, const std::string& path, bool replaceReadOnly) {
    const std::string unwritable = Unwritable(design);
    if (!unwritable.empty()) return {TFileStatus::TCode::Failed, unwritable};
    const std::string reason = file_io::Replace(
        path, Write(design), replaceReadOnly ? file_io::TReadOnly::Replace : file_io::TReadOnly::Refuse);
    if (!reason.empty()) return {TFileStatus::TCode::Failed, reason};
    return {};
}

TFileStatus TDesignFile::Load(TDesign& design, const std::string& path) {
    std::vector<uint8_t> bytes;
    const std::string reason = file_io::Read(path, kMaxFileBytes, bytes);
    if (!reason.empty()) return {TFileStatus::TCode::Failed, reason};
    return Read(design, bytes.data(), bytes.size());
}
