#pragma once

#include <QByteArray>

#include "xwmeas/xwerror.h"

namespace XwMeas {
class ZvModuleConfig;
}

// The operational configuration image: typed, length-prefixed records,
// little-endian, each padded to a multiple of 4 bytes.
namespace ZvConfigImage {

enum RecordType : quint16 {
    AcqChannel = 0x0100,
    AcqChannelName = 0x0101,
    Sensor = 0x0102,
    PhaseTrigger = 0x0103,
    Measurement = 0x0200,
    MeasurementName = 0x0201,
    Setpoint = 0x0202,
    Event = 0x0300,
    EventName = 0x0301,
    DiscreteInput = 0x0500,
    DiscreteInputName = 0x0501,
    Relay = 0x0600,
    RelayName = 0x0601,
    End = 0xFFFF,
};

// Fixed data lengths; name records need at least their 4-byte prefix and an
// event at least its 8-byte header plus 8 bytes per element.
enum RecordLength : int {
    AcqChannelLength = 32,
    SensorLength = 72,
    PhaseTriggerLength = 16,
    MeasurementLength = 88,
    SetpointLength = 24,
    EventHeaderLength = 8,
    LogicElementLength = 8,
    DiscreteInputLength = 4,
    RelayLength = 20,
    NamePrefixLength = 4,
};

// The largest image a module is believed to hold. Every module type has at
// most 4 channels, 8 discrete inputs and 4 relays of each kind; a generous
// configuration of them (64 measurements per channel, 256 events with
// 255-element schemes, every item with a 64-byte name) encodes to about
// 600 KiB. The bound leaves room above that; a module declaring more is
// treated as broken rather than read for thousands of transactions.
constexpr quint32 MaxImageSize = 1u << 20;

} // namespace ZvConfigImage

// Appends the records of `cfg` to `image`. Does nothing once `err` holds an
// error; fails only when an item does not fit a record (a name longer than
// 65531 bytes, a scheme of more than 8190 elements).
void encodeConfigImage(const XwMeas::ZvModuleConfig &cfg, QByteArray &image, XwError &err);

// Applies the records of `image` to `cfg`, which must already be bound to the
// module's type. The image is outside input: any bytes give either the
// configuration they describe or an error, never a read past the buffer.
void parseConfigImage(const QByteArray &image, XwMeas::ZvModuleConfig &cfg, XwError &err);
