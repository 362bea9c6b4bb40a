#pragma once

#include <QList>
#include <QMetaType>
#include <QStyledItemDelegate>
#include <QVariant>

// A combo box over (text, value) entries of the index; writes back the chosen
// entry, and only when it differs from the one it opened with.
class ComboBoxValsEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    struct Item
    {
        QString text;
        QVariant value;

        bool operator==(const Item &other) const { return text == other.text && value == other.value; }
    };

    enum Role { ItemsRole = Qt::UserRole + 1 };

    explicit ComboBoxValsEditorDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};

Q_DECLARE_METATYPE(ComboBoxValsEditorDelegate::Item)
Q_DECLARE_METATYPE(QList<ComboBoxValsEditorDelegate::Item>)
