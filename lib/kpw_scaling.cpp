/*
 * Resizes dialogs, controls and grids by two pairs of shared factors: KPWfactorX and KPWfactorY
 * for the screen resolution, multipliX and multipliY for its dots per inch. A device has to be
 * measured first, through KPWCalculaResolucion or MeasureDevice, because the multipli values start
 * at 0 and would collapse a control's rectangle to nothing. KPWRegeneraDialogo does the whole job
 * for a dialog: it measures, builds the scaled font, then moves the controls in tab order.
 */
#include "lib/kpw_scaling.h"

#include <set>

#include "platform/controls.h"
#include "platform/dc.h"
#include "platform/grid.h"
#include "platform/wnd.h"

double KPWfactorX = 1.0;
double KPWfactorY = 1.0;
double multipliX = 0.0;
double multipliY = 0.0;
RECT KPWRectanguloPrincipal;
RECT KPWRClipPrincipal;
float areaclix1 = 0, areaclix2 = 0, areacliy1 = 0, areacliy2 = 0;

namespace {

LONG Scale(LONG v, double factor)
{
    return LONG(double(v) * factor);
}

}  // namespace

namespace kpw {

void MeasureDevice(CDC* dc)
{
    // The constants are 1/800 and 1/600, so an 800 x 600 device gives factors of 1 and a
    // 1600-pixel width gives 2.
    KPWfactorX = dc->GetDeviceCaps(HORZRES) * 0.00125;
    KPWfactorY = dc->GetDeviceCaps(VERTRES) * 0.0016666666666666668;
    PonMultiplicadorFuentes(dc, 0, 0, nullptr);
}

void ScaleControlRect(RECT* r)
{
    if (multipliX != 1.0 || multipliY != 1.0) {
        r->left = Scale(r->left, multipliX);
        r->right = Scale(r->right, multipliX);
        r->top = Scale(r->top, multipliY);
        r->bottom = Scale(r->bottom, multipliY);
    }
    KPWRedimRectangulo(r);
}

}  // namespace kpw

void PonMultiplicadorFuentes(CDC* dc, int, int, RECT*)
{
    // At 96 dpi this is 1; at 120 dpi it is 0.8, which takes back the growth of a layout that
    // follows the dpi.
    multipliX = 96.0 / dc->GetDeviceCaps(LOGPIXELSX);
    multipliY = 96.0 / dc->GetDeviceCaps(LOGPIXELSY);
}

void KPWRedimRectangulo(RECT* r)
{
    r->left = Scale(r->left, KPWfactorX);
    r->right = Scale(r->right, KPWfactorX);
    r->top = Scale(r->top, KPWfactorY);
    r->bottom = Scale(r->bottom, KPWfactorY);
}

// Scales, then trims the longer side to the shorter one and centres the square: 0 to 100 across
// with a height of 60 becomes 20 to 80. The near edge must be moved first because the far edge is
// computed from it.
void KPWRedimRectanguloC(RECT* r)
{
    KPWRedimRectangulo(r);
    LONG w = r->right - r->left;
    LONG h = r->bottom - r->top;
    if (h < w) {
        r->left = r->left + (w - h) / 2;
        r->right = r->left + h;
    } else {
        r->top = r->top + (h - w) / 2;
        r->bottom = r->top + w;
    }
}

void KPWRedimRectanguloC(POINT* corner, SIZE* size)
{
    // The size counts pixels, so the far edge is one less, and the 1 is added back at the end.
    // With factors of 1, a 30 x 20 area at x 10 becomes 20 x 20 at x 15.
    RECT r{corner->x, corner->y, corner->x + size->cx - 1, corner->y + size->cy - 1};
    KPWRedimRectangulo(&r);
    LONG w = r.right - r.left;
    LONG h = r.bottom - r.top;
    if (h < w) {
        *corner = POINT{r.left + (w - h) / 2, r.top};
        *size = SIZE{h + 1, h + 1};
    } else {
        *corner = POINT{r.left, r.top + (h - w) / 2};
        *size = SIZE{w + 1, w + 1};
    }
}

POINT KPWRedimPunto(int x, int y)
{
    return POINT{Scale(x, KPWfactorX), Scale(y, KPWfactorY)};
}

void KPWCalculaResolucion(CDC* dc, CWnd* window, int mode)
{
    kpw::MeasureDevice(dc);
    if (!window)
        return;
    window->GetWindowRect(&KPWRectanguloPrincipal);
    window->GetClientRect(&KPWRClipPrincipal);
    if (mode != 1)
        return;
    // Frame and title bar keep their size and only the client area is scaled. The borders must be
    // taken here, before the client rectangle is overwritten with its scaled version.
    const LONG borderWidth = (KPWRectanguloPrincipal.right - KPWRectanguloPrincipal.left)
                             - (KPWRClipPrincipal.right - KPWRClipPrincipal.left);
    const LONG borderHeight = (KPWRectanguloPrincipal.bottom - KPWRectanguloPrincipal.top)
                              - (KPWRClipPrincipal.bottom - KPWRClipPrincipal.top);
    kpw::ScaleControlRect(&KPWRClipPrincipal);
    KPWRectanguloPrincipal = RECT{0, 0, KPWRClipPrincipal.right - KPWRClipPrincipal.left + borderWidth,
                                  KPWRClipPrincipal.bottom - KPWRClipPrincipal.top + borderHeight};
}

void KPWRedimVentana(CWnd* parent, CWnd* control, RECT* work, int repaint)
{
    // MoveWindow expects a child's position relative to its parent's client area, hence the
    // conversion from screen coordinates. The caller gets the final rectangle back in work.
    control->GetWindowRect(work);
    parent->ScreenToClient(work);
    kpw::ScaleControlRect(work);
    control->MoveWindow(work->left, work->top, work->right - work->left, work->bottom - work->top, repaint);
}

int KPWRegeneraDialogo(CDC* dc, CWnd* dialog, CFont* font, int mode)
{
    // A fresh flag means the font is built on each call; callers of the other overload keep their
    // own flag so that it is built once.
    int fontDone = 0;
    return KPWRegeneraDialogo(dc, dialog, font, mode, &fontDone);
}

int KPWRegeneraDialogo(CDC* dc, CWnd* dialog, CFont* font, int mode, int* fontDone)
{
    KPWCalculaResolucion(dc, dialog, mode);
    if (KPWfactorX == 1.0 && KPWfactorY == 1.0 && multipliX == 1.0 && multipliY == 1.0)
        return 0;
    CWnd* first = dialog->GetWindow(GW_CHILD);
    if (!first)
        return 1;
    // The height comes from the dialog's current font, so the flag guards against scaling an
    // already scaled font again. It is set even when no font could be read.
    if (*fontDone == 0) {
        LOGFONT lf;
        CFont* current = dialog->GetFont();
        if (font && current && current->GetLogFont(&lf)) {
            lf.lfHeight = LONG(lf.lfHeight * multipliY * KPWfactorY);
            font->CreateFontIndirect(&lf);  // replaces a font it already holds
        }
        *fontDone = 1;
    }
    if (mode == 1)
        dialog->SetWindowPos(nullptr, 0, 0, KPWRectanguloPrincipal.right - KPWRectanguloPrincipal.left,
                             KPWRectanguloPrincipal.bottom - KPWRectanguloPrincipal.top,
                             SWP_NOZORDER | SWP_NOREDRAW);
    // The walk follows the tab order, which is circular. It ends on returning to the first
    // control's id or on meeting a control already handled, so a cycle that bypasses the first one
    // cannot loop forever. If the first child has id -1, no control is moved.
    std::set<CWnd*> visited;
    for (CWnd* control = first->GetDlgCtrlID() == -1 ? nullptr : first; control;) {
        visited.insert(control);
        RECT work;
        // A positive answer marks a combo box, whose height is governed by its item height and not
        // by its window rectangle.
        const int itemHeight = int(control->SendMessage(CB_GETITEMHEIGHT, WPARAM(-1), 0));
        if (itemHeight > 0) {
            control->GetWindowRect(&work);
            dialog->ScreenToClient(&work);
            kpw::ScaleControlRect(&work);
            control->MoveWindow(work.left, work.top, work.right - work.left, itemHeight, FALSE);
            control->SendMessage(CB_SETITEMHEIGHT, WPARAM(-1), LPARAM(int(itemHeight * KPWfactorY) & 0xFFFF));
        } else {
            KPWRedimVentana(dialog, control, &work, mode == 1);
        }
        control->SetFont(font, TRUE);
        CWnd* next = dialog->GetNextDlgTabItem(control, FALSE);
        if (!next || next->GetDlgCtrlID() == first->GetDlgCtrlID() || visited.count(next))
            break;
        control = next;
    }
    if (mode == 1)
        dialog->CenterWindow();
    return 1;
}

int KPWRedimGrid(CMSFlexGrid* grid, int* widths, int nCols, int nRows)
{
    if (KPWfactorX != 1.0 || KPWfactorY != 1.0 || multipliX != 1.0 || multipliY != 1.0) {
        COleFont font = grid->GetOleFont();
        CY size = font.GetSize();
        // The font size is a fixed-point number with four decimals, so 8.25 points is 82500. Only
        // the low 32 bits are scaled and the high part is put back unchanged.
        const uint32_t low = uint32_t(size.int64 & 0xFFFFFFFF);
        const uint32_t scaled = uint32_t(double(low) * (multipliY * KPWfactorY));
        size.int64 = (size.int64 & ~LONGLONG(0xFFFFFFFF)) | LONGLONG(scaled);
        font.SetSize(size);
        grid->SetRefFont(font);
    }
    if (!widths || nCols <= 0 || nRows <= 0)
        return 0;
    grid->SetCols(nCols);
    grid->SetRows(nRows);
    RECT client;
    grid->GetClientRect(&client);
    const LONG width = client.right - client.left;
    // Widths are percentages of the client width, converted to twips at 15 per pixel for 96 dpi:
    // 25 in a 400-pixel grid gives 1500, or 100 pixels. At 120 dpi multipliY lowers the rate to
    // 12.
    for (int i = 0; i < nCols; ++i)
        grid->SetColWidth(i, long(double(width) * widths[i] * 0.15 * multipliY));
    return 0;
}
