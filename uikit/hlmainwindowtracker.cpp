#include "uikit/hlmainwindowtracker.h"

#include <QWidget>

HLMainWindowTracker::HLMainWindowTracker() = default;

HLMainWindowTracker *HLMainWindowTracker::instance()
{
    // Never deleted: widgets may still pop themselves while the process ends.
    static HLMainWindowTracker *tracker = new HLMainWindowTracker;
    return tracker;
}

QWidget *HLMainWindowTracker::current() const
{
    // Windows that died without popping are skipped, not handed out.
    for (qsizetype i = m_stack.size() - 1; i >= 0; --i) {
        if (m_stack.at(i))
            return m_stack.at(i);
    }
    return nullptr;
}

void HLMainWindowTracker::push(QWidget *window)
{
    if (window == current())
        return;
    m_stack.append(window);
    emit windowChanged(window);
}

void HLMainWindowTracker::pop(QWidget *window)
{
    if (m_stack.isEmpty())
        return;
    if (window && window != current())
        return;
    while (!m_stack.isEmpty() && !m_stack.last())
        m_stack.removeLast();
    if (!m_stack.isEmpty())
        m_stack.removeLast();
}
