/*
 * Owns the configuration document and moves it between the settings store, which keeps it across
 * runs, and files the user picks. Saving and loading both start their file dialog at the path last
 * chosen, remember the new choice, and report failure through the error indication. Loading from a
 * file first parses it into a throwaway document, and only a successful parse touches the real
 * one.
 */
#include "app/zvconfigstorage.h"

#include <QFileDialog>
#include <QMessageBox>

#include "devops/hlerrorindication.h"
#include "hlconfig/hlconfig.h"
#include "uikit/hlmainwindowtracker.h"
#include "uikit/hluistatewidgetsettings.h"

static const char groupName[] = "ZvConfigStorage";
static const char lastConfigKey[] = "LastConfig";
static const char lastConfigFileKey[] = "LastConfigFile";
static const char extension[] = ".zvcfg";

ZvConfigStorage::ZvConfigStorage(QObject *parent)
    : QObject(parent)
    , m_config(new HLConfig(this))
{
}

QString ZvConfigStorage::withExtension(const QString &path)
{
    // Case-sensitive: "a" and "a.zvcfg" both give "a.zvcfg", while "a.ZVCFG" gives
    // "a.ZVCFG.zvcfg".
    return path.endsWith(QLatin1String(extension), Qt::CaseSensitive) ? path : path + QLatin1String(extension);
}

QString ZvConfigStorage::fileFilter()
{
    // Gives a filter of the form "Configuration (*.zvcfg)", with the first word translated.
    return QStringLiteral("%1 (*%2)").arg(tr("Configuration"), QLatin1String(extension));
}

QString ZvConfigStorage::lastFile() const
{
    return HLUiStateWidgetSettings(QLatin1String(groupName)).value(QLatin1String(lastConfigFileKey)).toString();
}

void ZvConfigStorage::restoreLast()
{
    const HLUiStateWidgetSettings s{QLatin1String(groupName)};
    XwError err;
    // The load error is dropped; nothing is reported at start-up.
    m_config->loadFromBytes(s.value(QLatin1String(lastConfigKey)).toByteArray(), err);
}

void ZvConfigStorage::saveLast()
{
    XwError err;
    const QByteArray data = m_config->saveToBytes();
    // Never replace the last good configuration with nothing.
    if (err.isError())
        return;
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    s.setValue(QLatin1String(lastConfigKey), data);
    s.sync();
}

void ZvConfigStorage::createNew()
{
    m_config->clear();
}

bool ZvConfigStorage::saveToFile()
{
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    const QString start = s.value(QLatin1String(lastConfigFileKey)).toString();
    // The dialogs are parented to whichever main window is current.
    QWidget *parent = HLMainWindowTracker::instance()->current();
    const QString chosen = QFileDialog::getSaveFileName(parent, tr("Save Configuration"), start, fileFilter());
    if (chosen.isEmpty())
        return false;
    // The chosen path is remembered before the write, so it is kept even when writing fails, and
    // it is stored as chosen, without the appended extension.
    s.setValue(QLatin1String(lastConfigFileKey), chosen);

    XwError err;
    // The file written is the chosen path with the extension added when missing.
    m_config->saveToFile(withExtension(chosen), err);
    if (err.isError()) {
        HLErrorIndication::instance()->showErrorMsg(tr("Cannot save configuration to file"), err);
        return false;
    }
    // The success message comes only after a write without error.
    QMessageBox::information(parent, tr("Save Configuration"), tr("Configuration saved successfully"), QMessageBox::Ok);
    return true;
}

bool ZvConfigStorage::loadFromFile()
{
    HLUiStateWidgetSettings s{QLatin1String(groupName)};
    const QString start = s.value(QLatin1String(lastConfigFileKey)).toString();
    QWidget *parent = HLMainWindowTracker::instance()->current();
    const QString chosen = QFileDialog::getOpenFileName(parent, tr("Load Configuration"), start, fileFilter());
    if (chosen.isEmpty())
        return false;
    s.setValue(QLatin1String(lastConfigFileKey), chosen);

    XwError err;
    // On load the path is used exactly as chosen; no extension is added.
    loadFile(chosen, err);
    if (err.isError())
        HLErrorIndication::instance()->showErrorMsg(tr("Cannot load configuration from file"), err);
    // False covers both a cancelled dialog and a failed load.
    return err.isSuccess();
}

void ZvConfigStorage::loadFile(const QString &path, XwError &err)
{
    // Tried on a scratch document first: a file that fails half-way leaves
    // the document as it was instead of losing the user's unsaved work.
    const QByteArray bytes = HLStoredItem::readFile(path, err);
    HLConfig scratch;
    scratch.loadFromBytes(bytes, err);
    // Only after the scratch parse succeeds are the same bytes loaded into the real document.
    if (err.isSuccess())
        m_config->loadFromBytes(bytes, err);
}
