#pragma once

#include <QMetaType>

#include "uikit/dialogdelegate.h"

class HLConfig;
class HLConfigChannelZvEvent;
class HLConfigDevice;

// Edits an event-reference cell through the event selection dialog. The
// cell's edit value says what the dialog starts with; the value written
// back carries the chosen event, or none to unbind. Nothing is written when
// the dialog is cancelled, or accepted with neither an event chosen nor
// the choice reset.
class ZvEventChannelSelectionDelegate : public DialogDelegate
{
    Q_OBJECT
public:
    struct Params
    {
        bool resetAllowed = false;
        HLConfig *config = nullptr;
        // The event the reference resolves to now; on the way back, the chosen one.
        HLConfigChannelZvEvent *current = nullptr;
        // The module of the row.
        HLConfigDevice *localDevice = nullptr;
        // The module the main window's filter shows; null for all.
        HLConfigDevice *filterDevice = nullptr;
    };

    explicit ZvEventChannelSelectionDelegate(QObject *parent = nullptr);

protected:
    QDialog *createDialog(QWidget *parent, QAbstractItemModel *model, const QModelIndex &index) override;
    void applyDialogResult(QDialog *dialog, int result, QAbstractItemModel *model,
                           const QModelIndex &index) override;
};

Q_DECLARE_METATYPE(ZvEventChannelSelectionDelegate::Params)
