// The inverse calculation of one room: objectives, factor, heights and point counts;
// a catalogue family or one of the room's models to try; a grid-only or mixed
// layout. The search runs on copies taken at its start; each finished model adds a
// block of rows, and "Colocar" places the chosen block's layout into the room.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "lighting/dialogs/editable_grid.h"
#include "lighting/inverse_search.h"
#include "lighting/table_file.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/thread.h"

class CInverseCalcDlg : public CDialog, public InverseCalcHost {
public:
    CInverseCalcDlg();
    ~CInverseCalcDlg() override;

    // However the dialog was closed, its worker has ended when this returns.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The run button (and Enter): starts a search, or asks a running one to stop.
    void OnOK() override;
    // Asks a running search to stop and waits for its end, dispatching, then closes.
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;

    void OnCalculate();
    void OnFamilySearch();
    void OnModelSearch();
    void OnPlaceSolution();
    void FillSearchList();
    // 1 when the inputs are valid and were written into the room, else 0 (a message was shown).
    int ValidateInputs();
    int GetRunState() const { return m_runState.load(); }
    bool WorkerAlive() const { return m_thread != nullptr; }

    // What the search asks of the dialog: each call sends messages to the controls.
    std::atomic<int>& RunState() override { return m_runState; }
    CString LanguageText(int number) override;
    void SetStatusText(const CString& text) override;
    void UpdateRunButton() override;
    void AddResultRows(const InverseModelResult& result) override;

    // Set by the creator: the language of the catalogue (0 or 1), the room, the
    // program folder and the project's results-folder name.
    int m_language = 0;
    CRoom* m_room = nullptr;
    CString m_baseFolder;
    CString m_projectName;
    // Threads of the search; 0 one per hardware thread.
    int m_threads = 0;

    CTableFile m_catalogue;
    // One per finished model of the last search: the model as tried and its layout.
    std::vector<LuminaireModel> m_candidates;
    std::vector<std::vector<LuminairePlacement>> m_layouts;
    CFont m_font;

    CButton m_runButton;
    CEdit m_statusText;
    CListBox m_resultsList;
    CListBox m_searchList;
    double m_maintenance = 0;
    double m_mountingHeight = 0;
    double m_workPlane = 0;
    int m_searchMode = 0;
    int m_distribution = 0;
    int m_gridPoints = 0;
    int m_routePoints = 0;
    int m_transparent = 0;
    CEditableGrid m_objectives;

private:
    void FillObjectives();
    // The models the search tries, as the search list chooses them; empty when none is chosen.
    std::vector<LuminaireModel> ModelsToTry();
    void PlaceLayout(size_t block);
    void WaitForWorker();

    std::atomic<int> m_runState{runIdle};
    InverseSearchJob m_job;
    std::unique_ptr<CWinThread> m_thread;
};
