#pragma once

#include <QList>

#include "uikit/hldialog.h"

class QDialogButtonBox;
class QListWidget;
class SchemeElementPlugin;

// "Connection": the kind of element to connect to an input. The first kind
// is current at the start; a double click chooses a kind and accepts. The
// dialog's size is kept in the user-interface state.
class SchemeConnectDialog : public HLDialog
{
    Q_OBJECT
public:
    SchemeConnectDialog(QWidget *parent, const QList<const SchemeElementPlugin *> &plugins);
    ~SchemeConnectDialog() override;

    // The kind of the current row, or null.
    const SchemeElementPlugin *selectedPlugin() const;

    QListWidget *pluginView() const { return m_list; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QList<const SchemeElementPlugin *> m_plugins;
    QListWidget *m_list;
    QDialogButtonBox *m_buttons;
};
