#pragma once

#include <QLineEdit>

class QMenu;
class HLTextChangeTracker;

// A line edit with the standard context menu, translated in this class's
// context, that keeps its editing shortcuts to itself.
class HLLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit HLLineEdit(QWidget *parent = nullptr);

    HLTextChangeTracker *changeTracker() const { return m_tracker; }

    // The context menu for the edit's current state; the caller owns it.
    QMenu *createContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    HLTextChangeTracker *m_tracker;
};
