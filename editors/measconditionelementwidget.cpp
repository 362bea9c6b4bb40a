/*
 * Builds the condition box in a raised frame: two read-only fields naming the module and
 * measurement, and a combo of condition types. A click or certain keys on the fields become
 * measSelectionRequested, a combo change made by the person becomes condTypeChosen, and the
 * reference's channel signals redraw the fields. m_showing tells changes the code makes while
 * showing the model from the person's, so the model's condition is not echoed back. The element
 * and the reference are held by QPointer, so a deleted one reads as null and the box falls back to
 * "<Not selected>".
 */
#include "editors/measconditionelementwidget.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvmeascondtype.h"

namespace {
// Wide enough for "Channel 12: Displacement (Peak-Peak)"; the tooltip has the rest.
constexpr int FieldWidth = 240;
// This is applied to the measurement field when its reference finds no channel.
const char unresolvedStyle[] = "QLineEdit { color : red;}";
} // namespace

MeasConditionElementWidget::MeasConditionElementWidget(XwMeas::ZvLogicElementConfigMeasCond *element,
                                                       HLConfigChannelZvRefMeas *ref, QWidget *parent)
    : HLBaseWidget(parent)
    , m_element(element)
    , m_ref(ref)
    , m_deviceLabel(new QLabel)
    , m_measLabel(new QLabel)
    , m_conditionLabel(new QLabel)
    , m_device(new QLineEdit)
    , m_meas(new QLineEdit)
    , m_condition(new QComboBox)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(2);
    m_device->setObjectName(QStringLiteral("device"));
    m_meas->setObjectName(QStringLiteral("meas"));
    m_condition->setObjectName(QStringLiteral("condition"));
    // Both fields are read-only and filtered by this widget, so their presses and keys reach
    // eventFilter.
    for (QLineEdit *field : {m_device, m_meas}) {
        field->setReadOnly(true);
        field->setMinimumWidth(FieldWidth);
        field->setCursor(Qt::PointingHandCursor);
        field->installEventFilter(this);
    }
    m_deviceLabel->setBuddy(m_device);
    m_measLabel->setBuddy(m_meas);
    m_conditionLabel->setBuddy(m_condition);

    auto *form = new QFormLayout(frame);
    form->addRow(m_deviceLabel, m_device);
    form->addRow(m_measLabel, m_meas);
    form->addRow(m_conditionLabel, m_condition);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Embedded in the scheme's scene the box is a window of its own: its
    // size is the scene's business, not the window system's.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(frame);
    // Tab goes module, then measurement, then condition.
    setTabOrder(m_device, m_meas);
    setTabOrder(m_meas, m_condition);

    // Index -1 (an empty combo, as during clear()) and changes made while m_showing is set emit
    // nothing.
    connect(m_condition, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_showing || index < 0)
            return;
        // Row i is the i-th entry of ZvMeasCondTypes::list(), the order fillConditions adds them
        // in; an index past the list emits null.
        Q_EMIT condTypeChosen(XwMeas::ZvMeasCondTypes::list().value(index));
    });
    // Without a reference the fields only ever show the unselected text.
    if (ref) {
        connect(ref, &HLConfigChannelZvRef::channelDetected, this, &MeasConditionElementWidget::showMeasInfo);
        connect(ref, &HLConfigChannelZvRef::channelRemoved, this, &MeasConditionElementWidget::showMeasInfo);
        connect(ref, &HLConfigChannelZvRef::channelParamsChanged, this, &MeasConditionElementWidget::showMeasInfo);
    }
    retranslateUi();
    // retranslateUi has just filled the combo, so setMeasCond can find the type's row.
    if (m_element)
        setMeasCond(m_element->condType());
}

void MeasConditionElementWidget::fillConditions()
{
    // clear() and the refill move the current index; the flag keeps those moves from emitting
    // condTypeChosen.
    m_showing = true;
    const int current = m_condition->currentIndex();
    m_condition->clear();
    for (const XwMeas::ZvMeasCondType *type : XwMeas::ZvMeasCondTypes::list())
        m_condition->addItem(type->displayName());
    // The row is restored by position, so with the list in the same order the same type stays
    // chosen; a former -1 leaves nothing chosen.
    m_condition->setCurrentIndex(current);
    m_showing = false;
}

void MeasConditionElementWidget::startMeasSelection()
{
    Q_EMIT measSelectionRequested();
}

void MeasConditionElementWidget::setMeasCond(const XwMeas::ZvMeasCondType *type)
{
    // A type not in the list gives -1 and is ignored; so is the row already shown, which avoids a
    // needless index change.
    const int index = int(XwMeas::ZvMeasCondTypes::list().indexOf(type));
    if (index < 0 || index == m_condition->currentIndex())
        return;
    m_showing = true;
    m_condition->setCurrentIndex(index);
    m_showing = false;
}

void MeasConditionElementWidget::uiUpdate()
{
    if (m_element)
        setMeasCond(m_element->condType());
    showMeasInfo();
}

void MeasConditionElementWidget::showMeasInfo()
{
    QString device;
    QString meas;
    bool resolved = false;
    // A deleted or absent reference reads as null here and is shown as not selected.
    const XwMeas::ZvConfigRefMeas *configRef = m_ref ? m_ref->measRef() : nullptr;
    if (configRef && configRef->isValid()) {
        device = m_ref->deviceText();
        meas = m_ref->channelText();
        // A valid reference may name a channel that no longer exists: its texts are shown, but in
        // red.
        resolved = m_ref->measChannel() != nullptr;
    } else {
        // Not chosen yet (or its measurement was removed): nothing to name.
        meas = tr("<Not selected>");
    }
    // Device stays empty when nothing is selected, so the module field is cleared too.
    const QList<QPair<QLineEdit *, QString>> fields{{m_device, device}, {m_meas, meas}};
    for (const auto &[field, text] : fields) {
        // Text is set only when it differs; the tooltip carries the whole text, and cursor 0 shows
        // its start in a field only FieldWidth wide.
        if (field->text() != text)
            field->setText(text);
        field->setToolTip(text);
        field->setCursorPosition(0);
    }
    // An empty style sheet removes the red again once the channel resolves.
    const QString style = resolved ? QString() : QString::fromLatin1(unresolvedStyle);
    if (m_meas->styleSheet() != style)
        m_meas->setStyleSheet(style);
}

bool MeasConditionElementWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two line edits are handled here; any other watched object goes straight to the base
    // class.
    if (watched != m_device && watched != m_meas)
        return HLBaseWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Focus is set explicitly because the read-only field does not see this press.
        static_cast<QWidget *>(watched)->setFocus(Qt::MouseFocusReason);
        // After the press is done with: a dialog opened inside it would
        // leave the scene holding the mouse for this box.
        event->ignore();
        // A zero-delay timer queues the request to the event loop, so it runs after this handler
        // returns.
        QTimer::singleShot(0, this, &MeasConditionElementWidget::startMeasSelection);
        // The press is consumed, so the field itself never handles it.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_F2:
            // Unlike a click, these keys start the selection directly.
            startMeasSelection();
            return true;
        default:
            break;
        }
    }
    // Other events, such as Tab and typing, pass on to the base class.
    return HLBaseWidget::eventFilter(watched, event);
}

void MeasConditionElementWidget::retranslateUi()
{
    m_deviceLabel->setText(tr("Module"));
    m_measLabel->setText(tr("Measurement"));
    m_conditionLabel->setText(tr("Condition"));
    // The combo is refilled so the condition names follow the current language.
    fillConditions();
    showMeasInfo();
}
