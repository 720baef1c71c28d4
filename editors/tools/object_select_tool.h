// Objects editor: a click selects the nearest object alone, Ctrl+click adds or removes it.
#pragma once

#include "editors/plan_tool.h"

struct ObjectEditing;

class ObjectSelectTool : public PlanTool {
public:
    explicit ObjectSelectTool(ObjectEditing& e) : m_e(e) {}
    void Release(const PlanInput& in) override;
    int Explanation() const override { return 11; }

private:
    ObjectEditing& m_e;
};
