#pragma once

#include <QHostAddress>
#include <QList>
#include <QMetaType>

#include "discovery/mdnsquery.h"
#include "discovery/mdnsrecord.h"

namespace Mdns {

// One multicast DNS message with where it came from or goes to.
// records() are the answer section (a query's known answers),
// additionalRecords() the additional section; authority records (a prober's
// proposals) are checked when read but not kept.
class Message
{
public:
    // The peer: the sender of a received message; for one to send, a null
    // address means the multicast group.
    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress &address) { m_address = address; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    // The local interface it arrived on, or the only one to send it on; 0 = all.
    int interfaceIndex() const { return m_interfaceIndex; }
    void setInterfaceIndex(int index) { m_interfaceIndex = index; }

    quint16 transactionId() const { return m_transactionId; }
    void setTransactionId(quint16 id) { m_transactionId = id; }
    bool isResponse() const { return m_isResponse; }
    void setResponse(bool response) { m_isResponse = response; }
    bool isTruncated() const { return m_isTruncated; }
    void setTruncated(bool truncated) { m_isTruncated = truncated; }

    QList<Query> queries() const { return m_queries; }
    void addQuery(const Query &query) { m_queries.append(query); }
    QList<Record> records() const { return m_records; }
    void addRecord(const Record &record) { m_records.append(record); }
    // Records of a response that belong in the additional section when written.
    QList<Record> additionalRecords() const { return m_additional; }
    void addAdditionalRecord(const Record &record) { m_additional.append(record); }

    // Answers and additional records alike.
    QList<Record> allRecords() const { return m_records + m_additional; }

private:
    QHostAddress m_address;
    quint16 m_port = 0;
    int m_interfaceIndex = 0;
    quint16 m_transactionId = 0;
    bool m_isResponse = false;
    bool m_isTruncated = false;
    QList<Query> m_queries;
    QList<Record> m_records;
    QList<Record> m_additional;
};

} // namespace Mdns

Q_DECLARE_METATYPE(Mdns::Message)
