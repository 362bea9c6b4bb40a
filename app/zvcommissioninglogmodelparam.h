#pragma once

#include <QCoreApplication>

#include "commlog/zvcommissioninglogentry.h"
#include "uikit/tableparameter.h"

// One read-only column of the commissioning log table. A damaged line
// shows "Line N" as its time, "Damaged" as its result and its text under
// Details. Results are on the good or the error background.
// Texts are translated in the model's context.
class ZvCommissioningLogModelParam : public TableParameter<ZvCommissioningLogEntry *>
{
    Q_DECLARE_TR_FUNCTIONS(ZvCommissioningLogModel)
public:
    enum Column { Time, Operation, Result, Serial, Type, Address, Firmware, Image, Program, Details };

    explicit ZvCommissioningLogModelParam(Column column) : m_column(column) {}

    QString name() const override;
    bool isReadOnly(ZvCommissioningLogEntry *) const override { return true; }
    bool keepsBackground(ZvCommissioningLogEntry *) const override { return true; }
    QString toolTip(ZvCommissioningLogEntry *entry) const override;
    QVariant displayData(ZvCommissioningLogEntry *entry, int role) const override;

    QString text(const ZvCommissioningLogEntry &entry) const;
    static QString operationText(const QString &operation);

private:
    Column m_column;
};
