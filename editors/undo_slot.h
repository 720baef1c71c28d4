// One level of undo over an editor's working copies. An action saves the state it
// started from only when it really changed something, so a press that changes
// nothing never overwrites the undo of the last real edit.
#pragma once

#include <optional>

template <typename State>
class UndoSlot {
public:
    // keepAfterUndo: the copy survives an undo, so a second undo restores the same state.
    explicit UndoSlot(bool keepAfterUndo) : m_keep(keepAfterUndo) {}

    void Save(const State& s) { m_copy = s; }
    bool CanUndo() const { return m_copy.has_value(); }
    // Puts the saved state into s; false when nothing is saved.
    bool Undo(State& s)
    {
        if (!m_copy) return false;
        s = *m_copy;
        if (!m_keep) m_copy.reset();
        return true;
    }

    // Keeps the state as an action found it; on Commit the slot takes it when the
    // state differs from it then.
    class Action {
    public:
        Action(UndoSlot& slot, const State& current) : m_slot(slot), m_current(current), m_before(current) {}
        // True when the action changed the state (the slot then holds the state before it).
        bool Commit()
        {
            if (m_current == m_before) return false;
            m_slot.Save(m_before);
            return true;
        }

    private:
        UndoSlot& m_slot;
        const State& m_current;
        State m_before;
    };

private:
    bool m_keep;
    std::optional<State> m_copy;
};
