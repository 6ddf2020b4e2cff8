// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CHILDCHECKSTATES_H
#define TC_CHILDCHECKSTATES_H

#include <QtCore/QtGlobal>

#include <vector>

namespace TC {

/**
 * The check states of one node's children, by row, with how many children
 * hold each state, so that "do all children hold this state?" and "what did
 * this child hold before?" cost no walk over the siblings.
 *
 * States are kept as codes: Qt's three states as themselves, any other value
 * that a host may have stored as kOther.
 */
class ChildCheckStates
{
public:
    static constexpr int kOther = 3;

    static int code(int state) { return state >= 0 && state < kOther ? state : kOther; }

    explicit ChildCheckStates(int size)
        : m_states(size_t(size), 0)
    {
        m_counts[0] = size;
    }

    int size() const { return int(m_states.size()); }
    int at(int row) const { return m_states[size_t(row)]; }

    void set(int row, int code)
    {
        quint8 &slot = m_states[size_t(row)];
        --m_counts[slot];
        ++m_counts[code];
        slot = quint8(code);
    }

    /** Whether every child holds the state with @p code (one of Qt's three). */
    bool allHold(int code) const { return m_counts[code] == size(); }

private:
    std::vector<quint8> m_states;
    int m_counts[kOther + 1] = {};
};

} // namespace TC

#endif // TC_CHILDCHECKSTATES_H
