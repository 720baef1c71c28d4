// The room's properties: name, description, illuminance target, calculation points
// and maintenance factor. OK writes them into the room.
#pragma once

#include <vector>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CRoom;

class CRoomPropsDlg : public CDialog {
public:
    CRoomPropsDlg() : CDialog(IDD_ROOM_PROPERTIES) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // 0 when the values may be written, else the language text of the first fault:
    // 250 another room has the name, 251 the name cannot name a folder, 31 a target,
    // point count or factor out of range, 456 a point count above its bound.
    int Refusal() const { return FirstRefusal().text; }

    CFont m_font;
    CRoom* m_room = nullptr;
    std::vector<CString> m_otherNames;  // the other rooms' names, upper-cased by the caller
    CString m_name;
    CString m_description;
    double m_targetRoom = 0.0;
    double m_targetControlPoints = 0.0;
    double m_targetRoutes = 0.0;
    int m_pointsRoom = 0;
    int m_pointsRoute = 0;
    double m_factor = 1.0;

private:
    struct Refused {
        int text = 0;
        UINT field = 0;  // the edit that holds the refused value
    };
    Refused FirstRefusal() const;
};

// 1 when the name can be a room's (its results go into a folder of that name): not
// empty, blank, "." or "..", and no control, non-ASCII, ~ ' * / ? \ ` or ^ character.
int IsValidFileName(const CString& name);
