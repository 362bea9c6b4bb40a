#pragma once

#include "uikit/dialogdelegate.h"

// Edits a setpoint cell through the setpoint dialog. The cell's edit value
// is the setpoint itself; what comes back is only what the dialog changed,
// and nothing at all when it was cancelled or left as it was.
class ZvMeasConfigSetpointDelegate : public DialogDelegate
{
    Q_OBJECT
public:
    explicit ZvMeasConfigSetpointDelegate(QObject *parent = nullptr);

protected:
    QDialog *createDialog(QWidget *parent, QAbstractItemModel *model, const QModelIndex &index) override;
    void applyDialogResult(QDialog *dialog, int result, QAbstractItemModel *model,
                           const QModelIndex &index) override;
};
