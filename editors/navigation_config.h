// What sets one plan editor's navigation apart from the others': one value per editor.
#pragma once

#include "platform/types.h"

struct NavigationConfig {
    int zoomTool = 0;                  // the tool state that is the zoom tool
    bool refreshPickTolerance = false; // pick tolerance follows every pan and zoom click
    bool zoomMenuAnywhere = true;      // false: the zoom menu opens only inside the plot
    int zoomValueText = 60;            // language text of the zoom menu's third item
    bool repaintAllAfterZoomClick = true;
    int snapAtStart = 0;
    int gridAtStart = 1;
    const char* coordinateFormat = "( %.2f , %.2f )";
    // Control ids of the editor's grid and coordinate controls; 0 where it has none.
    UINT gridStepEdit = 0;
    UINT gridStepButton = 0;
    UINT showGridCheck = 0;
    UINT snapCheck = 0;
    UINT coordinateEdit = 0;
    double aspect = 0.9;
    // The plan area before screen scaling.
    RECT planArea{0, 0, 580, 535};
};
