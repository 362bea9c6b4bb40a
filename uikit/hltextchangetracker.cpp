/*
 * Records text and cursor before the first change of a burst, follows later text and cursor
 * updates until the zero-time timer fires, then emits them as one HLTextChangeInfo.
 */
#include "uikit/hltextchangetracker.h"

HLTextChangeTracker::HLTextChangeTracker(const QString &text, QObject *parent)
    : QObject(parent)
    , m_text(text)
    , m_pos(int(text.size()))
{
    // The cursor starts at the end of the initial text.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &HLTextChangeTracker::onPosTimeout);
}

void HLTextChangeTracker::onWidgetTextChanged(const QString &text)
{
    // Only the first change before the timer fires records the old state; later ones extend the
    // same change.
    if (!m_pending) {
        m_change.oldText = m_text;
        m_change.oldPos = m_pos;
        m_pending = true;
    }
    m_text = text;
    m_change.newText = text;
    m_change.newPos = m_pos;
    m_timer.start();
}

void HLTextChangeTracker::onWidgetPosChanged(int oldPos, int newPos)
{
    Q_UNUSED(oldPos)
    m_pos = newPos;
    if (m_pending)
        m_change.newPos = newPos;
}

void HLTextChangeTracker::onPosTimeout()
{
    if (!m_pending)
        return;
    // Cleared before emitting, so a text change made by a receiver starts a new record.
    m_pending = false;
    emit textChanged(m_change);
}
