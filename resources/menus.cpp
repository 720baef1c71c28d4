// Menus of the main program: the main menu and the editors' pop-up menus.
#include "resources/resource_tables.h"

#include "resources/command_ids.h"
#include "resources/resource_ids.h"

#include "platform/menu.h"

namespace {

// The pop-up list is left empty, which makes this a plain command entry.
MenuItemDef Item(UINT id, const char* text, UINT flags = 0)
{
    return MenuItemDef{.id = id, .text = text, .flags = flags};
}

// A pop-up sends no command of its own, hence id 0. The items come by value and are moved in, and
// may themselves be pop-ups, which is how the language and options submenus are nested.
MenuItemDef Popup(const char* text, std::vector<MenuItemDef> items)
{
    return MenuItemDef{.id = 0, .text = text, .flags = 0, .popup = std::move(items)};
}

// An entry with no id, text or items set. It is copied into the menus below, so it has to be
// defined before them.
const MenuItemDef kSeparator{};

// An ampersand marks the letter that picks an entry from the keyboard. The split literal "A\xf1"
// "adir" is needed because a hex escape takes in all the hex digits after it: joined, the "ad"
// would become part of the character code. The other escapes are followed by letters that are not
// hex digits. The four recent file entries start with empty text but have their own ids.
const MenuTemplate kMainMenu{
    IDR_MAINFRAME,
    {
        Popup("&Proyecto",
              {Item(ID_FILE_NEW, "&Nuevo"), Item(ID_FILE_OPEN, "&Abrir..."), Item(ID_FILE_SAVE, "&Guardar"),
               Item(ID_FILE_SAVE_AS, "Guardar &como..."), kSeparator,
               Item(ID_PROJECT_PROPERTIES, "&Propiedades..."), kSeparator,
               Item(ID_DXF_LINK, "Vincular archivo &DXF..."), Item(ID_DXF_LAYERS, "Seleccionar capas"),
               Item(ID_DXF_EXPORT, "Exportar luminarias a DX&F"), kSeparator,
               Item(ID_REPORT_CONTENTS, "Datos a imp&rimir"), Item(ID_FILE_PRINT, "&Imprimir..."),
               Item(ID_FILE_PRINT_PREVIEW, "&Presentaci\xf3n preliminar"), Item(ID_PDF_EXPORT, "&Exportar a PDF"),
               Item(ID_FILE_PRINT_SETUP, "Configurar i&mpresora..."), kSeparator,
               Item(ID_RECENT_FILE_1, ""), Item(ID_RECENT_FILE_2, ""), Item(ID_RECENT_FILE_3, ""),
               Item(ID_RECENT_FILE_4, ""), kSeparator,
               Item(ID_APP_EXIT, "&Salir")}),
        Popup("&Recinto",
              {Item(ID_ROOM_NEW, "&Nuevo"), Item(ID_ROOM_EDIT, "&Editar "), Item(ID_ROOM_DELETE, "&Borrar"), kSeparator,
               Item(ID_ROOM_PROPERTIES, "&Propiedades"), Item(ID_ROOM_COLOURS, "Colores"),
               Item(ID_ROOM_WORK_PLANE, "altura del plano de trabajo y techo"), kSeparator,
               Item(ID_LUMINAIRE_MODELS_ADD, "A\xf1" "adir modelos de &luminarias"),
               Item(ID_LUMINAIRE_LIST, "Lista de lu&minarias"),
               Item(ID_LUMINAIRES_DISTRIBUTE, "&Distribuir luminarias"), kSeparator,
               Item(ID_ROOM_OBJECTS, "&Objetos"), kSeparator,
               Item(ID_ROUTES_AND_CONTROL_POINTS, "&Recorridos de evacuaci\xf3n y puntos de control"), kSeparator,
               Item(ID_ROOM_RECOVER, "Recuperar del \xfaltimo &c\xe1lculo")}),
        Popup("&C\xe1lculos",
              {Item(ID_CALCULATE_ROOMS, "Calcular &recintos"), Item(ID_INVERSE_CALCULATION, "C\xe1lculo &inverso")}),
        Popup("Va&rios",
              {Popup("&Idioma", {Item(ID_LANGUAGE_SPANISH, "&Espa\xf1ol"), Item(ID_LANGUAGE_ENGLISH, "En&glish")}),
               Popup("Opciones",
                     {Item(ID_SHOW_WALL_NUMBERS, "Enumerar las paredes del recinto"),
                      Item(ID_SHOW_ISOLUX_NUMBERS, "Mostrar n\xfameros en las curvas Isolux"),
                      Item(ID_SHOW_DXF_UNDERLAY, "Mostrar DXF asociado")}),
               Item(ID_DELETE_CALCULATIONS, "&Borrar c\xe1lculos y archivos temporales")}),
        Popup("Ay&uda",
              {Item(ID_APP_ABOUT, "&Acerca de PalvendoVX..."), Item(ID_REFERENCE_MANUAL, "Manual de referencia")}),
    }};

// Four separate pop-ups are gathered under one id, so code that picks one by position depends on
// their order here. Menu1 and Menu2 repeat several texts but use different ids, which keeps the
// outline commands apart from the route commands. "Aumentar" starts with a check mark, the one use
// of the flags argument of Item.
const MenuTemplate kEditorPopups{
    IDR_EDITOR_POPUPS,
    {
        Popup("menuzoom", {Item(ID_ZOOM_IN, "Aumentar", MF_CHECKED), Item(ID_ZOOM_OUT, "Disminuir"), kSeparator,
                           Item(ID_ZOOM_VALUE, "Cambiar")}),
        Popup("Menu1", {Item(ID_OUTLINE_VERTEX, "V\xe9rtice"), Item(ID_OUTLINE_FREE, "Libre"),
                        Item(ID_OUTLINE_BACK, "Atr\xe1s"), Item(ID_OUTLINE_CANCEL, "Cancelar"),
                        Item(ID_OUTLINE_CLOSE, "Cerrar")}),
        Popup("Menu2", {Item(ID_ROUTE_VERTEX, "V\xe9rtice"), Item(ID_ROUTE_FREE, "Libre"), kSeparator,
                        Item(ID_ROUTE_BACK, "Atr\xe1s"), Item(ID_ROUTE_CANCEL, "Cancelar"), kSeparator,
                        Item(ID_ROUTE_FINISH, "Terminar")}),
        Popup("minizoom", {Item(ID_ZOOM_100, "100%")}),
    }};

}  // namespace

namespace pv {

// Both menus are passed by address and stay valid for the whole run. Ids need to differ only
// within one kind of resource: IDR_EDITOR_POPUPS has the same number, 133, as the project
// properties dialog.
void RegisterShellMenus()
{
    RegisterMenuTemplate(&kMainMenu);
    RegisterMenuTemplate(&kEditorPopups);
}

}  // namespace pv
