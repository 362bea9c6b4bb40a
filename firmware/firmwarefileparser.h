#pragma once

#include <QString>

#include "firmware/firmwareinfo.h"
#include "firmware/fwrsapublickey.h"
#include "xwmeas/xwerror.h"

// Reads a firmware file (".zfw") to the end in 4096-byte chunks, checks its
// signature and metafile and, on success, hands over what it says about
// itself. On failure `info` is left as it was. Does nothing when `err`
// already holds an error.
void parseFirmwareFile(const QString &path, XwError &err, FirmwareInfo &info);

// The same with a given signing key instead of the configured one.
void parseFirmwareFile(const QString &path, const FwRsaPublicKey &key, XwError &err, FirmwareInfo &info);
