#include <QApplication>
#include <QSettings>

#include "app/mainwindow.h"
#include "zvversion.h"

int main(int argc, char *argv[])
{
    // Before the application object exists, so that every settings object
    // made later without an explicit format is an INI file.
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvel"));
    QApplication::setOrganizationDomain(QStringLiteral("norvel.ru"));
    QApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    QApplication::setApplicationVersion(QStringLiteral(ZV_VERSION_TEXT));

    MainWindow window;
    window.show();
    return app.exec();
}
