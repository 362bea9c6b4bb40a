/*
 * Saves and restores a header's layout under keys built from a prefix. One template serves both
 * QSettings and HLUiStateWidgetSettings, since it needs only value and setValue. Each save writes
 * three keys: the column count, the layout under ColumnsState, and the same layout again under
 * ColumnsState followed by the count.
 */
#include "uikit/tableheaderstate.h"

#include <QHeaderView>
#include <QSettings>

#include "uikit/hluistatewidgetsettings.h"

namespace {

template<class Settings>
void saveHeader(const QHeaderView *header, Settings &settings, const QString &prefix)
{
    const int count = header->count();
    // A header with no sections stores nothing.
    if (count < 1)
        return;
    const QByteArray state = header->saveState();
    settings.setValue(prefix + QStringLiteral("ColumnCnt"), count);
    settings.setValue(prefix + QStringLiteral("ColumnsState"), state);
    settings.setValue(prefix + QStringLiteral("ColumnsState") + QString::number(count), state);
}

template<class Settings>
void restoreHeader(QHeaderView *header, const Settings &settings, const QString &prefix)
{
    const int count = header->count();
    if (count < 1)
        return;
    // Example with prefix "log": last saved with 5 columns and now showing 7, so
    // "logColumnsState7" is read. If that was never saved, the header keeps its current layout.
    const bool sameCount = settings.value(prefix + QStringLiteral("ColumnCnt")).toInt() == count;
    const QString key = sameCount ? prefix + QStringLiteral("ColumnsState")
                                  : prefix + QStringLiteral("ColumnsState") + QString::number(count);
    const QByteArray state = settings.value(key).toByteArray();
    if (!state.isEmpty())
        header->restoreState(state);
}

} // namespace

void TableHeaderState::save(const QHeaderView *header, QSettings &settings, const QString &prefix)
{
    saveHeader(header, settings, prefix);
}

void TableHeaderState::restore(QHeaderView *header, QSettings &settings, const QString &prefix)
{
    restoreHeader(header, settings, prefix);
}

void TableHeaderState::save(const QHeaderView *header, HLUiStateWidgetSettings &settings, const QString &prefix)
{
    saveHeader(header, settings, prefix);
}

void TableHeaderState::restore(QHeaderView *header, const HLUiStateWidgetSettings &settings, const QString &prefix)
{
    restoreHeader(header, settings, prefix);
}
