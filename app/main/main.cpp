#include <QApplication>
#include <QIcon>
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
    // Lets the desktop match the windows to the installed launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.norvel.zvconfigurator"));
    QIcon icon;
    for (int size : {16, 32, 64, 256})
        icon.addFile(QStringLiteral(":/app/zvconfigurator-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    MainWindow window;
    window.show();
    return app.exec();
}
