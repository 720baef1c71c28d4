// Standard controls: lists, combo boxes, edits, colours, fonts; common dialogs.
#include "platform/controls.h"
#include "platform/datetime.h"
#include "platform/dialog.h"
#include "platform/ddx.h"
#include "platform/filedialog.h"
#include "platform/gdi.h"
#include "platform/listctrl.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <memory>

namespace {

// Creates controls at run time on a plain Qt widget wrapped as a CWnd, then checks them through
// the window calls, the Qt widget underneath, or both. The wrapped parent receives the
// notifications. Clicks, typing and the answers to dialogs come from test helpers, and an answer
// has to be queued before the dialog runs. Each test starts with a new visible parent and a
// cleared dialog log. The date picker test builds its control from a dialog template instead.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        top = std::make_unique<QWidget>();
        top->resize(400, 300);
        host.AttachWidget(top.get(), false);
        top->show();
        pv::test::ClearDialogLog();
    }
    // Declared before host so that it is destroyed after it: the wrapper is gone before the widget
    // it refers to.
    std::unique_ptr<QWidget> top;
    CWnd host;
};

TEST_F(ControlsTest, SortedCombosOrderWithoutCaseAndFindWholeStrings)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_SORT, CRect(0, 0, 100, 200), &host, 1061));
    for (const char* s : {"delta", "Alpha", "charlie", "Bravo"})
        combo.AddString(s);
    const char* expected[] = {"Alpha", "Bravo", "charlie", "delta"};
    for (int i = 0; i < 4; ++i) {
        CString s;
        combo.GetLBText(i, s);
        EXPECT_STREQ(s, expected[i]);
    }
    // The search begins after the start index and wraps round: from 2 it finds "Alpha" at 0, and
    // from 0 it comes back to 0 itself. Case is ignored, but "char" is only the beginning of an
    // entry and does not match.
    const struct { int start; const char* find; int index; } cases[] = {
        {-1, "CHARLIE", 2}, {-1, "char", CB_ERR}, {2, "alpha", 0}, {0, "alpha", 0}, {-1, "zulu", CB_ERR}};
    for (const auto& c : cases)
        EXPECT_EQ(combo.FindStringExact(c.start, c.find), c.index) << c.find << " after " << c.start;
    // An index past the end is an error and also leaves nothing selected.
    EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.SetItemData(1, 77);
    EXPECT_EQ(combo.GetItemData(1), 77u);
    // Returns how many strings remain. The value 77 belongs to "Bravo" and moves with it from
    // index 1 to 0.
    EXPECT_EQ(combo.DeleteString(0), 3);
    EXPECT_EQ(combo.GetItemData(0), 77u);
}

TEST_F(ControlsTest, ComboShowsItsSelectionFieldHeight)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 110, 200), &host, 1));
    // Index -1 means the selection field, not a line of the list.
    int h = int(combo.SendMessage(CB_GETITEMHEIGHT, WPARAM(-1)));
    EXPECT_GT(h, 0);
    CRect r;
    combo.GetClientRect(&r);
    // The closed control is the field plus 6 pixels, so a field of 30 gives 36. The height of 190
    // passed to Create does not show in it.
    EXPECT_EQ(r.Height(), h + 6);
    combo.SendMessage(CB_SETITEMHEIGHT, WPARAM(-1), 30);
    EXPECT_EQ(combo.GetItemHeight(-1), 30);
    combo.GetClientRect(&r);
    EXPECT_EQ(r.Height(), 36);
    // The height of 300 is not applied to the closed control, which keeps its field height.
    combo.MoveWindow(10, 10, 100, 300);
    combo.GetClientRect(&r);
    EXPECT_EQ(r.Height(), 36) << "a move keeps the field height";
}

TEST_F(ControlsTest, ProgrammaticSelectionSendsNoNotification)
{
    int selChanges = 0;
    host.OnNotifyCode(1000, LBN_SELCHANGE, [&]() { ++selChanges; });
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_MULTIPLESEL, CRect(0, 0, 100, 100), &host, 1000));
    for (const char* s : {"a", "b", "c", "d"})
        list.AddString(s);
    list.SetSel(1);
    list.SetSel(3);
    EXPECT_EQ(selChanges, 0);
    EXPECT_EQ(list.GetSelCount(), 2);
    int items[4] = {};
    // The first argument is the room in the buffer. The result is the number of indexes written,
    // here in ascending order.
    EXPECT_EQ(list.GetSelItems(4, items), 2);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[1], 3);
    EXPECT_EQ(list.SetCurSel(0), LB_ERR) << "no single selection in a multiple-selection list";
    pv::test::SelectItem(&host, 1000, 1);
    EXPECT_EQ(selChanges, 1);
    EXPECT_EQ(list.GetSel(1), 0) << "a click toggles the line";
    EXPECT_EQ(list.GetCaretIndex(), 1);
    EXPECT_EQ(list.FindStringExact(-1, "C"), 2);
    // Index -1 applies the change to all lines at once.
    list.SetSel(-1, FALSE);
    EXPECT_EQ(list.GetSelCount(), 0);
}

TEST_F(ControlsTest, MultiLineEditsUseCrLfAndCountWrappedLines)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(0, 0, 120, 80), &host, 1007));
    edit.SetWindowText("one\r\ntwo\r\nthree");
    CString back;
    edit.GetWindowText(back);
    EXPECT_STREQ(back, "one\r\ntwo\r\nthree");
    EXPECT_EQ(edit.GetLineCount(), 3);
    edit.SetWindowText("a long line of words that cannot stand on one line of a narrow edit");
    // No line break is in the text, so a count above 1 can only come from wrapping at the
    // control's width.
    EXPECT_GT(edit.GetLineCount(), 1) << "wrapped lines count";
    CEdit single;
    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 90, 120, 110), &host, 1008));
    single.SetWindowText("");
    single.ReplaceSel("12.5");
    single.SetSel(-1, -1);
    int a, b;
    single.GetSel(a, b);
    // Both ends at 4 mean an empty selection behind the four characters of "12.5".
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 4);
    // The range from 0 to -1 selects the whole text, so ReplaceSel replaces it instead of
    // inserting.
    single.SetSel(0, -1);
    single.ReplaceSel("7");
    single.GetWindowText(back);
    EXPECT_STREQ(back, "7");
}

// An edit with colours of its own, answering the colour request as the program's edits do.
class ColouredEdit : public CEdit {
public:
    COLORREF text = 0, back = 0;
    bool set = false;
    // The handler returns this brush's handle, so the brush is a member and lives on after the
    // call.
    CBrush brush;
    HBRUSH CtlColor(CDC* dc, UINT) override
    {
        if (!set)
            return nullptr;
        dc->SetTextColor(text);
        dc->SetBkColor(back);
        return reinterpret_cast<HBRUSH>(brush.GetSafeHandle());
    }
};

TEST_F(ControlsTest, EditColoursComeFromItsColourRequest)
{
    ColouredEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 24), &host, 1006));
    // Taken before any colour is set, to compare with at the end.
    QColor defaultBase = edit.Widget()->palette().color(QPalette::Base);
    edit.set = true;
    edit.text = RGB(0, 0, 255);
    edit.back = RGB(255, 255, 0);
    edit.brush.CreateSolidBrush(edit.back);
    // The colours are asked for again during this call, as the palette is read right after it with
    // no event processing between.
    edit.Invalidate(TRUE);
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Text), QColor(0, 0, 255));
    edit.set = false;
    edit.Invalidate(TRUE);
    EXPECT_EQ(edit.Widget()->palette().color(QPalette::Base), defaultBase);
}

TEST_F(ControlsTest, FontsSetOnAWindowAreTheOnesItGives)
{
    CStatic label;
    ASSERT_TRUE(label.Create("&Name && more", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &host, 1001));
    CString t;
    label.GetWindowText(t);
    // The text comes back with its ampersands as given, not as the label displays them.
    EXPECT_STREQ(t, "&Name && more");
    EXPECT_EQ(label.GetFont(), nullptr);
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    label.SetFont(&font);
    EXPECT_EQ(label.GetFont(), &font);
    // A negative height is the em in pixels, so -20 becomes a pixel size of 20.
    EXPECT_EQ(label.Widget()->font().pixelSize(), 20);
    EXPECT_TRUE(label.Widget()->font().bold());
}

TEST_F(ControlsTest, IconControlShowsTheIconAtTheDesktopIconSize)
{
    struct Case {
        UINT id;
        int side;
        int shown;
    } cases[] = {{9170, 64, 32}, {9171, 32, 32}, {9172, 16, 16}};
    for (const Case& c : cases) {
        QImage picture(c.side, c.side, QImage::Format_ARGB32);
        picture.fill(qRgb(0, 128, 0));
        pv::RegisterIconResource(c.id, picture);
        CStatic icon;
        ASSERT_TRUE(icon.Create("", WS_CHILD | WS_VISIBLE | SS_ICON, CRect(10, 10, 80, 80), &host, 1002));
        icon.SetIcon(LoadIconResource(c.id));
        auto* label = qobject_cast<QLabel*>(icon.Widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->size(), QSize(c.shown, c.shown)) << c.side;
        EXPECT_EQ(label->pixmap().size(), QSize(c.shown, c.shown)) << c.side;
        // Loading the same id again gives the same handle, so the two can be compared directly.
        EXPECT_EQ(icon.GetIcon(), LoadIconResource(c.id));
    }
}

TEST_F(ControlsTest, FileDialogFiltersExtensionsAndScriptedReplies)
{
    EXPECT_EQ(pv::QtFileFilter("Proyectos (*.pro)|*.pro|Todos|*.*||"), "Proyectos (*.pro);;Todos (*.*)");
    EXPECT_EQ(pv::QtFileFilter("Planos (*.dxf;*.DXF)|*.dxf;*.DXF||"), "Planos (*.dxf;*.DXF)");
    EXPECT_EQ(pv::QtFileFilter("Pictures|*.bmp;*.jpg||"), "Pictures (*.bmp *.jpg)");
    // The extension is added only if the file name has none: "Casa.PRO" keeps its own, and the dot
    // in the folder "v1.2" does not count. A leading dot in the default is not doubled.
    const struct { const char* typed; const char* ext; const char* path; const char* name; } cases[] = {
        {"/tmp/Casa", "pro", "/tmp/Casa.pro", "Casa.pro"},
        {"/tmp/Casa", ".pdf", "/tmp/Casa.pdf", "Casa.pdf"},
        {"/tmp/Casa.PRO", "pro", "/tmp/Casa.PRO", "Casa.PRO"},
        {"/tmp/v1.2/Casa", "pro", "/tmp/v1.2/Casa.pro", "Casa.pro"},
        {"/tmp/Casa", nullptr, "/tmp/Casa", "Casa"},
    };
    for (const auto& c : cases) {
        pv::test::QueueFileDialogReply(c.typed);
        CFileDialog dlg(FALSE, c.ext, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Proyectos|*.pro||");
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_STREQ(dlg.GetPathName(), c.path);
        EXPECT_STREQ(dlg.GetFileName(), c.name);
    }
    pv::test::QueueFileDialogReply("");
    EXPECT_EQ(CFileDialog(TRUE).DoModal(), IDCANCEL);
    EXPECT_EQ(CFileDialog(TRUE).DoModal(), IDCANCEL) << "nothing queued";
    // Of the two cancelled runs, only the one without a queued reply is recorded here.
    EXPECT_EQ(pv::test::UnansweredDialogs().size(), 1u);

    pv::test::QueueColorDialogReply(RGB(1, 2, 3));
    CColorDialog colour(RGB(9, 9, 9), CC_RGBINIT | CC_FULLOPEN);
    EXPECT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    pv::test::QueueColorDialogCancel();
    CColorDialog cancelled(RGB(9, 9, 9));
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // After a cancel the dialog still gives the colour it was opened with.
    EXPECT_EQ(cancelled.GetColor(), RGB(9, 9, 9));
}

TEST_F(ControlsTest, ImageListCutsTheStripAndListViewSelects)
{
    QImage strip(64, 32, QImage::Format_RGB32);
    strip.fill(qRgb(192, 192, 192));
    // The strip is cut every 32 pixels, so x = 40 lies in the second image at 40 - 32 = 8.
    strip.setPixel(40, 5, qRgb(255, 0, 0));
    pv::RegisterBitmapResource(9164, strip);
    CImageList images;
    ASSERT_TRUE(images.Create(9164, 32, 2, RGB(192, 192, 192)));
    ASSERT_EQ(images.GetImageCount(), 2);
    EXPECT_EQ(qAlpha(images.Image(1).pixel(0, 0)), 0) << "the mask colour is transparent";
    EXPECT_EQ(images.Image(1).pixel(8, 5), qRgb(255, 0, 0));
    EXPECT_NE(images.ExtractIcon(1), nullptr);
    // With two images, index 2 is already past the end and gives null.
    EXPECT_EQ(images.ExtractIcon(2), nullptr);
    // No bitmap is registered under this id, so Create fails.
    EXPECT_FALSE(CImageList().Create(424242, 32, 2, 0));

    int clicks = 0;
    host.OnNotifyCode(1000, NM_DBLCLK, [&]() { ++clicks; });
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 170, 80), &host, 1000));
    list.SetImageList(&images, LVSIL_NORMAL);
    list.InsertItem(0, "New", 0);
    list.InsertItem(1, "Open", 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1) << "single selection";
    EXPECT_EQ(list.GetSelectedCount(), 1);
    // The double-click both moves the selection back to item 0 and sends one notification to the
    // parent.
    pv::test::DoubleClickItem(&host, 1000, 0);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(clicks, 1);
    EXPECT_STREQ(list.GetItemText(1, 0), "Open");
}

TEST_F(ControlsTest, IconViewKeepsTwoLongLabelsSideBySide)
{
    QImage strip(64, 32, QImage::Format_RGB32);
    strip.fill(qRgb(192, 192, 192));
    pv::RegisterBitmapResource(9165, strip);
    CImageList images;
    ASSERT_TRUE(images.Create(9165, 32, 2, RGB(192, 192, 192)));
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 170, 80), &host, 1000));
    list.SetImageList(&images, LVSIL_NORMAL);
    list.InsertItem(0, "Nuevo proyecto", 0);
    list.InsertItem(1, "Abrir proyecto", 1);
    auto* view = qobject_cast<QListWidget*>(list.Widget());
    ASSERT_NE(view, nullptr);
    // Qt may put off the layout of the items, so it is forced here before their rectangles are
    // read.
    view->doItemsLayout();
    QRect first = view->visualItemRect(view->item(0));
    QRect second = view->visualItemRect(view->item(1));
    EXPECT_EQ(first.top(), second.top()) << "both in the first row";
    EXPECT_LT(first.right(), second.left());
    EXPECT_LE(second.right(), view->viewport()->width());
}

const DlgTemplate kDate{
    .id = 9301,
    .cx = 120,
    .cy = 40,
    .controls = {{.kind = CtlKind::Custom, .id = 1017, .x = 5, .y = 5, .cx = 80, .cy = 14}}};

class DateDlg : public CDialog {
public:
    DateDlg() : CDialog(9301) {}
    void DoDataExchange(CDataExchange* dx) override
    {
        // The picker has to be attached to its control before the next line exchanges the date
        // through that control.
        DDX_Control(dx, 1017, picker);
        DDX_DateTimeCtrl(dx, 1017, time);
    }
    CDateTimeCtrl picker;
    CTime time;
};

TEST_F(ControlsTest, DatePickerExchangesRealDaysAndKeepsTheTimeOfDay)
{
    pv::RegisterDialogTemplate(&kDate);
    // 2000 is a leap year because it divides by 400, so 29 February exists there but not in 2001.
    // Month 13 and 31 April are refused as well.
    const struct { int y, m, d; bool valid; } cases[] = {
        {2004, 3, 5, true}, {2000, 2, 29, true}, {2001, 2, 29, false}, {2004, 13, 1, false}, {2004, 4, 31, false}};
    for (const auto& c : cases) {
        DateDlg dlg;
        // A known starting value, so that a refused date can be recognised by finding this one
        // unchanged.
        dlg.time = CTime(1999, 1, 2, 0, 0, 0);
        BOOL set = FALSE;
        pv::test::OnNextDialog(9301, [&](CDialog& d) {
            // The picker is reached through the captured dialog while it is open. If SetTime
            // refuses the date, UpdateData reads back the day that was there before.
            set = dlg.picker.SetTime(CTime(c.y, c.m, c.d, 13, 14, 15));
            static_cast<DateDlg&>(d).UpdateData(TRUE);
            d.EndDialog(IDOK);
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(set, c.valid ? TRUE : FALSE) << c.y << "-" << c.m << "-" << c.d;
        // The time 13:14:15 has to survive too, although the exchange is about the day; a refused
        // date leaves midnight of 2 January 1999.
        CTime want = c.valid ? CTime(c.y, c.m, c.d, 13, 14, 15) : CTime(1999, 1, 2, 0, 0, 0);
        EXPECT_TRUE(dlg.time == want) << c.y << "-" << c.m << "-" << c.d << ": got " << dlg.time.GetYear() << "-"
                                      << dlg.time.GetMonth() << "-" << dlg.time.GetDay() << " " << dlg.time.GetHour();
    }
}

}  // namespace
