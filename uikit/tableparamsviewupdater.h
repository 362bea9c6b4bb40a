#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;
class QModelIndex;
class TableCopyAction;
class TableParamsModelIface;

// Binds a view to a parameter model: sets the model, gives every column its
// parameter's delegate and width (again after a reset and for inserted
// columns), keeps the header layout across a reset, and adds a Copy action.
// When the shared table settings announce a new language, headers and
// cells are asked for their texts again.
class TableParamsViewUpdater : public QObject
{
    Q_OBJECT
public:
    TableParamsViewUpdater(QAbstractItemView *view, TableParamsModelIface *iface,
                           QAbstractItemModel *model = nullptr);

    TableCopyAction *copyAction() const { return m_copyAction; }

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void languageChanged();

private Q_SLOTS:
    void onParamsInserted(const QModelIndex &parent, int first, int last);
    void onModelAboutToBeReset();
    void onModelReset();
    // Every header and cell text is asked again (the language changed).
    void retranslateModel();

private:
    void applyParams(int first, int last);

    QAbstractItemView *m_view;
    QPointer<QAbstractItemModel> m_shown;
    TableParamsModelIface *m_iface;
    TableCopyAction *m_copyAction;
    QByteArray m_headerState;
    int m_headerCount = 0;
};
