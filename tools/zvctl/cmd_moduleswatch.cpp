// zvctl modules-watch DOC --seconds S: one JSON line per connection-state
// change of the chosen modules while the connection is open.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "hlconfig/hlconfig.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Prints one compact JSON line per change of a watched module's connection state or error. It runs
// for a fixed wall-clock time measured from before the connection opens.
class ModulesWatchCommand : public ZvctlCommand
{
public:
    ModulesWatchCommand()
        : ZvctlCommand(QStringLiteral("modules-watch"),
                       QStringLiteral("modules-watch DOC --seconds S [--device ID]... [--open-timeout MS]"),
                       QStringLiteral("Open the modules connection and print each connection-state change"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption secondsOpt(QStringLiteral("seconds"), QStringLiteral("How long to watch"),
                                            QStringLiteral("S"));
        parser.addOption(secondsOpt);
        ZvctlModulesSession session;
        if (const int code = session.start(parser, arguments, name()); code >= 0)
            return code;
        bool ok = false;
        // Fractional seconds are accepted, so 0.5 watches for 500 ms. Zero, negatives, non-numbers
        // and more than one day (86400 s) are refused.
        const double seconds = parser.value(secondsOpt).toDouble(&ok);
        if (!ok || seconds <= 0 || seconds > 86400)
            return usageError(QStringLiteral("modules-watch needs --seconds S (0 < S <= 86400)"));

        QElapsedTimer clock;
        clock.start();
        // shown holds the last printed state and error pair per device, so a repeated signal that
        // carries the same pair prints nothing.
        QHash<const HLConfigDevice *, QPair<int, XwError>> shown;
        // watched holds only the chosen devices. Signals from other devices of the document are
        // ignored in the handler.
        const QList<HLConfigDevice *> watched = session.devices();
        HLConfigDevicesCtl *devicesCtl = session.document()->devicesCtl();
        bool outputFailed = false;
        // The handler is connected before openConnection, so changes that happen while the
        // connection opens are printed too.
        QObject::connect(devicesCtl, &HLConfigDevicesCtl::deviceStateRefChanged, devicesCtl,
                         [&](HLConfigDevice *device) {
            if (!watched.contains(device))
                return;
            const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
            // A device without a state reference is reported as NoConnection with an empty error.
            const int conState = state ? state->conState() : HLConfigDeviceStateRef::NoConnection;
            const XwError error = state ? state->error() : XwError();
            const auto last = shown.constFind(device);
            // A line is printed only when the state or the error differs from the last one shown.
            // The first signal for a device finds no entry and is always printed.
            if (last != shown.constEnd() && last->first == conState && last->second == error)
                return;
            shown.insert(device, {conState, error});
            // ms counts from clock.start(), which runs before openConnection, so the first lines
            // include the time spent opening.
            const QJsonObject line{{QStringLiteral("ms"), clock.elapsed()},
                                   {QStringLiteral("instance"), device->instanceText()},
                                   {QStringLiteral("state"), HLConfigDeviceStateRef::conStateId(conState)},
                                   {QStringLiteral("error"), ZvctlModulesSession::errorJson(error)}};
            const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
            // Once a write or flush fails, the || short-circuit skips writing any later line. The
            // failure is turned into an error exit only after shutdown.
            outputFailed = outputFailed || std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size())
                || std::fflush(stdout) != 0;
        });

        session.openConnection();
        // The watch length includes the time openConnection took. For example, --seconds 10 with a
        // 3 s open leaves a 7000 ms loop, and an open longer than S runs no loop at all.
        const qint64 left = qint64(seconds * 1000) - clock.elapsed();
        if (left > 0) {
            QEventLoop loop;
            // int(left) fits, because S is at most 86400 s, which is 86,400,000 ms.
            QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
            loop.exec();
        }
        session.shutDown();
        if (outputFailed)
            return fail(XwError(-1, QStringLiteral("zvctl"), QStringLiteral("Cannot write to stdout")));
        return Success;
    }
};

ModulesWatchCommand command;

} // namespace
