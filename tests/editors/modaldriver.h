#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal windows a command opens, in the order the test expects
// them: each step runs once, on the first visible modal window of its
// class. A step runs from a queued call, so it may open further modal
// windows (which later steps answer) without holding up the driver. A
// message box that no step expects is recorded and closed, so a test can
// never hang on one.
class ModalDriver : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;

    ModalDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalDriver::poll);
        m_poll.start(20);
    }

    // `handler` gets the modal window once one of class `className` shows.
    void expect(const char *className, Handler handler) { m_steps.append({className, std::move(handler)}); }
    // A message box answered with `button`; its text is recorded.
    void expectBox(QMessageBox::StandardButton button)
    {
        expect("QMessageBox", [this, button](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            m_boxes << box->text();
            m_titles << box->windowTitle();
            box->button(button)->click();
        });
    }

    bool done() const { return m_steps.isEmpty(); }
    // Texts of every message box seen so far, expected or not.
    QStringList boxes() const { return m_boxes; }
    QStringList titles() const { return m_titles; }

private:
    struct Step
    {
        const char *className;
        Handler handler;
    };

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (m_last && m_last == modal))
            return;
        if (!m_steps.isEmpty() && modal->inherits(m_steps.first().className)) {
            const Step step = m_steps.takeFirst();
            m_last = modal;
            QPointer<QWidget> target = modal;
            QMetaObject::invokeMethod(
                this, [step, target] { if (target) step.handler(target); }, Qt::QueuedConnection);
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_last = modal;
            m_boxes << box->text();
            m_titles << box->windowTitle();
            box->close();
        }
    }

    QTimer m_poll;
    QList<Step> m_steps;
    QStringList m_boxes;
    QStringList m_titles;
    QPointer<QWidget> m_last;
};
