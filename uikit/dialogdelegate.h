#pragma once

#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemModel;

// Edits a cell through a modal dialog instead of an in-place editor: a double
// click or a key press in the cell opens the dialog the subclass makes, and
// the subclass applies its result when it finishes. The cell is held by a
// persistent index, so a row removed meanwhile receives nothing.
class DialogDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DialogDelegate(QObject *parent = nullptr);
    ~DialogDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

    QDialog *openDialog() const { return m_dialog; }

public Q_SLOTS:
    void onDialogFinished(int result);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The dialog for one cell, or none when the cell has nothing to choose.
    virtual QDialog *createDialog(QWidget *parent, QAbstractItemModel *model, const QModelIndex &index) = 0;
    // Called only while the cell still exists.
    virtual void applyDialogResult(QDialog *dialog, int result, QAbstractItemModel *model,
                                   const QModelIndex &index) = 0;

private:
    QPointer<QDialog> m_dialog;
    QPointer<QAbstractItemModel> m_model;
    QPersistentModelIndex m_index;
};
