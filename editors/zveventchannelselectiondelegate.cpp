/*
 * Edits an event-reference cell through the event selection dialog. createDialog reads the Params
 * value the model returns in edit role. applyDialogResult writes back a fresh Params that carries
 * only the chosen event.
 */
#include "editors/zveventchannelselectiondelegate.h"

#include "editors/zveventchannelselectiondialog.h"

ZvEventChannelSelectionDelegate::ZvEventChannelSelectionDelegate(QObject *parent)
    : DialogDelegate(parent)
{
}

QDialog *ZvEventChannelSelectionDelegate::createDialog(QWidget *parent, QAbstractItemModel *model,
                                                       const QModelIndex &index)
{
    Q_UNUSED(model)
    const QVariant value = index.data(Qt::EditRole);
    // A cell whose edit value is not Params, or whose Params holds no document, gets no dialog.
    if (value.userType() != qMetaTypeId<Params>())
        return nullptr;
    const auto params = value.value<Params>();
    if (!params.config)
        return nullptr;
    auto *dialog = new ZvEventChannelSelectionDialog(parent, params.config, params.current, params.localDevice);
    // This runs after the dialog's constructor has started the filter on the local module, so the
    // main window's filter module wins, or all modules when it is null.
    dialog->setFilterDevice(params.filterDevice);
    if (params.resetAllowed)
        dialog->enableReset();
    return dialog;
}

void ZvEventChannelSelectionDelegate::applyDialogResult(QDialog *dialog, int result, QAbstractItemModel *model,
                                                        const QModelIndex &index)
{
    auto *selection = qobject_cast<ZvEventChannelSelectionDialog *>(dialog);
    if (result != QDialog::Accepted || !selection)
        return;
    // Only current is filled in. ZvDoutChannelConfigParamEvent::setEditData reads nothing else,
    // and there a null current means unbind.
    Params params;
    params.current = selection->selectedChannel();
    // Accepting what was shown without a choice changes nothing: the shown
    // module may simply not hold the event the reference points at.
    if (!params.current && !selection->isResetChosen())
        return;
    model->setData(index, QVariant::fromValue(params), Qt::EditRole);
}
