// The DXF engine's dialogs on the window side: registers their template and gives
// the engine its Open and Propiedades.
#pragma once

class CZKR;

void InstallDxfDialogs();

// Asks for a DXF file, reads it and lets the user choose its layers; the engine's
// drawing changes only when the user accepts a drawing that could be read.
int OpenDxfDrawing(CZKR& engine);
// The layer dialog on the engine's drawing.
int ChooseDxfLayers(CZKR& engine);
