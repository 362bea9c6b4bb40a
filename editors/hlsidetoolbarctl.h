#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QToolBar;
class QWidget;

// A narrow vertical tool bar to the right of an editor's table, holding the
// editor's own actions (add, remove). The actions are added to the host as
// well, so their shortcuts work wherever the focus is inside the editor.
class HLSideToolBarCtl : public QObject
{
    Q_OBJECT
public:
    // `content` must be in `host`'s layout; it is put beside the tool bar in
    // its place.
    HLSideToolBarCtl(QWidget *host, QWidget *content);

    QToolBar *toolBar() const { return m_toolBar; }
    void addAction(QAction *action);

private:
    QPointer<QWidget> m_host;
    QToolBar *m_toolBar;
};
