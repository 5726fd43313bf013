// The file records of a series list: one record per series, the head first, up to the end of the data.
#pragma once

#include "color/objeto_color.h"
#include "platform/byte_stream.h"

class TSeriesRecords {
public:
    // How a list read from a file ended.
    enum class TEnd {
        Complete,  // the data ended right after a record (or before the first one)
        CutShort,  // the data ended inside a record
        TooMany,   // the data holds more records than the list may have
    };
    struct TResult {
        TEnd end = TEnd::Complete;
        int records = 0;  // records begun, the cut or refused one included
    };

    // Writes each series of the list from head on: its count, then for each strand it stores
    // (Hebras) the colour, the kind pair with the reserved byte as 0, and the second colour when
    // the kind is not 0.
    static void Write(const TObjetoColor& head, TByteWriter& out);

    // Reads records into head, then appends one series of head's class per further record, until
    // the data ends. What the data does not supply keeps its value: the head's own, a new
    // series' constructor values. A strand whose kind is not 0 gets a second colour (black
    // until read) and its pattern. A list that would grow beyond maxSeries stops there with
    // TooMany; the series read so far stay appended. The walk is a loop: any length is safe.
    static TResult Read(TObjetoColor& head, TByteReader& in, int maxSeries);

private:
    // Reads one record after its count into p; false when the data ended inside it.
    static bool ReadStrands(TObjetoColor& p, TByteReader& in);
};
