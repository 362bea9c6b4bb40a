#pragma once

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QString>
#include <QVariant>

#include "uikit/tableviewsettings.h"

// One column of a table whose rows are records of type R (a pointer type).
// The column decides, for any record, what its cell shows, whether and how
// it is edited, and how an edit is written back. It holds no state itself.
template<class R>
class TableParameter
{
public:
    virtual ~TableParameter() = default;

    virtual QString name() const = 0;

    // Disabled and read-only records get the shared backgrounds here, so that
    // every table of the application looks the same; kinds answer the rest.
    virtual QVariant data(R record, int role) const
    {
        if (!isEnabled(record)) {
            if (role == Qt::BackgroundRole)
                return TableViewSettings::instance()->disabledBrush();
            return QVariant();
        }
        if (role == Qt::BackgroundRole) {
            if (isReadOnly(record) && !keepsBackground(record))
                return TableViewSettings::instance()->disabledWindowBrush();
            if (isShaded(record))
                return TableViewSettings::instance()->inactiveWindowBrush();
        } else if (role == Qt::ToolTipRole) {
            const QString tip = toolTip(record);
            if (!tip.isEmpty())
                return tip;
        } else if (role == Qt::CheckStateRole && isCheckable(record)) {
            return checkState(record);
        }
        return displayData(record, role);
    }

    virtual bool setData(R record, const QVariant &value, int role)
    {
        if (!isEnabled(record) || isReadOnly(record))
            return false;
        if (role == Qt::CheckStateRole && isCheckable(record))
            return setCheckState(record, value.toInt());
        return setEditData(record, value, role);
    }

    virtual Qt::ItemFlags flags(R record) const
    {
        Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        const bool enabled = isEnabled(record);
        if (enabled && !isReadOnly(record))
            result |= Qt::ItemIsEditable;
        if (enabled && isCheckable(record))
            result |= Qt::ItemIsUserCheckable;
        return result;
    }

    virtual QString toolTip(R record) const { Q_UNUSED(record) return QString(); }
    virtual QVariant recordValue(R record) const { Q_UNUSED(record) return QVariant(); }
    virtual QString headerToolTip() const { return QString(); }
    // Owned by `parent` (the view the column belongs to).
    virtual QAbstractItemDelegate *createDelegate(QObject *parent) const { Q_UNUSED(parent) return nullptr; }
    virtual int width() const { return 0; }
    virtual bool changesRow() const { return false; }
    virtual bool changesCell() const { return false; }
    virtual bool isEnabled(R record) const { Q_UNUSED(record) return true; }
    virtual bool isReadOnly(R record) const { Q_UNUSED(record) return false; }
    virtual bool isShaded(R record) const { Q_UNUSED(record) return false; }
    virtual bool keepsBackground(R record) const { Q_UNUSED(record) return false; }
    virtual bool isCheckable(R record) const { Q_UNUSED(record) return false; }
    virtual int checkState(R record) const { Q_UNUSED(record) return Qt::Unchecked; }
    virtual bool setCheckState(R record, int state) { Q_UNUSED(record) Q_UNUSED(state) return false; }
    virtual QVariant displayData(R record, int role) const = 0;
    virtual bool setEditData(R record, const QVariant &value, int role)
    {
        Q_UNUSED(record) Q_UNUSED(value) Q_UNUSED(role)
        return false;
    }

    // A value the record holds but which cannot be right (out of range, a
    // reference that matches nothing) is shown on the error background.
    virtual bool isValid(R record) const { Q_UNUSED(record) return true; }

    // What setting `value` would take from others that rely on the record
    // (references that lose what they name), as a question the model puts
    // to the person before it writes; empty when the change costs nothing.
    virtual QString changeQuestion(R record, const QVariant &value) const
    {
        Q_UNUSED(record) Q_UNUSED(value)
        return QString();
    }

protected:
    // For the kinds' displayData: the background of an enabled record.
    QVariant validityBackground(R record) const
    {
        if (!isValid(record))
            return TableViewSettings::instance()->errorBrush();
        return QVariant();
    }
};
