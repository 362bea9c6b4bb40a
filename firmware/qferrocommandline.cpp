#include "firmware/qferrocommandline.h"

#include <QFileInfo>

QStringList QFerroCommandLine::moduleArguments(const QString &addressText, const QString &firmwareDeviceName,
                                               const QString &serial, const QString &firmwareFile)
{
    QStringList args{QStringLiteral("http"),
                     QStringLiteral("--http-proxy="),
                     QStringLiteral("--http-ip-addr=") + addressText,
                     QStringLiteral("--http-port=80"),
                     QStringLiteral("--devname=") + firmwareDeviceName,
                     QStringLiteral("-m"),
                     QStringLiteral("-r"),
                     QStringLiteral("--recovery"),
                     QStringLiteral("--con-time=8000"),
                     QStringLiteral("--precon-wait-time=5000")};
    if (!serial.isEmpty())
        args << QStringLiteral("--serial=") + serial;
    // The utility runs in our working directory, but a relative path
    // handed on would depend on it; the file is always named in full.
    args << QFileInfo(firmwareFile).absoluteFilePath();
    return args;
}

QStringList QFerroCommandLine::processArguments(const QStringList &arguments)
{
    return QStringList{QString::fromLatin1(OutputFormat)} + arguments;
}
