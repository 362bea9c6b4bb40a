#pragma once

// The documents the benchmarks load, save and report on.
#include <QByteArray>
#include <QHostAddress>

#include <cstdio>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvmoduleinfo.h"

namespace BenchDocument {

// `count` TM-62 modules at distinct addresses; with `full` every module
// carries the full fixture configuration, else its default one.
inline QByteArray generate(int count, bool full)
{
    const QJsonObject moduleConfig = ZvImageFixture::full(ZvImageFixture::tm62())->toJson();
    HLConfig doc;
    XwError err;
    for (int i = 0; i < count; ++i) {
        const XwMeas::ZvDeviceRefIpAddr ref(XwMeas::ZvModuleInfo(ZvImageFixture::tm62()),
                                            QHostAddress(QStringLiteral("10.%1.%2.%3")
                                                             .arg(1 + i / 40000)
                                                             .arg(i / 200 % 200)
                                                             .arg(i % 200 + 1)));
        HLConfigDevice *d = doc.devicesCtl()->addDevice(ref, err);
        if (d && full)
            d->deviceConfig()->loadConfig(moduleConfig);
    }
    if (err.isError()) {
        std::fprintf(stderr, "cannot build the document: %s\n", qPrintable(err.text()));
        return {};
    }
    return doc.saveToBytes();
}

} // namespace BenchDocument
