// Printing: the print job's data, the printer device context and the runner that
// takes a view's printing hooks through printing or print preview. Pages are drawn
// on the whole sheet (origin at its top-left corner, not at the printable area).
#pragma once

#include <functional>
#include <vector>

#include <QImage>

#include "platform/dc.h"

class QPrinter;
class QWidget;

class CPrintInfo {
public:
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    void SetMinPage(UINT page) { m_nMinPage = page; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetFromPage() const { return m_nFromPage; }
    UINT GetToPage() const { return m_nToPage; }

    UINT m_nCurPage = 1;
    CRect m_rectDraw;          // before each page: the sheet in device units
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;    // print without the printer dialog
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nFromPage = 1;      // the range the printer dialog chose
    UINT m_nToPage = 0xFFFF;

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};

namespace pv {

// The printing hooks of a view.
class PrintHooks {
public:
    virtual ~PrintHooks() = default;
    // FALSE cancels the job. Usually ends with DoPreparePrinting(info).
    virtual BOOL OnPreparePrinting(CPrintInfo* info) = 0;
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    virtual void OnPrint(CDC* dc, CPrintInfo* info) = 0;
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
};

enum class PrintMode {
    WithDialog,  // print, asking with the printer dialog
    Direct,      // print at once on the current printer
    Preview,     // the print preview window
};

// Runs one job; FALSE when it was cancelled or nothing could be printed.
bool RunPrintJob(PrintHooks& view, PrintMode mode, QWidget* parent = nullptr);
// The printer dialog for the job's page range (skipped for preview and direct jobs);
// under test scripting it takes the next queued print-dialog reply.
BOOL DoPreparePrinting(CPrintInfo* info);
// The application's printer: A4, whole-sheet coordinates, shared with printer setup.
QPrinter& ApplicationPrinter();
// The printer setup dialog on the application's printer; FALSE when cancelled.
bool PrinterSetup(QWidget* parent = nullptr);

// Tests: jobs draw their pages into A4 images of the given resolution instead of the
// printer and the preview window. (The printer dialogs take their scripted replies.)
struct PrintTestHooks {
    int dpi = 100;
    std::vector<QImage> pages;   // the pages drawn, in order
};
void SetPrintTestHooks(PrintTestHooks* hooks);  // null: print for real

}  // namespace pv
