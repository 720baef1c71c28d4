// The project's plan palette as pens and brushes for one paint.
#pragma once

#include "model/project.h"
#include "platform/gdi.h"

struct PlanPens {
    explicit PlanPens(const CProject& project);
    PlanPens(const PlanPens&) = delete;
    PlanPens& operator=(const PlanPens&) = delete;

    // Palette indices the editors draw with.
    static constexpr int kGreen = 0, kLightGrey = 1, kBlack = 2, kRed = 6, kCyan = 7, kLavender = 8, kOrange = 10,
                         kBrightGreen = 12, kBlue = 13, kDashedBlue = 17;
    static constexpr int kRedBrush = 1, kWhiteBrush = 2;
    static constexpr int kDarkGreenBrush = 8;

    CPen pen[CProject::kPenCount];
    CBrush brush[CProject::kBrushCount];
};
