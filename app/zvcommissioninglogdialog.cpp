/*
 * Shows the commissioning log file as a table in a modal dialog, with a module filter. refresh
 * reads the file into the model, rebuilds the module combo box from the model's serials, applies
 * the chosen serial again, fits the columns and rewrites the status text. Choosing another module
 * repeats the last three steps. The constructor reads the dialog size and header state from a
 * settings group, and the destructor writes them back. Columns are fitted automatically until the
 * header restores a saved state or the user resizes any column but the last.
 */
#include "app/zvcommissioninglogdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/zvcommissioninglogmodel.h"
#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioninglogreader.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

// Used both as the dialog's object name and as the settings group for its size and columns.
static const char GroupName[] = "ZvCommissioningLogDialog";

ZvCommissioningLogDialog::ZvCommissioningLogDialog(QWidget *parent)
    : HLDialog(parent)
    , m_moduleLabel(new QLabel(this))
    , m_moduleFilter(new QComboBox(this))
    , m_refresh(new QPushButton(this))
    , m_view(new TableParamsView(this))
    , m_status(new QLabel(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this))
    , m_model(new ZvCommissioningLogModel(this))
{
    setObjectName(QLatin1String(GroupName));
    m_moduleLabel->setObjectName(QStringLiteral("moduleLabel"));
    m_moduleFilter->setObjectName(QStringLiteral("moduleFilter"));
    m_moduleFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_moduleLabel->setBuddy(m_moduleFilter);
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    // Not auto-default, so Return in the dialog does not trigger a refresh.
    m_refresh->setAutoDefault(false);
    m_view->setObjectName(QStringLiteral("logView"));
    m_view->setAlternatingRowColors(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->verticalHeader()->hide();
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setWordWrap(true);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto *filterRow = new QHBoxLayout;
    filterRow->setObjectName(QStringLiteral("filterLayout"));
    filterRow->addWidget(m_moduleLabel);
    filterRow->addWidget(m_moduleFilter);
    filterRow->addStretch(1);
    filterRow->addWidget(m_refresh);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addLayout(filterRow);
    layout->addWidget(m_view);
    layout->addWidget(m_status);
    layout->addWidget(m_buttonBox);

    new TableParamsViewUpdater(m_view, m_model, m_model);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_refresh, &QPushButton::clicked, this, &ZvCommissioningLogDialog::refresh);
    // fillModuleFilter blocks this signal, so it runs only when the choice really changes, not
    // while the list is refilled.
    connect(m_moduleFilter, &QComboBox::currentIndexChanged, this, [this] {
        m_model->setSerialFilter(m_moduleFilter->currentData().toString());
        fitColumns();
        updateStatus();
    });
    retranslate();

    const HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    const QSize size = s.value(QStringLiteral("DialogSize")).toSize();
    // Falls back to 1300×500 when no valid, non-empty size is stored.
    resize(size.isValid() && !size.isEmpty() ? size : QSize(1300, 500));
    // Columns as wide as what they show, in either language, until the user
    // arranges them (now or in an earlier session).
    m_fitColumns = !m_view->horizontalHeader()->restoreState(s.value(QStringLiteral("TableView")).toByteArray());
    // The sectionResized connection comes after the header has been restored and the first refresh
    // has fitted the columns, so those resizes cannot switch fitting off.
    refresh();
    // The last column stretches with the dialog: that is not the user's doing.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
        // m_fitting marks resizes made by fitColumns. The last section is left out because it
        // stretches with the dialog.
        if (!m_fitting && section < m_view->horizontalHeader()->count() - 1)
            m_fitColumns = false;
    });
    m_view->setFocus();
}

ZvCommissioningLogDialog::~ZvCommissioningLogDialog()
{
    // Saving in the destructor stores the state however the dialog is closed.
    saveState();
}

void ZvCommissioningLogDialog::run(QWidget *parent)
{
    // The dialog lives on the stack. It is destroyed, and its state saved, once exec returns.
    ZvCommissioningLogDialog dialog(parent);
    dialog.exec();
}

void ZvCommissioningLogDialog::retranslate()
{
    setWindowTitle(tr("Commissioning Log"));
    m_moduleLabel->setText(tr("&Module:"));
    m_refresh->setText(tr("&Refresh"));
    m_refresh->setShortcut(QKeySequence::Refresh);
    m_refresh->setToolTip(tr("Read the log again (%1)").arg(QKeySequence(QKeySequence::Refresh).toString(QKeySequence::NativeText)));
    // Item 0 is the "All modules" entry. The other items are serials and need no translation.
    if (m_moduleFilter->count() > 0)
        m_moduleFilter->setItemText(0, tr("All modules"));
    // The status text is made of translated strings, so it is rebuilt too.
    updateStatus();
}

void ZvCommissioningLogDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    HLDialog::changeEvent(event);
}

void ZvCommissioningLogDialog::refresh()
{
    XwError err;
    // The entries are set whether or not err reports a failure.
    m_model->setEntries(ZvCommissioningLogReader::read(ZvCommissioningLog::path(), {}, err));
    // Kept until the next refresh; updateStatus shows it in place of the counts.
    m_readError = err.isError() ? err.text() : QString();
    fillModuleFilter();
    // setSerialFilter returns early when the serial is unchanged, but setEntries has already
    // rebuilt the rows.
    m_model->setSerialFilter(m_moduleFilter->currentData().toString());
    fitColumns();
    updateStatus();
}

void ZvCommissioningLogDialog::fitColumns()
{
    if (!m_fitColumns)
        return;
    // Tells the sectionResized handler that these resizes are not the user's.
    m_fitting = true;
    // The last column takes what is left.
    for (int column = 0; column + 1 < m_model->columnCount(); ++column)
        m_view->resizeColumnToContents(column);
    m_fitting = false;
}

void ZvCommissioningLogDialog::fillModuleFilter()
{
    const QString chosen = m_moduleFilter->currentData().toString();
    // Without the blocker, clear() and the refill would emit currentIndexChanged and set the
    // filter to transient values. refresh applies the filter itself afterwards.
    QSignalBlocker blocker(m_moduleFilter);
    m_moduleFilter->clear();
    m_moduleFilter->addItem(tr("All modules"), QString());
    for (const QString &serial : m_model->serials())
        m_moduleFilter->addItem(serial, serial);
    // A module chosen before stays chosen, even when its lines are gone.
    int index = m_moduleFilter->findData(chosen);
    // If serial "A1" was chosen and is gone after a re-read, it is appended as the last item and
    // stays selected. An empty choice finds item 0, "All modules".
    if (index < 0 && !chosen.isEmpty()) {
        m_moduleFilter->addItem(chosen, chosen);
        index = m_moduleFilter->count() - 1;
    }
    m_moduleFilter->setCurrentIndex(qMax(index, 0));
}

void ZvCommissioningLogDialog::updateStatus()
{
    QStringList lines;
    // A read error replaces the counts. An empty log shows a hint and the file path instead.
    if (!m_readError.isEmpty()) {
        lines << m_readError;
    } else if (m_model->entryCount() == 0) {
        lines << tr("No operation on a module has been logged yet") + QStringLiteral(" — ")
                     + QDir::toNativeSeparators(ZvCommissioningLog::path());
    } else {
        // rowCount counts only the rows the filter lets through, while damagedCount counts every
        // line read. An example: "Lines shown: 12, damaged: 2 — " followed by the path.
        QString counts = tr("Lines shown: %1").arg(m_model->rowCount());
        if (const int damaged = m_model->damagedCount())
            counts += QStringLiteral(", ") + tr("damaged: %1").arg(damaged);
        lines << counts + QStringLiteral(" — ") + QDir::toNativeSeparators(ZvCommissioningLog::path());
    }
    // The failed write is reported below whatever line was chosen above.
    const XwError failure = ZvCommissioningLog::lastFailure();
    if (failure.isError())
        lines << tr("A line could not be added to the log: %1").arg(failure.text());
    m_status->setText(lines.join(QLatin1Char('\n')));
}

void ZvCommissioningLogDialog::saveState()
{
    HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    s.setValue(QStringLiteral("DialogSize"), size());
    s.setValue(QStringLiteral("TableView"), m_view->horizontalHeader()->saveState());
    // Writes the settings at once rather than leaving it for later.
    s.sync();
}
