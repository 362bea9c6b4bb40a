/*
 * Builds the Undo, Redo and Restore actions as children of this object and ties them to the
 * tracker in both directions. A triggered action first emits aboutToStep, then steps the tracker.
 * Each actionsStateChanged from the tracker makes update re-read the enabled states and texts.
 */
#include "app/hlconfigmodificationactions.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>

#include "hlconfig/hlconfigmodificationtracker.h"

HLConfigModificationActions::HLConfigModificationActions(HLConfigModificationTracker *tracker, QObject *parent)
    : QObject(parent)
    , m_tracker(tracker)
    , m_undo(new QAction(QIcon(QStringLiteral(":/hlicons/undo.png")), QString(), this))
    , m_redo(new QAction(QIcon(QStringLiteral(":/hlicons/redo.png")), QString(), this))
    , m_restore(new QAction(QIcon(QStringLiteral(":/hlicons/restore.png")), QString(), this))
{
    m_undo->setObjectName(QStringLiteral("actionUndo"));
    m_redo->setObjectName(QStringLiteral("actionRedo"));
    m_restore->setObjectName(QStringLiteral("actionRestore"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo->setShortcut(QKeySequence::Redo);
    connect(m_undo, &QAction::triggered, this, [this] {
        Q_EMIT aboutToStep();
        m_tracker->undo();
    });
    connect(m_redo, &QAction::triggered, this, [this] {
        Q_EMIT aboutToStep();
        m_tracker->redo();
    });
    connect(m_restore, &QAction::triggered, this, [this] {
        Q_EMIT aboutToStep();
        m_tracker->restore();
    });
    connect(tracker, &HLConfigModificationTracker::actionsStateChanged, this, &HLConfigModificationActions::update);
    // Called once here so the actions match the tracker before its first signal; otherwise they
    // would start enabled with empty texts.
    update();
}

void HLConfigModificationActions::update()
{
    m_undo->setEnabled(m_tracker->canUndo());
    m_undo->setText(m_tracker->undoText());
    m_redo->setEnabled(m_tracker->canRedo());
    m_redo->setText(m_tracker->redoText());
    m_restore->setEnabled(m_tracker->canRestore());
    m_restore->setText(m_tracker->restoreText());
}
