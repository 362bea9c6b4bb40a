#pragma once

#include <QBrush>
#include <QObject>

// The cell backgrounds shared by every table of the application. Created on
// first use and kept until the process ends.
class TableViewSettings : public QObject
{
    Q_OBJECT
public:
    static TableViewSettings *instance();

    QBrush disabledBrush() const { return m_disabled; }
    QBrush goodBrush() const { return m_good; }
    QBrush errorBrush() const { return m_error; }
    QBrush inProgressBrush() const { return m_inProgress; }
    QBrush inactiveWindowBrush() const;
    QBrush disabledWindowBrush() const;

Q_SIGNALS:
    void languageChanged();

public Q_SLOTS:
    void retranslate();

private:
    TableViewSettings();

    QBrush m_disabled;
    QBrush m_good;
    QBrush m_error;
    QBrush m_inProgress;
};
