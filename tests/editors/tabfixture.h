#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QToolButton>

#include "editors/hldevicemanualadddialog.h"
#include "editors/zvmodulemanualaddipaddrconfigwidget.h"
#include "editors/zvmodulemanualaddnetsvcconfigwidget.h"
#include "editors/zvmodulemanualaddwidget.h"
#include "uikit/hlipv4addredit.h"
#include "uikit/hlnumberedit.h"

// Steps of the Devices tab tests, done with keys and clicks as a user would.
namespace TabFixture {

// Types any text key by key, letters outside ASCII too (QTest::keyClicks
// knows ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, ch.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

inline void replaceText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    typeText(edit, text);
}

inline void replaceValue(HLNumberEdit *box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

// The connection method by the keyboard: "Network name" is the first
// entry, "IP Address" the last.
inline void chooseMethod(HLDeviceManualAddDialog *dialog, const QString &id)
{
    QComboBox *combo = dialog->moduleWidget()->methodCombo();
    combo->setFocus();
    QTest::keyClick(combo, id == ZvModuleManualAddWidget::netSvcId() ? Qt::Key_Home : Qt::Key_End);
}

inline void enterAddress(HLDeviceManualAddDialog *dialog, const QString &address, int timeoutMs = -1)
{
    chooseMethod(dialog, ZvModuleManualAddWidget::ipAddrId());
    ZvModuleManualAddIpAddrConfigWidget *ip = dialog->moduleWidget()->ipAddrWidget();
    replaceText(ip->addressEdit(), address);
    if (timeoutMs > 0)
        replaceValue(ip->timeoutBox(), timeoutMs);
}

inline QAbstractButton *okButton(HLDeviceManualAddDialog *dialog)
{
    return dialog->buttonBox()->button(QDialogButtonBox::Ok);
}

inline void click(QWidget *dialog, const char *buttonName)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(buttonName));
    QVERIFY2(button, buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The "Devices" array of the document as a file would hold it.
inline QJsonArray devicesJson(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("ConfigDevicesCtl")).toObject()
        .value(QStringLiteral("Devices")).toArray();
}

} // namespace TabFixture
