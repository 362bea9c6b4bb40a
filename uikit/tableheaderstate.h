#pragma once

#include <QString>

class QHeaderView;
class HLUiStateWidgetSettings;
class QSettings;

// Keeps a header's layout in settings already opened at the caller's group.
// Besides the layout of the last column count, one layout per column count
// is kept, so a view that shows different column sets restores the right one.
class TableHeaderState
{
public:
    static void save(const QHeaderView *header, QSettings &settings, const QString &prefix);
    static void restore(QHeaderView *header, QSettings &settings, const QString &prefix);
    // The same in a widget's group of the user-interface state.
    static void save(const QHeaderView *header, HLUiStateWidgetSettings &settings, const QString &prefix);
    static void restore(QHeaderView *header, const HLUiStateWidgetSettings &settings, const QString &prefix);
};
