// The colours of a room's walls and of its floor and ceiling, as R, G, B rows of a
// grid with a swatch each, changed through the colour dialog; the room's outline is
// shown beside them. OK writes them into the room.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/grid.h"
#include "resources/resource_ids.h"

class CRoom;

class CRoomColoursDlg : public CDialog {
public:
    CRoomColoursDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void DoDataExchange(CDataExchange* dx) override;

    void RefreshSwatches();
    void OnGridDblClick();
    void OnGridClick();
    void OnApplyToAllWalls();

    CRoom* m_room = nullptr;
    CFont m_font;
    CStatic m_previewFrame;
    CMSFlexGrid m_grid;

private:
    int WallCount() const;
    void FillRow(long row, const char* label, const int* rgb);
    COLORREF RowColour(long row) const;
    void PaintSwatch(long row);
};
