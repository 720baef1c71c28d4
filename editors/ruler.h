// The metric scale strip beside a plan: ticks every quarter label step, labels, and an
// arrow zone at each end that the editors pan with.
#pragma once

#include <vector>

#include "platform/types.h"

class CDC;

enum RulerZone { kRulerNone = 0, kRulerUp = 1, kRulerDown = 2, kRulerLeft = 3, kRulerRight = 4 };

struct RulerTick {
    double value = 0.0;
    int pixel = 0;  // x of a horizontal ruler, y of a vertical one
    int kind = 0;   // 0 labelled, 1 and 3 short, 2 middle
};

class CRuler {
public:
    CRuler(int top, int left, int bottom, int right, char orientation, double min, double max);
    virtual ~CRuler() = default;

    RulerZone HitTest(int x, int y) const;
    void Draw(CDC* dc);
    void DrawTicks(CDC* dc);
    // The ticks from the first one at or below m_min while below m_max, for `labels` labels.
    std::vector<RulerTick> Ticks(int labels) const;
    int PixelOf(double value) const;

    char m_orientation;
    RECT m_rect;
    double m_max;
    double m_min;
    COLORREF m_background = 0xFFFFFF;
    COLORREF m_textColor = 0;
    int m_bevel = 1;
};

// Label step for `labels` labels over span: 1, 2, then 5, 10, 15 ... (the first with
// span / step < labels); 1 when not even one label fits.
double RulerLabelStep(double span, int labels);
// The first tick: the multiple of step just below a positive minimum, at or below a
// negative one, 0 for 0.
double RulerFirstTick(double min, double step);
