#pragma once

#include <QAbstractTableModel>

#include "uikit/tableparamsmodeliface.h"

// The signal-carrying half of a parameter table model: turns the interface's
// change announcements into item-model signals. TableParamsModel<T> adds the
// records and columns.
class TableParamsModelBase : public QAbstractTableModel, public TableParamsModelIface
{
    Q_OBJECT
public:
    explicit TableParamsModelBase(QObject *parent = nullptr);

    void rowChanged(int row) override;
    void cellsChanged(int row, int firstColumn, int lastColumn) override;
    void rowsChanged(int firstRow, int lastRow) override;
    void beginInsertParamRows(int first, int last) override;
    void endInsertParamRows() override;
    void beginRemoveParamRows(int first, int last) override;
    void endRemoveParamRows() override;
    QAbstractItemModel *model() override { return this; }
};
