// plexaro-cli: figures, loops, pictures and files of a design, without a display.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/design.h"
#include "cli/options.h"
#include "cli/order.h"
#include "cli/picture.h"
#include "cli/plan.h"
#include "cli/qt_session.h"
#include "cli/report.h"
#include "model/materials.h"
#include "output/fabric_file.h"
#include "output/fabric_swatches.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "platform/standard_output.h"

namespace {

// Every message is one line on stderr, with the control characters of names and arguments
// shown escaped.
void Tell(const std::string& text) {
    // Any line break left after Printable becomes a space, which keeps a message with several
    // lines on one.
    std::string message = Printable(text);
    for (char& c : message)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "plexaro-cli: %s\n", message.c_str());
}

// Every failure is one message and exit status 2.
int Fail(const std::string& message) {
    // Returning the status lets callers write "return Fail(...)" and leave with the message
    // already told.
    Tell(message);
    return 2;
}

// Qt's own chatter (missing runtime directories and the like) is no concern of a batch tool;
// only its serious messages reach stderr.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    // A fatal message still ends the program, since Qt aborts once the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg) Tell(msg.toStdString());
}

int Render(TCliDesign& design, const TCliOptions& o, const TFabricLibrary& fabrics, char* program) {
    const std::string& output = o.output;
    const std::optional<TPictureFormat> format = picture::FormatOf(output);
    if (!format) return Fail("cannot tell the picture kind of " + output + " (" + picture::SuffixList() + ")");
    const TCliQtSession qt(program, QuietQt);
    const QPageSize paper = TCliQtSession::Paper(o.page);
    // The photos are read once the session can read every kind of picture.
    const TLibrarySwatches swatches(fabrics, o.fabrics);
    const TPreviewFloor floor = TPreviewFloor::Parse(o.background).value_or(TPreviewFloor());
    const std::string error = o.order ? WriteOrderPdf(design, paper, output)
                              : o.look == "realistic"
                                  ? WriteRealistic(design, *format, paper, o.size, o.dpi, output, &swatches, floor)
                              : o.size ? WriteWhole(design, *format, *o.size, output)
                                       : WritePicture(design, *format, paper, output, o.dpi.value_or(0));
    return error.empty() ? 0 : Fail(error);
}

// With a library, the rows are named by its fabrics and set against what is on hand.
int Materials(TCliDesign& design, const std::string& format, const TFabricLibrary* fabrics, text_format::TUnits units) {
    const TRug& rug = design.Rug();
    const SRug& r = rug.Value().Rug;
    const TCensus census = TakeCensus(rug.Value(), rug.View());
    const TMaterialAssumptions a = TMaterialAssumptions::For(r.design, r.material);
    const TMaterials m = Estimate(census, a, fabrics);
    if (!m.error.empty()) return Fail(m.error);
    std::string out;
    if (format == "csv")
        out = MaterialsCsv(m, units);
    else if (format == "json")
        out = MaterialsJson(m, a, census, units);
    else
        out = MaterialsTitle(r, census, units) + "\n\n" + MaterialsText(m, a, units);
    std::fputs(out.c_str(), StandardOutput());
    return 0;
}

// The table of a solid design is never drawn or stored; asking for it is a mistake.
int Table(TCliDesign& design) {
    if (design.Rug().Value().Rug.coloring == 0) return Fail("table: the design is solid and has no multicolour table");
    WriteTable(design.Rug(), StandardOutput());
    return 0;
}

int Save(TCliDesign& design, const std::string& path) {
    const TFileStatus status = TDesignFile::Save(design.Rug().Value(), path);
    if (!status.Done()) return Fail(file_io::Failure(path, status.message));
    return 0;
}

int Finish() {
    const std::string error = FinishStandardOutput();
    return error.empty() ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
    file_io::FailWritesPastTheSizeLimit();
    const TParsed parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(parsed.error);
    const TCliOptions& o = parsed.options;
    switch (o.command) {
        case TCommand::Help: std::fputs(UsageText(), StandardOutput()); return Finish();
        case TCommand::Version: std::fprintf(StandardOutput(), "plexaro-cli %s\n", PLEXARO_VERSION); return Finish();
        default: break;
    }

    // A library that cannot be read is named before any work is done.
    TFabricLibrary fabrics;
    if (!o.fabrics.empty()) {
        TFabricRead read = ReadFabricLibrary(o.fabrics);
        if (!read.error.empty()) return Fail(read.error);
        fabrics = std::move(read.library);
    }

    TCliDesign design(o);
    if (!design.Error().empty()) return Fail(design.Error());
    if (!design.Warning().empty()) Tell("warning: " + design.Warning());
    switch (o.command) {
        case TCommand::Info: std::fputs(InfoText(design, o.units).c_str(), StandardOutput()); return Finish();
        case TCommand::Loops: WriteLoops(design, StandardOutput()); return Finish();
        case TCommand::Render: return Render(design, o, fabrics, argv[0]);
        case TCommand::Materials: {
            const int status = Materials(design, o.format, o.fabrics.empty() ? nullptr : &fabrics, o.units);
            return status != 0 ? status : Finish();
        }
        case TCommand::Table: {
            const int status = Table(design);
            return status != 0 ? status : Finish();
        }
        case TCommand::Plan: {
            const std::string error = RunPlan(design, o, argv[0], o.fabrics.empty() ? nullptr : &fabrics);
            return error.empty() ? Finish() : Fail(error);
        }
        case TCommand::Save: return Save(design, o.output);
        default: return Fail("no command given");
    }
}
