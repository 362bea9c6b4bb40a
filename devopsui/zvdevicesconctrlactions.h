#pragma once

#include <QObject>

class QAction;
class ZvDevicesConCtrl;

// The program's face of the connection controller: the Open, Close and
// Browse actions following the controller's states, and the information
// boxes of operations that ended well.
class ZvDevicesConCtrlActions : public QObject
{
    Q_OBJECT
public:
    explicit ZvDevicesConCtrlActions(ZvDevicesConCtrl *ctrl, QObject *parent = nullptr);

    QAction *openAction() const { return m_openAction; }
    QAction *closeAction() const { return m_closeAction; }
    QAction *browseAction() const { return m_browseAction; }

public Q_SLOTS:
    void updateActionsState();
    void retranslate();
    void showSuccess(const QString &title, const QString &message);

private:
    ZvDevicesConCtrl *m_ctrl;
    QAction *m_openAction;
    QAction *m_closeAction;
    QAction *m_browseAction;
};
