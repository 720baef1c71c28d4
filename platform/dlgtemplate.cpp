/*
 * Keeps the registered dialog templates by id and converts dialog units to pixels.
 */
#include "platform/dlgtemplate.h"

#include "platform/gdi.h"

#include <map>

namespace {

std::map<UINT, const DlgTemplate*>& Templates()
{
    static std::map<UINT, const DlgTemplate*> t;
    return t;
}

}  // namespace

namespace pv {

void RegisterDialogTemplate(const DlgTemplate* t)
{
    // Stores the pointer only, so the template must stay alive; a repeated id replaces the earlier
    // entry.
    Templates()[t->id] = t;
}

const DlgTemplate* FindDialogTemplate(UINT id)
{
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}

int DialogUnitsToPixelsX(int du)
{
    return MulDiv(du, 6, 4);
}

int DialogUnitsToPixelsY(int du)
{
    return MulDiv(du, 13, 8);
}

}  // namespace pv
