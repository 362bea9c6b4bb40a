/*
 * Builds the dialog that pairs connected devices with firmware files and lets the user choose
 * which ones to update. The constructor lays out the widgets, then either loads one given file or
 * searches the default folders. It turns the files and devices into records, restores earlier
 * checkmarks and the table layout from settings, and shows where the boot utility resolves. The
 * buttons change the model's selection, and every selection change enables Ok only while something
 * is chosen. The destructor writes the size, header state and checkmarks back.
 */
#include "firmwareui/firmwareupdatedialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "devops/hlerrorindication.h"
#include "devops/zvdevicesconctrl.h"
#include "firmware/ferroprogram.h"
#include "firmware/fwsigningkey.h"
#include "firmwareui/firmwareupdaterecordsmodel.h"
#include "fwupdate/firmwarefilesearch.h"
#include "hlconfig/hlconfigdevice.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

// Settings group for size and header state, also used as the object name; checkmarks live in a
// subgroup of it.
static const char GroupName[] = "FirmwareUpdateDialog";
static const char SelectionGroup[] = "DeviceSelection";

FirmwareUpdateDialog::FirmwareUpdateDialog(QWidget *parent, ZvDevicesConCtrl *ctrl, const QString &filePath)
    : HLDialog(parent)
    , m_verticalLayout(new QVBoxLayout(this))
    , m_fwRecordsView(new TableParamsView(this))
    , m_foldersLbl(new QLabel(this))
    , m_programLbl(new QLabel(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
    , m_model(new FirmwareUpdateRecordsModel(this))
{
    setObjectName(QLatin1String(GroupName));
    setWindowTitle(tr("Firmware Update"));
    resize(646, 477);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_fwRecordsView->setObjectName(QStringLiteral("fwRecordsView"));
    m_fwRecordsView->setAlternatingRowColors(true);
    m_fwRecordsView->horizontalHeader()->setStretchLastSection(true);
    m_fwRecordsView->verticalHeader()->hide();
    m_foldersLbl->setObjectName(QStringLiteral("foldersLbl"));
    m_foldersLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_foldersLbl->setWordWrap(true);
    m_programLbl->setObjectName(QStringLiteral("programLbl"));
    m_programLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_verticalLayout->addWidget(m_fwRecordsView);
    m_verticalLayout->addWidget(m_foldersLbl);
    m_verticalLayout->addWidget(m_programLbl);
    m_verticalLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_updater = new TableParamsViewUpdater(m_fwRecordsView, m_model, m_model);
    const HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    const QSize size = s.value(QStringLiteral("DialogSize")).toSize();
    // A missing or zero-area stored size, as on a first run, falls back to 1000 by 500.
    resize(size.isValid() && !size.isEmpty() ? size : QSize(1000, 500));

    // The files to choose from.
    XwError keyErr;
    const FwRsaPublicKey key = FwSigningKey::load(keyErr);
    FirmwareFileRecords files;
    if (!filePath.isEmpty()) {
        // err starts from the key's load result and is passed to loadFile; whatever it holds
        // afterwards decides whether the message is shown.
        XwError err = keyErr;
        files = FirmwareFileSearch::loadFile(filePath, key, err);
        if (err.isError())
            HLErrorIndication::instance()->showErrorMsg(tr("Cannot load firmware file"), err);
        // The path is shown even when loading failed, so the user sees which file was meant.
        m_foldersLbl->setText(tr("Firmware file: %1").arg(QDir::toNativeSeparators(filePath)));
    } else {
        // Named so that a user who finds no file knows where to put one.
        const QStringList dirs = FirmwareFileSearch::directories(QCoreApplication::applicationDirPath());
        QStringList shown;
        for (const QString &dir : dirs)
            shown << QDir::toNativeSeparators(dir);
        m_foldersLbl->setText(tr("Firmware folders searched: %1").arg(shown.join(QStringLiteral("; "))));
        // Without a usable key no folder is searched and the list stays empty, whereas a file
        // given explicitly is still loaded.
        if (keyErr.isSuccess())
            files = FirmwareFileSearch::findFiles(dirs, key);
    }

    const FirmwareUpdateRecords records =
        FirmwareUpdateRecord::forDevices(ctrl ? ctrl->connectedDevices() : QList<HLConfigDevice *>(), files);
    const HLUiStateWidgetSettings marks = s.subGroup(QLatin1String(SelectionGroup));
    for (const QSharedPointer<FirmwareUpdateRecord> &record : records) {
        // Records without a file never take a stored mark; the others default to unchecked when no
        // mark was stored.
        if (record->status() != FirmwareUpdateRecord::NoFile)
            record->setSelected(marks.value(selectionKey(record->configDevice()->refKey()), false).toBool());
    }
    m_model->setRecords(records);
    m_fwRecordsView->horizontalHeader()->restoreState(s.value(QStringLiteral("TableView")).toByteArray());

    const QString program = FerroProgram::configured();
    const QString resolved = FerroProgram::resolve(program);
    // When resolving finds nothing, the configured name is shown so the user can see what was
    // looked for.
    m_programLbl->setText(resolved.isEmpty() ? tr("Boot utility: '%1' not found").arg(program)
                                             : tr("Boot utility: %1").arg(resolved));

    m_clear = m_buttonBox->addButton(tr("Clear selection"), QDialogButtonBox::ResetRole);
    m_selectAllUpgradable = m_buttonBox->addButton(tr("Select All Upgradable"), QDialogButtonBox::ActionRole);
    m_selectAll = m_buttonBox->addButton(tr("Select All"), QDialogButtonBox::ActionRole);
    connect(m_clear, &QAbstractButton::clicked, m_model, &FirmwareUpdateRecordsModel::clearSelection);
    connect(m_selectAllUpgradable, &QAbstractButton::clicked, m_model,
            &FirmwareUpdateRecordsModel::selectAllUpgradable);
    connect(m_selectAll, &QAbstractButton::clicked, m_model, &FirmwareUpdateRecordsModel::selectAll);
    connect(m_model, &FirmwareUpdateRecordsModel::recordSelectionChanged, this,
            &FirmwareUpdateDialog::updateActionsState);
    // Sets Ok for the restored marks, since setRecords ran before the signal was connected.
    updateActionsState();
}

FirmwareUpdateDialog::~FirmwareUpdateDialog()
{
    saveState();
}

QString FirmwareUpdateDialog::selectionKey(const QString &refKey)
{
    // The same mapping is used for reading and writing, so marks round-trip; for example "a/b" is
    // stored as "a-b".
    return QString(refKey).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QAbstractButton *FirmwareUpdateDialog::okButton() const
{
    return m_buttonBox->button(QDialogButtonBox::Ok);
}

FirmwareUpdateRecords FirmwareUpdateDialog::selectedRecords() const
{
    return m_model->selectedRecords();
}

void FirmwareUpdateDialog::updateActionsState()
{
    // Ok is enabled only while at least one record is selected.
    okButton()->setEnabled(!selectedRecords().isEmpty());
}

void FirmwareUpdateDialog::saveState()
{
    HLUiStateWidgetSettings s{QLatin1String(GroupName)};
    s.setValue(QStringLiteral("DialogSize"), size());
    s.setValue(QStringLiteral("TableView"), m_fwRecordsView->horizontalHeader()->saveState());
    HLUiStateWidgetSettings marks = s.subGroup(QLatin1String(SelectionGroup));
    // Only records with a file and a device are written; stored marks for NoFile records are left
    // as they were rather than reset.
    for (const QSharedPointer<FirmwareUpdateRecord> &record : m_model->sharedRecords()) {
        if (record->status() != FirmwareUpdateRecord::NoFile && record->configDevice())
            marks.setValue(selectionKey(record->configDevice()->refKey()), record->selected());
    }
    // Writes the settings out now rather than leaving it to a later flush.
    s.sync();
}
