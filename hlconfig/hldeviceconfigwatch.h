#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include "xwmeas/xwerror.h"

class HLConfig;
class HLConfigChannelZvRef;
class HLConfigDevice;

// Watches the module configurations a change is about to touch, together
// with everything that follows them: the modules whose references are bound
// to a channel of a watched module (a removed measurement renumbers the
// later ones, and their references follow) and those references themselves.
// After the change, settle() unbinds every watched reference that lost its
// channel, so a removed measurement or event leaves its references visibly
// unbound instead of valid and waiting for whatever later takes its number;
// changes() then lists each configuration that differs, before and after.
class HLDeviceConfigWatch
{
public:
    struct Change
    {
        QString instanceText;
        QJsonObject before;
        QJsonObject after;
    };

    // Takes the device's configuration as it is now, and the modules that
    // follow it; watching twice keeps the first.
    void watch(HLConfigDevice *device);
    bool isEmpty() const { return m_watched.isEmpty(); }

    void settle();
    // Forgets everything watched.
    QList<Change> takeChanges();
    // Puts every watched configuration back as it was and forgets them.
    void rollback();
    // The document of the watched devices (the first one still there).
    HLConfig *config() const;

    // Loads each change's configuration, before or after, into the device
    // of its instance text (an undo or a redo). Twice: loading a module can
    // renumber measurements that references of one loaded before it follow;
    // the second pass puts those back.
    static void load(HLConfig *config, const QList<Change> &changes, bool after, XwError &err);
    // The device of each change's instance text, in order; empty, with an
    // error, when one is gone.
    static QList<HLConfigDevice *> devicesOf(HLConfig *config, const QList<Change> &changes, XwError &err);

private:
    struct Watched
    {
        QPointer<HLConfigDevice> device;
        QString instanceText;
        QJsonObject before;
    };
    // Takes the configuration alone, without what follows it.
    void snapshot(HLConfigDevice *device);
    void watchBoundRefs(HLConfigDevice *device);
    // The references of other modules bound to a channel of `device`; the
    // document's are collected once per watch (most documents have none).
    QList<HLConfigChannelZvRef *> remoteRefsTo(const HLConfigDevice *device);

    QList<Watched> m_watched;
    QHash<const HLConfigDevice *, qsizetype> m_index;
    QList<QPointer<HLConfigChannelZvRef>> m_bound;
    QMultiHash<const HLConfigDevice *, HLConfigChannelZvRef *> m_remote;
    bool m_remoteKnown = false;
};
