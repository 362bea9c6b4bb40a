#pragma once

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "firmwareui/qferrodialog.h"

// Plays the user while modal dialogs run: notes and closes every message
// box, answers a stop question, and presses Ok on a boot utility dialog
// whose run has ended (a success closes itself).
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(bool answerYes = true)
        : m_answerYes(answerYes)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogDriver::poll);
        m_timer.start(30);
    }

    QStringList boxTexts;
    QStringList ferroTitles;
    QList<int> ferroResults;
    // Called once for every boot utility dialog seen.
    std::function<void(QFerroDialog *)> onFerroDialog;

private:
    void poll()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *ferro = qobject_cast<QFerroDialog *>(w); ferro && ferro->isVisible()) {
                // Guarded: the next dialog may take the place of one destroyed.
                const bool seen = std::any_of(m_seen.cbegin(), m_seen.cend(),
                                              [ferro](const QPointer<QFerroDialog> &p) { return p.data() == ferro; });
                if (!seen) {
                    m_seen.append(ferro);
                    ferroTitles << ferro->windowTitle();
                    if (onFerroDialog)
                        onFerroDialog(ferro);
                }
            }
        }
        // Message boxes first: they are modal over the dialogs.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            if (box->standardButtons() & QMessageBox::Yes) {
                box->button(m_answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                boxTexts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
            return;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *ferro = qobject_cast<QFerroDialog *>(w);
            if (ferro && ferro->isVisible() && ferro->buttonBox()->isEnabled() && !ferro->lastError().isSuccess()) {
                ferroResults << ferro->lastError().code();
                ferro->buttonBox()->button(QDialogButtonBox::Ok)->click();
            }
        }
    }

    QTimer m_timer;
    QList<QPointer<QFerroDialog>> m_seen;
    bool m_answerYes;
};
