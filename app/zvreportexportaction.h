#pragma once

#include <QObject>

#include "xwmeas/xwerror.h"

class QAction;
class ZvConfigStorage;

// "Export report..." of the Configuration menu: asks for a PDF or HTML file,
// describes the document on the GUI thread (the document lives there), then
// renders and saves the report as a background operation under the
// program's progress dialog, and tells how it went.
class ZvReportExportAction : public QObject
{
    Q_OBJECT
public:
    ZvReportExportAction(QAction *action, ZvConfigStorage *storage, QObject *parent = nullptr);

    // The file dialog's filter: PDF first, then HTML.
    static QStringList fileFilters();

public Q_SLOTS:
    void exportReport();

private:
    QString chooseFile() const;
    void exportTo(const QString &path);

    ZvConfigStorage *m_storage;
};
