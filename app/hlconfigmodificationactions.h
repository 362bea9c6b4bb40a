#pragma once

#include <QObject>

class QAction;
class HLConfigModificationTracker;

// Undo, Redo and Restore as actions that follow the modification tracker's
// states and texts.
class HLConfigModificationActions : public QObject
{
    Q_OBJECT
public:
    explicit HLConfigModificationActions(HLConfigModificationTracker *tracker, QObject *parent = nullptr);

    QAction *undoAction() const { return m_undo; }
    QAction *redoAction() const { return m_redo; }
    QAction *restoreAction() const { return m_restore; }

public Q_SLOTS:
    void update();

Q_SIGNALS:
    // Before the tracker moves: the window writes what is still being typed.
    void aboutToStep();

private:
    HLConfigModificationTracker *m_tracker;
    QAction *m_undo;
    QAction *m_redo;
    QAction *m_restore;
};
