/*
 * Shows the configuration check's problems in a table sorted through a proxy, with a summary line
 * and Go To and Close buttons. Each change of the document marks the list stale and, while the
 * window is visible, restarts a single-shot timer, so the check runs once the edits pause; a
 * hidden window checks again when it is next shown. refresh runs the check again and keeps the
 * current problem selected where it still exists. goToCurrent maps the sorted row back to the
 * model before emitting goToRequested. Size and header layout come from settings on construction
 * and go back on destruction.
 */
#include "app/zvconfigcheckwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/zvconfigcheckmodel.h"
#include "confcheck/configchecker.h"
#include "hlconfig/hlconfig.h"
#include "uikit/hluistatewidgetsettings.h"

// The object name and the settings group share this text.
static const char GroupName[] = "ZvConfigCheckWindow";

ZvConfigCheckWindow::ZvConfigCheckWindow(HLConfig *config, QWidget *parent)
    : HLDialog(parent, Qt::Window)
    , m_config(config)
    , m_summary(new QLabel(this))
    , m_view(new QTableView(this))
    , m_goTo(new QPushButton(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this))
    , m_model(new ZvConfigCheckModel(this))
    , m_proxy(new QSortFilterProxyModel(this))
{
    setObjectName(QLatin1String(GroupName));
    setModal(false);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortRole(ZvConfigCheckModel::SortRole);
    m_view->setObjectName(QStringLiteral("problemsView"));
    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setAlternatingRowColors(true);
    m_view->setWordWrap(false);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSortingEnabled(true);
    // Unsorted until a header is clicked: the check's own order, module by module.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_summary->setBuddy(m_view);
    m_goTo->setObjectName(QStringLiteral("goToButton"));
    // No button here is auto-default, so Return reaches the table's activated signal instead of
    // pressing a button.
    m_goTo->setAutoDefault(false);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->addButton(m_goTo, QDialogButtonBox::ActionRole);
    if (QPushButton *close = m_buttonBox->button(QDialogButtonBox::Close)) {
        close->setObjectName(QStringLiteral("closeButton"));
        close->setAutoDefault(false);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->addWidget(m_summary);
    layout->addWidget(m_view);
    layout->addWidget(m_buttonBox);
    // The explicit tab order goes table, Go To, Close.
    setTabOrder(m_view, m_goTo);
    setTabOrder(m_goTo, m_buttonBox->button(QDialogButtonBox::Close));

    m_timer.setSingleShot(true);
    m_timer.setInterval(RefreshDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &ZvConfigCheckWindow::refresh);
    if (config) {
        // Every change restarts the 300 ms timer, so a burst of edits leads to a single check
        // after the last of them; while hidden only the flag is set.
        connect(config, &HLStoredObject::modified, this, [this] {
            m_stale = true;
            if (isVisible())
                m_timer.start();
        });
    }
    // Return and a double click both activate a row.
    connect(m_view, &QAbstractItemView::activated, this, &ZvConfigCheckWindow::goToCurrent);
    connect(m_goTo, &QPushButton::clicked, this, &ZvConfigCheckWindow::goToCurrent);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();

    // The settings are read once here; saveState writes the same keys.
    const HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    const QSize size = s.value(QStringLiteral("DialogSize")).toSize();
    // A stored size that is missing, invalid or empty falls back to 1000 × 400.
    resize(size.isValid() && !size.isEmpty() ? size : QSize(1000, 400));
    // When no stored header layout can be restored, as on a first run, the first three columns get
    // fixed widths and the last stretches.
    if (!m_view->horizontalHeader()->restoreState(s.value(QStringLiteral("TableView")).toByteArray())) {
        m_view->setColumnWidth(ZvConfigCheckModel::SeverityColumn, 110);
        m_view->setColumnWidth(ZvConfigCheckModel::ModuleColumn, 220);
        m_view->setColumnWidth(ZvConfigCheckModel::PlaceColumn, 300);
    }
    // Fills the table at once; this also clears m_stale, which starts true.
    refresh();
}

ZvConfigCheckWindow::~ZvConfigCheckWindow()
{
    saveState();
}

void ZvConfigCheckWindow::retranslate()
{
    setWindowTitle(tr("Check Configuration"));
    m_goTo->setText(tr("&Go To"));
    m_goTo->setToolTip(tr("Show the item of the current row in its editor (Return, double click)"));
    m_view->setAccessibleName(tr("Problems"));
    m_goTo->setAccessibleName(m_goTo->text().remove(QLatin1Char('&')));
    updateSummary();
}

void ZvConfigCheckWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Texts of the problems are made in the language of the moment.
        m_timer.start();
    }
    HLDialog::changeEvent(event);
}

void ZvConfigCheckWindow::showEvent(QShowEvent *event)
{
    // Catches changes made while hidden, which did not start the timer.
    if (m_stale)
        refresh();
    HLDialog::showEvent(event);
}

void ZvConfigCheckWindow::refresh()
{
    // Stopping the timer drops a pending check that this one makes needless, whether it was called
    // by the timer or directly.
    m_timer.stop();
    m_stale = false;
    // The current cell is mapped through the proxy because the view may be sorted; with no current
    // cell the row is -1 and `before` is not used.
    const QModelIndex current = m_proxy->mapToSource(m_view->currentIndex());
    const ConfigCheckProblem before = m_model->problem(current.row());
    const bool hadCurrent = current.isValid();
    m_model->setProblems(ConfigChecker::check(m_config));
    // The earlier problem is looked up by identity in the new list; if it is gone or nothing was
    // current, the first row of the sorted view is taken, when there is one.
    int row = hadCurrent ? m_model->rowOf(before) : -1;
    QModelIndex next = row >= 0 ? m_proxy->mapFromSource(m_model->index(row, 0)) : m_proxy->index(0, 0);
    if (next.isValid())
        m_view->setCurrentIndex(next);
    // Go To stays usable only while there is a row to go to.
    m_goTo->setEnabled(m_model->rowCount() > 0);
    updateSummary();
}

void ZvConfigCheckWindow::updateSummary()
{
    const int errors = m_model->errorCount();
    // Example: 5 rows of which 2 are errors show "Errors: 2, warnings: 3."
    const int warnings = m_model->rowCount() - errors;
    if (m_model->rowCount() == 0)
        m_summary->setText(tr("No problems found."));
    else
        m_summary->setText(tr("Errors: %1, warnings: %2.").arg(errors).arg(warnings));
}

void ZvConfigCheckWindow::goToCurrent()
{
    // Mapping the view row to the model row keeps the emitted problem right whichever column is
    // sorted.
    const QModelIndex index = m_proxy->mapToSource(m_view->currentIndex());
    if (index.isValid())
        Q_EMIT goToRequested(m_model->problem(index.row()));
}

void ZvConfigCheckWindow::saveState()
{
    HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    s.setValue(QStringLiteral("DialogSize"), size());
    s.setValue(QStringLiteral("TableView"), m_view->horizontalHeader()->saveState());
    // Written at once, since this runs from the destructor.
    s.sync();
}
