// Painting: OnPaint and client DCs share the window's backing image.
#include "platform/wnddc.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

namespace {

// Checks when a window paints and what stays on its image between paints. The canvas fills its
// whole client area in OnPaint and counts the calls, while a left click draws a red square through
// a client DC outside any paint. Tests invalidate, pump events or force an update, then compare
// the count, the erase flag and single pixels. Pixels are read from a grab of the window.
class CanvasWnd : public CWnd {
public:
    int paints = 0;
    bool erased = false;
    COLORREF fill = RGB(255, 255, 255);
    void OnPaint() override
    {
        CPaintDC dc(this);
        ++paints;
        // The flag is copied out because the paint DC lives only until the end of this method.
        erased = dc.m_ps.fErase;
        CBrush brush(fill);
        CRect r;
        GetClientRect(&r);
        dc.FillRect(&r, &brush);
    }
    void OnLButtonDown(UINT, CPoint p) override
    {
        CClientDC dc(this);
        CBrush red(RGB(255, 0, 0));
        CRect r(p.x, p.y, p.x + 10, p.y + 10);
        dc.FillRect(&r, &red);
    }
};

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        top = std::make_unique<QWidget>();
        top->resize(200, 150);
        host.AttachWidget(top.get(), false);
        ASSERT_TRUE(canvas.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), &host, 1));
        top->show();
        pv::test::ProcessEvents();
    }
    // The mask drops the alpha byte, so results compare with plain 0xRRGGBB values.
    QRgb At(int x, int y) { return pv::test::GrabWindow(&canvas).pixel(x, y) & 0xFFFFFF; }
    std::unique_ptr<QWidget> top;
    CWnd host;
    CanvasWnd canvas;
};

TEST_F(PaintTest, ShownWindowPaintsOnceWithErase)
{
    EXPECT_EQ(canvas.paints, 1);
    EXPECT_TRUE(canvas.erased);
    EXPECT_EQ(At(50, 40), 0xFFFFFFu);
}

TEST_F(PaintTest, ClientDcDrawingStaysUntilTheNextPaint)
{
    // The click fills 20 to 30 both ways, so the pixel at (25, 25) lies inside the red square.
    pv::test::Click(&canvas, CPoint(20, 20));
    EXPECT_EQ(At(25, 25), 0xFF0000u);
    pv::test::ProcessEvents();
    EXPECT_EQ(At(25, 25), 0xFF0000u) << "no paint ran, the drawing stays";
    EXPECT_EQ(canvas.paints, 1);
    // The next paint fills everything white and so covers the square; FALSE asks for no erase,
    // which the flag then shows.
    canvas.Invalidate(FALSE);
    pv::test::ProcessEvents();
    EXPECT_EQ(canvas.paints, 2);
    EXPECT_FALSE(canvas.erased);
    EXPECT_EQ(At(25, 25), 0xFFFFFFu);
}

TEST_F(PaintTest, InvalidationsGatherIntoOnePaint)
{
    canvas.fill = RGB(0, 0, 255);
    CRect a(0, 0, 10, 10), b(50, 50, 60, 60);
    canvas.InvalidateRect(&a, FALSE);
    // One request for an erase is enough: the gathered paint reports it although the first call
    // passed FALSE.
    canvas.InvalidateRect(&b, TRUE);
    EXPECT_EQ(canvas.paints, 1) << "painting waits for the event loop";
    canvas.UpdateWindow();
    EXPECT_EQ(canvas.paints, 2) << "UpdateWindow paints at once";
    EXPECT_TRUE(canvas.erased);
    pv::test::ProcessEvents();
    EXPECT_EQ(canvas.paints, 2) << "nothing left to paint";
    EXPECT_EQ(At(55, 55), 0x0000FFu);
}

}  // namespace
