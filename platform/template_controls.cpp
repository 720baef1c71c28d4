/*
 * Turns one entry of a dialog template into a live control. The entry's units become pixels and
 * its flags become style bits, then the kind selects the wrapper class and the type bits to create
 * it with. Pictures, texts and grid sizes are applied after Create, because they need the finished
 * widget. The caller owns the wrapper that comes back.
 */
#include "platform/template_controls.h"

#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/edit.h"
#include "platform/gdi.h"
#include "platform/grid.h"
#include "platform/listbox.h"
#include "platform/listctrl.h"
#include "platform/progressctrl.h"
#include "platform/resource.h"
#include "platform/static.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The width and height are converted on their own, not as differences of converted edges, so
// controls with equal cx get equal pixel widths wherever they stand.
RECT PixelRect(const DlgControl& c)
{
    int x = pv::DialogUnitsToPixelsX(c.x), y = pv::DialogUnitsToPixelsY(c.y);
    return RECT{x, y, x + pv::DialogUnitsToPixelsX(c.cx), y + pv::DialogUnitsToPixelsY(c.cy)};
}

}  // namespace

namespace pv {

std::unique_ptr<CWnd> CreateTemplateControl(const DlgControl& c, CWnd* host)
{
    // Hidden only leaves WS_VISIBLE out; a c.style that already holds the bit keeps it.
    DWORD style = WS_CHILD | c.style | (c.hidden ? 0 : WS_VISIBLE) | (c.disabled ? WS_DISABLED : 0);
    RECT r = PixelRect(c);
    const char* text = c.text ? c.text : "";
    UINT id = UINT(c.id);
    switch (c.kind) {
    case CtlKind::PushButton:
    case CtlKind::DefPushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
    case CtlKind::GroupBox: {
        // The kind decides the button type. The type bits in the template's style are masked out
        // below, so a CheckBox entry is an automatic check box whatever its style says.
        DWORD type = c.kind == CtlKind::DefPushButton ? BS_DEFPUSHBUTTON
                     : c.kind == CtlKind::CheckBox    ? BS_AUTOCHECKBOX
                     : c.kind == CtlKind::RadioButton ? BS_AUTORADIOBUTTON
                     : c.kind == CtlKind::GroupBox    ? BS_GROUPBOX
                                                      : BS_PUSHBUTTON;
        auto b = std::make_unique<CButton>();
        b->Create(text, (style & ~BS_TYPEMASK) | type, r, host, id);
        if (c.image)
            b->SetIcon(LoadIconResource(c.image));
        return b;
    }
    case CtlKind::LText:
    case CtlKind::CText:
    case CtlKind::RText:
    case CtlKind::Icon:
    case CtlKind::Bitmap:
    case CtlKind::Frame: {
        // Only a frame keeps the type from its own style, so an etched frame stays etched. With no
        // type bits set it falls back to a black frame, since it would otherwise be created as a
        // left-aligned text.
        DWORD type = c.kind == CtlKind::CText    ? SS_CENTER
                     : c.kind == CtlKind::RText  ? SS_RIGHT
                     : c.kind == CtlKind::Icon   ? SS_ICON
                     : c.kind == CtlKind::Bitmap ? SS_BITMAP
                     : c.kind == CtlKind::Frame  ? ((c.style & SS_TYPEMASK) ? (c.style & SS_TYPEMASK) : SS_BLACKFRAME)
                                                 : SS_LEFT;
        auto s = std::make_unique<CStatic>();
        s->Create(text, (style & ~SS_TYPEMASK) | type, r, host, id);
        if (c.kind == CtlKind::Icon)
            s->SetIcon(LoadIconResource(c.image));
        if (c.kind == CtlKind::Bitmap) {
            CBitmap bmp;
            // The pixmap takes its own copy of the picture, so bmp can go at the end of this
            // block. As with icons, the label shrinks or grows to the picture unless
            // SS_CENTERIMAGE keeps the template's rectangle.
            if (c.image && bmp.LoadBitmap(c.image))
                if (auto* l = qobject_cast<QLabel*>(s->Widget())) {
                    l->setPixmap(QPixmap::fromImage(bmp.Image()));
                    if (!(c.style & SS_CENTERIMAGE))
                        l->resize(bmp.Image().size());
                }
        }
        return s;
    }
    case CtlKind::Edit: {
        auto e = std::make_unique<CEdit>();
        e->Create(style, r, host, id);
        if (*text)
            e->SetWindowText(text);
        return e;
    }
    case CtlKind::ComboBox: {
        auto cb = std::make_unique<CComboBox>();
        cb->Create(style, r, host, id);
        return cb;
    }
    case CtlKind::ListBox: {
        auto lb = std::make_unique<CListBox>();
        lb->Create(style, r, host, id);
        return lb;
    }
    case CtlKind::Progress: {
        auto p = std::make_unique<CProgressCtrl>();
        p->Create(style, r, host, id);
        return p;
    }
    case CtlKind::ListView: {
        auto l = std::make_unique<CListCtrl>();
        l->Create(style, r, host, id);
        return l;
    }
    case CtlKind::Grid: {
        auto g = std::make_unique<CMSFlexGrid>();
        g->Create(nullptr, style, r, host, id);
        // The totals go in first because the fixed columns and rows are counted within them.
        g->SetCols(c.gridCols);
        g->SetRows(c.gridRows);
        g->SetFixedCols(c.gridFixedCols);
        g->SetFixedRows(c.gridFixedRows);
        return g;
    }
    // A kind without a case of its own also ends here, as a plain window that still has its id,
    // text and place.
    case CtlKind::Custom:
    default: {
        auto w = std::make_unique<CWnd>();
        w->Create(nullptr, text, style, r, host, id);
        return w;
    }
    }
}

}  // namespace pv
