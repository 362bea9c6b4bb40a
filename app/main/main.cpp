#include <QApplication>
#include <QSettings>

#include "app/mainwindow.h"

int main(int argc, char *argv[])
{
    // Before the application object exists, so that every settings object
    // made later without an explicit format is an INI file.
    QSettings::setDefaultFormat(QSettings::IniFormat);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Norvel"));
    QApplication::setOrganizationDomain(QStringLiteral("norvel.ru"));
    QApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.2"));

    MainWindow window;
    window.show();
    return app.exec();
}
