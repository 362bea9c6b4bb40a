// zvferrosim: a simulated boot utility. Speaks the boot utility's command
// line and its "--output-fmt=dsv" output, writes no firmware, reaches no
// module: it only talks to modules simulated on 127.0.0.0/8 and completes
// an update by handing the file's version to zvmodsim through its state
// directory. See ferrosimfaults.h for the faults it plays.
//
// Environment:
//   ZV_FERROSIM_STATE_DIR  zvmodsim's --state-dir (no check, no handover without)
//   ZV_FERROSIM_STEP_MS    pause between output lines (default 20)
//   ZV_FERROSIM_FAULT      faults, see ferrosimfaults.h
//   ZV_FERROSIM_ARGS_FILE  write the arguments received there, one per line
//   ZV_FERROSIM_KEY        PEM public key the firmware file is checked with
//                          (default: the configurator's)
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcessEnvironment>
#include <QSaveFile>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "firmware/firmwarefileparser.h"
#include "firmware/fwsigningkey.h"
#include "tools/zvferrosim/ferrosimbootdevice.h"
#include "tools/zvferrosim/ferrosimfaults.h"

namespace {

// Set once from ZV_FERROSIM_STEP_MS before any stage line. A non-numeric value gives 0 because
// toInt returns 0 on failure.
int g_stepMs = 20;

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void printRaw(const QByteArray &bytes)
{
    // Flushed after every write so that a reader on a pipe sees each line as soon as it is
    // printed, not when the buffer fills.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void line(const QString &text)
{
    // Every line is followed by the step pause, and this pacing sets the duration of the whole
    // run.
    printRaw(text.toUtf8() + '\n');
    pause(g_stepMs);
}

void stage(const char *name, const char *event)
{
    // Gives lines such as "open_device:start".
    line(QStringLiteral("%1:%2").arg(QLatin1String(name), QLatin1String(event)));
}

int fail(const char *stageName, int code, const char *type, const QString &text, int exitCode = 1)
{
    // For example, fail("open_device", -9, "utility", "no bootloader answers") prints
    // "open_device:error:err_code=-9:err_type=utility:err_str=no bootloader answers". main returns
    // the exit code given here.
    line(QStringLiteral("%1:error:err_code=%2:err_type=%3:err_str=%4")
             .arg(QLatin1String(stageName))
             .arg(code)
             .arg(QLatin1String(type), text));
    return exitCode;
}

// On success address, devname and file are set; serial stays empty unless --serial is given.
struct Arguments
{
    QString address;
    QString devname;
    QString serial;
    QString file;
};

// The exact command line of one module update; -1 "Invalid input
// parameter" with what is wrong otherwise.
bool parseArguments(const QStringList &args, Arguments &out, QString &error)
{
    // i is the index of the next argument and is shared by both lambdas. Each lambda consumes one
    // argument on success; on failure it sets error with the 1-based position.
    qsizetype i = 0;
    const auto next = [&](const QString &expected) {
        if (i >= args.size() || args[i] != expected) {
            error = QStringLiteral("expected '%1' at argument %2").arg(expected).arg(i + 1);
            return false;
        }
        ++i;
        return true;
    };
    const auto prefixed = [&](const QString &prefix, QString &value) {
        if (i >= args.size() || !args[i].startsWith(prefix)) {
            error = QStringLiteral("expected '%1...' at argument %2").arg(prefix).arg(i + 1);
            return false;
        }
        value = args[i++].mid(prefix.size());
        return true;
    };
    QString proxy, port, conTime, waitTime;
    // The fixed options must come in exactly this order. The values of --con-time and
    // --precon-wait-time are read but never checked.
    if (!next(QStringLiteral("http")) || !prefixed(QStringLiteral("--http-proxy="), proxy)
        || !prefixed(QStringLiteral("--http-ip-addr="), out.address) || !prefixed(QStringLiteral("--http-port="), port)
        || !prefixed(QStringLiteral("--devname="), out.devname) || !next(QStringLiteral("-m"))
        || !next(QStringLiteral("-r")) || !next(QStringLiteral("--recovery"))
        || !prefixed(QStringLiteral("--con-time="), conTime) || !prefixed(QStringLiteral("--precon-wait-time="), waitTime))
        return false;
    // --serial is optional and may only stand just before the file. The prefixed call cannot fail
    // here because its prefix was just tested.
    if (i < args.size() && args[i].startsWith(QLatin1String("--serial=")))
        prefixed(QStringLiteral("--serial="), out.serial);
    // Exactly one argument must remain. Both a missing file and any extra trailing argument end up
    // here.
    if (i != args.size() - 1) {
        error = QStringLiteral("expected the firmware file as the last argument");
        return false;
    }
    out.file = args[i];
    // Only an empty proxy and port "80" pass, together with a non-empty devname.
    if (!proxy.isEmpty() || port != QLatin1String("80") || out.devname.isEmpty()) {
        error = QStringLiteral("unexpected interface options");
        return false;
    }
    return true;
}

bool isLoopback(const QString &address)
{
    QHostAddress host;
    return host.setAddress(address) && host.protocol() == QAbstractSocket::IPv4Protocol
           && (host.toIPv4Address() >> 24) == 127;
}

void saveArguments(const QString &path, const QStringList &args)
{
    QSaveFile file(path);
    // A file that cannot be opened is silently skipped and never stops the run.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(args.join(QLatin1Char('\n')).toUtf8() + '\n');
        file.commit();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::fputs("zvferrosim: simulated boot utility; it writes no firmware\n", stderr);

    // Saved before any check, so the arguments are kept even for a run that fails at once; they
    // include the --output-fmt argument.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (env.contains(QStringLiteral("ZV_FERROSIM_ARGS_FILE")))
        saveArguments(env.value(QStringLiteral("ZV_FERROSIM_ARGS_FILE")), args);
    g_stepMs = env.value(QStringLiteral("ZV_FERROSIM_STEP_MS"), QStringLiteral("20")).toInt();

    FerroSimFaults faults;
    QString error;
    // An unset variable gives an empty text, which parses to no faults. A bad list exits with 2
    // before any stage line.
    if (!FerroSimFaults::parse(env.value(QStringLiteral("ZV_FERROSIM_FAULT")), faults, error)) {
        std::fprintf(stderr, "zvferrosim: %s\n", qPrintable(error));
        return 2;
    }
    // Set before any output so that a later hang cannot be ended by SIGTERM.
    if (faults.ignoreTerm)
        std::signal(SIGTERM, SIG_IGN);
    // For example, stderr=3 prints "eee" followed by a newline.
    if (faults.stderrBytes > 0)
        std::fputs(QByteArray(faults.stderrBytes, 'e').append('\n').constData(), stderr);

    // Without the machine-readable format there is nothing a caller reads.
    if (args.value(0) != QLatin1String("--output-fmt=dsv")) {
        std::fputs("zvferrosim: only --output-fmt=dsv is simulated\n", stderr);
        return fail("check_params", -16, "utility", QStringLiteral("expected --output-fmt=dsv first"));
    }
    // After this, args[0] should be "http", as parseArguments expects.
    args.removeFirst();

    stage("check_params", "start");
    Arguments a;
    if (!parseArguments(args, a, error))
        return fail("check_params", -1, "utility", error);
    // With only= set and a different serial (or no --serial), every fault goes back to its default
    // and this module runs clean. ignore-term and stderr have already taken effect above and stay
    // in effect.
    if (!faults.only.isEmpty() && faults.only != a.serial)
        faults = FerroSimFaults();
    if (!isLoopback(a.address)) {
        std::fprintf(stderr, "zvferrosim: refusing %s: the simulated utility only reaches 127.0.0.0/8\n",
                     qPrintable(a.address));
        return fail("check_params", -1, "utility", QStringLiteral("address outside 127.0.0.0/8"));
    }
    // The path must be absolute; a relative path fails with -4 even if the file exists.
    if (!QFileInfo(a.file).isAbsolute() || !QFile::exists(a.file))
        return fail("check_params", -4, "utility", QStringLiteral("no such file"));
    XwError err;
    // Uses the PEM file named by ZV_FERROSIM_KEY when it is set, else the built-in key. err is
    // shared with parseFirmwareFile, and only its state after parsing is tested.
    const FwRsaPublicKey key = env.contains(QStringLiteral("ZV_FERROSIM_KEY"))
                                   ? FwSigningKey::loadFile(env.value(QStringLiteral("ZV_FERROSIM_KEY")), err)
                                   : FwSigningKey::load(err);
    FirmwareInfo info;
    // info.versionText is the text that handOver writes later.
    parseFirmwareFile(a.file, key, err, info);
    if (err.isError())
        return fail("check_params", -1036, "device", QStringLiteral("firmware file rejected"));
    stage("check_params", "done");

    stage("preopen_wait", "start");
    stage("preopen_wait", "done");
    stage("open_device", "start");
    FerroSimBootDevice device;
    const QString stateDir = env.value(QStringLiteral("ZV_FERROSIM_STATE_DIR"));
    // Without a state directory no bootloader is looked up, and the run completes with no
    // hand-over.
    if (!stateDir.isEmpty() && !device.find(stateDir, a.address, a.serial))
        return fail("open_device", -9, "utility", QStringLiteral("no bootloader answers"));
    stage("open_device", "done");
    // Each of these stages prints only its start and done lines.
    for (const char *name : {"check_info", "get_devmode", "check_devmode", "get_bootver", "get_devflags",
                             "get_features", "check_bootver"}) {
        stage(name, "start");
        // Comparing with QLatin1String compares the text of the name, not the pointer.
        if (faults.malformed && name == QLatin1String("get_bootver")) {
            // The lines cover no stage name, an empty stage, a non-numeric size, sizes above full,
            // below zero and with a zero full size, an unknown stage, and bytes that are not valid
            // UTF-8.
            line(QStringLiteral("garbage"));
            line(QStringLiteral(":check_info"));
            line(QStringLiteral("write_firmware:progress:cpl_size=abc:full_size=10"));
            line(QStringLiteral("write_firmware:progress:cpl_size=20:full_size=10"));
            line(QStringLiteral("write_firmware:progress:cpl_size=-5:full_size=10"));
            line(QStringLiteral("write_firmware:progress:cpl_size=5:full_size=0"));
            line(QStringLiteral("no_such_stage:start"));
            // Written raw so that the bytes bypass the UTF-8 conversion in line().
            printRaw(QByteArray("\xff\xfe:\x01\n"));
        }
        stage(name, "done");
    }
    if (faults.longLine > 0)
        line(QStringLiteral("check_bootver:done:note=") + QString(faults.longLine, QLatin1Char('x')));

    stage("write_firmware", "start");
    // A multiple of 100, so that every tenth is a whole amount.
    const qint64 full = qMax<qint64>(QFileInfo(a.file).size(), 1) * 100;
    // Prints eleven progress lines, from 0 % to 100 % in tens. Faults are checked after each line:
    // error-at=35 fires after the 40 % line. When several faults reach the same step, the first in
    // this order wins.
    for (int percent = 0; percent <= 100; percent += 10) {
        line(QStringLiteral("write_firmware:progress:cpl_size=%1:full_size=%2").arg(full * percent / 100).arg(full));
        if (faults.errorAt >= 0 && percent >= faults.errorAt)
            return fail("write_firmware", faults.errorCode, qPrintable(faults.errorType), faults.errorStr,
                        faults.exitCode >= 0 ? faults.exitCode : 1);
        if (faults.errorNoCodeAt >= 0 && percent >= faults.errorNoCodeAt) {
            line(QStringLiteral("write_firmware:error:err_type=%1:err_str=%2").arg(faults.errorType, faults.errorStr));
            return faults.exitCode >= 0 ? faults.exitCode : 1;
        }
        // exit-at prints no record and returns 3 unless exit= is set. With exit=0 the run ends as
        // a success without the later stages.
        if (faults.exitAt >= 0 && percent >= faults.exitAt)
            return faults.exitCode >= 0 ? faults.exitCode : 3;
        if (faults.crashAt >= 0 && percent >= faults.crashAt)
            std::abort();
        // 600 pauses of one second give ten minutes of silence, after which the process exits with
        // 4.
        if (faults.hangAt >= 0 && percent >= faults.hangAt) {
            // Hangs, but not for ever: a left-over simulator ends by itself.
            for (int i = 0; i < 600; ++i)
                pause(1000);
            return 4;
        }
    }
    stage("write_firmware", "done");
    stage("write_sign", "start");
    stage("write_sign", "done");
    stage("recovery", "start");
    stage("recovery", "done");
    stage("start_app", "start");
    // A non-empty stateDir means find succeeded above, so the device's base path is set.
    // no-handover skips the write but still completes.
    if (!stateDir.isEmpty() && !faults.noHandover && !device.handOver(info.versionText))
        return fail("start_app", -10, "utility", QStringLiteral("cannot hand the version over"));
    // With tail set, the text replaces the final "start_app:done". It has no newline and no step
    // pause, and the exit code is still 0.
    if (faults.tail.isEmpty()) {
        stage("start_app", "done");
    } else {
        printRaw(faults.tail.toUtf8());
    }
    return 0;
}
