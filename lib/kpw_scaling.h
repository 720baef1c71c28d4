// Screen scaling: dialogs and forms laid out for 800 x 600 at 96 dots per inch are
// stretched to the screen by two screen factors and two dots-per-inch multipliers.
// Every scaled coordinate is the product as a double truncated toward zero.
#pragma once

#include "platform/types.h"

class CDC;
class CFont;
class CMSFlexGrid;
class CWnd;

extern double KPWfactorX;  // screen width / 800
extern double KPWfactorY;  // screen height / 600
extern double multipliX;   // 96 / horizontal dots per inch
extern double multipliY;   // 96 / vertical dots per inch
extern RECT KPWRectanguloPrincipal;
extern RECT KPWRClipPrincipal;
extern float areaclix1, areaclix2, areacliy1, areacliy2;

// Measures the device (factors and multipliers) and the window: its window and client
// rectangles; in mode 1 (a dialog) the client rectangle scaled and the window
// rectangle replaced by (0, 0, scaled client size + border).
void KPWCalculaResolucion(CDC* dc, CWnd* window, int mode);
// Sets multipliX and multipliY from the device; the other arguments are not used.
void PonMultiplicadorFuentes(CDC* dc, int, int, RECT*);

// Rescales a dialog (mode 1) or a form (mode 0): 0 when every factor is 1 (nothing is
// touched), else 1. The controls visited (the first child, then the tab order) are
// moved to their scaled places and given font, which is made (or replaced) from the
// dialog's font with its height scaled unless *fontDone is set; *fontDone is then 1.
int KPWRegeneraDialogo(CDC* dc, CWnd* dialog, CFont* font, int mode);
int KPWRegeneraDialogo(CDC* dc, CWnd* dialog, CFont* font, int mode, int* fontDone);
// Moves control to its scaled rectangle in parent's client coordinates (left in work).
void KPWRedimVentana(CWnd* parent, CWnd* control, RECT* work, int repaint);
// Scales the grid's font and sets nCols columns of widths[i] percent of its client
// width (in twips) and nRows rows; always 0.
int KPWRedimGrid(CMSFlexGrid* grid, int* widths, int nCols, int nRows);

// left and right times KPWfactorX, top and bottom times KPWfactorY.
void KPWRedimRectangulo(RECT* rect);
// Scaled, then the largest square centred on the longer axis.
void KPWRedimRectanguloC(RECT* rect);
// The same for the rectangle with the corner and size given (size cx x cy covers
// x .. x + cx - 1); the square's size comes back in size.
void KPWRedimRectanguloC(POINT* corner, SIZE* size);
POINT KPWRedimPunto(int x, int y);

namespace kpw {
// Factors and multipliers from a device's capabilities.
void MeasureDevice(CDC* dc);
// The dots-per-inch step (when either multiplier differs from 1) and then the screen
// factors: how a dialog's control rectangles are scaled.
void ScaleControlRect(RECT* rect);
}  // namespace kpw
