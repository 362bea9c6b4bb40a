/*
 * A single shared object that hands out the brushes tables paint with and announces a language
 * change to the views that listen.
 */
#include "uikit/tableviewsettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>

TableViewSettings *TableViewSettings::instance()
{
    // Never deleted: cells may ask for a brush while the application shuts down.
    static TableViewSettings *settings = new TableViewSettings;
    return settings;
}

TableViewSettings::TableViewSettings()
    : m_disabled(Qt::lightGray)
    , m_good(Qt::darkGreen)
    , m_error(Qt::red)
    , m_inProgress(Qt::blue)
{
}

QBrush TableViewSettings::inactiveWindowBrush() const
{
    // Read from the application palette on every call, so a palette change shows at once.
    return QGuiApplication::palette().brush(QPalette::Inactive, QPalette::Window);
}

QBrush TableViewSettings::disabledWindowBrush() const
{
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Window);
}

void TableViewSettings::retranslate()
{
    Q_EMIT languageChanged();
}
