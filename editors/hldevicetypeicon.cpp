/*
 * Picks a module's picture from its type info: acquisition when it has channels, relay when it has
 * relays of either power, and network otherwise. It then paints that picture and an optional state
 * icon side by side into one icon. Each combination is painted once and cached for the life of the
 * program.
 */
#include "editors/hldevicetypeicon.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "modlink/deviceref.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace HLDeviceTypeIcon {

QString pathFor(const XwMeas::DeviceRef *ref)
{
    // Only module type infos count. A null reference, a reference without info, or another kind of
    // type all take the network picture.
    const auto *type = ref && ref->info() ? dynamic_cast<const XwMeas::ZvModuleTypeInfo *>(ref->info()->type())
                                          : nullptr;
    // Channels are checked first, so a type with both channels and relays shows as acquisition.
    if (type && type->channelCount() > 0)
        return QStringLiteral(":/hlicons/module-acq.png");
    if (type && type->lowPowerRelayCount() + type->highPowerRelayCount() > 0)
        return QStringLiteral(":/hlicons/module-relay.png");
    return QStringLiteral(":/hlicons/module-net.png");
}

QSize iconSize()
{
    // Two 16-pixel squares side by side, with 2 pixels to spare between them.
    return QSize(34, 16);
}

QIcon withState(const XwMeas::DeviceRef *ref, const QString &statePath)
{
    const QString typePath = pathFor(ref);
    // A handful of combinations, asked for on every paint: made once.
    static QHash<QString, QIcon> made;
    // Both paths form the key, so each kind and state pair is painted once. An empty statePath is
    // a pair of its own.
    const QString key = typePath + QLatin1Char('|') + statePath;
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    QIcon icon;
    // Draws a 34x16 and a 68x32 pixmap, so the icon stays sharp on a screen scaled by two.
    for (int scale : {1, 2}) {
        const QSize size = iconSize() * scale;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // Each picture is a square of the pixmap's height. The kind sits at the left; the state
        // sits at the right edge, e.g. from x 18 to 34 at scale 1.
        const int side = size.height();
        QIcon(typePath).paint(&painter, QRect(0, 0, side, side));
        if (!statePath.isEmpty())
            QIcon(statePath).paint(&painter, QRect(size.width() - side, 0, side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    made.insert(key, icon);
    return icon;
}

} // namespace HLDeviceTypeIcon
