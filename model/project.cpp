/*
 * Sets up a project's fixed plan palette and gives access to its property strings by index. Saving
 * and loading both walk these indices, so the order of the table in Property is the order in the
 * file.
 */
#include "model/project.h"

CProject::CProject()
    : m_brushes{RGB(255, 255, 0), RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 255, 0),
                RGB(0, 0, 255), RGB(0, 0, 0), RGB(192, 192, 192), RGB(0, 128, 0)}
{
    const COLORREF solid[15] = {RGB(0, 128, 0),   RGB(192, 192, 192), RGB(0, 0, 0),       RGB(255, 255, 255),
                                RGB(192, 192, 192), RGB(255, 255, 0), RGB(255, 0, 0),     RGB(0, 255, 255),
                                RGB(128, 128, 255), RGB(255, 255, 255), RGB(243, 194, 82), RGB(100, 100, 100),
                                RGB(0, 255, 0),   RGB(0, 0, 255),     RGB(0, 0, 0)};
    const COLORREF dashed[4] = {RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 0)};
    // Pens 0 to 14 are solid and 15 to 18 dashed, which fills all 19.
    for (int i = 0; i < 15; i++) m_pens[i] = PlanPen{PlanPen::kSolid, solid[i]};
    for (int i = 0; i < 4; i++) m_pens[15 + i] = PlanPen{PlanPen::kDash, dashed[i]};
}

CString* CProject::Property(int i)
{
    CString* const all[kPropertyCount] = {&m_name,    &m_description, &m_date,     &m_client, &m_designer,
                                          &m_company, &m_address,     &m_phoneFax, &m_email};
    // An index outside 0 to 8 gives null, so callers with unchecked indices must test the result.
    return i >= 0 && i < kPropertyCount ? all[i] : nullptr;
}

const CString* CProject::Property(int i) const
{
    return const_cast<CProject*>(this)->Property(i);
}
