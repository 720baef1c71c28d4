#include "lib/kpw_scaling.h"

#include "platform/dc.h"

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
