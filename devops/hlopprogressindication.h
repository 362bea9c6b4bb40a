#pragma once

#include <QObject>

// Shows the progress dialog of the operation in progress. The dialog itself
// comes with background tasks; the shell enables the indication at start.
class HLOpProgressIndication : public QObject
{
    Q_OBJECT
public:
    static HLOpProgressIndication *instance();

    bool isEnabled() const { return m_enabled; }

public Q_SLOTS:
    void setEnabled(bool enabled);

private:
    HLOpProgressIndication();

    bool m_enabled = false;
};
