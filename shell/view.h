// The program's only view: a form (IDD_PROJECT_FORM) that holds the project for the whole
// run and carries every menu and toolbar command.
#pragma once

#include "model/project.h"
#include "platform/app.h"
#include "roomview/color_edit.h"
#include "shell/preferences.h"
#include "shell/project_panel.h"
#include "shell/view_commands.h"

#include <cstdint>
#include <vector>

class CPalvendoVXDoc;

class CPalvendoVXView : public CFormView {
public:
    CPalvendoVXView();
    ~CPalvendoVXView() override;

    void OnInitialUpdate() override;
    void OnPaint() override;

    // Printing hooks (view_print.cpp): the window layer's print, direct print and
    // preview jobs run them; OnDraw draws the report page of m_printedPageCode.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnDraw(CDC* dc) override;
    // Rebuilds the page list, the image count and the luminaire summary; non-zero when
    // the report has a page. Says why the global budget or some sheets were left out.
    int PaginateReport();
    // Print with the printer dialog, print at once, print preview: jobs of the window
    // layer's print runner over the hooks above.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    void DoDataExchange(CDataExchange* dx) override;

    // The command tables of the menu and toolbar, one per area.
    static const std::vector<ViewCommandTable>& CommandTables();

    // Start-up, language and menus.
    void SetLanguage(int language);
    void TranslateMenus();
    void UpdateLanguageChecks();
    void UpdateProjectText();
    void RebuildRoomTabs();
    void OnLanguageSpanish();
    void OnLanguageEnglish();

    // Project commands.
    void OnNewProject();
    void OnOpenProject();
    void OnSaveProject();
    void OnSaveProjectAs();
    void OpenProject();
    // 1 when the project was written under a new name.
    int SaveProjectAs();
    void OnProjectProperties();

    // Preferences and recent files.
    void ReadPreferences();
    void WritePreferences();
    void CheckFirstRun();
    void AddRecentFile(int position, const CString& path);
    void UpdateRecentMenu();
    void OpenRecentFile(int position);

    // Room commands (room_commands.cpp).
    void OnNewRoom();
    void OnEditRoom();
    void OnDeleteRoom();
    void OnRoomProperties();
    void OnRoomColours();
    void OnWorkPlaneHeight();
    void OnAddLuminaireModels();
    void OnLuminaireList();
    void OnDistributeLuminaires();
    void OnRoomObjects();
    void OnRoutesAndControlPoints();
    void OnCalculateRooms();
    void OnInverseCalculation();
    // Whether the current room's stored calculation still is the room (room_commands.cpp).
    void CheckCalculationCurrent();
    // Every placement of the current room loses its selection flag.
    void ClearCurrentRoomFlags();
    void OnRecoverRoom();

    // Report, DXF and maintenance commands (maintenance_commands.cpp).
    int OnReportContents();
    void OnExportPdf();
    void OnLinkDxf();
    void OnDxfLayers();
    void OnExportDxf();
    void DeleteCalculationFiles();
    // Deletes the files and sub-folders below folder (and the folder itself when
    // isSubfolder is 1); the bytes freed. Links are removed, never followed.
    uint64_t DeleteFolderFiles(const CString& folder, int isSubfolder);

    // Options and help.
    void OnToggleWallNumbers();
    void OnToggleIsoluxNumbers();
    void OnToggleDxfUnderlay();
    void OnManual();

    CPlainColorEdit m_summary;
    CProjectPanel m_panel;
    BYTE m_started = 0;
    CFont m_formFont;
    RECT m_panelRect{};
    CString m_projectPath;
    int m_language = 0;
    CString m_programFolder;
    CProject m_project;
    CString m_recent[kRecentFileCount];
    std::vector<int> m_pageList;
    int m_reportOptions[kReportOptionCount];
    int m_printedPage = 0;
    int m_printedPageCode = -1;
    std::vector<CString> m_summaryModels;
    std::vector<int> m_summaryCounts;
    std::vector<double> m_summaryPrices;
    int m_modified = 0;
    int m_imageCount = 0;

private:
    void RunStartup();
    // The language commands: the language, every text of the window, the preferences.
    void SwitchLanguage(int language);
    void RegisterCommands();
    // Project, print, language, option and help commands (view.cpp).
    static ViewCommandTable ProjectCommands();
    // Room and calculation commands (room_commands.cpp).
    static ViewCommandTable RoomCommands();
    // Report, DXF and maintenance commands (maintenance_commands.cpp).
    static ViewCommandTable MaintenanceCommands();
    // Asks language text 360 and saves as on Yes; FALSE when the user said Yes and the
    // project was not saved, so the command must stop.
    BOOL SaveChangesFirst();
    // After a successful load of path: tabs, floor areas, cameras, name and title, and
    // the path at the front of the recent list.
    void TakeLoadedProject(const CString& path);
    void SetDocumentTitle(const CString& title);
    void ToggleSwitch(int& value, UINT command);
    CMenu* MainMenu() const;
    CWnd* Frame() const;
};
