#pragma once

#include <QString>

#include "hlconfig/hldeviceconfigwatch.h"

class HLConfigDevice;

// Turns whatever an editor changes in the module configuration of one or
// more devices into one modification of the document's undo history:
// watch the devices before changing them, commit afterwards. Each watched
// configuration is compared as a whole, so follow-on changes the model makes
// (a type change replacing measurements, a range recomputed) are undone
// with the edit; so are the modules whose references follow a watched one,
// and references that lost what they named are unbound in the same
// modification (see HLDeviceConfigWatch). Without an undo history for the
// document the change simply stays.
class HLDeviceConfigEdit
{
public:
    // `mergeKey` names the cell or field edited: edits with the same key in
    // quick succession become one modification.
    explicit HLDeviceConfigEdit(const QString &text, const QString &mergeKey = QString());
    HLDeviceConfigEdit(HLConfigDevice *device, const QString &text, const QString &mergeKey = QString());

    // Takes the device's configuration as it is now; watching twice keeps the first.
    void watch(HLConfigDevice *device);
    // True when a watched configuration changed (and was recorded).
    bool commit();
    // Puts every watched configuration back as it was when watched and
    // forgets them, so that a commit afterwards records nothing: for an edit
    // the person withdrew half-way (a dialog cancelled after the change).
    void rollback();

private:
    QString m_text;
    QString m_mergeKey;
    HLDeviceConfigWatch m_watch;
};
