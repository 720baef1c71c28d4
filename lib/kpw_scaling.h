// Screen scaling: dialogs and forms laid out for 800 x 600 at 96 dots per inch are
// stretched to the screen by two screen factors and two dots-per-inch multipliers.
// Every scaled coordinate is the product as a double truncated toward zero.
#pragma once

#include "platform/types.h"

class CDC;

extern double KPWfactorX;  // screen width / 800
extern double KPWfactorY;  // screen height / 600
extern double multipliX;   // 96 / horizontal dots per inch
extern double multipliY;   // 96 / vertical dots per inch
extern RECT KPWRectanguloPrincipal;
extern RECT KPWRClipPrincipal;
extern float areaclix1, areaclix2, areacliy1, areacliy2;

// Sets multipliX and multipliY from the device; the other arguments are not used.
void PonMultiplicadorFuentes(CDC* dc, int, int, RECT*);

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
