#pragma once

#include <QByteArray>
#include <QString>

#include "firmware/fwrsapublickey.h"
#include "xwmeas/xwerror.h"

// The public key of the module maker that firmware files must be signed
// with. The configurator's settings may name a PEM file under PathKey;
// otherwise the key built into the program is used.
namespace FwSigningKey {

inline constexpr char PathKey[] = "Firmware/PublicKeyFile";

QByteArray builtInPem();
FwRsaPublicKey builtIn();

// The PEM file named in the settings, or the built-in key when none is named.
QString configuredPath();
FwRsaPublicKey load(XwError &err);

// A PEM SubjectPublicKeyInfo RSA key file; error -6 when it is not one.
FwRsaPublicKey loadFile(const QString &path, XwError &err);

} // namespace FwSigningKey
