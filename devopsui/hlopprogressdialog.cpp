/*
 * Mirrors one operation at a time from an HLOpProgressIndication as a QProgressDialog. opShown
 * builds a fresh dialog and replaces any one left over; opProgressShown updates the label and
 * range; opHidden and destruction drop the dialog; blockChanged postpones or resumes its
 * appearance. Cancel is wired back to the indication's cancel request only for operations that
 * carry a cancel trigger. The dialog is held in a QPointer, so a dialog deleted elsewhere reads as
 * null instead of dangling.
 */
#include "devopsui/hlopprogressdialog.h"

#include <QProgressDialog>

#include <limits>

#include "devops/hlopprogressindication.h"
#include "devops/hloptypedescription.h"
#include "uikit/esckeyfilter.h"
#include "uikit/hlmainwindowtracker.h"

HLOpProgressDialog::HLOpProgressDialog(HLOpProgressIndication *indication, QObject *parent)
    : QObject(parent)
    , m_indication(indication)
    , m_escFilter(new EscKeyFilter(this))
{
    connect(indication, &HLOpProgressIndication::opShown, this, &HLOpProgressDialog::onOpShown);
    connect(indication, &HLOpProgressIndication::opProgressShown, this, &HLOpProgressDialog::onOpProgressShown);
    connect(indication, &HLOpProgressIndication::opHidden, this, &HLOpProgressDialog::onOpHidden);
    connect(indication, &HLOpProgressIndication::blockChanged, this, &HLOpProgressDialog::onBlockChanged);
}

HLOpProgressDialog::~HLOpProgressDialog()
{
    dropDialog();
}

QProgressDialog *HLOpProgressDialog::dialog() const
{
    return m_dialog;
}

void HLOpProgressDialog::dropDialog()
{
    if (!m_dialog)
        return;
    // Closing a progress dialog emits `canceled`; that is no user's cancel.
    m_dialog->disconnect(this);
    // The link from the dialog to the indication is cut as well; otherwise the `canceled` signal
    // emitted by close() would reach onOpCancelRequest.
    m_dialog->disconnect(m_indication);
    m_dialog->close();
    // deleteLater defers the deletion to the event loop, so a dialog that is in the middle of
    // delivering an event or signal is not destroyed under it.
    m_dialog->deleteLater();
    m_dialog = nullptr;
}

void HLOpProgressDialog::onOpShown(HLOpInfo opInfo)
{
    dropDialog();
    // An operation without a type gets an empty title and label.
    const QString name = opInfo.type ? opInfo.type->name() : QString();
    auto *dialog = new QProgressDialog(HLMainWindowTracker::instance()->current(),
                                       Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    dialog->setModal(true);
    dialog->setMinimumWidth(300);
    // With auto-close left on, reaching the maximum would hide the dialog before opHidden arrives.
    dialog->setAutoClose(false);
    dialog->setWindowTitle(name);
    dialog->setLabelText(name);
    if (opInfo.cancelTrigger)
        connect(dialog, &QProgressDialog::canceled, m_indication, &HLOpProgressIndication::onOpCancelRequest);
    else
        dialog->setCancelButton(nullptr);
    dialog->installEventFilter(m_escFilter);
    // Set before the value: the value starts the countdown to appearing.
    dialog->setMinimumDuration(MinimumDurationMs);
    dialog->setValue(0);
    m_dialog = dialog;
}

void HLOpProgressDialog::onOpProgressShown(HLProgressState shown)
{
    if (!m_dialog)
        return;
    if (!shown.text.isEmpty())
        m_dialog->setLabelText(shown.text);
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    // Progress is 64-bit but the dialog takes int, so values are clamped to [0, INT_MAX]. For
    // example, a total of 5000000000 shows as 2147483647, and a negative done value shows as 0.
    m_dialog->setMaximum(int(qBound<qint64>(0, shown.total, intMax)));
    m_dialog->setValue(int(qBound<qint64>(0, shown.done, intMax)));
}

void HLOpProgressDialog::onOpHidden()
{
    dropDialog();
}

void HLOpProgressDialog::onBlockChanged(bool block)
{
    if (m_dialog)
        m_dialog->setMinimumDuration(block ? std::numeric_limits<int>::max() : UnblockedDurationMs);
}
