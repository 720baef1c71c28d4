// The project object: properties, folders, door defaults, plan palette, the
// linked DXF drawing and its flattened geometry.
#pragma once

#include "model/dxf_geometry.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "zkr/zkr.h"

// One entry of the plan palette; the drawing layer makes the pen from it.
struct PlanPen {
    enum Style { kSolid = 0, kDash = 1 };
    int style = kSolid;
    COLORREF colour = 0;  // every pen is one pixel wide
};

class CProject {
public:
    static constexpr int kBrushCount = 9;
    static constexpr int kPenCount = 19;
    static constexpr int kPropertyCount = 9;

    CProject();
    virtual ~CProject() = default;

    // Flattens the linked drawing from the engine's entities and layer flags.
    void BuildDxfGeometry() { m_dxf.Build(m_zkr); }

    // The nine property strings in their file order: name, description, date,
    // client, designer, company, address, phone/fax, e-mail.
    CString* Property(int i);
    const CString* Property(int i) const;

    int m_language = 0;
    int m_doorSide = 0;
    double m_doorWidth = 0.9;
    double m_doorHeight = 2.2;
    CString m_baseFolder;
    CString m_name;
    CString m_description;
    CString m_date;  // "%02d/%02d/%04d": day, month, year
    CString m_client;
    CString m_designer;
    CString m_company;
    CString m_address;
    CString m_phoneFax;
    CString m_email;
    COLORREF m_brushes[kBrushCount];  // solid brushes B1..B9
    PlanPen m_pens[kPenCount];        // pens P1..P19
    CZKR m_zkr;
    CString m_exeFolder;
    DxfGeometry m_dxf;
    int m_showDxf = 0;
    int m_isoluxNumbers = 1;
    int m_wallNumbers = 1;
};
