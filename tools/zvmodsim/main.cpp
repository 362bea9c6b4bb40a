// zvmodsim: simulated modules on Modbus TCP for tests, benchmarks and demos.
// One process serves any number of modules, each on its own address and
// port; "listening ADDR:PORT serial=S" is printed for each once all of them
// accept connections (or, told to refuse them at first, hold their port),
// then "ready". SIGINT or SIGTERM stops it cleanly.
// With --trace, one line per event follows: see ZvSimTrace.
#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "modlink/zvlinkkeys.h"
#include "tools/zvmodsim/simannouncer.h"
#include "tools/zvmodsim/zvsimserver.h"
#include "tools/zvmodsim/zvsimtrace.h"
#include "zvversion.h"

namespace {

// Held for each write and flush so that callers on different threads cannot mix their lines.
std::mutex outputLock;

void printLine(const QString &line)
{
    // Converted before locking, so the lock covers only the write and the flush.
    const QByteArray text = line.toLocal8Bit() + '\n';
    std::lock_guard<std::mutex> guard(outputLock);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

// Every client takes a descriptor; a test may keep a thousand of them idle.
void raiseDescriptorLimit()
{
    rlimit limit{};
    // Raises the soft limit to the hard limit. If getrlimit fails or the limit is already there,
    // nothing changes, and a failing setrlimit is ignored.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

int usage(const QString &message)
{
    // Every command-line error gives exit code 2. A module that cannot listen gives 1 instead.
    std::fprintf(stderr, "zvmodsim: %s\nTry 'zvmodsim --help'.\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zvmodsim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZV_VERSION_TEXT));
    // A write to a client that has closed then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The stop signals are taken by the main thread alone; the server
    // threads started below inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before any server thread exists, so every thread inherits the mask. Only sigwait in
    // the main thread, or the announcer after unblocking, takes these signals.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    raiseDescriptorLimit();

    // Timestamps of the trace count from here.
    const auto started = std::chrono::steady_clock::now();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated ZV modules on Modbus TCP.\n\n"
        "MODULE is ADDR:PORT[,option]... (PORT 0: chosen by the system). Options:\n"
        "  type=N mod=N rev=N sys=N   module codes (default TM-62: 2,0,3,0)\n"
        "  serial=S fw=V name=N       serial number, firmware version, instance name\n"
        "Faults:\n"
        "  latency=MS                 delay before every answer\n"
        "  drip=MS                    send answers a byte at a time, MS apart\n"
        "  drop-after=N               close a connection after N transactions\n"
        "  fail=CMD:CODE              answer CMD with status 3 and module error CODE\n"
        "  status=CMD:S               answer CMD with status S\n"
        "  resp-len=CMD:N             declare N bytes of answer data for CMD\n"
        "  wrong-echo[=CMD]           echo a wrong sequence number (all commands or CMD)\n"
        "  corrupt-readback[=flip|short|long]  serve the stored image altered\n"
        "  frozen-live                the live bit never changes\n"
        "  short-read                 answer register reads one register short\n"
        "  image-size=N               declare N bytes of stored image\n"
        "  hang                       take requests in, never answer them\n"
        "  offline-after-reset=MS     after answering a reset, drop the connections and\n"
        "                             refuse new ones for MS (a restarting module)\n"
        "  refuse-for=MS              refuse connections for MS after ready (a module\n"
        "                             that comes up late)\n"
        "  freeze-live-for=MS         the live bit stands still for MS from the first\n"
        "                             status read, then changes as usual\n"
        "  boot-stuck                 stay in boot mode even after a firmware update\n\n"
        "Boot mode and firmware updates (with --state-dir): a module in boot mode\n"
        "keeps NAME.boot in DIR (NAME: its serial, or portPORT) holding its address;\n"
        "a simulated boot utility that writes the new version text to NAME.fwupdate\n"
        "completes the update: the module takes the version (kept in NAME.fw) and\n"
        "leaves boot mode at its next request.\n\n"
        "Trace lines: MS CONN EVENT PORT [DETAILS], MS since the simulator started,\n"
        "CONN c1, c2 ... for each accepted connection or - for the module as a whole."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption moduleOption(QStringLiteral("module"), QStringLiteral("A module to serve (repeatable)."),
                                          QStringLiteral("MODULE"));
    const QCommandLineOption stateOption(QStringLiteral("state-dir"),
                                         QStringLiteral("Keep stored images and settings in DIR; a completion that "
                                                        "cannot be saved there fails with module error 6."),
                                         QStringLiteral("DIR"));
    const QCommandLineOption traceOption(QStringLiteral("trace"),
                                         QStringLiteral("Print one line per transaction and connection event."));
    const QCommandLineOption latencyOption(QStringLiteral("latency"),
                                           QStringLiteral("Default latency of every module, in ms."),
                                           QStringLiteral("MS"));
    const QCommandLineOption resetKeyOption(QStringLiteral("reset-key"),
                                            QStringLiteral("Reset key, 32 hex digits."), QStringLiteral("HEX"));
    const QCommandLineOption bootKeyOption(QStringLiteral("boot-key"),
                                           QStringLiteral("Boot-mode key, 16 hex digits."), QStringLiteral("HEX"));
    const QCommandLineOption announceOption(QStringLiteral("announce"), QStringLiteral("Announce the modules by multicast DNS."));
    const QCommandLineOption interfaceOption(QStringLiteral("interface"),
                                             QStringLiteral("Announce on this interface only (repeatable)."), QStringLiteral("NAME"));
    const QCommandLineOption idleOption(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Disconnect a client silent for MS (default %1; 0: never).").arg(ZvSimServer::DefaultIdleTimeoutMs),
        QStringLiteral("MS"));
    parser.addOptions({moduleOption, stateOption, traceOption, latencyOption, idleOption, resetKeyOption, bootKeyOption});
    parser.addOptions({announceOption, interfaceOption});
    // parse, unlike process, does not exit on its own. Errors therefore go through usage with code
    // 2, and help and version are printed below.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        // The version text is joined to the literal at compile time.
        std::fputs("zvmodsim " ZV_VERSION_TEXT "\n", stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    const QStringList modules = parser.values(moduleOption);
    if (modules.isEmpty())
        return usage(QStringLiteral("no --module given"));

    // Starts from the default keys. Each key given replaces one default and must parse to a
    // non-empty key, else the run ends with usage.
    ZvLinkKeys keys = ZvLinkKeys::defaults();
    if (parser.isSet(resetKeyOption)) {
        keys.resetKey = ZvLinkKeys::parseKey(parser.value(resetKeyOption), ZvLinkKeys::ResetKeySize);
        if (keys.resetKey.isEmpty())
            return usage(QStringLiteral("--reset-key needs 32 hex digits"));
    }
    if (parser.isSet(bootKeyOption)) {
        keys.bootModeKey = ZvLinkKeys::parseKey(parser.value(bootKeyOption), ZvLinkKeys::BootModeKeySize);
        if (keys.bootModeKey.isEmpty())
            return usage(QStringLiteral("--boot-key needs 16 hex digits"));
    }
    int defaultLatency = 0;
    if (parser.isSet(latencyOption)) {
        bool ok = false;
        // Rejects "abc" and -5. The value is put on each module's options before that module's own
        // text is parsed.
        defaultLatency = parser.value(latencyOption).toInt(&ok);
        if (!ok || defaultLatency < 0)
            return usage(QStringLiteral("--latency needs a number of milliseconds"));
    }

    // 0 is accepted; the help text gives it as never disconnecting.
    int idleTimeout = ZvSimServer::DefaultIdleTimeoutMs;
    if (parser.isSet(idleOption)) {
        bool ok = false;
        idleTimeout = parser.value(idleOption).toInt(&ok);
        if (!ok || idleTimeout < 0)
            return usage(QStringLiteral("--idle-timeout needs a number of milliseconds"));
    }

    // Created even without --trace. With it, lines go through printLine, with times counted from
    // started.
    ZvSimTrace trace(parser.isSet(traceOption), printLine, started);
    std::vector<std::unique_ptr<ZvSimServer>> servers;
    // Every module is parsed and listening before any line is printed. A bad module or a busy port
    // later in the list therefore ends the run with no "listening" line at all.
    for (qsizetype i = 0; i < modules.size(); ++i) {
        ZvSimModuleOptions options;
        options.latencyMs = defaultLatency;
        QString error;
        if (!ZvSimModuleOptions::parse(modules[i], int(i), options, error))
            return usage(error);
        // Without --state-dir, value returns an empty string.
        auto module = std::make_unique<ZvSimModule>(options, keys, parser.value(stateOption));
        auto server = std::make_unique<ZvSimServer>(std::move(module), trace, idleTimeout);
        if (!server->listen(error)) {
            std::fprintf(stderr, "zvmodsim: %s\n", qPrintable(error));
            return 1;
        }
        servers.push_back(std::move(server));
    }
    // Printed after listen, so PORT 0 shows the port the system chose. Each server starts just
    // after its line.
    for (const auto &server : servers) {
        printLine(QStringLiteral("listening %1:%2 serial=%3")
                      .arg(server->module().options().address)
                      .arg(server->port())
                      .arg(server->module().options().info.serial));
        server->start();
    }
    printLine(QStringLiteral("ready"));
    // With --announce, the stop signals are unblocked in this thread so that the announcer's
    // handlers receive them while its event loop runs.
    if (parser.isSet(announceOption)) {
        pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
        return SimAnnouncer::run(servers, parser.values(interfaceOption));
    }
    int signal = 0;
    // sigwait returns nonzero only on error, so the loop repeats until SIGINT or SIGTERM is taken.
    // Both are blocked and would otherwise stay pending.
    while (sigwait(&stopSignals, &signal) != 0) {
    }
    return 0; // the servers stop and free what they hold as they go
}
