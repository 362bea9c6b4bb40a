/*
 * Turns errors into modal critical message boxes parented to the current main window. Every error
 * signal of each source given at construction reaches showError(). showErrorMsg() lets code show a
 * text with or without an error, and every path ends in showCaptionError().
 */
#include "devopsui/hlerrormsgboxindicator.h"

#include <QMessageBox>

#include "devops/hlerrorindication.h"
#include "uikit/hlmainwindowtracker.h"

HLErrorMsgBoxIndicator::HLErrorMsgBoxIndicator(const QList<HLErrorIndication *> &sources, QObject *parent)
    : QObject(parent)
{
    for (HLErrorIndication *source : sources)
        connect(source, &HLErrorIndication::error, this, &HLErrorMsgBoxIndicator::showError);
}

void HLErrorMsgBoxIndicator::showError(QSharedPointer<const HLErrorDescription> errDescr)
{
    // A null description shows nothing.
    if (errDescr)
        showCaptionError(errDescr->displayText());
}

void HLErrorMsgBoxIndicator::showErrorMsg(const QString &text, const XwError &err)
{
    // With no error there is nothing to describe, so the text alone is shown. Otherwise a
    // description combining the error and the text is built and shown.
    if (err.isSuccess())
        showCaptionError(text);
    else
        showError(QSharedPointer<const HLErrorDescription>::create(err, text));
}

void HLErrorMsgBoxIndicator::showCaptionError(const QString &text, const QString &caption)
{
    // QMessageBox::critical blocks in its own event loop until the user presses Ok. An empty
    // caption falls back to the translated "Error".
    QMessageBox::critical(HLMainWindowTracker::instance()->current(),
                          caption.isEmpty() ? tr("Error") : caption, text, QMessageBox::Ok);
}
