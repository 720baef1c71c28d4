// The properties of one luminaire model as a list of label and value; the user may
// change the description, the luminous flux and the price, which are checked on OK.
#pragma once

#include "lighting/dialogs/editable_grid.h"
#include "platform/dialog.h"

class CLuminaireSelectDlg : public CDialog {
public:
    CLuminaireSelectDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // Closes with IDOK when the flux's whole part is positive and the price is not
    // negative; both must be plain decimal numbers.
    void OnAcceptValues();

    CString m_description;
    CEditableGrid m_grid;
    CString m_model;
    CString m_emergencyLamp;
    CString m_secondLamp;
    CString m_flux;
    CString m_ip;
    CString m_autonomy;
    CString m_supply;
    CString m_battery;
    CString m_price;
    CString m_dimX;
    CString m_dimY;
    CString m_dimZ;
    CString m_family;
    CString m_standard;
    CString m_power;
    CString m_ik;
    CString m_permanent;
    CString m_combined;
    CFont m_font;

private:
    void FillGrid();
};

// 1 when the flux text's whole part is positive and the price text is at least 0;
// words such as inf and nan, hexadecimal and numbers too large are refused.
int LuminaireValuesValid(const char* flux, const char* price);
