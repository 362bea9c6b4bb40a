#pragma once

#include <QSettings>

// The one settings object that holds all user-interface state: the default
// (INI) format under the application's organisation and name, permanently
// inside the group "HLUiState". Widgets reach it through
// HLUiStateWidgetSettings, one sub-group per widget.
class HLUiStateSettings : public QSettings
{
    Q_OBJECT
public:
    static HLUiStateSettings *instance();

    static QString groupName() { return QStringLiteral("HLUiState"); }

private:
    explicit HLUiStateSettings(QObject *parent);
};
