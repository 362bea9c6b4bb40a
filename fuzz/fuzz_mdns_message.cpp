// Feeds arbitrary bytes to the multicast DNS packet reader. Whatever it
// accepts must write back and read again to the same message.
#include <cstdlib>

#include "discovery/mdnspacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray packet = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    XwError err;
    const Mdns::Message message = Mdns::fromPacket(packet, err);
    if (err.isError())
        return 0;
    const QByteArray written = Mdns::toPacket(message, err);
    if (err.isError())
        abort();
    const Mdns::Message again = Mdns::fromPacket(written, err);
    if (err.isError() || again.queries() != message.queries() || again.records() != message.records()
        || again.additionalRecords() != message.additionalRecords())
        abort();
    return 0;
}
