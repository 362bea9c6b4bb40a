#pragma once

#include <QList>
#include <QPointer>

#include <functional>

#include "editors/hlbasewidget.h"
#include "editors/schemeelement.h"
#include "xwmeas/zvlogicscheme.h"

class HLDeviceConfigEdit;
class QAction;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class SchemeElementInput;
class SchemeElementPlugin;

namespace XwMeas {
class ZvLogicElementType;
}

// The graphical editor of a logic scheme. The root element (what the scheme
// decides) sits at the right, every element's inputs fan out to its left.
// The person works on input pins: a click on an empty input connects a new
// element, a click on a connected one inserts an element in front of it,
// and the context menu removes what is connected. From the keyboard a
// focused element or input (framed) moves with the arrow keys; Enter
// connects or inserts on an input, Delete removes an element, Tab enters an
// element's own fields and Escape leaves them. Every change of the scheme is
// one undoable modification.
class LogicalSchemeView : public HLBaseWidget
{
    Q_OBJECT
public:
    explicit LogicalSchemeView(QWidget *parent = nullptr);
    ~LogicalSchemeView() override;

    // The element kinds offered for connection, in the order shown.
    virtual QList<const SchemeElementPlugin *> elementPlugins() const = 0;

    QGraphicsView *graphicsView() const { return m_view; }
    QGraphicsScene *scene() const { return m_scene; }
    XwMeas::ZvLogicScheme *scheme() const { return m_scheme; }
    SchemeElement *rootElement() const { return m_root; }
    // Every drawn element, the root first, each before its inputs' elements.
    QList<SchemeElement *> elements() const;

    QAction *connectAction() const { return m_connectAction; }
    QAction *insertAction() const { return m_insertAction; }
    QAction *removeAction() const { return m_removeAction; }
    QAction *removeSingleAction() const { return m_removeSingleAction; }

    // The keyboard's place: an element, or one of its inputs.
    SchemeElement *focusedElement() const { return m_focusElement; }
    // Null while an element itself is focused.
    SchemeElementInput *focusedInput() const;
    void focusElement(SchemeElement *element);
    void focusInput(SchemeElementInput *input);

    // Runs `change` as one undoable modification called `text`; changes made
    // while another one runs become part of it.
    void edit(const QString &text, const std::function<void()> &change, const QString &mergeKey = QString());

    void layoutScheme();

public Q_SLOTS:
    void createContextMenu(const QPoint &pos);
    void updateActionState();
    void connectElement();
    void removeElement();
    void insertElement();
    void removeSingleElement();

protected:
    // Shows `scheme` behind `root` (taken over), replacing what was shown.
    void showScheme(XwMeas::ZvLogicScheme *scheme, SchemeElement *root);
    void clearScheme();
    // Draws the scheme again where the drawing no longer matches it (a
    // change made elsewhere); the keyboard keeps its place where it can.
    void syncWithScheme();
    // Lets `edit` watch what an edit of the scheme changes.
    virtual void watchEdit(HLDeviceConfigEdit &edit) const;
    // The module was put back as it was before a withdrawn edit, which
    // replaces its scheme: show the new one.
    virtual void reloadScheme() { }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslateUi() override;

private:
    const SchemeElementPlugin *pluginFor(const XwMeas::ZvLogicElementType *type) const;
    const SchemeElementPlugin *askPlugin();
    QWidget *dialogParent() const;

    // Model and drawing: a new element of `plugin`'s kind at `pin`.
    SchemeElement *connectNew(SchemeElementInput *pin, const SchemeElementPlugin *plugin);
    // Draws `model` and everything below it, fed into `pin`.
    SchemeElement *drawSubtree(XwMeas::ZvLogicElementConfig *model, SchemeElementInput *pin);
    // Deletes the drawing of `element` and of everything feeding it.
    void deleteSubtree(SchemeElement *element);
    bool drawingMatchesScheme() const;

    // The input pin last clicked (or chosen from the keyboard), or null.
    SchemeElementInput *clickedInput() const;
    void setClickedInput(SchemeElementInput *input);
    // Connects on an empty input, inserts on a connected one.
    void actOn(SchemeElementInput *input);

    SchemeElementInput *inputAt(const QPoint &viewportPos) const;
    SchemeElement *elementAt(const QPoint &viewportPos) const;
    SchemeElement *elementOfItem(const QGraphicsItem *item) const;
    bool handleViewportPress(QMouseEvent *event);
    bool handleKey(QKeyEvent *event);
    bool handleFieldKey(QKeyEvent *event);
    void moveFocus(int key);
    bool focusNextFields(bool forward);
    void focusNeighbourWidget(bool forward);
    // The input that feeds nothing but `element` into its parent.
    SchemeElementInput *inputHolding(SchemeElement *element) const;
    void setFocusTarget(SchemeElement *element, int input);
    void updateFocusMark();
    // Input indices from the root to the focused element, to find its
    // place again after a redraw.
    QList<int> focusPath() const;
    QList<int> pathTo(SchemeElement *element) const;
    void restoreFocusPath(const QList<int> &path, int input);

    QGraphicsView *m_view;
    QGraphicsScene *m_scene;
    QGraphicsRectItem *m_focusMark;
    QAction *m_connectAction;
    QAction *m_insertAction;
    QAction *m_removeAction;
    QAction *m_removeSingleAction;
    QMenu *m_menu;
    QPointer<XwMeas::ZvLogicScheme> m_scheme;
    SchemeElement *m_root = nullptr;
    QPointer<SchemeElement> m_clickedElement;
    int m_clickedInput = -1;
    QPointer<SchemeElement> m_focusElement;
    int m_focusInput = -1;
    HLDeviceConfigEdit *m_edit = nullptr;
};
