/*
 * Builds the progress dialog in code and wires the QFerroRun signals for stage, progress, output
 * lines, error records and the end of the run to its widgets, then starts the process as the last
 * step of construction. onFinished and onSuccessWaitOver settle the final state and enable Ok.
 * Both reject and closeEvent go through mayClose, which may cancel the run and leave the actual
 * closing to the finish handlers through m_closeWhenDone.
 */
#include "firmwareui/qferrodialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "firmware/ferroprogram.h"
#include "firmware/qferroerror.h"
#include "firmware/qferrorun.h"

QFerroDialog::QFerroDialog(QWidget *parent, const QStringList &arguments, int postSuccessWaitMs,
                           const QString &program)
    : QDialog(parent)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_stageLbl(new QLabel(this))
    , m_bootProgress(new QProgressBar(this))
    , m_horizontalLayout(new QHBoxLayout())
    , m_btnDetails(new QPushButton(this))
    , m_outputText(new QPlainTextEdit(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this))
    , m_run(new QFerroRun(this))
    , m_arguments(arguments)
    , m_postSuccessWaitMs(postSuccessWaitMs)
{
    setObjectName(QStringLiteral("QFerroDialog"));
    resize(505, 338);
    setMinimumSize(200, 0);
    setWindowTitle(tr("Firmware update"));

    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_stageLbl->setObjectName(QStringLiteral("stageLbl"));
    QFont font = m_stageLbl->font();
    font.setPointSize(14);
    m_stageLbl->setFont(font);
    m_stageLbl->setText(tr("launch update process"));
    m_bootProgress->setObjectName(QStringLiteral("bootProgress"));
    m_bootProgress->setRange(0, 100);
    m_bootProgress->setValue(0);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Only the top margin is cleared, so the details button sits right under the progress bar.
    m_horizontalLayout->setContentsMargins(m_horizontalLayout->contentsMargins().left(), 0,
                                           m_horizontalLayout->contentsMargins().right(),
                                           m_horizontalLayout->contentsMargins().bottom());
    m_btnDetails->setObjectName(QStringLiteral("btnDetails"));
    m_horizontalLayout->addWidget(m_btnDetails);
    m_horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_outputText->setObjectName(QStringLiteral("outputText"));
    m_outputText->setReadOnly(true);
    // Caps the memory used by a long run: once the limit is reached the oldest lines are dropped.
    m_outputText->setMaximumBlockCount(MaxOutputLines);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    // Ok stays disabled while the process runs; enableButtons turns it on once the run has ended.
    m_buttonBox->setEnabled(false);

    m_verticalLayout->addWidget(m_stageLbl);
    m_verticalLayout->addWidget(m_bootProgress);
    m_verticalLayout->addLayout(m_horizontalLayout);
    m_verticalLayout->addWidget(m_outputText);
    m_verticalLayout->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QFerroDialog::reject);
    showDetail(false);
    connect(m_btnDetails, &QPushButton::clicked, this, [this] { showDetail(!m_outputText->isVisible()); });

    connect(m_run, &QFerroRun::stageChanged, m_stageLbl, &QLabel::setText);
    connect(m_run, &QFerroRun::progressChanged, m_bootProgress, &QProgressBar::setValue);
    connect(m_run, &QFerroRun::lineReceived, m_outputText, &QPlainTextEdit::appendPlainText);
    // The flag tells onFinished that this failure was already reported, so no second box appears
    // for it.
    connect(m_run, &QFerroRun::errorRecordReceived, this, [this](const XwError &err) {
        m_recordShown = true;
        showErrorBox(err.text());
    });
    connect(m_run, &QFerroRun::finished, this, &QFerroDialog::onFinished);
    m_run->setStallTimeoutMs(FerroProgram::stallTimeoutMs());
    // Started only after every connection is in place, so a failure signalled right at start still
    // reaches onFinished.
    m_run->start(program, m_arguments);
}

QFerroDialog::~QFerroDialog() = default;

XwError QFerroDialog::lastError() const
{
    return m_run->result();
}

bool QFerroDialog::isRunning() const
{
    return m_run->isRunning();
}

void QFerroDialog::showErrorBox(const QString &text)
{
    // Raised from the event loop, after the handler that found the error.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            auto *box = new QMessageBox(QMessageBox::Critical, tr("Error"), text, QMessageBox::Ok, this);
            // The box is opened window-modal and not executed, so the dialog keeps updating while
            // it is shown, and it deletes itself on close.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
}

void QFerroDialog::onFinished(const XwError &result)
{
    if (result.isSuccess()) {
        m_bootProgress->setValue(90);
        // A negative wait is clamped to zero; the timer still defers the final step to the event
        // loop, so for -5 ms the bar shows 90 until the next loop turn.
        QTimer::singleShot(qMax(0, m_postSuccessWaitMs), this, &QFerroDialog::onSuccessWaitOver);
        return;
    }
    // Standard error is taken trimmed so that output consisting only of whitespace adds no line
    // below the error text.
    const QString tail = m_run->stderrTail().trimmed();
    m_outputText->appendPlainText(result.text());
    if (!tail.isEmpty())
        m_outputText->appendPlainText(tail);
    // An error record has been shown as it came; a cancellation was asked for.
    if (!m_recordShown && result.code() != QFerroError::Cancelled)
        showErrorBox(result.code() == QFerroError::CannotExecute ? tr("Cannot execute ferro process")
                                                                  : result.text());
    enableButtons();
    // Set when the user chose to stop the run while closing; the dialog closes here because
    // mayClose had to refuse while the process was still alive.
    if (m_closeWhenDone)
        QDialog::reject();
}

void QFerroDialog::onSuccessWaitOver()
{
    m_stageLbl->setText(tr("Done successfully"));
    m_bootProgress->setValue(100);
    enableButtons();
    Q_EMIT successUpdateFinished();
    if (m_closeWhenDone)
        QDialog::reject();
}

void QFerroDialog::enableButtons()
{
    m_buttonBox->setEnabled(true);
    if (QPushButton *ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setFocus();
}

void QFerroDialog::showDetail(bool show)
{
    m_outputText->setVisible(show);
    m_btnDetails->setText(show ? tr("Hide details...") : tr("Show details..."));
    // Expands to 450 pixels high with details; the small value shrinks the dialog as far as its
    // layout allows.
    resize(width(), show ? 450 : 20);
}

bool QFerroDialog::mayClose()
{
    if (!m_run->isRunning())
        return true;
    // A stop has already been requested, so the dialog does not ask again and waits for the run to
    // end.
    if (m_closeWhenDone)
        return false;
    const auto answer = QMessageBox::question(this, tr("Firmware update"),
                                              tr("The firmware update is still running. Stop it?"),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The modal question runs its own event loop, so the process may have ended meanwhile; the
    // running state is checked again before cancelling.
    if (answer == QMessageBox::Yes && m_run->isRunning()) {
        m_closeWhenDone = true;
        m_run->cancel();
    }
    // Closing now requires both a Yes and an ended process; a No always keeps the dialog open.
    return !m_run->isRunning() && answer == QMessageBox::Yes;
}

void QFerroDialog::reject()
{
    if (mayClose())
        QDialog::reject();
}

void QFerroDialog::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the window open; the finish handlers close it later if a stop
    // was requested.
    if (mayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
