/*
 * Turns one command-line module description into ZvSimModuleOptions. The part before the first
 * comma must be an IPv4 ADDR:PORT; identity defaults are then set, and each further
 * comma-separated item, a key=value or a bare flag, overrides one of them or adds a fault. Numbers
 * go through parseNumber, which takes decimal or 0x-prefixed hex and rejects anything above the
 * field's limit; parse16 and parsePair build 16-bit values and CMD:N pairs from it. The first bad
 * item stops parsing with a message naming it, and items before it have already changed the
 * options.
 */
#include "tools/zvmodsim/zvsimmoduleoptions.h"

#include <QHostAddress>
#include <QStringList>

namespace {

// Periods of faults: up to a day.
constexpr quint32 MaxPeriodMs = 24 * 3600 * 1000;

bool parseNumber(const QString &text, quint32 max, quint32 &value)
{
    bool ok = false;
    // The prefix is case-insensitive: "0x10" and "0X10" give 16, "16" gives 16, and a bare "0x"
    // fails because nothing follows.
    const quint32 v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                          ? text.mid(2).toUInt(&ok, 16)
                          : text.toUInt(&ok, 10);
    if (!ok || v > max)
        return false;
    value = v;
    return true;
}

bool parse16(const QString &text, quint16 &value)
{
    quint32 v = 0;
    // "0x10000" is 65536, above 0xFFFF, so it fails.
    if (!parseNumber(text, 0xFFFF, v))
        return false;
    value = quint16(v);
    return true;
}

// "CMD:N" pairs.
bool parsePair(const QString &text, quint16 &command, quint16 &number)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    // "3:5" gives command 3 and number 5; "3" or "3:5:7" fail.
    return parts.size() == 2 && parse16(parts[0], command) && parse16(parts[1], number);
}

} // namespace

bool ZvSimModuleOptions::parse(const QString &text, int index, ZvSimModuleOptions &options, QString &error)
{
    // Empty text still yields one empty item, which fails the ADDR:PORT check below.
    const QStringList items = text.split(QLatin1Char(','));
    const QString endpoint = items.first();
    const qsizetype colon = endpoint.lastIndexOf(QLatin1Char(':'));
    // The last colon splits address from port, and a colon at position 0, as in ":502", leaves no
    // address.
    if (colon <= 0) {
        error = QStringLiteral("'%1': expected ADDR:PORT").arg(endpoint);
        return false;
    }
    options.address = endpoint.left(colon);
    QHostAddress address;
    if (!address.setAddress(options.address) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        error = QStringLiteral("'%1': not an IPv4 address").arg(options.address);
        return false;
    }
    // Port 0 passes.
    if (!parse16(endpoint.mid(colon + 1), options.port)) {
        error = QStringLiteral("'%1': bad port").arg(endpoint);
        return false;
    }

    // A TM-62 of the main family unless told otherwise.
    options.info.typeCode = 2;
    options.info.modificationCode = 0;
    options.info.revision = 3;
    options.info.systemCode = 0;
    // The index is zero-based: index 0 gives "ZVSIM0001", index 11 gives "ZVSIM0012".
    options.info.serial = QStringLiteral("ZVSIM%1").arg(index + 1, 4, 10, QLatin1Char('0'));
    options.info.firmwareVersion = QStringLiteral("1.0.0");

    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString item = items[i];
        // An item without '=' has an empty value, as does "key=", so "hang=" counts as the flag.
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? item : item.left(eq);
        const QString value = eq < 0 ? QString() : item.mid(eq + 1);
        bool ok = true;
        quint32 n = 0;
        quint16 a = 0, b = 0;
        // serial, fw and name take any text, an empty one included.
        if (key == QLatin1String("type"))
            ok = parse16(value, options.info.typeCode);
        else if (key == QLatin1String("mod"))
            ok = parse16(value, options.info.modificationCode);
        else if (key == QLatin1String("rev"))
            ok = parse16(value, options.info.revision);
        else if (key == QLatin1String("sys"))
            ok = parse16(value, options.info.systemCode);
        else if (key == QLatin1String("serial"))
            options.info.serial = value;
        else if (key == QLatin1String("fw"))
            options.info.firmwareVersion = value;
        else if (key == QLatin1String("name"))
            options.instanceName = value;
        else if (key == QLatin1String("latency") && (ok = parseNumber(value, 600000, n)))
            options.latencyMs = int(n);
        else if (key == QLatin1String("drip") && (ok = parseNumber(value, 60000, n)))
            options.dripMs = int(n);
        else if (key == QLatin1String("drop-after") && (ok = parseNumber(value, 1u << 30, n)))
            options.dropAfter = int(n);
        else if (key == QLatin1String("fail") && (ok = parsePair(value, a, b)))
            options.failWith.insert(a, b);
        else if (key == QLatin1String("status") && (ok = parsePair(value, a, b)))
            options.statusFor.insert(a, b);
        else if (key == QLatin1String("resp-len") && (ok = parsePair(value, a, b)))
            options.responseLength.insert(a, b);
        else if (key == QLatin1String("wrong-echo")) {
            // A bare wrong-echo or "all" means every command; a number is appended, repeats
            // included.
            if (value.isEmpty() || value == QLatin1String("all"))
                options.wrongEchoAll = true;
            else if ((ok = parse16(value, a)))
                options.wrongEcho.append(a);
        } else if (key == QLatin1String("corrupt-readback")) {
            // A bare corrupt-readback means Flip.
            if (value.isEmpty() || value == QLatin1String("flip"))
                options.readback = Readback::Flip;
            else if (value == QLatin1String("short"))
                options.readback = Readback::Short;
            else if (value == QLatin1String("long"))
                options.readback = Readback::Long;
            else
                ok = false;
        } else if (key == QLatin1String("frozen-live") && value.isEmpty())
            options.frozenLive = true;
        else if (key == QLatin1String("short-read") && value.isEmpty())
            options.shortRead = true;
        else if (key == QLatin1String("image-size") && (ok = parseNumber(value, 0xFFFFFFFFu, n)))
            options.declaredImageSize = qint64(n);
        else if (key == QLatin1String("boot-stuck") && value.isEmpty())
            options.bootStuck = true;
        else if (key == QLatin1String("hang") && value.isEmpty())
            options.hang = true;
        else if (key == QLatin1String("offline-after-reset") && (ok = parseNumber(value, MaxPeriodMs, n)))
            options.offlineAfterResetMs = int(n);
        else if (key == QLatin1String("refuse-for") && (ok = parseNumber(value, MaxPeriodMs, n)))
            options.refuseForMs = int(n);
        else if (key == QLatin1String("freeze-live-for") && (ok = parseNumber(value, MaxPeriodMs, n)))
            options.freezeLiveForMs = int(n);
        else if (!key.isEmpty() && (key == QLatin1String("latency") || key == QLatin1String("drip")
                                    || key == QLatin1String("drop-after")
                                    || key == QLatin1String("fail") || key == QLatin1String("status")
                                    || key == QLatin1String("resp-len") || key == QLatin1String("image-size")
                                    || key == QLatin1String("offline-after-reset")
                                    || key == QLatin1String("refuse-for")
                                    || key == QLatin1String("freeze-live-for")))
            ; // a known key whose value failed to parse: ok is already false
        else
            ok = false;
        if (!ok) {
            // The message quotes the whole item, key and value.
            error = QStringLiteral("'%1': unknown or malformed module option").arg(item);
            return false;
        }
    }
    return true;
}
