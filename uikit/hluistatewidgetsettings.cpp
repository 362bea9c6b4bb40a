/*
 * Maps a widget's keys onto paths in the shared settings object, so each call is one read or write
 * on HLUiStateSettings::instance() with the widget's name in front of the key.
 */
#include "uikit/hluistatewidgetsettings.h"

#include "uikit/hluistatesettings.h"

HLUiStateWidgetSettings::HLUiStateWidgetSettings(const QString &name)
    : m_name(name)
{
}

HLUiStateWidgetSettings HLUiStateWidgetSettings::subGroup(const QString &name) const
{
    return HLUiStateWidgetSettings(path(name));
}

QString HLUiStateWidgetSettings::path(const QString &key) const
{
    // An empty name uses the key itself; name "table" and key "width" give "table/width", and
    // subGroup("columns") yields "table/columns".
    return m_name.isEmpty() ? key : m_name + QLatin1Char('/') + key;
}

QVariant HLUiStateWidgetSettings::value(const QString &key, const QVariant &defaultValue) const
{
    return HLUiStateSettings::instance()->value(path(key), defaultValue);
}

void HLUiStateWidgetSettings::setValue(const QString &key, const QVariant &value)
{
    HLUiStateSettings::instance()->setValue(path(key), value);
}

bool HLUiStateWidgetSettings::contains(const QString &key) const
{
    return HLUiStateSettings::instance()->contains(path(key));
}

void HLUiStateWidgetSettings::remove(const QString &key)
{
    HLUiStateSettings::instance()->remove(path(key));
}

QStringList HLUiStateWidgetSettings::childKeys() const
{
    QSettings *s = HLUiStateSettings::instance();
    // The group is opened on the shared object only for this call, relative to the "HLUiState"
    // group its constructor opened, and closed at once; only keys directly under this name are
    // listed, not those of its sub-groups.
    s->beginGroup(m_name);
    const QStringList keys = s->childKeys();
    s->endGroup();
    return keys;
}

void HLUiStateWidgetSettings::sync()
{
    // Flushes the shared object, so every widget's pending state is written, not only this one's.
    HLUiStateSettings::instance()->sync();
}
