#pragma once

#include <QObject>
#include <QPointer>

#include "devops/hlopinfo.h"
#include "devops/hlprogressstate.h"

class EscKeyFilter;
class HLOpProgressIndication;
class QProgressDialog;

// Shows the operation of an HLOpProgressIndication as a modal progress dialog
// over the current top window: a title bar without close button, Escape
// swallowed, Cancel only when the operation can be cancelled. The dialog
// appears only after 500 ms, so quick operations do not flash it. Main thread.
class HLOpProgressDialog : public QObject
{
    Q_OBJECT
public:
    explicit HLOpProgressDialog(HLOpProgressIndication *indication, QObject *parent = nullptr);
    ~HLOpProgressDialog() override;

    // The dialog of the operation shown, or null.
    QProgressDialog *dialog() const;

    static constexpr int MinimumDurationMs = 500;
    static constexpr int UnblockedDurationMs = 200;

private Q_SLOTS:
    void onOpShown(HLOpInfo opInfo);
    void onOpProgressShown(HLProgressState shown);
    void onOpHidden();
    void onBlockChanged(bool block);

private:
    void dropDialog();

    HLOpProgressIndication *m_indication;
    EscKeyFilter *m_escFilter;
    QPointer<QProgressDialog> m_dialog;
};
