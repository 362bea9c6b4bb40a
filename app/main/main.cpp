#include <QApplication>
#include <QIcon>
#include <QSettings>

#include "app/mainwindow.h"
#include "zvversion.h"

#include <cstdio>
#include <cstring>

// Answered before the application object exists, so that they need no
// display (the manual page is made from them at build time).
static bool printInfo(int argc, char *argv[])
{
    if (argc != 2)
        return false;
    if (!std::strcmp(argv[1], "--version") || !std::strcmp(argv[1], "-v")) {
        std::fputs("zvconfigurator " ZV_VERSION_TEXT "\n", stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--help") && std::strcmp(argv[1], "-h"))
        return false;
    std::fputs("Usage: zvconfigurator [Qt options]\n"
               "The desktop program that configures networked vibration-monitoring modules:\n"
               "it finds them on the network (multicast DNS), builds their configuration,\n"
               "writes it over Modbus TCP and reads it back, keeps it in .zvcfg files,\n"
               "updates their firmware and sets their network settings.\n"
               "\n"
               "Options:\n"
               "  -h, --help       Show this help and exit.\n"
               "  -v, --version    Show the version and exit.\n"
               "\n"
               "Qt's own options apply too, for example -platform NAME and -style NAME.\n"
               "zvctl(1) offers the same functions on the command line.\n",
               stdout);
    return true;
}

int main(int argc, char *argv[])
{
    if (printInfo(argc, argv))
        return 0;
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
