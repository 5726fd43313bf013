/*
 * Converts a series list to and from a byte stream that carries no record count, so running out of
 * data between records is the normal end. The kind byte says whether a second colour follows, and
 * Hebras how many strands a record has, so a list must be read with as many strands per series as
 * it was written with.
 */
#include "color/series_records.h"

void TSeriesRecords::Write(const TObjetoColor& head, TByteWriter& out) {
    for (const TObjetoColor* p = &head; p; p = p->Siguiente()) {
        out.I16(p->vueltas);
        for (int s = 0; s < p->Hebras(); ++s) {
            out.Colour(p->color[s]);
            out.I8(p->extra[s][0]);
            out.I8(0);
            // A patterned strand always has its second colour; black stands in should one be
            // missing, so that the record keeps the length its kind byte announces.
            if (p->extra[s][0] != kPlain) out.Colour(p->tweed[s] ? *p->tweed[s] : TColor(0, 0, 0));
        }
    }
}

bool TSeriesRecords::ReadStrands(TObjetoColor& p, TByteReader& in) {
    for (int s = 0; s < p.Hebras(); ++s) {
        if (in.Colour(p.color[s]) < 4) return false;
        int8_t kind = p.extra[s][0];
        if (in.I8(kind) < 1) return false;
        p.extra[s][0] = kind;
        int8_t reserved = 0;
        // A missing reserved byte is acted on only after the kind is applied, so a strand cut here
        // still ends with the second colour and pattern its kind needs.
        const bool pairWhole = in.I8(reserved) == 1;
        if (kind == kPlain) {
            p.tweed[s].reset();
            p.Bmp[s].reset();
            if (!pairWhole) return false;
            continue;
        }
        p.tweed[s] = TColor(0, 0, 0);
        const bool secondWhole = pairWhole && in.Colour(*p.tweed[s]) == 4;
        p.ActualizaTweed(s);
        if (!secondWhole) return false;
    }
    return true;
}

TSeriesRecords::TResult TSeriesRecords::Read(TObjetoColor& head, TByteReader& in, int maxSeries) {
    TResult r;
    int16_t count = head.vueltas;
    const std::size_t got = in.I16(count);
    if (got == 0) return r;
    head.vueltas = count;
    r.records = 1;
    if (got < 2 || !ReadStrands(head, in)) {
        r.end = TEnd::CutShort;
        return r;
    }
    for (TObjetoColor* p = &head;;) {
        int16_t next = 0;
        const std::size_t n = in.I16(next);
        if (n == 0) return r;
        ++r.records;
        if (n < 2) {
            r.end = TEnd::CutShort;
            return r;
        }
        // With maxSeries 2, the third record is counted but refused before anything is appended. A
        // whole count adds the series at once, so a cut among its strands leaves it in the list.
        TObjetoColor* added = r.records > maxSeries ? nullptr : p->Agrega();
        if (!added) {
            r.end = TEnd::TooMany;
            return r;
        }
        p = added;
        p->vueltas = next;
        if (!ReadStrands(*p, in)) {
            r.end = TEnd::CutShort;
            return r;
        }
    }
}
