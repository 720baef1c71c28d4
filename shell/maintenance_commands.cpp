// The view's report, DXF and maintenance commands.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lib/KPWDLL.h"
#include "platform/cursor.h"
#include "platform/file.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "reports/print/print_contents_dlg.h"
#include "reports/dialogs/dxf_export_dlg.h"
#include "reports/dialogs/pdf_export_dlg.h"
#include "reports/pdf_report/report_pdf.h"
#include "resources/command_ids.h"
#include "shell/view.h"

namespace {

// Entries of a folder other than "." and "..", each with what lstat says of it.
struct Entry {
    std::string path;
    struct stat status;
};

// The listing is complete before the caller deletes anything, so removals cannot disturb the
// directory stream. A folder that cannot be opened gives an empty list, and an entry lstat cannot
// read is left out.
std::vector<Entry> EntriesOf(const std::string& folder)
{
    std::vector<Entry> entries;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return entries;
    while (dirent* d = readdir(dir)) {
        std::string name = d->d_name;
        if (name == "." || name == "..") continue;
        Entry e{folder + "/" + name, {}};
        if (lstat(e.path.c_str(), &e.status) == 0) entries.push_back(e);
    }
    closedir(dir);
    return entries;
}

// A symbolic link counts as a file: it is removed itself and never followed.
uint64_t DeleteBelow(const std::string& folder, int isSubfolder)
{
    // Counts the bytes of what was really removed: a file adds its size only when unlink succeeds,
    // a subfolder adds a flat 4096 when rmdir does. With isSubfolder 0 the folder itself stays.
    // Example: files of 1000 and 500 bytes beside one empty subfolder give 1500 + 4096 = 5596.
    uint64_t freed = 0;
    std::vector<Entry> entries = EntriesOf(folder);
    for (const Entry& e : entries)
        if (!S_ISDIR(e.status.st_mode) && unlink(e.path.c_str()) == 0) freed += uint64_t(e.status.st_size);
    // Works at once when the folder held nothing but files, now gone; rmdir refuses a folder that
    // still has entries, and then the subfolders are handled first.
    if (isSubfolder == 1 && rmdir(folder.c_str()) == 0) return freed + 4096;
    for (const Entry& e : entries)
        if (S_ISDIR(e.status.st_mode)) freed += DeleteBelow(e.path, 1);
    // Second try, now that the subfolders have been emptied; if anything could not be deleted, the
    // folder stays and adds nothing.
    if (isSubfolder == 1 && rmdir(folder.c_str()) == 0) freed += 4096;
    return freed;
}

}  // namespace

ViewCommandTable CPalvendoVXView::MaintenanceCommands()
{
    using V = CPalvendoVXView;
    // A 0 in the second column means the command has no toolbar button. The numbers after the
    // handler are text numbers, looked up through KPWT for the tips.
    static const ViewCommand rows[] = {
        // command, toolbar button, handler, menu text, tip text(s)
        {ID_REPORT_CONTENTS, ID_REPORT_CONTENTS_BUTTON, Call<&V::OnReportContents>, 278, 278},
        {ID_PDF_EXPORT, 0, Call<&V::OnExportPdf>, 343},
        {ID_DXF_LINK, ID_DXF_LINK_BUTTON, Call<&V::OnLinkDxf>, 385, 386},
        {ID_DXF_LAYERS, 0, Call<&V::OnDxfLayers>, 388},
        {ID_DXF_EXPORT, 0, Call<&V::OnExportDxf>, 422},
        {ID_DELETE_CALCULATIONS, 0, Call<&V::DeleteCalculationFiles>, 431},
    };
    return rows;
}

int CPalvendoVXView::OnReportContents()
{
    CPrintContentsDlg dialog(this);
    dialog.m_rooms = &m_panel.Rooms();
    // The dialog edits its own copy of the switches, so leaving it without OK changes neither the
    // view nor the preferences.
    std::copy(m_reportOptions, m_reportOptions + kReportOptionCount, dialog.m_options);
    if (dialog.DoModal() != IDOK) return 0;
    std::copy(dialog.m_options, dialog.m_options + kReportOptionCount, m_reportOptions);
    WritePreferences();
    return 1;
}

// Paginates the report, asks for the file and writes it through the PDF dialog,
// which tells the outcome; the dialog works on copies of the page list, the
// switches and the summary.
void CPalvendoVXView::OnExportPdf()
{
    // Without a project name there is nothing to export; the pagination has to succeed before the
    // user is asked for a file, as it decides whether there is a report to write.
    if (m_panel.ProjectName().IsEmpty()) return;
    if (!PaginateReport()) {
        AfxMessageBox(KPWT(455), MB_OK);
        return;
    }
    CFileDialog file(FALSE, ".pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Acrobat Reader *.pdf |*.pdf|Todos los archivos|*.*||", this);
    if (file.DoModal() != IDOK) return;
    // The document takes the addresses of these locals, so they must stay alive and must not be
    // resized until DoModal has returned.
    const std::vector<int> pageList = m_pageList;
    std::vector<int> options(m_reportOptions, m_reportOptions + kReportOptionCount);
    const LuminaireSummary summary{m_summaryModels, m_summaryCounts, m_summaryPrices};
    ReportDocument doc;
    doc.project = &m_project;
    doc.rooms = &m_panel.Rooms();
    doc.projectName = m_panel.ProjectName();
    doc.options = options.data();
    doc.pageList = &pageList;
    doc.summary = &summary;
    ReportPdf report(doc);
    CPdfExportDlg dialog(this);
    dialog.m_report = &report;
    dialog.m_path = file.GetPathName();
    CWaitCursor wait;
    dialog.DoModal();
}

// A link the user cancels or that cannot be read leaves the drawing linked before.
void CPalvendoVXView::OnLinkDxf()
{
    CZKR& engine = m_project.m_zkr;
    engine.m_language = m_project.m_language;
    const int result = engine.Open();
    // 1 means a new drawing was linked, so the plan geometry is rebuilt from it; -1 brings up a
    // message; other results only repaint.
    if (result == 1) {
        CWaitCursor wait;
        m_project.BuildDxfGeometry();
    } else if (result == -1) {
        AfxMessageBox(KPWT(49));
    }
    Invalidate(FALSE);
}

void CPalvendoVXView::OnDxfLayers()
{
    CZKR& engine = m_project.m_zkr;
    if (engine.m_path.IsEmpty()) return;
    engine.m_language = m_project.m_language;
    engine.Propiedades();
    // Rebuilt whatever the layer dialog's outcome, as its result is not looked at here.
    m_project.BuildDxfGeometry();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnExportDxf()
{
    if (m_project.m_zkr.m_path.IsEmpty()) return;
    CDxfExportDlg dialog(this);
    dialog.m_rooms = &m_panel.Rooms();
    dialog.m_engine = &m_project.m_zkr;
    dialog.DoModal();
}

// Resolves the program's backslash path to a real one before the POSIX calls in DeleteBelow see
// it.
uint64_t CPalvendoVXView::DeleteFolderFiles(const CString& folder, int isSubfolder)
{
    return DeleteBelow(pv::ResolvePath(folder), isSubfolder);
}

void CPalvendoVXView::DeleteCalculationFiles()
{
    if (AfxMessageBox(KPWT(432), MB_YESNO) != IDYES) return;
    uint64_t freed;
    {
        CWaitCursor wait;
        // Both calls pass 0, so the two calculation folders are emptied but remain in place.
        freed = DeleteFolderFiles(m_project.m_baseFolder + "\\Calculos", 0) +
                DeleteFolderFiles(m_project.m_baseFolder + "\\TCalculos", 0);
    }
    // The message never shows less than 1.0: 300 bytes are raised to 1024, while 5596 bytes read
    // 5.5.
    if (freed < 1024) freed = 1024;
    CString text;
    text.Format("%.1f %s", double(freed) / 1024, (const char*)KPWT(433));
    AfxMessageBox(text);
}
