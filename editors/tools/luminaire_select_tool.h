// Layout editor: a click selects the nearest luminaire within the capture radius;
// with Ctrl it toggles that luminaire alone.
#pragma once

#include "editors/plan_tool.h"

struct LayoutEditing;

class LuminaireSelectTool : public PlanTool {
public:
    explicit LuminaireSelectTool(LayoutEditing& e) : m_e(e) {}
    void Press(const PlanInput& in) override;

private:
    LayoutEditing& m_e;
};
