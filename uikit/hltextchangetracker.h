#pragma once

#include <QObject>
#include <QTimer>

#include "uikit/hltextchangeinfo.h"

// Pairs a text change with the cursor move that follows it: a line edit
// reports the new text before it moves the cursor, so the change is published
// from a zero-time timer once both have arrived.
class HLTextChangeTracker : public QObject
{
    Q_OBJECT
public:
    explicit HLTextChangeTracker(const QString &text = QString(), QObject *parent = nullptr);

Q_SIGNALS:
    void textChanged(const HLTextChangeInfo &info);

public Q_SLOTS:
    void onWidgetTextChanged(const QString &text);
    void onWidgetPosChanged(int oldPos, int newPos);
    void onPosTimeout();

private:
    QString m_text;
    int m_pos = 0;
    bool m_pending = false;
    HLTextChangeInfo m_change;
    QTimer m_timer;
};
