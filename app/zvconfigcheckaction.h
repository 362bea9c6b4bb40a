#pragma once

#include <QObject>
#include <QPointer>

#include "confcheck/configcheckproblem.h"

class MainWindow;
class QAction;
class ZvConfigCheckWindow;

// The main window's Configuration → "Check Configuration" (F7): opens the
// check window over the document, and shows a problem's item in its editor
// tab when the window asks. Also the check that precedes writing every
// module's configuration.
class ZvConfigCheckAction : public QObject
{
    Q_OBJECT
public:
    // `window` owns this object; the action goes into its Configuration
    // menu after "Export report...".
    explicit ZvConfigCheckAction(MainWindow *window);

    QAction *action() const { return m_action; }
    // Null until first opened.
    ZvConfigCheckWindow *checkWindow() const;

    // Before a write: checks the document; when it has errors, lists them
    // and asks whether to write anyway (default No). False: do not write,
    // and the check window is open to show why.
    bool confirmWrite();

public Q_SLOTS:
    void openWindow();
    // Selects the problem's tab, row and cell (the module filter follows
    // when it shows another module). False when the item is gone.
    bool goTo(const ConfigCheckProblem &problem);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();

    MainWindow *m_window;
    QAction *m_action;
    QPointer<ZvConfigCheckWindow> m_checkWindow;
};
