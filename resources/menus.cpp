// Menus of the main program: the main menu 128 and the editors' pop-up menus 133.
#include "resources/resource_tables.h"

#include "platform/menu.h"

namespace {

MenuItemDef Item(UINT id, const char* text, UINT flags = 0)
{
    return MenuItemDef{.id = id, .text = text, .flags = flags};
}

MenuItemDef Popup(const char* text, std::vector<MenuItemDef> items)
{
    return MenuItemDef{.id = 0, .text = text, .flags = 0, .popup = std::move(items)};
}

const MenuItemDef kSeparator{};

const MenuTemplate kMainMenu128{
    128,
    {
        Popup("&Proyecto",
              {Item(57600, "&Nuevo"), Item(57601, "&Abrir..."), Item(57603, "&Guardar"), Item(57604, "Guardar &como..."),
               kSeparator, Item(32806, "&Propiedades..."), kSeparator, Item(32830, "Vincular archivo &DXF..."),
               Item(32845, "Seleccionar capas"), Item(99, "Exportar luminarias a DX&F"), kSeparator,
               Item(32842, "Datos a imp&rimir"), Item(57607, "&Imprimir..."), Item(57609, "&Presentaci\xf3n preliminar"),
               Item(32805, "&Exportar a PDF"), Item(57606, "Configurar i&mpresora..."), kSeparator, Item(32812, ""),
               Item(32815, ""), Item(32814, ""), Item(32813, ""), kSeparator, Item(57665, "&Salir")}),
        Popup("&Recinto",
              {Item(32773, "&Nuevo"), Item(32776, "&Editar "), Item(32796, "&Borrar"), kSeparator,
               Item(32775, "&Propiedades"), Item(32817, "Colores"), Item(32824, "altura del plano de trabajo y techo"),
               kSeparator, Item(32801, "A\xf1" "adir modelos de &luminarias"), Item(32816, "Lista de lu&minarias"),
               Item(32777, "&Distribuir luminarias"), kSeparator, Item(32783, "&Objetos"), kSeparator,
               Item(32804, "&Recorridos de evacuaci\xf3n y puntos de control"), kSeparator,
               Item(32811, "Recuperar del \xfaltimo &c\xe1lculo")}),
        Popup("&C\xe1lculos", {Item(32781, "Calcular &recintos"), Item(32782, "C\xe1lculo &inverso")}),
        Popup("Va&rios",
              {Popup("&Idioma", {Item(32771, "&Espa\xf1ol"), Item(32772, "En&glish")}),
               Popup("Opciones",
                     {Item(32839, "Enumerar las paredes del recinto"),
                      Item(32840, "Mostrar n\xfameros en las curvas Isolux"), Item(32841, "Mostrar DXF asociado")}),
               Item(32844, "&Borrar c\xe1lculos y archivos temporales")}),
        Popup("Ay&uda", {Item(57664, "&Acerca de PalvendoVX..."), Item(32843, "Manual de referencia")}),
    }};

const MenuTemplate kEditorMenus133{
    133,
    {
        Popup("menuzoom",
              {Item(32837, "Aumentar", MF_CHECKED), Item(32838, "Disminuir"), kSeparator, Item(32777, "Cambiar")}),
        Popup("Menu1", {Item(32814, "V\xe9rtice"), Item(32809, "Libre"), Item(32818, "Atr\xe1s"),
                        Item(32816, "Cancelar"), Item(32817, "Cerrar")}),
        Popup("Menu2", {Item(32832, "V\xe9rtice"), Item(32833, "Libre"), kSeparator, Item(32834, "Atr\xe1s"),
                        Item(32835, "Cancelar"), kSeparator, Item(32836, "Terminar")}),
        Popup("minizoom", {Item(32846, "100%")}),
    }};

}  // namespace

namespace pv {

void RegisterShellMenus()
{
    RegisterMenuTemplate(&kMainMenu128);
    RegisterMenuTemplate(&kEditorMenus133);
}

}  // namespace pv
