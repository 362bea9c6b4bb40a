/*
 * Reads the configuration of connected modules and of modules in error, and shows for each whether
 * it matches the document, with the selected module's differences beside it. m_read pairs each
 * read result with its document entry; m_comparisons and the list rows follow the same indices.
 * The first read starts after the first show. While the blocking read runs, m_reading keeps the
 * dialog open, disables every button and blocks re-reading and recomparing. Write sends the
 * document into the selected module and reads again; Take loads the module's configuration into
 * its entry and recompares only that row.
 */
#include "app/zvmodulescomparedialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "confdiff/moduleconfigdiff.h"
#include "confdiff/modulereaddiff.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "xwmeas/deviceconfig.h"

namespace {

// Shared look of both lists: flat rows, one selected at a time, last column stretched.
QTreeWidget *makeList(QWidget *parent, const char *name, int columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(columns);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setStretchLastSection(true);
    return list;
}

// A pane of the splitter: `list` under its title, which takes the focus
// to it with its mnemonic.
QLabel *addTitled(QSplitter *splitter, QTreeWidget *list)
{
    auto *pane = new QWidget(splitter);
    auto *layout = new QVBoxLayout(pane);
    // No margins, so each list lines up with the splitter's edge.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(pane);
    // The buddy lets the title's mnemonic move the focus to the list.
    title->setBuddy(list);
    layout->addWidget(title);
    layout->addWidget(list);
    splitter->addWidget(pane);
    return title;
}

} // namespace

ZvModulesCompareDialog::ZvModulesCompareDialog(ZvDevicesConCtrl *conCtrl, HLConfig *config, QWidget *parent)
    : HLDialog(parent)
    , m_conCtrl(conCtrl)
    , m_config(config)
{
    setObjectName(QStringLiteral("modulesCompareDialog"));
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("compareStateLabel"));
    m_state->setWordWrap(true);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // Created on the dialog, then moved into its pane when addTitled adds it to the pane's layout.
    m_modules = makeList(this, "compareModulesList", 2);
    m_modulesTitle = addTitled(splitter, m_modules);
    m_differences = makeList(this, "compareDifferencesTable", 4);
    // A long place wraps rather than hides its end.
    m_differences->setWordWrap(true);
    m_differences->setUniformRowHeights(false);
    // The place takes what the values leave; its tool tip has it whole.
    m_differences->header()->setStretchLastSection(false);
    // Column 0 holds the place; the other three, setting and both values, size to their contents.
    m_differences->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        m_differences->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_differencesTitle = addTitled(splitter, m_differences);
    // Extra width is shared 2 : 5 between modules and differences, starting from 320 and 680
    // pixels.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setSizes({320, 680});

    m_buttons = new QDialogButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("compareButtons"));
    m_writeButton = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_writeButton->setObjectName(QStringLiteral("compareWriteButton"));
    m_takeButton = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_takeButton->setObjectName(QStringLiteral("compareTakeButton"));
    m_readButton = m_buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    m_readButton->setObjectName(QStringLiteral("compareReadButton"));
    QPushButton *close = m_buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("compareCloseButton"));
    // None is auto-default, so Return presses none of the action buttons.
    for (QPushButton *button : {m_writeButton, m_takeButton, m_readButton, close})
        button->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_state);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_buttons);

    // A new current module changes both the differences shown and which actions apply.
    connect(m_modules, &QTreeWidget::currentItemChanged, this, [this] {
        showDifferences();
        updateButtons();
    });
    connect(m_writeButton, &QPushButton::clicked, this, &ZvModulesCompareDialog::writeSelected);
    connect(m_takeButton, &QPushButton::clicked, this, &ZvModulesCompareDialog::takeSelected);
    connect(m_readButton, &QPushButton::clicked, this, &ZvModulesCompareDialog::readModules);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ZvModulesCompareDialog::reject);

    retranslate();
    resize(1040, 480);
    // These set a first state; the read itself starts from showEvent.
    updateState();
    updateButtons();
}

ZvModulesCompareDialog::~ZvModulesCompareDialog() = default;

void ZvModulesCompareDialog::retranslate()
{
    setWindowTitle(tr("Compare with Modules"));
    m_modulesTitle->setText(tr("&Modules:"));
    m_differencesTitle->setText(tr("&Differences (document \u2192 module):"));
    m_modules->setHeaderLabels({tr("Module"), tr("Status")});
    m_differences->setHeaderLabels({tr("Where"), tr("Setting"), tr("In the document"), tr("In the module")});
    m_writeButton->setText(tr("&Write Document to Module"));
    m_writeButton->setToolTip(tr("Write the document's configuration into the selected module"));
    m_takeButton->setText(tr("&Take Module into Document"));
    m_takeButton->setToolTip(tr("Replace the document's configuration of the selected module by the module's (undoable)"));
    m_readButton->setText(tr("&Read Again"));
    // Skipped during a read: m_read is being replaced, and the end of the read compares and shows
    // everything again anyway.
    if (!m_reading) {
        // The differences are words too: say them again in the new language.
        compareAll();
        showModules();
        updateState();
    }
}

void ZvModulesCompareDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The buttons' new texts need their room at once.
        for (QLayout *inner : {m_buttons->layout(), layout()}) {
            // A dialog without a layout is skipped.
            if (inner)
                inner->activate();
        }
    }
    HLDialog::changeEvent(event);
}

void ZvModulesCompareDialog::showEvent(QShowEvent *event)
{
    HLDialog::showEvent(event);
    if (!m_started) {
        // m_started lets only the first showing start a read.
        m_started = true;
        // Once the dialog is on screen, so that its "reading" state shows.
        QTimer::singleShot(0, this, &ZvModulesCompareDialog::readModules);
    }
}

bool ZvModulesCompareDialog::closesOnEscape() const
{
    // Escape is refused for the same reason as reject().
    return !m_reading;
}

void ZvModulesCompareDialog::reject()
{
    // The read runs inside this dialog's call; it ends first.
    if (!m_reading)
        HLDialog::reject();
}

void ZvModulesCompareDialog::readModules()
{
    // Also keeps a second read from starting while one runs, for example from a queued call.
    if (m_reading || !m_conCtrl || !m_config)
        return;
    // Connected modules are read; those in error are listed with it.
    QList<HLConfigDevice *> devices = m_conCtrl->connectedDevices();
    devices += m_conCtrl->errorDevices();
    m_read.clear();
    m_comparisons.clear();
    m_noModules = devices.isEmpty();
    // With nothing to read, or another operation running, the emptied lists and a status message
    // are shown instead of a read.
    if (m_noModules || m_conCtrl->isBusy()) {
        showModules();
        updateState();
        updateButtons();
        m_compared = true;
        return;
    }

    m_compared = false;
    m_reading = true;
    // Set before the blocking call; updateState returns early while m_reading is set, so this text
    // stays until the read ends.
    m_state->setText(tr("Reading the modules' configuration..."));
    showModules();
    updateButtons();
    XwError err;
    // Blocks until every module has answered; m_reading stays set throughout, so closing and
    // re-entry are refused.
    const ZvDeviceReadResults results = m_conCtrl->devsFetchCfg(devices, err);
    m_reading = false;

    HLConfigDevicesCtl *devicesCtl = m_config->devicesCtl();
    for (const ZvDeviceReadResult &read : results) {
        // Results are matched to document entries by instance text; a result without a matching
        // entry is dropped.
        if (HLConfigDevice *entry = devicesCtl->findByInstanceText(read.result.instanceText))
            m_read.append({entry, read});
    }
    compareAll();
    showModules();
    updateState();
    updateButtons();
    m_compared = true;
}

void ZvModulesCompareDialog::compareAll()
{
    m_comparisons.clear();
    for (int row = 0; row < m_read.size(); ++row) {
        // Appended first so compare() can write into the slot at the same index as its m_read row.
        m_comparisons.append(ModuleComparison());
        compare(row);
    }
}

void ZvModulesCompareDialog::compare(int row)
{
    const Module &module = m_read.at(row);
    ModuleComparison &comparison = m_comparisons[row];
    // A row without an entry is shown as an error under the instance and name the module reported.
    if (!module.entry) {
        comparison = ModuleComparison();
        comparison.instance = module.read.result.instanceText;
        comparison.displayName = module.read.result.displayName;
        comparison.status = ModuleComparison::Error;
        return;
    }
    // A read error, or a read that returned no configuration, gives a failed comparison; otherwise
    // the module's JSON and type are compared with the entry.
    if (module.read.result.error.isError() || !module.read.hasConfig)
        comparison = ModuleReadDiff::failed(*module.entry, module.read.result.error);
    else
        comparison = ModuleReadDiff::compare(*module.entry, module.read.json, module.read.moduleType);
}

bool ZvModulesCompareDialog::typesDiffer(int row) const
{
    // A module of another type: its differences say only that.
    const ModuleComparison &comparison = m_comparisons.at(row);
    // True only for exactly one difference, on the module-type field.
    return comparison.differences.size() == 1
           && comparison.differences.first().field == ModuleConfigDiff::moduleTypeField();
}

void ZvModulesCompareDialog::showModules()
{
    // The selection is kept by position, because the list is rebuilt from nothing.
    const int selected = selectedRow();
    m_modules->clear();
    for (const ModuleComparison &comparison : std::as_const(m_comparisons)) {
        QString status;
        switch (comparison.status) {
        case ModuleComparison::Same:
            status = tr("Same");
            break;
        case ModuleComparison::Different:
            // Example: three differences show "Different (3)".
            status = tr("Different (%1)").arg(comparison.differences.size());
            break;
        default:
            status = comparison.error.isError() ? tr("Error: %1").arg(comparison.error.text()) : tr("Error");
            break;
        }
        auto *item = new QTreeWidgetItem(m_modules, {comparison.displayName, status});
        item->setToolTip(0, comparison.instance);
        item->setToolTip(1, status);
    }
    m_modules->resizeColumnToContents(0);
    if (!m_comparisons.isEmpty()) {
        // Example: statuses Same, Different, Error with no earlier selection start at row 1; if
        // all are Same, row 0.
        int row = selected >= 0 && selected < m_comparisons.size() ? selected : -1;
        // Start at the first module that needs attention.
        for (int i = 0; row < 0 && i < m_comparisons.size(); ++i) {
            if (m_comparisons.at(i).status != ModuleComparison::Same)
                row = i;
        }
        m_modules->setCurrentItem(m_modules->topLevelItem(row < 0 ? 0 : row));
    }
    // Called even when the list is empty, which clears the differences.
    showDifferences();
}

void ZvModulesCompareDialog::showDifferences()
{
    m_differences->clear();
    const int row = selectedRow();
    if (row < 0)
        return;
    for (const ConfDifference &difference : m_comparisons.at(row).differences) {
        // Field a is the document's value and b the module's, matching the column headings.
        auto *item = new QTreeWidgetItem(m_differences, {difference.placeText(), difference.field,
                                                         difference.valueText(difference.a),
                                                         difference.valueText(difference.b)});
        // The tool tip gives the whole text, since the place column may wrap or be narrow.
        item->setToolTip(0, difference.displayText());
    }
}

void ZvModulesCompareDialog::updateState()
{
    // Leaves the reading message in place until the read ends.
    if (m_reading)
        return;
    if (m_noModules) {
        m_state->setText(tr("No modules are connected. Open the modules connection (Ctrl+E), then read again."));
        return;
    }
    // Busy counts only while no comparison is held; otherwise the last results stay summarised.
    if (m_conCtrl && m_conCtrl->isBusy() && m_comparisons.isEmpty()) {
        m_state->setText(tr("Another operation is running; read again when it has ended."));
        return;
    }
    int different = 0;
    int failed = 0;
    for (const ModuleComparison &comparison : std::as_const(m_comparisons)) {
        different += comparison.status == ModuleComparison::Different;
        failed += comparison.status == ModuleComparison::Error;
    }
    QStringList text;
    // Example: 2 differing and 1 unreadable give both sentences joined by a space; no comparisons
    // at all give an empty text.
    if (different == 0 && failed == 0 && !m_comparisons.isEmpty())
        text << tr("Every module holds the document's configuration.");
    if (different > 0)
        text << tr("Modules that differ from the document: %1.").arg(different);
    if (failed > 0)
        text << tr("Modules that could not be read: %1.").arg(failed);
    m_state->setText(text.join(QLatin1Char(' ')));
}

int ZvModulesCompareDialog::selectedRow() const
{
    const QTreeWidgetItem *item = m_modules->currentItem();
    const int row = item ? m_modules->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
    // Returns -1 also for a row beyond the comparisons, so callers can index m_comparisons and
    // m_read without further checks.
    return row >= 0 && row < m_comparisons.size() ? row : -1;
}

void ZvModulesCompareDialog::updateButtons()
{
    const int row = selectedRow();
    // Idle means no read of this dialog's own and no operation running on the controller.
    const bool idle = !m_reading && m_conCtrl && !m_conCtrl->isBusy();
    // Write needs a differing module that has a document entry.
    const bool different = row >= 0 && m_comparisons.at(row).status == ModuleComparison::Different
                           && m_read.at(row).entry;
    m_writeButton->setEnabled(idle && different);
    // Take is also refused for a module of another type, whose only difference is its type.
    m_takeButton->setEnabled(idle && different && !typesDiffer(row));
    m_readButton->setEnabled(idle);
}

void ZvModulesCompareDialog::writeSelected()
{
    const int row = selectedRow();
    // The enabled state is checked, so a call while the button is off does nothing.
    if (row < 0 || !m_writeButton->isEnabled())
        return;
    HLConfigDevice *entry = m_read.at(row).entry;
    XwError err;
    // The operation tells its result itself; the module is then read again.
    m_conCtrl->devsWriteCfg({entry}, err);
    // Every module is read again, not only the written one.
    readModules();
}

void ZvModulesCompareDialog::takeSelected()
{
    const int row = selectedRow();
    if (row < 0 || !m_takeButton->isEnabled())
        return;
    Module &module = m_read[row];
    HLDeviceConfigEdit edit(module.entry, tr("Take module configuration into document"));
    module.entry->deviceConfig()->loadConfig(module.read.json);
    edit.commit();
    // Only this row is compared again, against the read already held; no module is read.
    compare(row);
    showModules();
    updateState();
    updateButtons();
}
