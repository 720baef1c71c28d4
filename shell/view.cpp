/*
 * Runs the main window's commands and start-up, and keeps the project, its panel, the menus and
 * the preferences in step. Command tables connect ids to handlers and menu texts. The first paint
 * queues RunStartup, which creates the panel and then shows the opening dialogs. Loading and
 * saving both end by updating path, title and recent files, while m_modified decides whether
 * opening another project first offers to save. Folders must be set before the language, and the
 * language before any text is looked up.
 */
#include "shell/view.h"

#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/file.h"
#include "platform/filedialog.h"
#include "platform/menu.h"
#include "platform/module.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/desktop_open.h"
#include "shell/doc.h"
#include "shell/list_choice_dlg.h"
#include "shell/program_folder.h"
#include "shell/project_props_dlg.h"
#include "shell/project_text.h"
#include "shell/qt_texts.h"
#include "shell/splash_dlg.h"
#include "shell/start_choice_dlg.h"

#include <QTimer>
#include <QWidget>

namespace {

// Recent-file items, in the order of the entries.
const UINT kRecentItems[kRecentFileCount] = {ID_RECENT_FILE_1, ID_RECENT_FILE_2, ID_RECENT_FILE_3, ID_RECENT_FILE_4};

// A table row holds a handler that takes only the view, so the position in the recent list is
// fixed as a template argument.
template <int Entry>
void OpenRecent(CPalvendoVXView& view)
{
    view.OpenRecentFile(Entry);
}

const UINT kFileDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

void SetCheck(CMenu& menu, UINT command, bool checked)
{
    // MF_BYCOMMAND finds the item by its id, even inside a submenu.
    menu.CheckMenuItem(command, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

}  // namespace

CPalvendoVXView::CPalvendoVXView() : CFormView(IDD_PROJECT_FORM)
{
    PreferenceValues defaults;
    // These defaults stay in force when no preferences file can be read.
    std::copy(defaults.reportOptions, defaults.reportOptions + kReportOptionCount, m_reportOptions);
    RegisterCommands();
}

CPalvendoVXView::~CPalvendoVXView() = default;

// The window layer runs printer setup and exit, the application the About box.
ViewCommandTable CPalvendoVXView::ProjectCommands()
{
    using V = CPalvendoVXView;
    // A row with a null handler only supplies menu text and is not registered here. The
    // recent-file rows have no text number, because UpdateRecentMenu writes file names into those
    // items.
    static const ViewCommand rows[] = {
        // command, toolbar button, handler, menu text, tip text(s)
        {ID_FILE_NEW, ID_FILE_NEW, Call<&V::OnNewProject>, 336, 293},
        {ID_FILE_OPEN, ID_FILE_OPEN, Call<&V::OnOpenProject>, 337, 294},
        {ID_FILE_SAVE, ID_FILE_SAVE, Call<&V::OnSaveProject>, 338, 295},
        {ID_FILE_SAVE_AS, 0, Call<&V::OnSaveProjectAs>, 339},
        {ID_PROJECT_PROPERTIES, ID_PROJECT_PROPERTIES_BUTTON, Call<&V::OnProjectProperties>, 340, 297},
        {ID_FILE_PRINT, ID_FILE_PRINT, Call<&V::OnFilePrint>, 342, 296},
        {ID_FILE_PRINT_DIRECT, 0, Call<&V::OnFilePrintDirect>},
        {ID_FILE_PRINT_PREVIEW, 0, Call<&V::OnFilePrintPreview>, 344},
        {ID_FILE_PRINT_SETUP, 0, nullptr, 345},
        {ID_RECENT_FILE_1, 0, OpenRecent<0>},
        {ID_RECENT_FILE_2, 0, OpenRecent<1>},
        {ID_RECENT_FILE_3, 0, OpenRecent<2>},
        {ID_RECENT_FILE_4, 0, OpenRecent<3>},
        {ID_APP_EXIT, 0, nullptr, 346},
        {ID_LANGUAGE_SPANISH, 0, Call<&V::OnLanguageSpanish>},
        {ID_LANGUAGE_ENGLISH, 0, Call<&V::OnLanguageEnglish>},
        {ID_SHOW_WALL_NUMBERS, 0, Call<&V::OnToggleWallNumbers>, 417},
        {ID_SHOW_ISOLUX_NUMBERS, 0, Call<&V::OnToggleIsoluxNumbers>, 418},
        {ID_SHOW_DXF_UNDERLAY, 0, Call<&V::OnToggleDxfUnderlay>, 419},
        {ID_APP_ABOUT, ID_APP_ABOUT, nullptr, 359, 304},
        {ID_REFERENCE_MANUAL, ID_REFERENCE_MANUAL_BUTTON, Call<&V::OnManual>, 305, 305},
    };
    return rows;
}

const std::vector<ViewCommandTable>& CPalvendoVXView::CommandTables()
{
    // Built on the first call and shared by registration and menu translation.
    static const std::vector<ViewCommandTable> tables{ProjectCommands(), RoomCommands(), MaintenanceCommands()};
    return tables;
}

void CPalvendoVXView::RegisterCommands()
{
    for (ViewCommandTable table : CommandTables())
        for (const ViewCommand& c : table) {
            if (!c.run) continue;
            auto run = c.run;
            // The handler is copied into the lambda, which runs long after this loop has ended.
            OnCommandId(c.id, [this, run] { run(*this); });
            // A button that shares the command's id is already covered by the line above; 0 means
            // that there is no button.
            if (c.buttonId != 0 && c.buttonId != c.id) OnCommandId(c.buttonId, [this, run] { run(*this); });
        }
}

void CPalvendoVXView::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_SUMMARY, m_summary);
}

// --- start-up ------------------------------------------------------------------------

void CPalvendoVXView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    GetParentFrame()->RecalcLayout();
    ResizeParentToFit();
    // The folders come first, because the language files and the preferences are both found
    // through them.
    m_project.m_exeFolder = ExecutableFolderOf(pv::ModuleFileName());
    m_programFolder = RunningProgramFolder();
    m_project.m_baseFolder = m_programFolder;
    // Spanish is the language until the preferences say otherwise, so texts can be looked up even
    // without a preferences file.
    SetLanguage(0);
    ReadPreferences();
    UpdateRecentMenu();
    m_summary.SetColors(RGB(0, 0, 128), RGB(255, 255, 255));
}

void CPalvendoVXView::OnPaint()
{
    // Constructed before the early return because CPaintDC validates the painted area; without it
    // Windows would keep sending paint messages.
    CPaintDC dc(this);
    if (m_started) return;
    // Set before the start-up is queued, so further paints cannot queue it twice.
    m_started = 1;
    // The start-up dialogs run right after this paint, never inside it.
    QTimer::singleShot(0, Widget(), [this] { RunStartup(); });
}

// Creates the panel, translates the menus and then shows the splash, the first-run question and
// the start choice, one after the other.
void CPalvendoVXView::RunStartup()
{
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_formFont, 0);
    }
    // KPWRedimRectangulo gets the rectangle by address, so Create and Setup below use the values
    // it leaves there.
    m_panelRect = RECT{0, 0, 525, 525};
    KPWRedimRectangulo(&m_panelRect);
    m_panel.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, m_panelRect, this, IDC_PROJECT_PANEL);
    m_panel.SetProject(&m_project);
    m_panel.Setup(m_panelRect.left, m_panelRect.top, m_panelRect.right, m_panelRect.bottom, 15, 0,
                  RGB(255, 255, 255), GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    SetDocumentTitle(m_panel.ProjectName());
    TranslateMenus();
    UpdateLanguageChecks();
    if (Frame()) Frame()->DrawMenuBar();
    CSplashDlg splash;
    splash.DoModal();
    // Comes before the start choice, so that dialog already appears in a language picked on the
    // first run.
    CheckFirstRun();
    CStartChoiceDlg choice;
    // IDCANCEL stands for a new project, which begins with its properties; the other answer opens
    // an existing one.
    if (choice.DoModal() == IDCANCEL) OnProjectProperties();
    else OnOpenProject();
    // Switched on last, so the panel's pages are not drawn behind the start-up dialogs.
    m_panel.SetReady(true);
    // The panel was last drawn without its page; closed dialogs uncover nothing here.
    m_panel.Invalidate(FALSE);
}

// Hands the language to those that keep their own copy of it and points KPWT's lookups at its
// files. Texts already on screen do not change; SwitchLanguage takes care of those.
void CPalvendoVXView::SetLanguage(int language)
{
    m_language = language;
    KPWidioma = LanguageFileBase(m_programFolder, language);
    m_project.m_language = language;
    m_project.m_zkr.m_language = language;
    UseQtTexts(language);
}

// --- menus and summary --------------------------------------------------------------

CWnd* CPalvendoVXView::Frame() const
{
    return GetParentFrame();
}

CMenu* CPalvendoVXView::MainMenu() const
{
    CWnd* frame = Frame();
    // Null without a frame, so callers test the result before using it.
    return frame ? frame->GetMenu() : nullptr;
}

void CPalvendoVXView::TranslateMenus()
{
    // Rebuilding the tabs makes room 0 current; the panel keeps showing the room it had.
    int current = m_panel.CurrentRoomIndex();
    RebuildRoomTabs();
    m_panel.SetCurrentRoom(current);
    m_panel.RebuildPages();
    UpdateProjectText();
    CMenu* menu = MainMenu();
    if (!menu) return;
    // The top-level menus are popups without a command id, so they are addressed by position: menu
    // 0 gets text 330 and menu 4 gets text 334.
    for (int i = 0; i < 5; ++i)
        menu->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP, 0, KPWT(330 + i));
    // The first two entries of the fourth menu are popups as well and need the same treatment.
    if (CMenu* tools = menu->GetSubMenu(3)) {
        tools->ModifyMenu(0, MF_BYPOSITION | MF_POPUP, 0, KPWT(335));
        tools->ModifyMenu(1, MF_BYPOSITION | MF_POPUP, 0, KPWT(420));
    }
    for (ViewCommandTable table : CommandTables())
        for (const ViewCommand& c : table)
            if (c.menuText != 0) menu->ModifyMenu(c.id, MF_BYCOMMAND | MF_STRING, c.id, KPWT(c.menuText));
    // ModifyMenu replaces an item's state along with its text, so the ticks have to be set again
    // after the loop.
    SetCheck(*menu, ID_SHOW_WALL_NUMBERS, m_project.m_wallNumbers == 1);
    SetCheck(*menu, ID_SHOW_ISOLUX_NUMBERS, m_project.m_isoluxNumbers == 1);
    SetCheck(*menu, ID_SHOW_DXF_UNDERLAY, m_project.m_showDxf == 1);
}

void CPalvendoVXView::UpdateLanguageChecks()
{
    CMenu* menu = MainMenu();
    if (!menu) return;
    // With language 2 neither item is ticked.
    SetCheck(*menu, ID_LANGUAGE_SPANISH, m_language == 0);
    SetCheck(*menu, ID_LANGUAGE_ENGLISH, m_language == 1);
}

void CPalvendoVXView::UpdateProjectText()
{
    ProjectProperties p;
    // Property indexes follow the order of ProjectProperties, on which the index table in
    // BuildProjectText relies.
    for (int i = 0; i < CProject::kPropertyCount; ++i) p[size_t(i)] = *m_project.Property(i);
    m_summary.SetWindowText(BuildProjectText(p));
}

// Makes one tab for each room in list order, so a tab's index is also its room's index. Callers
// that want a room other than 0 must select it afterwards.
void CPalvendoVXView::RebuildRoomTabs()
{
    m_panel.ResetTabs();
    for (const CRoom& room : m_panel.Rooms()) m_panel.AddRoomTab(room.m_name);
    m_panel.RebuildPages();
    if (m_panel.IsWindow()) m_panel.Invalidate(TRUE);
}

void CPalvendoVXView::OnLanguageSpanish()
{
    SwitchLanguage(0);
}

void CPalvendoVXView::OnLanguageEnglish()
{
    SwitchLanguage(1);
}

void CPalvendoVXView::SwitchLanguage(int language)
{
    // Must come first, since the calls below look up their texts in the new language.
    SetLanguage(language);
    TranslateMenus();
    UpdateLanguageChecks();
    UpdateProjectText();
    Invalidate(FALSE);
    if (Frame()) Frame()->DrawMenuBar();
    // Saves the choice at once, so the next start uses it.
    WritePreferences();
}

void CPalvendoVXView::SetDocumentTitle(const CString& title)
{
    if (CDocument* doc = GetDocument()) doc->SetTitle(title);
}

// --- project commands ---------------------------------------------------------------

// TRUE when the project was written to the path; otherwise the user is told, with the
// file's name, and the project stays as it was.
static BOOL SaveProjectTo(CProjectPanel& panel, const CString& path)
{
    // SaveProjectFile returns 0 on success.
    if (panel.SaveProjectFile(path) == 0) return TRUE;
    AfxMessageBox(KPWT(423) + "\n" + path, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

// Returns TRUE when the caller may go on. Answering no gives up the unsaved changes; answering yes
// requires a completed save, so a cancelled file dialog or a failed write stops the caller.
BOOL CPalvendoVXView::SaveChangesFirst()
{
    if (AfxMessageBox(KPWT(360), MB_YESNO) != IDYES) return TRUE;
    // Goes through the file dialog even when the project already has a path.
    if (!SaveProjectAs()) return FALSE;
    m_modified = 0;
    return TRUE;
}

void CPalvendoVXView::OnNewProject()
{
    if (AfxMessageBox(KPWT(237), MB_YESNO) != IDYES) return;
    // Nothing has been cleared up to here, so stopping leaves the old project whole.
    if (!SaveChangesFirst()) return;
    m_projectPath.Empty();
    m_panel.ResetTabs();
    // Replaces the whole list with a single default room, which keeps index 0 valid for the calls
    // below.
    m_panel.Rooms().assign(1, CRoom());
    m_panel.Rooms()[0].ComputeFloorArea();
    m_panel.Rooms()[0].FitCamera();
    // An empty name makes the next save ask for a file.
    m_panel.SetProjectName("");
    SetDocumentTitle("");
    m_panel.SetCurrentRoom(0);
    RebuildRoomTabs();
    m_panel.MarkRoomsWithResults();
    m_panel.Refresh(1);
    CheckCalculationCurrent();
    for (int i = 0; i < CProject::kPropertyCount; ++i) m_project.Property(i)->Empty();
    // The new project counts as modified, so opening another one offers to save it first.
    m_modified = 1;
    m_project.m_zkr.m_path.Empty();
    m_project.m_zkr.RemoveAll();
    m_project.m_dxf.Clear();
    UpdateProjectText();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnOpenProject()
{
    if (m_modified == 1 && !SaveChangesFirst()) return;
    OpenProject();
}

void CPalvendoVXView::OpenProject()
{
    CFileDialog dlg(TRUE, "pro", nullptr, kFileDialogFlags | OFN_SHAREAWARE, KPWT(290), this);
    if (dlg.DoModal() == IDOK) {
        CString path = dlg.GetPathName();
        CFile f;
        // A trial open, so a file that cannot be read gets its own message before any loading
        // starts.
        if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
            AfxMessageBox(KPWT(231));
        } else {
            f.Close();
            // The loader returns 0 on success; after any other value the view keeps its path,
            // title and recent list.
            if (m_panel.LoadProjectFile(path) == 0) {
                // Paths are kept in upper case, so OpenRecentFile can recognise the open project
                // with a plain comparison.
                path.MakeUpper();
                TakeLoadedProject(path);
            }
        }
    }
    Invalidate(FALSE);
}

// Brings the view into line with rooms that the panel has just loaded. Both ways of opening a
// project end here, after LoadProjectFile has succeeded.
void CPalvendoVXView::TakeLoadedProject(const CString& path)
{
    m_projectPath = path;
    m_panel.ResetTabs();
    for (const CRoom& room : m_panel.Rooms()) m_panel.AddRoomTab(room.m_name);
    for (CRoom& room : m_panel.Rooms()) {
        // Prepares every loaded room, not just the first, before the panel is refreshed.
        room.ComputeFloorArea();
        room.FitCamera();
    }
    m_modified = 0;
    m_panel.SetProjectName(ProjectNameOf(path));
    SetDocumentTitle(m_panel.ProjectName());
    m_panel.SetCurrentRoom(0);
    // Results are marked before the check below, which looks only at a room whose flag is 1.
    m_panel.MarkRoomsWithResults();
    m_panel.Refresh(1);
    CheckCalculationCurrent();
    AddRecentFile(FindRecentFile(m_recent, path), path);
    WritePreferences();
    UpdateRecentMenu();
    UpdateProjectText();
}

void CPalvendoVXView::OnSaveProject()
{
    // Without a name there is no file to write to yet, so the user is asked for one.
    if (m_panel.ProjectName().IsEmpty()) {
        OnSaveProjectAs();
        return;
    }
    // A failed write leaves the project marked as modified.
    if (!SaveProjectTo(m_panel, m_projectPath)) return;
    m_modified = 0;
    AddRecentFile(FindRecentFile(m_recent, m_projectPath), m_projectPath);
    WritePreferences();
    UpdateRecentMenu();
}

void CPalvendoVXView::OnSaveProjectAs()
{
    if (SaveProjectAs() == 1) m_modified = 0;
}

// Returns 1 once the project has been written and its new name taken over, and 0 if the dialog was
// cancelled, the extension refused or the write failed. Clearing m_modified is left to the
// callers.
int CPalvendoVXView::SaveProjectAs()
{
    CFileDialog dlg(FALSE, "pro", m_panel.ProjectName(), kFileDialogFlags, KPWT(290), this);
    if (dlg.DoModal() != IDOK) return 0;
    // The dialog is given "pro" as its default extension, so this refuses names typed with a
    // different one.
    if (!HasProjectExtension(dlg.GetFileName())) {
        AfxMessageBox(KPWT(230));
        return 0;
    }
    CString path = dlg.GetPathName();
    if (!SaveProjectTo(m_panel, path)) return 0;
    // Name and path change only after the write has succeeded, so a failed attempt leaves the
    // project under its old name.
    m_panel.SetProjectName(ProjectNameOf(path));
    m_panel.Refresh(0);
    m_projectPath = path;
    m_projectPath.MakeUpper();
    SetDocumentTitle(m_panel.ProjectName());
    AddRecentFile(FindRecentFile(m_recent, m_projectPath), m_projectPath);
    WritePreferences();
    UpdateRecentMenu();
    return 1;
}

void CPalvendoVXView::OnProjectProperties()
{
    CProjectPropsDlg dlg;
    dlg.m_name = m_project.m_name;
    dlg.m_description = m_project.m_description;
    dlg.m_client = m_project.m_client;
    dlg.m_designer = m_project.m_designer;
    dlg.m_company = m_project.m_company;
    dlg.m_address = m_project.m_address;
    dlg.m_phoneFax = m_project.m_phoneFax;
    dlg.m_email = m_project.m_email;
    ProjectDate stored;
    // A stored text such as "05/03/2021" opens the picker at 5 March 2021; an empty or invalid one
    // opens it at today.
    dlg.m_date = ParseProjectDate(m_project.m_date, stored) ? CTime(stored.year, stored.month, stored.day, 0, 0, 0)
                                                            : CTime::GetCurrentTime();
    m_project.m_date = FormatProjectDate({dlg.m_date.GetDay(), dlg.m_date.GetMonth(), dlg.m_date.GetYear()});
    if (dlg.DoModal() == IDOK) {
        m_modified = 1;
        m_project.m_name = dlg.m_name;
        m_project.m_description = dlg.m_description;
        m_project.m_client = dlg.m_client;
        m_project.m_designer = dlg.m_designer;
        m_project.m_company = dlg.m_company;
        m_project.m_address = dlg.m_address;
        m_project.m_phoneFax = dlg.m_phoneFax;
        m_project.m_email = dlg.m_email;
        // The date goes back as day/month/year text, the form that ParseProjectDate reads.
        m_project.m_date = FormatProjectDate({dlg.m_date.GetDay(), dlg.m_date.GetMonth(), dlg.m_date.GetYear()});
        m_panel.Refresh(0);
        UpdateProjectText();
    }
    Invalidate(FALSE);
}

// --- preferences and recent files ----------------------------------------------------

void CPalvendoVXView::ReadPreferences()
{
    PreferenceValues v;
    // The values start from the current settings, so whatever the file does not supply keeps its
    // present value.
    v.language = m_language;
    std::copy(m_recent, m_recent + kRecentFileCount, v.recent);
    std::copy(m_reportOptions, m_reportOptions + kReportOptionCount, v.reportOptions);
    BOOL languageRead = FALSE;
    if (!ReadPreferencesFile(m_project.m_baseFolder + "\\Preferencias.dat", v, languageRead)) return;
    // The language is switched only if the file really held one.
    if (languageRead) SetLanguage(v.language);
    std::copy(v.recent, v.recent + kRecentFileCount, m_recent);
    std::copy(v.reportOptions, v.reportOptions + kReportOptionCount, m_reportOptions);
}

void CPalvendoVXView::WritePreferences()
{
    PreferenceValues v;
    v.language = m_language;
    std::copy(m_recent, m_recent + kRecentFileCount, v.recent);
    std::copy(m_reportOptions, m_reportOptions + kReportOptionCount, v.reportOptions);
    WritePreferencesFile(m_project.m_baseFolder + "\\Preferencias.dat", v);
}

// Asks for the language once; the presence of the marker file shows that the question has been put
// before.
void CPalvendoVXView::CheckFirstRun()
{
    CString marker = m_project.m_baseFolder + "\\First.dat";
    CFile f;
    if (f.Open(marker, CFile::modeRead | CFile::shareDenyNone)) {
        f.Close();
        return;
    }
    CListChoiceDlg dlg;
    dlg.m_mode = CListChoiceDlg::kLanguage;
    dlg.DoModal();
    // Uses the menu handlers, so the choice also updates the menus and is saved. Any other value
    // keeps the present language.
    if (dlg.m_chosen == 0) OnLanguageSpanish();
    else if (dlg.m_chosen == 1) OnLanguageEnglish();
    // Written even when no language was chosen, so the question does not come back at the next
    // start.
    if (f.Open(marker, CFile::modeCreate | CFile::modeWrite)) {
        f.Write("1", 1);
        f.Close();
    }
}

// Passes the view's own list to the free function of the same name; the leading :: keeps the call
// from reaching this method again.
void CPalvendoVXView::AddRecentFile(int position, const CString& path)
{
    ::AddRecentFile(m_recent, position, path);
}

void CPalvendoVXView::UpdateRecentMenu()
{
    CMenu* menu = MainMenu();
    if (!menu) return;
    // The menu shows only the file name, while m_recent keeps the full path for opening.
    for (int i = 0; i < kRecentFileCount; ++i)
        menu->ModifyMenu(kRecentItems[i], MF_BYCOMMAND | MF_STRING, kRecentItems[i], FileNameOf(m_recent[i]));
    Frame()->DrawMenuBar();
}

void CPalvendoVXView::OpenRecentFile(int position)
{
    // A copy is needed: saving the old project below can put a new entry into m_recent and move
    // the others.
    CString entry = m_recent[position];
    // "-" marks an unused entry, and the project already open is not loaded again.
    if (entry == "-" || entry == m_projectPath) return;
    if (m_modified == 1 && !SaveChangesFirst()) return;
    CFile f;
    if (!f.Open(entry, CFile::modeRead | CFile::shareDenyNone)) {
        AfxMessageBox(KPWT(231));
        return;
    }
    // The file was opened only to see whether it can be read; the panel loads it by path.
    f.Close();
    if (m_panel.LoadProjectFile(entry) != 0) return;
    TakeLoadedProject(entry);
}

// --- options and help ---------------------------------------------------------------

void CPalvendoVXView::ToggleSwitch(int& value, UINT command)
{
    // Any value other than 1 counts as off, so the first toggle turns it on.
    value = value == 1 ? 0 : 1;
    if (CMenu* menu = MainMenu()) SetCheck(*menu, command, value == 1);
    Invalidate(TRUE);
    // The plan is the panel's own drawing: the view's invalidation does not reach it.
    if (m_panel.IsWindow()) m_panel.Invalidate(TRUE);
}

void CPalvendoVXView::OnToggleWallNumbers()
{
    ToggleSwitch(m_project.m_wallNumbers, ID_SHOW_WALL_NUMBERS);
}

void CPalvendoVXView::OnToggleIsoluxNumbers()
{
    ToggleSwitch(m_project.m_isoluxNumbers, ID_SHOW_ISOLUX_NUMBERS);
}

void CPalvendoVXView::OnToggleDxfUnderlay()
{
    ToggleSwitch(m_project.m_showDxf, ID_SHOW_DXF_UNDERLAY);
}

void CPalvendoVXView::OnManual()
{
    CString page;
    // The manual exists here for languages 0 and 1; with any other language the command does
    // nothing.
    if (m_language == 0) page = m_project.m_baseFolder + "\\Manual\\manual.htm";
    else if (m_language == 1) page = m_project.m_baseFolder + "\\Manual\\manual_1.htm";
    else return;
    // If the page cannot be opened, the message shows its resolved path so the user can see which
    // file was wanted.
    if (!OpenWithDesktop(page)) AfxMessageBox(KPWT(231) + "\r\n" + CString(pv::ResolvePath(page)));
}
