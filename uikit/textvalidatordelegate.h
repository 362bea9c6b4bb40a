#pragma once

#include <QStyledItemDelegate>

class QValidator;

// A line edit with a validator whose text turns dark green while the
// validator accepts it and dark red otherwise (an HLValidityIndicationLineEdit,
// so an HLValidator's rule is its tooltip). Writes back only acceptable,
// changed text. The validator is created per editor by validator().
class TextValidatorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TextValidatorDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    // The validator for one editor of `index`, owned by `editor`; none accepts anything.
    virtual QValidator *validator(QObject *editor, const QModelIndex &index) const;

private Q_SLOTS:
    void onTextChange(const QString &text);
};
