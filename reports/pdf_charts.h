// The result and photometry charts of the PDF pages: the illuminance profile of a
// route, the isolux curves of the floor grid with their legend, and the polar
// intensity diagram of a luminaire model.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CCalcResults;
class CIsoluxPlot;
class CPhotometry;
class PdfContent;
class PdfPlanDrawing;

// The language texts the route profile shows: maximum, minimum, mean and target.
struct PdfProfileTexts {
    CString maximum;
    CString minimum;
    CString mean;
    CString target;
};

// Illuminance along route `route` of the drawing's room in the box (left, top,
// width, height < 0), its statistics below. The room is only read: a route not
// resampled yet is resampled into a copy.
void PdfDrawRouteProfile(PdfPlanDrawing& plan, int lineStep, int route, int left, int top, int width, int height,
                         const CCalcResults& results, const PdfProfileTexts& texts);

// The isolux curves of the floor grid clipped to the outline, the legend above
// and the room's plan over them; labelled shows each curve's value.
void PdfDrawIsoluxPlan(PdfPlanDrawing& plan, int left, int bottom, int size, const CCalcResults& results,
                       int labelled);
void PdfDrawIsoluxCurves(PdfContent& content, int ySign, int frame, int coloured, int labelled,
                         const CIsoluxPlot& plot);
// One square of side |height| and value per level (height < 0).
void PdfDrawIsoluxLegend(PdfContent& content, int x, int y, int width, int height, const CIsoluxPlot& plot);

// The polar diagram in the box (left, top, right, bottom): unitMode 1 cd/klm, else
// cd; curves sampled every gammaStep degrees; margin in half-percent of the box;
// textSign the page's y direction. Without intensities only its frame is drawn.
void PdfDrawPolarDiagram(PdfContent& content, const CPhotometry& photometry, int left, int top, int right,
                         int bottom, int unitMode, double gammaStep, COLORREF background, int margin, int textSign);

// Colour of isolux level i (0-9) and of photometry plane legend entry i (0-14);
// false for an index without one.
bool PdfIsoluxColour(int i, int rgb[3]);
bool PdfPlaneColour(int i, int rgb[3]);
