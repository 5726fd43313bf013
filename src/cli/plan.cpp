/*
 * Takes the braiding plan from the design and writes it as text, CSV or JSON to the standard
 * output, or as a PDF when an output file is named. The Qt session is set up only on the PDF path.
 */
#include "cli/plan.h"

#include <cstdio>

#include "cli/qt_session.h"
#include "model/braiding_plan.h"
#include "output/plan_printout.h"
#include "platform/file_io.h"
#include "platform/printable.h"
#include "platform/standard_output.h"

namespace {

// Only Qt's serious messages reach stderr.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "plexaro-cli: %s\n", Printable(msg.toStdString()).c_str());
}

std::string WritePdf(const TBraidingPlan& plan, const TCliOptions& o, char* program) {
    // Has to come before the paper and the drawing, and to last until the bytes are made, because
    // it holds the application object.
    const TCliQtSession qt(program, QuietQt);
    const QPageSize paper = TCliQtSession::Paper(o.page);
    // Drawn in memory, then written whole by the program's one writer.
    const QByteArray pdf = PlanPdf(plan, paper, o.units);
    if (pdf.isEmpty()) return "cannot write " + o.output + ": cannot draw the PDF pages";
    const std::string why = file_io::Replace(o.output, pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (!why.empty()) return file_io::Failure(o.output, why);
    return {};
}

}  // namespace

std::string RunPlan(TCliDesign& design, const TCliOptions& o, char* program, const TFabricLibrary* fabrics) {
    const TRug& rug = design.Rug();
    const SRug& r = rug.Value().Rug;
    TBraidingPlan plan = TakePlan(rug.Value(), rug.View(), TMaterialAssumptions::For(r.design, r.material), o.units);
    // Attached before the output is chosen, so that each form of the plan is written with the
    // library in place. It is a borrowed pointer and may be null.
    plan.library = fabrics;
    // Tested before anything is written, so a plan that fails leaves the output file and the
    // standard output untouched.
    if (!plan.error.empty()) return plan.error;
    if (!o.output.empty()) return WritePdf(plan, o, program);
    // A format other than csv and json falls through to text, which is also the default.
    const std::string out = o.format == "csv"    ? PlanCsv(plan, o.units)
                            : o.format == "json" ? PlanJson(plan, o.units)
                                                 : PlanText(plan, o.units);
    std::fwrite(out.data(), 1, out.size(), StandardOutput());
    return {};
}
