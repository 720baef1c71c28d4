// The luminaire layout editor: its dialog template (the plan on the left, the tool
// buttons and the side panel on the right), its menu bar and its pictures.
#include "resources/resource_tables.h"

#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/resource.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

#include <QImage>

namespace {

using K = CtlKind;

// ES_AUTOHSCROLL accepts values wider than the 44 units of a value box by scrolling them.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kIconButton = BS_ICON | WS_TABSTOP;
// BS_PUSHLIKE makes a radio button look like a push button that stays down while it is chosen,
// which shows the active tool.
const DWORD kToolButton = BS_PUSHLIKE | BS_ICON | WS_TABSTOP;

// Five buttons a row in toolbar order; properties and colours are push buttons.
constexpr int kToolX = 394, kToolY = 4, kToolStep = 26, kToolSize = 24;
// The remainder by 5 gives the column and the quotient the row: position 7 is column 2, row 1, at
// x 394 + 52 = 446 and y 4 + 26 = 30. Position 19 ends at 4 + 78 + 24 = 106, just above the panel
// at 110, so a fifth row would not fit.
DlgControl Tool(int position, UINT id)
{
    // The kind follows from the id, so another button that should not stay down has to be added to
    // this test.
    const bool push = id == IDC_LAYOUT_PROPERTIES || id == IDC_LAYOUT_COLOURS;
    // WS_GROUP on position 0 alone puts the radio buttons of the four rows in one group. The id
    // needs its cast because a braced initialiser refuses to narrow a UINT to int.
    return DlgControl{push ? K::PushButton : K::RadioButton,
                      int(id),
                      "",
                      kToolX + (position % 5) * kToolStep,
                      kToolY + (position / 5) * kToolStep,
                      kToolSize,
                      kToolSize,
                      (push ? kIconButton : kToolButton) | (position == 0 ? WS_GROUP : 0)};
}

// One label and its value control of the side panel, row by row.
constexpr int kRowY = 124, kRowStep = 15;
// The id is counted up from IDC_LAYOUT_LABEL_1, so the label ids must be consecutive: row 3 uses
// IDC_LAYOUT_LABEL_1 + 3. The extra 2 units centre an 8-unit label on a 12-unit edit; row 3 gives
// 124 + 2 + 45 = 171.
DlgControl Label(int row)
{
    return DlgControl{K::LText, int(IDC_LAYOUT_LABEL_1 + UINT(row)), "", 398, kRowY + 2 + row * kRowStep, 78, 8,
                      WS_TABSTOP};
}
// Unlike the labels, the edits get their ids from the caller, which must pair the right id with
// the row.
DlgControl Value(int row, UINT id)
{
    return DlgControl{K::Edit, int(id), "", 478, kRowY + row * kRowStep, 44, 12, kLine};
}
// It starts further left than an edit but ends at the same x, 522. The height of 80 is for the
// dropped list and does not change the row step.
DlgControl Choice(int row, UINT id)
{
    // Not editable: the lists give model numbers and rotation orders.
    return DlgControl{K::ComboBox, int(id), "", 462, kRowY + row * kRowStep, 60, 80, CBS_DROPDOWNLIST | WS_TABSTOP};
}

// IDR_LAYOUT_MENU ties the dialog to the menu template below, so the two ids must agree. The
// labels and icon buttons have no text here and get their content at run time. Rows 0 to 7 are
// label pairs; the check box takes row 8 at 124 + 120 = 244 and ends at 254, above the help box at
// 260.
const DlgTemplate kLayoutEditor{
    IDD_LUMINAIRE_LAYOUT, 529, 336, "Dialog", "MS Sans Serif", 8, true, true, IDR_LAYOUT_MENU,
    {
        Tool(0, IDC_LAYOUT_SELECT), Tool(1, IDC_LAYOUT_BOX_SELECT), Tool(2, IDC_LAYOUT_SELECT_DRAG),
        Tool(3, IDC_LAYOUT_DELETE), Tool(4, IDC_LAYOUT_PROPERTIES), Tool(5, IDC_LAYOUT_AIM_POINT),
        Tool(6, IDC_LAYOUT_AIM_WALL), Tool(7, IDC_LAYOUT_ROTATE), Tool(8, IDC_LAYOUT_COPY),
        Tool(9, IDC_LAYOUT_PASTE), Tool(10, IDC_LAYOUT_ZOOM), Tool(11, IDC_LAYOUT_TOGGLE_3D),
        Tool(12, IDC_LAYOUT_CAMERA), Tool(13, IDC_LAYOUT_AIM_3D), Tool(14, IDC_LAYOUT_UNDO),
        Tool(15, IDC_LAYOUT_NEXT), Tool(16, IDC_LAYOUT_PREVIOUS), Tool(17, IDC_LAYOUT_RESET_CAMERA),
        Tool(18, IDC_LAYOUT_COLOURS), Tool(19, IDC_LAYOUT_ACCEPT),
        {K::GroupBox, IDC_LAYOUT_PANEL_GROUP, "", 392, 110, 134, 222, WS_TABSTOP},
        Label(0), Value(0, IDC_LAYOUT_VALUE_1), Label(1), Value(1, IDC_LAYOUT_VALUE_2),
        Label(2), Value(2, IDC_LAYOUT_VALUE_3), Label(3), Value(3, IDC_LAYOUT_VALUE_4),
        Label(4), Value(4, IDC_LAYOUT_VALUE_5), Label(5), Value(5, IDC_LAYOUT_VALUE_6),
        Label(6), Choice(6, IDC_LAYOUT_ORDER), Label(7), Choice(7, IDC_LAYOUT_MODEL),
        {K::CheckBox, IDC_LAYOUT_SEPARATE, "Separar", 398, kRowY + 8 * kRowStep, 80, 10, WS_TABSTOP},
        {K::Edit, IDC_LAYOUT_HELP, "", 397, 260, 124, 44,
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::PushButton, IDC_LAYOUT_APPLY, "", 397, 307, 22, 22, kIconButton},
        {K::PushButton, IDC_LAYOUT_CANCEL_TOOL, "", 423, 307, 22, 22, kIconButton},
        {K::PushButton, IDC_LAYOUT_CALCULATE, "", 449, 307, 22, 22, kIconButton},
        {K::PushButton, IDC_LAYOUT_BACK, "", 475, 307, 22, 22, kIconButton},
    }};

// Flags and submenu keep their defaults. The named members must stay in the order in which the
// struct declares them.
MenuItemDef Item(UINT id, const char* text)
{
    return MenuItemDef{.id = id, .text = text};
}

// The id is 0 because the entry opens a submenu and sends no command. An item may itself be a
// popup, which is how the nested menus are built.
MenuItemDef Popup(const char* text, std::vector<MenuItemDef> items)
{
    return MenuItemDef{.id = 0, .text = text, .flags = 0, .popup = std::move(items)};
}

// The letter after & is the access key and is used once within a menu; check its neighbours before
// changing one. The first word of the second menu is split into two literals because a hex escape
// takes in each hex digit after it, and the "a" would join \xf1. Undo, copy and paste have menu
// ids apart from those of the tool buttons, so a handler has to deal with both.
const MenuTemplate kLayoutMenu{
    IDR_LAYOUT_MENU,
    {
        Popup("Edici\xf3n", {Item(ID_LAYOUT_UNDO, "&Deshacer"), Item(ID_LAYOUT_COPY, "&Copiar"),
                             Item(ID_LAYOUT_PASTE, "&Pegar")}),
        Popup("A\xf1" "adir &luminarias",
              {Item(ID_LAYOUT_ADD_SINGLE, "&Individual"), Item(ID_LAYOUT_ADD_CONTINUOUS_LINE, "L\xednea &continua"),
               Item(ID_LAYOUT_ADD_CONTINUOUS_LINE_PARALLEL, "L\xednea continua paralela &a una pared"),
               Item(ID_LAYOUT_ADD_LINE, "&L\xednea"), Item(ID_LAYOUT_ADD_LINE_PARALLEL, "L\xednea paralela a &una pared"),
               Item(ID_LAYOUT_ADD_GRID, "&Malla cuadrada"),
               Item(ID_LAYOUT_ADD_GRID_PARALLEL, "Malla cuadrada paralela a una pare&d"),
               Item(ID_LAYOUT_ADD_ROOM_GRID, "Malla cuadrada recinto c&ompleto"),
               Item(ID_LAYOUT_ADD_CIRCLE, "Malla ci&rcular"),
               Popup("Desde el DXF asociado",
                     {Item(ID_LAYOUT_DXF_LAYERS, "Seleccionar capas"), Item(ID_LAYOUT_DXF_IMPORT, "Importar")})}),
        Popup("&Opciones",
              {Item(ID_LAYOUT_GRID_SHOW, "Ver &malla m\xe9trica"),
               Item(ID_LAYOUT_GRID_SNAP, "Movimiento &solo en malla m\xe9trica"),
               Popup("Focalizaci\xf3n", {Item(ID_LAYOUT_AIMING_HIDE, "&Ocultar"),
                                         Item(ID_LAYOUT_AIMING_SELECTED, "&Solo luminaria seleccionada"),
                                         Item(ID_LAYOUT_AIMING_ALL, "&Todas")}),
               Item(ID_LAYOUT_GRID_INTERVAL, "Cambiar &intervalo de la malla m\xe9trica"),
               Item(ID_LAYOUT_CAPTURE_RADIUS, "Cambiar radio de captura de las &luminarias"),
               Item(ID_LAYOUT_PERSPECTIVE, "Vista perspectiva con &color"),
               Item(ID_LAYOUT_SHOW_OBJECTS, "Mostrar &objetos")}),
        Popup("R&evisar", {Item(ID_LAYOUT_DELETE_OUTSIDE, "&Eliminar luminarias fuera del recinto")}),
        Popup("&Salir", {Item(ID_LAYOUT_EXIT, "&Salir")}),
    }};

}  // namespace

namespace pv {

// Dialog and menu go in together because the dialog refers to the menu by its id.
void RegisterLayoutEditorResources()
{
    RegisterDialogTemplate(&kLayoutEditor);
    RegisterMenuTemplate(&kLayoutMenu);
    // QImage gives a null image and no error when the name is not in the program's resources, so a
    // misspelt file shows up as a missing picture.
    auto load = [](const char* name) { return QImage(QString(":/pictures/") + name); };
    RegisterBitmapResource(IDB_LAYOUT_TOOLS, load("bitmap274.png"));
    const struct {
        UINT id;
        const char* file;
    } icons[] = {{IDI_LAYOUT_CALC_CONTINUOUS, "icon275.png"}, {IDI_LAYOUT_BACK, "icon276.png"},
                 {IDI_LAYOUT_CALC_LINE, "icon277.png"},       {IDI_LAYOUT_CALC_GRID, "icon278.png"},
                 {IDI_LAYOUT_CALC_CIRCLE, "icon279.png"}};
    // A further icon needs just a new row in the table.
    for (const auto& i : icons) RegisterIconResource(i.id, load(i.file));
}

}  // namespace pv
