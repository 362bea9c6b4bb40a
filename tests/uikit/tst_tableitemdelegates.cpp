/*
 * Tests the item delegates that work over a plain item model rather than a parameter model: combo
 * boxes of texts and of No/Yes, a push button, a LED and a row of icons. ShownTable puts one
 * delegate on column 0 of a shown TableParamsView over a CountingModel. A case can then open the
 * editor with F2, move and close it with keys, and count the edit-role writes that reach the
 * model. The editor cases check that opening and closing without a change writes nothing, while a
 * changed choice writes once. The LED case checks painting and the icon case checks the size hint.
 */
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "uikit/boolboxeditordelegate.h"
#include "uikit/comboboxeditordelegate.h"
#include "uikit/leddelegate.h"
#include "uikit/multiicondelegate.h"
#include "uikit/pushbuttondelegate.h"
#include "uikit/tableparamsview.h"

// The delegates that do not need a parameter column, over a plain item model
// whose writes are counted.
class CountingModel : public QStandardItemModel
{
public:
    CountingModel()
        : QStandardItemModel(1, 2)
    {
    }

    // Only EditRole writes are counted, so the UserRole lists and DecorationRole values a case
    // sets up do not count.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == Qt::EditRole)
            ++writes;
        return QStandardItemModel::setData(index, value, role);
    }

    int writes = 0;
};

class ShownTable
{
public:
    explicit ShownTable(QAbstractItemDelegate *delegate)
    {
        view.setModel(&model);
        view.setItemDelegateForColumn(0, delegate);
        // Making the view the delegate's parent means the view deletes the delegate when the table
        // goes away.
        delegate->setParent(&view);
        view.resize(400, 200);
        view.show();
    }

    bool activate() { return QTest::qWaitForWindowActive(&view); }

    // F2 opens the editor of the current cell, and that editor then holds focus. The cast gives
    // null if no combo box opened.
    QComboBox *openCombo()
    {
        view.setFocus();
        view.setCurrentIndex(model.index(0, 0));
        QTest::keyClick(&view, Qt::Key_F2);
        return qobject_cast<QComboBox *>(QApplication::focusWidget());
    }

    // The key goes to whichever widget has focus, which is the open editor while editing. It is
    // used for Down as well as for closing keys.
    void closeWith(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    CountingModel model;
    TableParamsView view;
};

class TestTableItemDelegates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comboBoxOfTexts_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("text");

        QTest::newRow("opened and closed") << 0 << 0 << "ICP";
        QTest::newRow("next text") << 1 << 1 << "Voltage";
    }

    void comboBoxOfTexts()
    {
        QFETCH(int, downs);
        QFETCH(int, writes);
        QFETCH(QString, text);

        ShownTable table(new ComboBoxEditorDelegate);
        // The texts to offer come from UserRole and the current text from EditRole. writes is then
        // reset, so only the editor's writes count.
        table.model.setData(table.model.index(0, 0), QStringList{"Charge", "ICP", "Voltage"}, Qt::UserRole);
        table.model.setData(table.model.index(0, 0), QStringLiteral("ICP"), Qt::EditRole);
        table.model.writes = 0;
        QVERIFY(table.activate());
        QComboBox *combo = table.openCombo();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("ICP"));
        for (int i = 0; i < downs; ++i)
            table.closeWith(Qt::Key_Down);
        table.closeWith(Qt::Key_Return);
        // QTRY waits until focus is back on the view, that is, until the editor has closed.
        QTRY_VERIFY(QApplication::focusWidget() == &table.view);
        QCOMPARE(table.model.writes, writes);
        QCOMPARE(table.model.index(0, 0).data(Qt::EditRole).toString(), text);
    }

    void boolBox_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("value");

        QTest::newRow("opened and closed") << 0 << 0 << false;
        QTest::newRow("to yes") << 1 << 1 << true;
    }

    void boolBox()
    {
        QFETCH(int, downs);
        QFETCH(int, writes);
        QFETCH(bool, value);

        ShownTable table(new BoolBoxEditorDelegate);
        // The unsigned 0 opens at No, item 0, and one Down moves to Yes.
        table.model.setData(table.model.index(0, 0), 0u, Qt::EditRole);
        table.model.writes = 0;
        QVERIFY(table.activate());
        QComboBox *combo = table.openCombo();
        QVERIFY(combo);
        QCOMPARE(combo->itemText(0), QStringLiteral("No"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Yes"));
        for (int i = 0; i < downs; ++i)
            table.closeWith(Qt::Key_Down);
        table.closeWith(Qt::Key_Return);
        QTRY_VERIFY(QApplication::focusWidget() == &table.view);
        QCOMPARE(table.model.writes, writes);
        QCOMPARE(table.model.index(0, 0).data(Qt::EditRole).toBool(), value);
    }

    void pushButtonClick()
    {
        auto *delegate = new PushButtonDelegate;
        ShownTable table(delegate);
        table.model.setData(table.model.index(0, 0), QStringLiteral("Reset"), Qt::EditRole);
        // Connected this way, the view repaints the cell on each updateRequest.
        connect(delegate, &PushButtonDelegate::updateRequest, &table.view, &TableParamsView::updateIndex);
        QSignalSpy clicks(delegate, &PushButtonDelegate::clicked);
        QSignalSpy updates(delegate, &PushButtonDelegate::updateRequest);
        QVERIFY(table.activate());
        const QModelIndex cell = table.model.index(0, 0);
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.view.visualRect(cell).center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toModelIndex(), cell);
        // One press and release gives two update requests and one click carrying the cell's index.
        QCOMPARE(updates.count(), 2);
        // Pressed on the button, released on another cell: no click.
        QTest::mousePress(table.view.viewport(), Qt::LeftButton, {}, table.view.visualRect(cell).center());
        QTest::mouseRelease(table.view.viewport(), Qt::LeftButton, {},
                            table.view.visualRect(table.model.index(0, 1)).center());
        QCOMPARE(clicks.count(), 1);
        // The only counted write is the "Reset" text that was set before the clicks.
        QCOMPARE(table.model.writes, 1);
    }

    void ledIsPaintedInItsColour_data()
    {
        QTest::addColumn<bool>("lit");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("lit") << true << QColor(Qt::red);
        // An unlit LED is expected in darker(400) of the decoration colour, a quarter of its
        // brightness.
        QTest::newRow("dark") << false << QColor(Qt::red).darker(400);
    }

    void ledIsPaintedInItsColour()
    {
        QFETCH(bool, lit);
        QFETCH(QColor, colour);

        ShownTable table(new LedDelegate);
        table.model.setData(table.model.index(0, 0), lit, Qt::EditRole);
        table.model.setData(table.model.index(0, 0), QColor(Qt::red), Qt::DecorationRole);
        QVERIFY(table.activate());
        const QRect cell = table.view.visualRect(table.model.index(0, 0));
        const QImage image = table.view.viewport()->grab(cell).toImage();
        // Only the centre pixel of the grabbed cell is compared, so the borders and background
        // play no part.
        QCOMPARE(image.pixelColor(image.rect().center()).rgb(), colour.rgb());
    }

    void multiIconSize()
    {
        MultiIconDelegate delegate;
        QStandardItemModel model(1, 1);
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        model.setData(model.index(0, 0), QVariantList{QIcon(pixmap), QIcon(pixmap), QIcon(pixmap)},
                      Qt::DecorationRole);
        QStyleOptionViewItem option;
        option.decorationSize = QSize(16, 16);
        // For three 16 x 16 icons, the expected size is 3 * 18 + 2 = 56 wide and 20 high.
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(3 * 18 + 2, 20));
    }
};

QTEST_MAIN(TestTableItemDelegates)
#include "tst_tableitemdelegates.moc"
