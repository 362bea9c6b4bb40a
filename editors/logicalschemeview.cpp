/*
 * Shows a logic scheme as a tree of element boxes in a graphics scene. The root's first input is
 * fed by the scheme's base element, each element's inputs by its children, and children are drawn
 * to the left. drawSubtree and syncWithScheme build the drawing from the model through matching
 * plugins. Editing actions change the model and the drawing together inside edit(), which makes
 * one HLDeviceConfigEdit and can roll it back when an element's afterConnect set-up is refused. An
 * event filter on the view and its viewport handles keys, focus and clicks. The focus target (an
 * element or one of its inputs) drives keyboard moves and a dashed mark, while the clicked input
 * decides which actions are enabled.
 */
#include "editors/logicalschemeview.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "editors/schemeconnectdialog.h"
#include "editors/schemeelement.h"
#include "editors/schemeelementinput.h"
#include "editors/schemeelementoutput.h"
#include "editors/schemeelementpinconnection.h"
#include "editors/schemeelementplugin.h"
#include "editors/schemelayout.h"
#include "hlconfig/hldeviceconfigedit.h"
#include "xwmeas/zvlogicelementconfig.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"

namespace {
// Above the pins and lines.
constexpr qreal FocusMarkZ = 1e7 + 1;
// The gap between the focused box or pin and the dashed mark drawn around it.
constexpr qreal FocusMarkMargin = 4;
// Room around the drawing inside the scene.
constexpr qreal SceneMargin = 20;
} // namespace

// The view, scene, actions and menu take this widget as parent. The focus mark is handed to the
// scene below.
LogicalSchemeView::LogicalSchemeView(QWidget *parent)
    : HLBaseWidget(parent)
    , m_view(new QGraphicsView(this))
    , m_scene(new QGraphicsScene(this))
    , m_focusMark(new QGraphicsRectItem)
    , m_connectAction(new QAction(this))
    , m_insertAction(new QAction(this))
    , m_removeAction(new QAction(this))
    , m_removeSingleAction(new QAction(this))
    , m_menu(new QMenu(this))
{
    m_view->setObjectName(QStringLiteral("schemeView"));
    // Items move with every layout; a spatial index would be rebuilt each
    // time, and a scheme has too few items for lookups to need one.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view->setScene(m_scene);
    // The root sits at the right with its inputs growing to the left, so a drawing smaller than
    // the view keeps to the right edge.
    m_view->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setFocusPolicy(Qt::StrongFocus);
    // Filtering the view catches keys and focus changes. Filtering the viewport catches mouse
    // presses before the scene gets them.
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to this widget goes on to the view, where the filter handles it.
    setFocusProxy(m_view);

    m_focusMark->setZValue(FocusMarkZ);
    m_focusMark->setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    m_focusMark->setVisible(false);
    // The scene owns the mark. clearScheme deletes only elements, so the mark stays for the next
    // scheme.
    m_scene->addItem(m_focusMark);

    m_connectAction->setObjectName(QStringLiteral("actionConnect"));
    m_insertAction->setObjectName(QStringLiteral("actionInsertElement"));
    m_removeAction->setObjectName(QStringLiteral("actionRemove"));
    m_removeSingleAction->setObjectName(QStringLiteral("actionRemoveSingle"));
    m_menu->setObjectName(QStringLiteral("schemeMenu"));
    m_menu->addActions({m_connectAction, m_insertAction, m_removeAction, m_removeSingleAction});
    connect(m_connectAction, &QAction::triggered, this, &LogicalSchemeView::connectElement);
    connect(m_insertAction, &QAction::triggered, this, &LogicalSchemeView::insertElement);
    connect(m_removeAction, &QAction::triggered, this, &LogicalSchemeView::removeElement);
    connect(m_removeSingleAction, &QAction::triggered, this, &LogicalSchemeView::removeSingleElement);
    connect(m_view, &QWidget::customContextMenuRequested, this, &LogicalSchemeView::createContextMenu);
    connect(m_scene, &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem *item) {
                // The keyboard's place follows into the box whose field has the focus.
                if (SchemeElement *element = elementOfItem(item))
                    setFocusTarget(element, -1);
            });
    retranslateUi();
    // With nothing clicked yet, updateActionState disables all four actions.
    updateActionState();
}

LogicalSchemeView::~LogicalSchemeView()
{
    // The elements own items of the scene, which goes first otherwise.
    clearScheme();
}

void LogicalSchemeView::retranslateUi()
{
    m_connectAction->setText(tr("Connect..."));
    m_insertAction->setText(tr("Insert element..."));
    m_removeAction->setText(tr("Remove all connected elements"));
    m_removeSingleAction->setText(tr("Remove one connected element"));
}

QList<SchemeElement *> LogicalSchemeView::elements() const
{
    return SchemeLayout::preOrder(m_root);
}

void LogicalSchemeView::watchEdit(HLDeviceConfigEdit &edit) const
{
    // Gets each edit before its change runs; this view takes nothing from it.
    Q_UNUSED(edit);
}

void LogicalSchemeView::edit(const QString &text, const std::function<void()> &change, const QString &mergeKey)
{
    // A nested call joins the outer edit. Its change runs inside that edit, and only the outermost
    // call commits, so one user action is one undoable step.
    if (m_edit) {
        change();
        return;
    }
    HLDeviceConfigEdit edit(text, mergeKey);
    watchEdit(edit);
    // m_edit points at the local edit only while change() runs, so a change body can call rollback
    // through it. It is cleared before the commit.
    m_edit = &edit;
    change();
    m_edit = nullptr;
    edit.commit();
}

// ---- drawing --------------------------------------------------------------

const SchemeElementPlugin *LogicalSchemeView::pluginFor(const XwMeas::ZvLogicElementType *type) const
{
    // Plugins are matched by type id, so a type object other than the plugin's own still finds its
    // plugin. A null type finds nothing.
    for (const SchemeElementPlugin *plugin : elementPlugins()) {
        if (type && plugin->elementType()->id() == type->id())
            return plugin;
    }
    return nullptr;
}

void LogicalSchemeView::showScheme(XwMeas::ZvLogicScheme *scheme, SchemeElement *root)
{
    // Clearing first also resets the clicked input and the focus.
    clearScheme();
    m_scheme = scheme;
    m_root = root;
    // With a root that has no inputs, or no base element, only the root is laid out.
    if (m_root && m_scheme && m_scheme->baseElement() && !m_root->inputs().isEmpty())
        drawSubtree(m_scheme->baseElement(), m_root->inputs().first());
    layoutScheme();
    // The keyboard starts at the root.
    setFocusTarget(m_root, -1);
}

void LogicalSchemeView::clearScheme()
{
    deleteSubtree(m_root);
    m_root = nullptr;
    m_scheme = nullptr;
    m_clickedElement = nullptr;
    m_clickedInput = -1;
    setFocusTarget(nullptr, -1);
    updateActionState();
}

SchemeElement *LogicalSchemeView::drawSubtree(XwMeas::ZvLogicElementConfig *model, SchemeElementInput *pin)
{
    struct Pending
    {
        XwMeas::ZvLogicElementConfig *model;
        SchemeElementInput *pin;
    };
    SchemeElement *first = nullptr;
    // Walks an explicit stack instead of recursing. The result is the element drawn for `model`
    // itself, or null when it could not be drawn.
    QList<Pending> stack{{model, pin}};
    while (!stack.isEmpty()) {
        const Pending next = stack.takeLast();
        // An element of a kind not offered is not drawn, nor what feeds it.
        const SchemeElementPlugin *plugin = pluginFor(next.model->type());
        SchemeElement *element = plugin ? plugin->createElement(next.model, m_scene) : nullptr;
        if (!element || !element->output()) {
            delete element;
            continue;
        }
        // Wires the new element's output to the input it was queued for.
        new SchemeElementPinConnection(next.pin, element->output());
        if (!first)
            first = element;
        // Children are pushed in reverse so input 0 is drawn first: with three inputs, 2, 1 and 0
        // are pushed and 0 is popped first. Empty model inputs, and model inputs past the
        // element's pins, are skipped.
        for (qsizetype k = next.model->inputs().size() - 1; k >= 0; --k) {
            XwMeas::ZvLogicElementConfig *input = next.model->input(int(k));
            if (input && k < element->inputs().size())
                stack.append({input, element->inputs().at(k)});
        }
    }
    return first;
}

void LogicalSchemeView::deleteSubtree(SchemeElement *element)
{
    const QList<SchemeElement *> doomed = SchemeLayout::preOrder(element);
    // Depth first: the elements feeding an element go before it.
    for (qsizetype i = doomed.size() - 1; i >= 0; --i)
        delete doomed.at(i);
}

void LogicalSchemeView::layoutScheme()
{
    SchemeLayout::apply(m_root);
    // The scene is as large as the drawing, also after parts were removed:
    // the boxes, with room for the pins and lines beside them.
    QRectF bounds;
    for (const SchemeElement *element : elements())
        bounds |= element->sceneRect();
    // Pins and the gap between columns stick out sideways past the boxes. So the sides get
    // SceneMargin plus pin length plus gap, while top and bottom get only SceneMargin, e.g. 20.
    const qreal margin = SceneMargin + SchemeElementPin::Length + SchemeLayout::ColumnGap;
    m_scene->setSceneRect(bounds.adjusted(-margin, -SceneMargin, margin, SceneMargin));
    // The mark follows the boxes to their new places.
    updateFocusMark();
}

bool LogicalSchemeView::drawingMatchesScheme() const
{
    // With nowhere to draw, the drawing matches only when there is no scheme either.
    if (!m_root || m_root->inputs().isEmpty())
        return !m_scheme;
    if (!m_scheme)
        return false;
    struct Pair
    {
        const SchemeElement *drawn;
        const XwMeas::ZvLogicElementConfig *model;
    };
    // Drawing and model are walked in step. A model element without a plugin must have no drawing,
    // and every shown one must be drawn from that same model element, with as many inputs.
    QList<Pair> stack{{m_root->inputElement(0), m_scheme->baseElement()}};
    while (!stack.isEmpty()) {
        const Pair pair = stack.takeLast();
        const bool shown = pair.model && pluginFor(pair.model->type());
        if (!shown) {
            if (pair.drawn)
                return false;
            continue;
        }
        if (!pair.drawn || pair.drawn->modelElement() != pair.model
            || pair.drawn->inputs().size() != pair.model->inputs().size())
            return false;
        for (int k = 0; k < pair.model->inputs().size(); ++k)
            stack.append({pair.drawn->inputElement(k), pair.model->input(k)});
    }
    return true;
}

void LogicalSchemeView::syncWithScheme()
{
    if (drawingMatchesScheme())
        return;
    // The focus is kept as a path of input indexes from the root, because the elements it points
    // at are about to be deleted and redrawn.
    const QList<int> path = focusPath();
    const int input = m_focusInput;
    if (m_root && !m_root->inputs().isEmpty()) {
        // Only what feeds the root is redrawn; the root element itself stays.
        deleteSubtree(m_root->inputElement(0));
        if (m_scheme && m_scheme->baseElement())
            drawSubtree(m_scheme->baseElement(), m_root->inputs().first());
    }
    layoutScheme();
    restoreFocusPath(path, input);
    updateActionState();
}

// ---- editing ----------------------------------------------------------------

QWidget *LogicalSchemeView::dialogParent() const
{
    // Dialogs and message boxes are parented to the top-level window.
    return window();
}

const SchemeElementPlugin *LogicalSchemeView::askPlugin()
{
    SchemeConnectDialog dialog(dialogParent(), elementPlugins());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.selectedPlugin();
}

SchemeElement *LogicalSchemeView::connectNew(SchemeElementInput *pin, const SchemeElementPlugin *plugin)
{
    // The root's input stands for the scheme's base. Any other pin is an input index of its
    // owner's model element, and an owner without a model element gets nothing. The callers have
    // already checked m_scheme.
    SchemeElement *owner = pin->element();
    XwMeas::ZvLogicElementConfig *model = nullptr;
    if (owner == m_root)
        model = m_scheme->insertAtBase(plugin->elementType());
    else if (owner->modelElement())
        model = m_scheme->insertAtInput(owner->modelElement(), owner->inputIndex(pin), plugin->elementType());
    if (!model)
        return nullptr;
    SchemeElement *added = plugin->createElement(model, m_scene);
    if (!added || !added->output()) {
        delete added;
        // What the new element displaced (at its input 0) goes back.
        m_scheme->removeElement(model, model->inputs().isEmpty() ? -1 : 0);
        return nullptr;
    }
    new SchemeElementPinConnection(pin, added->output());
    return added;
}

void LogicalSchemeView::connectElement()
{
    SchemeElementInput *pin = clickedInput();
    // Connect applies only to an empty input.
    if (!pin || pin->connection() || !m_scheme)
        return;
    const SchemeElementPlugin *plugin = askPlugin();
    // The dialog may have outlived what was clicked.
    pin = clickedInput();
    if (!plugin || !pin || pin->connection() || !m_scheme)
        return;
    // owner is held in a QPointer because afterConnect runs during the edit and the drawing may
    // change under it. Index and path are taken now to restore the focus after a rollback.
    QPointer<SchemeElement> owner = pin->element();
    const int index = owner->inputIndex(pin);
    const QList<int> where = pathTo(owner);
    bool reload = false;
    edit(tr("Connect %1").arg(plugin->displayText()), [&] {
        SchemeElement *added = connectNew(pin, plugin);
        if (!added)
            return;
        layoutScheme();
        setFocusTarget(added, -1);
        // afterConnect lets the new element finish its own set-up, and true keeps it. The guard
        // tells whether the element still exists afterwards.
        QPointer<SchemeElement> guard = added;
        if (added->afterConnect())
            return;
        // Its set-up was cancelled: the element goes again, leaving no trace.
        if (guard && owner && guard->modelElement() && m_scheme) {
            m_scheme->removeElement(guard->modelElement(), -1);
            delete guard.data();
            layoutScheme();
            setFocusTarget(owner, index);
        } else if (m_edit) {
            m_edit->rollback();
            reload = true;
        }
    });
    if (reload) {
        // Redraws from the restored model and puts the focus back on the same input by path.
        reloadScheme();
        restoreFocusPath(where, index);
    }
    updateActionState();
}

void LogicalSchemeView::insertElement()
{
    SchemeElementInput *pin = clickedInput();
    // Insertion needs a fed input: the new element goes between the pin and what feeds it.
    if (!pin || !pin->connection() || !m_scheme)
        return;
    const SchemeElementPlugin *plugin = askPlugin();
    pin = clickedInput();
    if (!plugin || !pin || !pin->connection() || !m_scheme)
        return;
    // An element without inputs cannot take the old subtree, so that subtree is lost. The user
    // confirms first, and the clicked input is looked up again after the box closes.
    if (plugin->inputCount() == 0) {
        const QString text = QStringLiteral("%1\n%2\n%3")
                                 .arg(tr("Inserted element has no inputs."),
                                      tr("All connected to selected input elements would be removed!"),
                                      tr("Proceed with operation?"));
        if (QMessageBox::warning(dialogParent(), tr("Element insertion"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
            != QMessageBox::Yes)
            return;
        pin = clickedInput();
        if (!pin || !pin->connection() || !m_scheme)
            return;
    }
    const QList<int> where = pathTo(pin->element());
    const int index = pin->element()->inputIndex(pin);
    bool reload = false;
    edit(tr("Insert %1").arg(plugin->displayText()), [&] {
        // The old connection is removed first so the pin is free for connectNew.
        SchemeElement *old = pin->connectedElement();
        delete pin->connection();
        SchemeElement *added = connectNew(pin, plugin);
        if (!added) {
            // Connecting failed, so the old element is wired back to the pin.
            new SchemeElementPinConnection(pin, old->output());
        } else if (added->inputs().isEmpty()) {
            // The model dropped the old subtree: so does the drawing.
            deleteSubtree(old);
        } else {
            // Otherwise the old subtree hangs from the new element's first input.
            new SchemeElementPinConnection(added->inputs().first(), old->output());
        }
        layoutScheme();
        if (!added)
            return;
        // The hook runs only when an element was added; layoutScheme above runs in both cases.
        setFocusTarget(added, -1);
        // The hook runs once, here.
        if (!added->afterConnect() && m_edit) {
            // What the insertion replaced comes back with the module as it was.
            m_edit->rollback();
            reload = true;
        }
    });
    if (reload) {
        reloadScheme();
        restoreFocusPath(where, index);
    }
    updateActionState();
}

void LogicalSchemeView::removeElement()
{
    SchemeElementInput *pin = clickedInput();
    if (!pin || !pin->connection() || !m_scheme)
        return;
    if (QMessageBox::question(dialogParent(), tr("Elements removal"),
                              tr("Do you want to remove ALL connected to this input elements?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    pin = clickedInput();
    if (!pin || !pin->connection() || !m_scheme)
        return;
    // Taken after the second lookup, so it is the element the user confirmed.
    SchemeElement *old = pin->connectedElement();
    edit(tr("Remove elements"), [&] {
        // The model takes the whole subtree in one go, each element once.
        if (old->modelElement())
            m_scheme->removeElement(old->modelElement(), -1);
        deleteSubtree(old);
        layoutScheme();
        // The focus goes back to the input that is now empty.
        focusInput(pin);
    });
    updateActionState();
}

void LogicalSchemeView::removeSingleElement()
{
    SchemeElementInput *pin = clickedInput();
    if (!pin || !pin->connection() || !m_scheme)
        return;
    if (QMessageBox::question(dialogParent(), tr("Element removal"),
                              tr("Do you want to remove one connected to this input element?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    pin = clickedInput();
    if (!pin || !pin->connection() || !m_scheme)
        return;
    SchemeElement *old = pin->connectedElement();
    XwMeas::ZvLogicElementConfig *model = old->modelElement();
    // Indexes of the model's fed inputs. The first is kept and hooked to the clicked pin in place
    // of the removed element.
    QList<int> connected;
    for (int k = 0; model && k < model->inputs().size(); ++k) {
        if (model->input(k))
            connected.append(k);
    }
    // With two or more fed inputs, the others' subtrees are lost. E.g. with inputs 0 and 2 fed,
    // input 0 is kept and input 2's subtree goes.
    if (connected.size() > 1) {
        const QString text = QStringLiteral("%1\n%2\n%3")
                                 .arg(tr("Removed element has more than one connected input."),
                                      tr("All elements connected not to first input would be removed!"),
                                      tr("Proceed with operation?"));
        if (QMessageBox::warning(dialogParent(), tr("Elements removal"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
            != QMessageBox::Yes)
            return;
        pin = clickedInput();
        // After the box, the same element and model must still be there, or nothing is removed.
        if (!pin || pin->connectedElement() != old || old->modelElement() != model)
            return;
    }
    // -1 when no input is fed: the element goes alone and the pin is left empty.
    const int keep = connected.isEmpty() ? -1 : connected.first();
    edit(tr("Remove element"), [&] {
        SchemeElement *kept = keep >= 0 ? old->inputElement(keep) : nullptr;
        // The kept element's connection is deleted before `old` goes; the pin is rewired to the
        // kept element afterwards.
        if (kept)
            delete old->inputs().at(keep)->connection();
        for (int k = 0; k < old->inputs().size(); ++k) {
            if (k != keep)
                deleteSubtree(old->inputElement(k));
        }
        // removeElement is given the same kept input, so the model keeps the same subtree as the
        // drawing.
        if (model)
            m_scheme->removeElement(model, keep);
        delete old;
        if (kept)
            new SchemeElementPinConnection(pin, kept->output());
        layoutScheme();
        if (kept)
            focusElement(kept);
        else
            focusInput(pin);
    });
    updateActionState();
}

// ---- pins, menu and actions -----------------------------------------------

SchemeElementInput *LogicalSchemeView::clickedInput() const
{
    // The clicked input is kept as an element plus index. value() gives null for -1 or for an
    // index that is no longer there.
    return m_clickedElement ? m_clickedElement->inputs().value(m_clickedInput) : nullptr;
}

void LogicalSchemeView::setClickedInput(SchemeElementInput *input)
{
    m_clickedElement = input ? input->element() : nullptr;
    m_clickedInput = input ? input->element()->inputIndex(input) : -1;
}

void LogicalSchemeView::updateActionState()
{
    const SchemeElementInput *pin = clickedInput();
    const bool connected = pin && pin->connection();
    // Connect is enabled only on an empty input; insert and both removals only on a fed one. With
    // no clicked input, all four are disabled.
    m_connectAction->setEnabled(pin && !connected);
    m_insertAction->setEnabled(connected);
    m_removeAction->setEnabled(connected);
    m_removeSingleAction->setEnabled(connected);
}

void LogicalSchemeView::actOn(SchemeElementInput *input)
{
    setClickedInput(input);
    updateActionState();
    // This is what a click or Enter on an input does: connect when it is empty, insert when it is
    // fed.
    if (m_connectAction->isEnabled())
        m_connectAction->trigger();
    else if (m_insertAction->isEnabled())
        m_insertAction->trigger();
}

void LogicalSchemeView::createContextMenu(const QPoint &pos)
{
    SchemeElementInput *pin = inputAt(pos);
    // Only inputs have a menu. The input also becomes the focus target, so the keyboard carries on
    // from there.
    if (!pin)
        return;
    setClickedInput(pin);
    setFocusTarget(pin->element(), pin->element()->inputIndex(pin));
    updateActionState();
    m_menu->exec(m_view->viewport()->mapToGlobal(pos));
}

SchemeElement *LogicalSchemeView::elementOfItem(const QGraphicsItem *item) const
{
    if (!item)
        return nullptr;
    // A pin gives its element directly. Any other item must be an element's proxy or lie inside
    // it, e.g. a field in the box.
    if (item->type() == SchemeElementPin::Type)
        return static_cast<const SchemeElementPin *>(item)->element();
    for (SchemeElement *element : elements()) {
        if (element->proxy() == item || element->proxy()->isAncestorOf(item))
            return element;
    }
    return nullptr;
}

SchemeElementInput *LogicalSchemeView::inputAt(const QPoint &viewportPos) const
{
    // Items come topmost first, so the uppermost input pin under the point wins.
    for (QGraphicsItem *item : m_view->items(viewportPos)) {
        if (item->type() == SchemeElementPin::Type && static_cast<SchemeElementPin *>(item)->isInput())
            return static_cast<SchemeElementInput *>(item);
    }
    return nullptr;
}

SchemeElement *LogicalSchemeView::elementAt(const QPoint &viewportPos) const
{
    for (QGraphicsItem *item : m_view->items(viewportPos)) {
        if (SchemeElement *element = elementOfItem(item))
            return element;
    }
    return nullptr;
}

bool LogicalSchemeView::handleViewportPress(QMouseEvent *event)
{
    // Returns true, which keeps the press from the scene, only for a left press on an input pin.
    if (event->button() != Qt::LeftButton)
        return false;
    const QPoint pos = event->position().toPoint();
    SchemeElementInput *pin = inputAt(pos);
    if (!pin) {
        // Into the box, where its own fields take the click.
        if (SchemeElement *element = elementAt(pos))
            setFocusTarget(element, -1);
        return false;
    }
    // The view takes the focus and the scene's field focus is dropped, so the following keys go to
    // handleKey.
    m_view->setFocus(Qt::MouseFocusReason);
    m_scene->setFocusItem(nullptr);
    setFocusTarget(pin->element(), pin->element()->inputIndex(pin));
    actOn(pin);
    return true;
}

// ---- keyboard -------------------------------------------------------------

SchemeElementInput *LogicalSchemeView::focusedInput() const
{
    // An index of -1 (the element itself) gives null.
    return m_focusElement ? m_focusElement->inputs().value(m_focusInput) : nullptr;
}

void LogicalSchemeView::focusElement(SchemeElement *element)
{
    setFocusTarget(element, -1);
}

void LogicalSchemeView::focusInput(SchemeElementInput *input)
{
    setFocusTarget(input ? input->element() : nullptr, input ? input->element()->inputIndex(input) : -1);
}

void LogicalSchemeView::setFocusTarget(SchemeElement *element, int input)
{
    m_focusElement = element;
    // An index out of range falls back to the element itself, e.g. input 3 on a two-input element.
    m_focusInput = element && input >= 0 && input < element->inputs().size() ? input : -1;
    updateFocusMark();
    // Scrolls so that the mark is visible with 10 pixels around it.
    if (m_focusElement)
        m_view->ensureVisible(m_focusMark->sceneBoundingRect(), 10, 10);
}

void LogicalSchemeView::updateFocusMark()
{
    QRectF rect;
    if (const SchemeElementInput *pin = focusedInput())
        rect = pin->sceneBoundingRect();
    else if (m_focusElement)
        rect = m_focusElement->sceneRect();
    m_focusMark->setRect(rect.adjusted(-FocusMarkMargin, -FocusMarkMargin, FocusMarkMargin, FocusMarkMargin));
    // The mark shows only while the view has the keyboard focus; an empty target gives a null rect
    // and hides it.
    m_focusMark->setVisible(!rect.isNull() && m_view->hasFocus());
}

SchemeElementInput *LogicalSchemeView::inputHolding(SchemeElement *element) const
{
    // Gives the parent's input that this element feeds, or null for the root or an element without
    // a parent.
    int index = -1;
    SchemeElement *parent = element ? element->parentElement(&index) : nullptr;
    return parent ? parent->inputs().value(index) : nullptr;
}

void LogicalSchemeView::moveFocus(int key)
{
    SchemeElement *element = m_focusElement;
    // With no target yet, any arrow key starts at the root.
    if (!element) {
        setFocusTarget(m_root, -1);
        return;
    }
    // On an input, Left enters what feeds it, Right goes back to its element, and Up or Down step
    // to the next input within range.
    if (SchemeElementInput *pin = focusedInput()) {
        const int k = m_focusInput;
        switch (key) {
        case Qt::Key_Left:
            if (SchemeElement *child = pin->connectedElement())
                setFocusTarget(child, -1);
            break;
        case Qt::Key_Right:
            setFocusTarget(element, -1);
            break;
        case Qt::Key_Up:
            if (k > 0)
                setFocusTarget(element, k - 1);
            break;
        case Qt::Key_Down:
            if (k + 1 < element->inputs().size())
                setFocusTarget(element, k + 1);
            break;
        default:
            break;
        }
        return;
    }
    // On an element, Left goes to its first input and Right to the parent's input it feeds.
    switch (key) {
    case Qt::Key_Left:
        if (!element->inputs().isEmpty())
            setFocusTarget(element, 0);
        break;
    case Qt::Key_Right:
        if (SchemeElementInput *holder = inputHolding(element))
            focusInput(holder);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // To the neighbouring input of the parent, or what feeds it.
        int index = -1;
        SchemeElement *parent = element->parentElement(&index);
        // E.g. Up from the element on input 2 moves to input 1. There the element feeding it is
        // chosen, or the empty input itself.
        const int next = index + (key == Qt::Key_Up ? -1 : 1);
        if (!parent || next < 0 || next >= parent->inputs().size())
            break;
        if (SchemeElement *sibling = parent->inputElement(next))
            setFocusTarget(sibling, -1);
        else
            setFocusTarget(parent, next);
        break;
    }
    default:
        break;
    }
}

bool LogicalSchemeView::focusNextFields(bool forward)
{
    // From the focused element on, in drawing order, the next box with fields.
    QList<SchemeElement *> order = elements();
    if (!forward)
        std::reverse(order.begin(), order.end());
    // A focus element not in the list, or none, starts from the first. The focused element is
    // tried first, so Tab from a box with fields enters its own fields.
    const qsizetype start = qMax<qsizetype>(0, order.indexOf(m_focusElement.data()));
    for (qsizetype i = start; i < order.size(); ++i) {
        if (order.at(i)->focusFields())
            return true;
    }
    return false;
}

void LogicalSchemeView::focusNeighbourWidget(bool forward)
{
    // Walks the focus chain from the view, skipping widgets that take no Tab focus, are hidden or
    // disabled, or lie inside the view (the boxes' fields). Coming back to the view means there is
    // nowhere else to go.
    QWidget *w = m_view;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w != m_view
             && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window()) || !w->isEnabled()
                 || m_view->isAncestorOf(w)));
    if (w != m_view)
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool LogicalSchemeView::handleKey(QKeyEvent *event)
{
    const int key = event->key();
    SchemeElementInput *pin = focusedInput();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveFocus(key);
        return true;
    case Qt::Key_Home:
        setFocusTarget(m_root, -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pin)
            actOn(pin);
        else if (m_focusElement)
            m_focusElement->activate();
        return true;
    case Qt::Key_Delete: {
        // An element goes from the input it feeds; an input loses what feeds it.
        SchemeElementInput *target = pin ? pin : inputHolding(m_focusElement);
        if (target && target->connection()) {
            setClickedInput(target);
            updateActionState();
            // Shift+Delete removes the whole subtree and Delete only the one element; both ask
            // first.
            if (event->modifiers() & Qt::ShiftModifier)
                removeElement();
            else
                removeSingleElement();
        }
        return true;
    }
    case Qt::Key_Menu: {
        SchemeElementInput *target = pin ? pin : inputHolding(m_focusElement);
        if (target)
            createContextMenu(m_view->mapFromScene(target->outerEnd()));
        return true;
    }
    case Qt::Key_Tab:
        // Tab first walks through the boxes that have fields, then leaves the scheme; Backtab
        // leaves at once.
        if (!focusNextFields(true))
            focusNeighbourWidget(true);
        return true;
    case Qt::Key_Backtab:
        focusNeighbourWidget(false);
        return true;
    default:
        return false;
    }
}

bool LogicalSchemeView::handleFieldKey(QKeyEvent *event)
{
    // While a field has the focus, only Escape is taken; every other key goes on to the field.
    if (event->key() != Qt::Key_Escape)
        return false;
    // Back from the box's fields to moving between elements.
    SchemeElement *element = elementOfItem(m_scene->focusItem());
    m_scene->setFocusItem(nullptr);
    setFocusTarget(element ? element : m_focusElement.data(), -1);
    return true;
}

bool LogicalSchemeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Keys go to a box's field when the scene has a focus item, and to element navigation
            // otherwise.
            return m_scene->focusItem() ? handleFieldKey(key) : handleKey(key);
        }
        case QEvent::FocusIn: {
            auto *focus = static_cast<QFocusEvent *>(event);
            if (focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason) {
                // Tabbing into the scheme lands on its elements, not in the
                // first field of some box.
                QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
                // The original event is swallowed and one with another reason is sent in its
                // place, which then takes the branch below.
                QCoreApplication::sendEvent(m_view, &other);
                return true;
            }
            // The first focus without a target lands on the root.
            if (!m_focusElement)
                setFocusTarget(m_root, -1);
            updateFocusMark();
            break;
        }
        case QEvent::FocusOut:
            updateFocusMark();
            break;
        default:
            break;
        }
    } else if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonPress) {
        return handleViewportPress(static_cast<QMouseEvent *>(event));
    }
    return HLBaseWidget::eventFilter(watched, event);
}

QList<int> LogicalSchemeView::focusPath() const
{
    return pathTo(m_focusElement);
}

QList<int> LogicalSchemeView::pathTo(SchemeElement *element) const
{
    // Input indexes from the root down to `element`, e.g. {0, 1} for root input 0, then input 1 of
    // the element found there. Empty for the root, for null, or for an element whose parent chain
    // stops before the root.
    QList<int> path;
    while (element && element != m_root) {
        int index = -1;
        SchemeElement *parent = element->parentElement(&index);
        if (!parent)
            return {};
        path.prepend(index);
        element = parent;
    }
    return path;
}

void LogicalSchemeView::restoreFocusPath(const QList<int> &path, int input)
{
    // Follows the path through the rebuilt drawing. `input` applies only when the whole path still
    // leads to an element.
    SchemeElement *element = m_root;
    for (int index : path) {
        SchemeElement *next = element ? element->inputElement(index) : nullptr;
        if (!next) {
            // As far as the path still leads: the input where it ends.
            setFocusTarget(element, index);
            return;
        }
        element = next;
    }
    setFocusTarget(element, input);
}
