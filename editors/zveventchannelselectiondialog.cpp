/*
 * Wraps the event selection widget with OK and Cancel, plus an optional Reset button. The
 * constructor loads the document into the widget, selects the current event and restores the saved
 * size; the destructor saves the size again. Selection changes and Reset keep m_resetChosen and
 * the OK button's state current. The delegate reads selectedChannel and isResetChosen after the
 * dialog is accepted.
 */
#include "editors/zveventchannelselectiondialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/zveventchannelselectionwidget.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "uikit/hluistatewidgetsettings.h"

namespace {
// Settings group and key under which the dialog size is kept between openings.
const char stateName[] = "ZvEventChannelSelectionDialog";
const char sizeKey[] = "DialogSize";
} // namespace

ZvEventChannelSelectionDialog::ZvEventChannelSelectionDialog(QWidget *parent, HLConfig *config,
                                                             HLConfigChannelZvEvent *current, HLConfigDevice *local)
    : HLDialog(parent)
    , m_widget(new ZvEventChannelSelectionWidget(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    layout->addWidget(m_buttons);

    m_widget->setConfig(config, nullptr);
    m_widget->setLocalDevice(local);
    // The filter starts on the row's module; a later setFilterDevice call replaces it.
    m_widget->setFilterDevice(local);
    m_widget->selectChannel(current);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_widget, &ZvEventChannelSelectionWidget::selectionChanged, this,
            &ZvEventChannelSelectionDialog::onSelectionChanged);
    connect(m_widget, &ZvEventChannelSelectionWidget::doubleClicked, this,
            &ZvEventChannelSelectionDialog::onDoubleClicked);

    // 900 by 600 is used when no size has been saved.
    resize(HLUiStateWidgetSettings(QLatin1String(stateName)).value(QLatin1String(sizeKey), QSize(900, 600)).toSize());
    m_widget->setFocus();
    retranslateUi();
    updateUiState();
}

ZvEventChannelSelectionDialog::~ZvEventChannelSelectionDialog()
{
    HLUiStateWidgetSettings(QLatin1String(stateName)).setValue(QLatin1String(sizeKey), size());
}

void ZvEventChannelSelectionDialog::enableReset()
{
    // A second call does nothing, so the box never gets two Reset buttons.
    if (m_resetButton)
        return;
    m_resetButton = m_buttons->addButton(QDialogButtonBox::Reset);
    connect(m_resetButton, &QPushButton::clicked, this, &ZvEventChannelSelectionDialog::reset);
    updateUiState();
}

void ZvEventChannelSelectionDialog::setFilterDevice(HLConfigDevice *device)
{
    m_widget->setFilterDevice(device);
}

HLConfigChannelZvEvent *ZvEventChannelSelectionDialog::selectedChannel() const
{
    return m_widget->selectedChannel();
}

void ZvEventChannelSelectionDialog::updateUiState()
{
    if (QPushButton *ok = m_buttons->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_resetButton || selectedChannel());
}

void ZvEventChannelSelectionDialog::onDoubleClicked()
{
    // A double-click accepts only while an event is selected.
    if (selectedChannel())
        accept();
}

void ZvEventChannelSelectionDialog::reset()
{
    // Clearing the selection may report a null event, which leaves the flag alone, and the flag is
    // then set.
    m_widget->clearSelection();
    m_resetChosen = true;
    updateUiState();
}

void ZvEventChannelSelectionDialog::onSelectionChanged(HLConfigChannelZvEvent *event)
{
    // A null event leaves a pending reset in place; only choosing an event cancels it.
    if (event)
        m_resetChosen = false;
    updateUiState();
}

void ZvEventChannelSelectionDialog::retranslateUi()
{
    setWindowTitle(tr("Event Selection"));
}

void ZvEventChannelSelectionDialog::changeEvent(QEvent *event)
{
    // The title is retranslated before the event is passed on to the base class.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    HLDialog::changeEvent(event);
}
