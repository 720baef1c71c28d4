// Drawing through the device context on a screen-sized image: short one-pixel lines
// in all directions, dashed ones, text extents and text output.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "platform/dc.h"

namespace {

// Creates the application once, without a screen, and leaves it alive to the end of the process.
// The Surface constructor calls this, so a benchmark that starts with a Surface can use fonts
// afterwards.
void EnsureApp()
{
    static int argc = 1;
    static char name[] = "dc_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

struct Surface {
    // Declared before the device context, so it is destroyed after it.
    QImage image{1024, 768, QImage::Format_RGB32};
    CDC dc;
    Surface()
    {
        EnsureApp();
        image.fill(Qt::white);
        // The context draws into this member through its address, so a Surface must not be moved
        // or copied while in use.
        dc.AttachImage(&image);
    }
};

// 20,000 lines of 3 to 40 pixels: horizontal, vertical, diagonal and steep.
void DrawLines(CDC& dc)
{
    for (int i = 0; i < 20000; ++i) {
        // Positions depend on i alone, so each iteration draws the same lines.
        int x = (i * 37) % 960 + 30, y = (i * 53) % 700 + 30;
        int len = 3 + i % 38;
        int dx = 0, dy = 0;
        // Successive lines change direction: i = 23 has length 26 and goes (-26, 8), i = 24 has
        // length 27 and goes (6, -27).
        switch (i % 5) {
        case 0: dx = len; break;
        case 1: dy = len; break;
        case 2: dx = len; dy = -len; break;
        case 3: dx = -len; dy = len / 3; break;
        default: dx = len / 4; dy = -len; break;
        }
        dc.MoveTo(x, y);
        dc.LineTo(x + dx, y + dy);
    }
}

// Argument: the pen style, solid or dashed.
void BM_OnePixelLines(benchmark::State& state)
{
    Surface s;
    // Width 0 asks for a pen of one pixel.
    CPen pen(int(state.range(0)), 0, RGB(20, 40, 200));
    s.dc.SelectObject(&pen);
    for (auto _ : state) DrawLines(s.dc);
    // Reports the rate in lines per second, not only the time of a pass.
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_OnePixelLines)->Arg(PS_SOLID)->Arg(PS_DASH)->Unit(benchmark::kMillisecond);

void BM_Rectangles(benchmark::State& state)
{
    Surface s;
    for (auto _ : state) {
        for (int i = 0; i < 5000; ++i) {
            int x = (i * 37) % 960, y = (i * 53) % 700;
            // Sides are 4 to 53 by 4 to 33 pixels, so the furthest corner, (1012, 732), is still
            // inside the image.
            s.dc.Rectangle(x, y, x + 4 + i % 50, y + 4 + i % 30);
        }
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_Rectangles)->Unit(benchmark::kMillisecond);

CFont& LabelFont()
{
    static CFont font;
    // A negative height asks for a character height of 13, not a cell height. The handle test
    // creates the font on the first call only.
    if (!font.GetSafeHandle()) font.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    return font;
}

// Both text benchmarks pick a label with i % 6, so that number must change with the size of this
// list.
const char* const kLabels[] = {"Exit 12", "0.54 lx", "Corridor B", "E-17", "Stairs, level 2", "1:100"};

void BM_GetTextExtent(benchmark::State& state)
{
    Surface s;
    s.dc.SelectObject(&LabelFont());
    for (auto _ : state) {
        int total = 0;
        for (int i = 0; i < 10000; ++i) total += s.dc.GetTextExtent(kLabels[i % 6], -1).cx;
        // Uses the sum, so that the compiler cannot drop the measuring calls.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_GetTextExtent)->Unit(benchmark::kMillisecond);

void BM_TextOut(benchmark::State& state)
{
    Surface s;
    s.dc.SelectObject(&LabelFont());
    // Argument 1 also fills the background behind the text; 0 draws the glyphs alone.
    s.dc.SetBkMode(state.range(0) ? OPAQUE : TRANSPARENT);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) s.dc.TextOut((i * 37) % 900, (i * 53) % 740, kLabels[i % 6], -1);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TextOut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
