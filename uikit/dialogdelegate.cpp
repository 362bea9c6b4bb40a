/*
 * Edits a cell through a modal dialog rather than an in-place editor. On a double click or key
 * press, editorEvent shows the dialog that createDialog builds and remembers the model and index.
 * When the dialog finishes, onDialogFinished passes its result to applyDialogResult and disposes
 * of it.
 */
#include "uikit/dialogdelegate.h"

#include <QDialog>
#include <QEvent>

DialogDelegate::DialogDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

DialogDelegate::~DialogDelegate()
{
    // Disposes of a dialog that is still open when the delegate goes away.
    delete m_dialog;
}

QWidget *DialogDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    Q_UNUSED(parent) Q_UNUSED(option) Q_UNUSED(index)
    return nullptr;
}

bool DialogDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // Any key press opens the dialog, not only an edit key. The event still goes on to the base
    // class afterwards.
    const bool opens = event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::KeyPress;
    if (opens && !m_dialog && (index.flags() & Qt::ItemIsEditable)) {
        // createDialog may return null; then nothing opens and no state is kept.
        QDialog *dialog = createDialog(const_cast<QWidget *>(option.widget), model, index);
        if (dialog) {
            m_dialog = dialog;
            m_model = model;
            m_index = index;
            dialog->setModal(true);
            connect(dialog, &QDialog::finished, this, &DialogDelegate::onDialogFinished);
            dialog->show();
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void DialogDelegate::onDialogFinished(int result)
{
    QDialog *dialog = m_dialog;
    const QPersistentModelIndex index = m_index;
    QAbstractItemModel *model = m_model;
    // State is cleared first, so the delegate is free for the next dialog whatever
    // applyDialogResult does.
    m_dialog.clear();
    m_model.clear();
    m_index = QPersistentModelIndex();
    // The result is dropped if the model is gone or the row was removed meanwhile, which the
    // persistent index reports as invalid.
    if (dialog && model && index.isValid())
        applyDialogResult(dialog, result, model, index);
    // deleteLater, because this slot runs from inside the dialog's own finished signal.
    if (dialog)
        dialog->deleteLater();
}
