/*
 * Lays out the measurement addition dialog: an acquisition-channel picker and a table of
 * measurement group types side by side in a splitter, with OK and Cancel below. Each channel
 * change in the picker resets the type model to that channel. Each reset or change of the type
 * selection reruns updateUiState, which enables OK only when both a channel and a type are
 * selected. The dialog's size and splitter state are read from the user-interface state on
 * construction and written back on destruction.
 */
#include "editors/zvmeasconfigadddialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "editors/zvacqchannelselectionwidget.h"
#include "editors/zvmeasgrouptypeselectionmodel.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

namespace {
// Group name and keys in the user-interface state. The constructor reads them and the destructor
// writes them, so both sides must use the same strings.
const char stateName[] = "ZvMeasConfigAddDialog";
const char sizeKey[] = "DialogSize";
const char splitterKey[] = "SplitterState";
} // namespace

ZvMeasConfigAddDialog::ZvMeasConfigAddDialog(QWidget *parent, HLConfig *config, HLConfigDevice *module,
                                             HLConfigChannelZvAcq *channel)
    : HLDialog(parent)
    , m_splitter(new QSplitter(Qt::Horizontal, this))
    , m_channelBox(new QGroupBox)
    , m_typeBox(new QGroupBox)
    , m_channels(new ZvAcqChannelSelectionWidget)
    , m_typeView(new TableParamsView)
    , m_types(new ZvMeasGroupTypeSelectionModel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    m_channels->setObjectName(QStringLiteral("channels"));
    auto *channelLayout = new QVBoxLayout(m_channelBox);
    channelLayout->addWidget(m_channels);

    m_typeView->setObjectName(QStringLiteral("typeView"));
    m_typeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_typeView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_typeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_typeView->horizontalHeader()->hide();
    m_typeView->verticalHeader()->hide();
    m_typeView->horizontalHeader()->setStretchLastSection(true);
    new TableParamsViewUpdater(m_typeView, m_types);
    auto *typeLayout = new QVBoxLayout(m_typeBox);
    typeLayout->addWidget(m_typeView);

    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->addWidget(m_channelBox);
    m_splitter->addWidget(m_typeBox);
    m_splitter->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter);
    layout->addWidget(m_buttons);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The type model follows every channel the picker selects.
    connect(m_channels, &ZvAcqChannelSelectionWidget::selectionChanged, m_types,
            &ZvMeasGroupTypeSelectionModel::setChannel);
    connect(m_types, &QAbstractItemModel::modelReset, this, &ZvMeasConfigAddDialog::updateUiState);
    connect(m_typeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZvMeasConfigAddDialog::updateUiState);
    connect(m_typeView, &QAbstractItemView::doubleClicked, this, &ZvMeasConfigAddDialog::onDoubleClick);

    m_channels->setDocument(config, module);
    m_channels->selectChannel(channel);
    // The type list starts from whatever channel the picker holds once the given one has been
    // tried.
    m_types->setChannel(m_channels->selectedChannel());

    const HLUiStateWidgetSettings state{QLatin1String(stateName)};
    // 1100 by 600 is used when no size was stored.
    resize(state.value(QLatin1String(sizeKey), QSize(1100, 600)).toSize());
    // restoreState fails on missing or unusable data. The splitter then gives the channel side 900
    // and the type side 200.
    if (!m_splitter->restoreState(state.value(QLatin1String(splitterKey)).toByteArray()))
        m_splitter->setSizes({900, 200});
    m_channels->setFocus();
    retranslateUi();
    // Sets OK's state for the starting selection.
    updateUiState();
}

ZvMeasConfigAddDialog::~ZvMeasConfigAddDialog()
{
    HLUiStateWidgetSettings state{QLatin1String(stateName)};
    state.setValue(QLatin1String(sizeKey), size());
    state.setValue(QLatin1String(splitterKey), m_splitter->saveState());
}

HLConfigChannelZvAcq *ZvMeasConfigAddDialog::selectedChannel() const
{
    return m_channels->selectedChannel();
}

const XwMeas::ZvMeasGroupType *ZvMeasConfigAddDialog::selectedType() const
{
    const QModelIndexList rows = m_typeView->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_types->groupType(rows.first().row());
}

void ZvMeasConfigAddDialog::updateUiState()
{
    // The check covers the case where button() returns no OK button.
    if (QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok))
        ok->setEnabled(selectedChannel() && selectedType());
}

void ZvMeasConfigAddDialog::onDoubleClick()
{
    // A double click while the channel or the type is missing does nothing.
    if (selectedChannel() && selectedType())
        accept();
}

void ZvMeasConfigAddDialog::retranslateUi()
{
    setWindowTitle(tr("New measurement addition"));
    m_channelBox->setTitle(tr("Channel"));
    m_typeBox->setTitle(tr("Measurement Type"));
}

void ZvMeasConfigAddDialog::changeEvent(QEvent *event)
{
    // Titles are set again on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
