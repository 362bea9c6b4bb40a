#pragma once

#include <QStyledItemDelegate>

class HLNumberEdit;

// The shared part of the number column delegates: a frameless HLNumberEdit
// that keeps what is typed. Text out of range or of no number stays red in
// the editor; Return and Tab leave it open (the line edit's input is not
// acceptable) and it is never written. Only a value that differs from the
// one the editor opened with is written, so opening and closing a cell
// stores nothing, not even the rounding of what was shown.
class NumberEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NumberEditDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    // Limits, decimals, step and texts of the editor for `index`.
    virtual void configure(HLNumberEdit *editor, const QModelIndex &index) const = 0;
    // The edit-role value written for `value`.
    virtual QVariant modelValue(double value) const = 0;
};
