#pragma once

#include <QObject>

class HLConfig;

// The undo history of the document. Operations come with modification
// tracking; the shell only clears it and attaches the document at start.
class HLConfigModificationTracker : public QObject
{
    Q_OBJECT
public:
    static HLConfigModificationTracker *instance();

    HLConfig *config() const { return m_config; }
    void setConfig(HLConfig *config);
    void clear();

private:
    HLConfigModificationTracker();

    HLConfig *m_config = nullptr;
};
