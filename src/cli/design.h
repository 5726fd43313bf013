// The design plexaro-cli works on: a rug laid out in the chosen client size, set up from the
// command line or read from a design file.
#pragma once

#include <memory>
#include <string>

#include "cli/options.h"
#include "model/rug.h"
#include "platform/types.h"

class TCliDesign {
public:
    // Sets the record, the series or the multicolour list and the view from the options, or
    // reads the design of --file; then remixes it as often as the options ask. Check Error()
    // before use.
    explicit TCliDesign(const TCliOptions& o);

    // Why the design cannot be laid out, or empty.
    const std::string& Error() const { return error_; }
    // What the user should know about a design that was read all the same (a file cut short),
    // or empty.
    const std::string& Warning() const { return warning_; }

    TRug& Rug() { return *rug_; }
    TSize Client() const { return client_; }

    // Lays the design out on a surface that only counts, as the design view would draw it, and
    // returns the number of loops drawn.
    long CountLoops();

    // The design view on dc: the client area cleared to white, then the design.
    void PaintView(TDC& dc);

private:
    void SetUp(const TCliOptions& o);
    // Fill design's series list, or its multicolour list for window, as the options give them.
    // SetSeries returns why not all of the series were taken, or empty.
    static std::string SetSeries(TDesign& design, const std::vector<TSeriesSpec>& series);
    static void SetMulticolor(TDesign& design, const std::vector<TColourSpec>& colours);
    void ReadFile(const std::string& path);
    void Remix(int times, const std::string& file);
    // Counts the loops and sets the error of a design too large for a multicolour table.
    void TooLarge();

    TSize client_;
    std::unique_ptr<TRug> rug_;
    std::string error_;
    std::string warning_;
};
