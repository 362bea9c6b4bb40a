#pragma once

// What the tests of the boot utility runner and the firmware update share:
// a throwaway directory at the front of PATH holding a "ferro" link to the
// simulated utility, its settings through the environment, and signed
// firmware files made with the test key.

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "firmware/ferroprogram.h"
#include "firmware/fwsigningkey.h"
#include "tests/firmware/fwtestbuilder.h"
#include "tests/firmware/fwtestfixtures.h"

class FerroSimKit
{
public:
    FerroSimKit()
    {
        m_savedPath = qgetenv("PATH");
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
        m_binDir = m_dir.filePath(QStringLiteral("bin"));
        QFile::link(simPath(), linkPath());
        qputenv("PATH", m_binDir.toLocal8Bit() + ':' + m_savedPath);
        qputenv("ZV_FERROSIM_KEY", FwFixtures::keyPath(QStringLiteral("test-e3-rsa2048-public.pem")).toLocal8Bit());
        qputenv("ZV_FERROSIM_STEP_MS", "2");
        qunsetenv("ZV_FERROSIM_FAULT");
        qunsetenv("ZV_FERROSIM_STATE_DIR");
        qunsetenv("ZV_FERROSIM_ARGS_FILE");
        // The configurator trusts the test key, so files signed with it are found.
        settings().setValue(QLatin1String(FwSigningKey::PathKey),
                            FwFixtures::keyPath(QStringLiteral("test-e3-rsa2048-public.pem")));
        settings().remove(QLatin1String(FerroProgram::SettingKey));
    }

    ~FerroSimKit()
    {
        qputenv("PATH", m_savedPath);
        qunsetenv("ZV_FERROSIM_FAULT");
        qunsetenv("ZV_FERROSIM_STATE_DIR");
        qunsetenv("ZV_FERROSIM_ARGS_FILE");
    }

    static QString simPath()
    {
        return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"))
               + QStringLiteral("/zvferrosim");
    }

    static QSettings settings()
    {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvel"),
                         QStringLiteral("ZV Configurator"));
    }

    bool isReady() const { return m_dir.isValid() && QFileInfo(linkPath()).isExecutable(); }
    QString linkPath() const { return m_binDir + QStringLiteral("/ferro"); }
    QString dir() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void setFault(const QByteArray &faults) { qputenv("ZV_FERROSIM_FAULT", faults); }
    static void setStateDir(const QString &dir) { qputenv("ZV_FERROSIM_STATE_DIR", dir.toLocal8Bit()); }
    static void setArgsFile(const QString &path) { qputenv("ZV_FERROSIM_ARGS_FILE", path.toLocal8Bit()); }

    // A signed firmware file for the platform with `version`; false when it
    // cannot be written.
    static bool writeFirmware(const QString &path, const QByteArray &version,
                              const QByteArray &platform = "CB-300", const QByteArray &fwType = "main")
    {
        using namespace FwTest;
        DataBlock block;
        block.data = sampleImage(2000);
        const QByteArray meta = metaHeader() + deviceOption(platform, "", 0, 0) + textOption(FwType, fwType)
                                + textOption(Version, version) + dataBlockRecord(block) + endRecord();
        const PKey key = readPrivateKey(FwFixtures::keyPath(QStringLiteral("test-e3-rsa2048-private.pem")));
        if (!key)
            return false;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const QByteArray bytes = signedMessage(meta, key.get());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The arguments the simulated utility received, one per line.
    static QStringList readArgs(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QTemporaryDir m_dir;
    QString m_binDir;
    QByteArray m_savedPath;
};
