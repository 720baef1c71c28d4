// Paginating and drawing every page of the printed report: the example project and
// a project of 50 calculated rooms, on a page image and through Qt's PDF printer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "lib/KPWDLL.h"
#include "lighting/calculation.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "model/project_file.h"
#include "platform/dc.h"
#include "platform/file.h"
#include "reports/print/report_page.h"
#include "bench/report_pages/calculated_project.h"

namespace {

using bench_report::CalculatedProject;
using bench_report::Example;
using bench_report::FiftyRooms;

// Calls beginPage with the 1-based page number before each page is drawn, so the caller can supply
// a fresh surface; the device must already be attached to dc.
void DrawAll(CDC& dc, const ReportDocument& doc, const std::function<void(int)>& beginPage)
{
    const std::vector<int>& list = *doc.pageList;
    dc.SetMapMode(MM_LOMETRIC);
    // Entry 0 of the list is not a page: the callers report it as the page count. A list of 4
    // entries therefore draws pages 1 to 3.
    for (int p = 1; p < int(list.size()); ++p) {
        beginPage(p);
        DrawReportPage(&dc, doc, list[size_t(p)], p);
    }
}

void OnImages(benchmark::State& state, CalculatedProject& project)
{
    // 827 / 3937 gives 0.210 m and 1169 / 3937 gives 0.297 m, so the image has the size of an A4
    // sheet at 100 dots per inch.
    QImage image(827, 1169, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    for (auto _ : state) {
        // Document() paginates the rooms again, so pagination is part of the measured time. The
        // result points into project and must not outlive it.
        const ReportDocument doc = project.Document();
        CDC dc;
        dc.AttachDevice(&image);
        // One image serves all pages, so it is wiped before each or the pages would pile up.
        DrawAll(dc, doc, [&](int) { image.fill(Qt::white); });
        dc.DetachImage();
        state.counters["pages"] = doc.pageList->front();
    }
}

void OnPdfPrinter(benchmark::State& state, CalculatedProject& project)
{
    const std::string path = project.folder + "/report.pdf";
    for (auto _ : state) {
        const ReportDocument doc = project.Document();
        // A new printer in each iteration writes the whole PDF again to the same path. It is
        // declared before dc and so destroyed after it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        CDC dc;
        dc.AttachDevice(&printer);
        DrawAll(dc, doc, [&](int p) {
            // A QPrinter starts on its first page; calling newPage for page 1 too would put a
            // blank sheet in front.
            if (p > 1) printer.newPage();
        });
        dc.DetachImage();
        state.counters["pages"] = doc.pageList->front();
    }
}

// The project is built and calculated while the argument is evaluated, before the timed loop
// starts.
void BM_ExampleReportOnImages(benchmark::State& state) { OnImages(state, Example()); }
void BM_ExampleReportOnPdfPrinter(benchmark::State& state) { OnPdfPrinter(state, Example()); }
void BM_FiftyRoomReportOnImages(benchmark::State& state) { OnImages(state, FiftyRooms()); }
void BM_FiftyRoomReportOnPdfPrinter(benchmark::State& state) { OnPdfPrinter(state, FiftyRooms()); }

BENCHMARK(BM_ExampleReportOnImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExampleReportOnPdfPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyRoomReportOnImages)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FiftyRoomReportOnPdfPrinter)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the variable when the application object is constructed, so it has to be set first;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // On Unix the Qt application takes over the user's locale, so the decimal point is restored
    // after it is constructed.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
