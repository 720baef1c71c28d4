// Writing the whole report as a PDF file: the example project and a project of 50
// calculated rooms with their model photos and grey maps.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <clocale>
#include <fstream>
#include <sstream>

#include "bench/report_pages/calculated_project.h"
#include "reports/pdf_report/report_pdf.h"

namespace {

using bench_report::CalculatedProject;
using bench_report::Example;
using bench_report::FiftyRooms;

// Image objects of the file that are not Flate streams.
int UncompressedImages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The whole file is searched as bytes, which is why it is opened in binary mode: the patterns
    // below include the line ending.
    const std::string pdf = bytes.str();
    int count = 0;
    for (size_t at = pdf.find("/Subtype /Image\r\n"); at != std::string::npos; at = pdf.find("/Subtype /Image\r\n", at + 1))
        count += pdf.compare(pdf.find("/Filter", at), 20, "/Filter /FlateDecode") != 0;
    return count;
}

// Each iteration builds the document, lays out the report and overwrites the same file, so the
// time covers all three.
void WriteReport(benchmark::State& state, CalculatedProject& project)
{
    const std::string path = project.folder + "/report.pdf";
    for (auto _ : state) {
        const ReportDocument doc = project.Document();
        ReportPdf report(doc);
        if (PdfWriter(report, nullptr).WritePdf(path.c_str()) != pdfWritten) state.SkipWithError("not written");
        // Assigned and not added up, so the counters hold the values of the last iteration.
        state.counters["pages"] = report.PageCount();
        state.counters["images"] = report.ImageCount();
    }
    // Size and image check read the last file written, after the timed loop.
    state.counters["bytes"] = double(std::filesystem::file_size(path));
    state.counters["uncompressed images"] = UncompressedImages(path);
}

void BM_ExampleReportPdf(benchmark::State& state) { WriteReport(state, Example()); }
void BM_FiftyRoomReportPdf(benchmark::State& state) { WriteReport(state, FiftyRooms()); }

BENCHMARK(BM_ExampleReportPdf)->Unit(benchmark::kMillisecond);
// Fixed at one iteration, so the library does not repeat this long run to settle its count.
BENCHMARK(BM_FiftyRoomReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// A main of its own, because the Qt application must exist before the benchmarks run and stay
// alive until they end.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
