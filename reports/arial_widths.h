// Advance widths of the report's regular sans font (Arial metrics), used to
// measure text the way the page is drawn without asking a font system.
#pragma once

// Font units in the cell height (ascent plus descent): a font of height h
// (cell) advances width * h / kArialCellUnits.
constexpr int kArialCellUnits = 2288;

// The advance of one Windows-1252 byte in font units; 0 for control bytes.
int ArialAdvance(unsigned char c);
