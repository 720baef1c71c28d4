// The layout editor's buttons and commands that open a dialog: the luminaire
// properties, the 3D colours, the drawing's layers and the import of its points.
#include <algorithm>

#include "editors/layout_editor_dlg.h"
#include "editors/luminaires/colours_dlg.h"
#include "editors/luminaires/luminaire_props_dlg.h"
#include "model/project.h"
#include "model/room.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace {

// RGB keeps only the low byte of each part, so the stored values must lie in 0..255; 256 would
// turn into 0.
COLORREF ColourOf(const int rgb[3])
{
    return RGB(rgb[0], rgb[1], rgb[2]);
}

// The inverse of ColourOf, with red first in the array. RGB(255, 128, 0) comes back as {255, 128,
// 0}.
void SplitColour(COLORREF c, int rgb[3])
{
    rgb[0] = GetRValue(c);
    rgb[1] = GetGValue(c);
    rgb[2] = GetBValue(c);
}

}  // namespace

// Called from the constructor, before the caller has set the room or the project; the handlers
// read both only when a command runs.
void CLuminaireLayoutDlg::BindDialogCommands()
{
    OnCommandId(IDC_LAYOUT_PROPERTIES, [this] { OnProperties(); });
    OnCommandId(IDC_LAYOUT_COLOURS, [this] { OnColours(); });
    OnCommandId(ID_LAYOUT_DXF_LAYERS, [this] { OnDxfLayers(); });
    OnCommandId(ID_LAYOUT_DXF_IMPORT, [this] { OnImportDxfPoints(); });
}

// One selected luminaire fills the dialog with its own values. For several there is no common
// value to show, so only the height is preset, to that of the room.
void CLuminaireLayoutDlg::OnProperties()
{
    const int selected = CountSelected();
    if (selected == 0) return UpdateToolRadios();
    CLuminairePropsDlg d(this);
    d.m_room = m_room;
    d.m_multiple = selected > 1 ? 1 : 0;
    auto first = std::find_if(m_placements.begin(), m_placements.end(), [](auto& p) { return p.selected != 0; });
    if (selected == 1) {
        // Model numbers in a placement count from 1 and the dialog's index from 0: model 3 is
        // index 2.
        d.m_modelIndex = first->modelNumber - 1;
        d.m_x = first->position.x, d.m_y = first->position.y, d.m_z = first->position.z;
        d.m_rotX = first->angles.x, d.m_rotY = first->angles.y, d.m_rotZ = first->angles.z;
        d.m_rotationOrder = first->rotationOrder;
    } else {
        d.m_z = m_room->m_height;
    }
    if (d.DoModal() == IDOK) {
        // Saved only after OK and once before the loop, so a cancelled dialog leaves the undo slot
        // alone and one undo takes back the change to all the luminaires.
        m_edit.SaveUndo();
        const LuminairePropsValues v = d.Values();
        for (LuminairePlacement& p : m_placements) {
            if (!p.selected) continue;
            ApplyLuminaireProps(v, d.Mode(), int(m_room->m_models.size()), p);
            // The new values can move or turn the luminaire, so its ray is traced again.
            m_room->TraceRay(p);
            if (selected == 1) break;
        }
    }
    RepaintPlot();
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnColours()
{
    RoomDisplaySettings& s = m_room->m_display;
    CColorsDlg d(this);
    d.m_background = ColourOf(s.background);
    d.m_unselected = ColourOf(s.luminaireColour);
    d.m_selected = ColourOf(s.selectedColour);
    // The dialog works on its own three colours, and the room's settings change only on OK. They
    // are not part of the undo copy, which holds placements alone.
    if (d.DoModal() == IDOK) {
        SplitColour(d.m_background, s.background);
        SplitColour(d.m_unselected, s.luminaireColour);
        SplitColour(d.m_selected, s.selectedColour);
    }
    RepaintAll(true);
    RepaintView3D();
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnDxfLayers()
{
    CZKR& engine = m_project->m_zkr;
    if (engine.m_path.IsEmpty()) return;
    // The drawing engine has its own language field, so it is set before its dialog opens.
    engine.m_language = m_project->m_language;
    // The flags only choose the layers to import from; they are put back when the editor closes.
    engine.Propiedades();
}

void CLuminaireLayoutDlg::OnImportDxfPoints()
{
    // While the 3D view is shown nothing may add luminaires.
    if (m_show3D) return;
    // Collected before the dialog opens, so a drawing that yields no points asks the user nothing.
    const std::vector<Point3D> points = FlaggedDxfPoints(m_project->m_zkr);
    if (points.empty()) return;
    CLuminairePropsDlg d(this);
    d.m_room = m_room;
    d.m_multiple = 1;
    d.m_fromDxf = 1;
    d.m_z = m_room->m_height;
    if (d.DoModal() != IDOK) return;
    // One copy for the whole import: a single undo removes all the points added below.
    m_edit.SaveUndo();
    const LuminairePropsValues v = d.Values();
    for (const Point3D& at : points) {
        LuminairePlacement p;
        // Only x and y come from the drawing, and its z is dropped. These starting values must be
        // set before ApplyLuminaireProps, which writes the dialog's values over them.
        p.position = Point3D(at.x, at.y, 0);
        p.angles = p.aimingPoint = Point3D(0, 0, 0);
        // The first model unless the dialog names one of the room's models.
        p.modelNumber = 1;
        ApplyLuminaireProps(v, LuminairePropsMode::DxfPoints, int(m_room->m_models.size()), p);
        m_placements.push_back(p);
    }
    RepaintAll(false);
}
