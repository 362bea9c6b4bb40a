/*
 * Links setpoint cells to the setpoint dialog. createDialog reads the setpoint from the cell's
 * edit role and builds the dialog. applyDialogResult sends the dialog's change back through the
 * model's setData, but only after an accept.
 */
#include "editors/zvmeasconfigsetpointdelegate.h"

#include "editors/zvmeasconfigsetpointdialog.h"
#include "xwmeas/zvsetpointconfig.h"

ZvMeasConfigSetpointDelegate::ZvMeasConfigSetpointDelegate(QObject *parent)
    : DialogDelegate(parent)
{
}

QDialog *ZvMeasConfigSetpointDelegate::createDialog(QWidget *parent, QAbstractItemModel *model,
                                                    const QModelIndex &index)
{
    Q_UNUSED(model)
    auto *setpoint = index.data(Qt::EditRole).value<XwMeas::ZvSetpointConfig *>();
    // No dialog opens without a setpoint and its measurement, because the dialog takes its
    // decimals and ranges from the measurement.
    if (!setpoint || !setpoint->meas())
        return nullptr;
    return new ZvMeasConfigSetpointDialog(parent, setpoint);
}

void ZvMeasConfigSetpointDelegate::applyDialogResult(QDialog *dialog, int result, QAbstractItemModel *model,
                                                     const QModelIndex &index)
{
    auto *setpointDialog = qobject_cast<ZvMeasConfigSetpointDialog *>(dialog);
    if (result != QDialog::Accepted || !setpointDialog)
        return;
    const ZvMeasConfigSetpointChange change = setpointDialog->change();
    // An empty change skips setData, so accepting an untouched dialog does not touch the model.
    if (!change.isEmpty())
        model->setData(index, QVariant::fromValue(change), Qt::EditRole);
}
