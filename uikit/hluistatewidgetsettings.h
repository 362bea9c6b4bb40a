#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// A widget's own sub-group of the user-interface state. Keys are addressed by
// their full path below "HLUiState", so several of these may be alive at once
// without one closing the other's group.
class HLUiStateWidgetSettings
{
public:
    explicit HLUiStateWidgetSettings(const QString &name);

    QString name() const { return m_name; }
    HLUiStateWidgetSettings subGroup(const QString &name) const;

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setValue(const QString &key, const QVariant &value);
    bool contains(const QString &key) const;
    void remove(const QString &key);
    QStringList childKeys() const;

    void sync();

private:
    QString path(const QString &key) const;

    QString m_name;
};
