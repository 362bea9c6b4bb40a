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

private:
    void applyParams(int first, int last);

    QAbstractItemView *m_view;
    TableParamsModelIface *m_iface;
    TableCopyAction *m_copyAction;
    QByteArray m_headerState;
    int m_headerCount = 0;
};
