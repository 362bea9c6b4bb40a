#pragma once

#include <QMetaType>
#include <QString>

// How far a task has come. Travels from a worker to the GUI through queued
// signals, so it is a plain value.
struct HLProgressState
{
    qint64 done = 0;
    qint64 total = 100;
    // Empty: keep the label shown so far.
    QString text;

    bool operator==(const HLProgressState &other) const = default;
};

Q_DECLARE_METATYPE(HLProgressState)
