/*
 * Hands clicks to the host's shared navigation object, whose configuration decides how much is
 * repainted and whether the menu also opens outside the plan.
 */
#include "editors/tools/zoom_tool.h"

#include "editors/plan_editor_host.h"
#include "editors/plan_navigation.h"

void ZoomTool::Press(const PlanInput& in)
{
    PlanNavigation& nav = m_host.Navigation();
    nav.ZoomClick(in.world);
    if (nav.Config().repaintAllAfterZoomClick) m_host.RepaintAll(false);
    else m_host.RepaintPlan();
}

void ZoomTool::RightPress(const PlanInput& in, bool inside)
{
    PlanNavigation& nav = m_host.Navigation();
    if (!inside && !nav.Config().zoomMenuAnywhere) return;
    // Stored before the popup opens, so the clicked pixel is already known while the menu is up.
    nav.m_zoomClick = in.pixel;
    m_host.ShowPopup(0, in.pixel);
}
