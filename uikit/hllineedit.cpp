/*
 * Builds the edit's context menu from its current state, feeds the edit's text and cursor signals
 * into a change tracker, and installs a shortcut filter on the edit.
 */
#include "uikit/hllineedit.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QIcon>
#include <QMenu>
#include <QPointer>

#include "uikit/hlshortcuteventfilter.h"
#include "uikit/hltextchangetracker.h"

HLLineEdit::HLLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_tracker(new HLTextChangeTracker(QString(), this))
{
    // Both signals go to the tracker, which pairs a text change with the cursor move that follows
    // it.
    connect(this, &QLineEdit::textChanged, m_tracker, &HLTextChangeTracker::onWidgetTextChanged);
    connect(this, &QLineEdit::cursorPositionChanged, m_tracker, &HLTextChangeTracker::onWidgetPosChanged);
    // The filter is parented to the edit and is deleted with it.
    installEventFilter(new HLShortcutEventFilter(this));
}

void HLLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Guarded: the edit (and with it the menu) may go away while it is open.
    QPointer<QMenu> menu = createContextMenu();
    // exec blocks until the menu closes; if the edit died meanwhile the menu went with it, the
    // pointer is null and delete does nothing.
    menu->exec(event->globalPos());
    delete menu;
}

QMenu *HLLineEdit::createContextMenu()
{
    auto *menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    // Nothing may leave a password field through the clipboard.
    const bool revealable = echoMode() == QLineEdit::Normal;

    // Cut, Paste and Delete appear only in an editable edit; Copy and Select All always appear.
    if (editable) {
        QAction *a = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-cut")), tr("Cu&t"), this, &QLineEdit::cut);
        a->setShortcut(QKeySequence::Cut);
        // Cut and Copy need a selection and normal echo mode; Delete needs only a selection, since
        // it puts nothing on the clipboard.
        a->setEnabled(selected && revealable);
    }
    QAction *copy = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("&Copy"), this, &QLineEdit::copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(selected && revealable);
    if (editable) {
        QAction *a = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-paste")), tr("&Paste"), this, &QLineEdit::paste);
        a->setShortcut(QKeySequence::Paste);
        const QClipboard *cb = QGuiApplication::clipboard();
        // Paste is enabled only while the clipboard holds text.
        a->setEnabled(cb && !cb->text().isEmpty());
        QAction *d = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Delete"), this, &QLineEdit::del);
        d->setShortcut(QKeySequence::Delete);
        d->setEnabled(selected);
    }
    menu->addSeparator();
    QAction *all = menu->addAction(tr("Select All"), this, &QLineEdit::selectAll);
    all->setShortcut(QKeySequence::SelectAll);
    // Select All is disabled on empty text and when all of it is already selected.
    all->setEnabled(!text().isEmpty() && selectedText() != text());
    return menu;
}
