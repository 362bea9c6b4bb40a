/*
 * Tests the editors that TableParamsViewUpdater gives a TableParamsView over a FixtureModel,
 * driving them by focus and keys. F2 opens an editor, typing goes into it, Return commits and
 * Escape cancels. TableUnderTest builds two records, the model, the view and the updater in that
 * order, then shows the view. Each record counts its writes, so a case checks both how many writes
 * reached the edited record and that the other stayed at zero. The cases cover HLNumberEdit spin
 * boxes and the settings they take from the record, refused input that stays as typed, combo
 * boxes, check boxes, plain text, a validator delegate and a modal dialog delegate.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QTest>

#include "tablefixture.h"
#include "uikit/dialogdelegate.h"
#include "uikit/hlnumberedit.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"
#include "uikit/textvalidatordelegate.h"

// Accepts two-digit numbers only.
class TwoDigitDelegate : public TextValidatorDelegate
{
public:
    using TextValidatorDelegate::TextValidatorDelegate;

protected:
    // The validator is parented to the editor. With a range of 10 to 99, one digit is not yet
    // acceptable, while two digits are.
    QValidator *validator(QObject *editor, const QModelIndex &) const override
    {
        return new QIntValidator(10, 99, editor);
    }
};

// Renames the record when its dialog is accepted.
class RenameDialogDelegate : public DialogDelegate
{
public:
    using DialogDelegate::DialogDelegate;
    int applied = 0;

protected:
    // A bare dialog, which the case accepts or rejects itself.
    QDialog *createDialog(QWidget *parent, QAbstractItemModel *, const QModelIndex &) override
    {
        return new QDialog(parent);
    }
    // Each call is counted, so the case can see that no call is made when the row was removed
    // while the dialog was open.
    void applyDialogResult(QDialog *, int result, QAbstractItemModel *model, const QModelIndex &index) override
    {
        ++applied;
        if (result == QDialog::Accepted)
            model->setData(index, QStringLiteral("From dialog"), Qt::EditRole);
    }
};

// One shown table over two fixture records, driven by keys as a person would.
class TableUnderTest
{
public:
    TableUnderTest()
    {
        second.name = QStringLiteral("Fan");
        model.setRecords({&first, &second});
        // The updater is made after the records are in the model and before the view is shown.
        updater = new TableParamsViewUpdater(&view, &model);
        view.resize(800, 300);
        view.show();
    }

    bool activate() { return QTest::qWaitForWindowActive(&view); }

    void edit(int row, int column)
    {
        view.setFocus();
        view.setCurrentIndex(model.index(row, column));
        QTest::keyClick(&view, Qt::Key_F2);
    }

    // Any focused widget other than the view is taken to be the open editor. Null means no editor
    // is open.
    QWidget *editor() const { return QApplication::focusWidget() == &view ? nullptr : QApplication::focusWidget(); }

    void type(const QString &text)
    {
        // Ctrl+A selects the editor's current text, so the typed text replaces it.
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(), text);
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    FixtureRecord first;
    FixtureRecord second;
    FixtureModel model;
    TableParamsView view;
    TableParamsViewUpdater *updater = nullptr;
};

class TestTableParamsDelegates : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The range and number texts below use a dot, so the default locale is pinned to C.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void spinBoxes_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("writes");
        QTest::addColumn<double>("value");

        // F2 then Return on 0.874841 shows 0.875; storing that would rescale a sensor.
        QTest::newRow("double opened and closed") << int(LevelColumn) << 3 << "" << int(Qt::Key_Return) << 0 << 0.874841;
        // Typed text replaces the shown value, and Return writes it once.
        QTest::newRow("double typed") << int(LevelColumn) << 3 << "2.5" << int(Qt::Key_Return) << 1 << 2.5;
        QTest::newRow("double cancelled") << int(LevelColumn) << 3 << "2.5" << int(Qt::Key_Escape) << 0 << 0.874841;
        // Up adds one single step. 0.874841 shown with 3 decimals is 0.875, and adding 0.001 gives
        // 0.876.
        QTest::newRow("double steps by 0.001 for 3 decimals")
            << int(LevelColumn) << 3 << "up" << int(Qt::Key_Return) << 1 << 0.876;
        // With 0 decimals the step is 1. 0.874841 rounds to 1, and adding 1 gives 2.0.
        QTest::newRow("double steps by 1 for 0 decimals")
            << int(LevelColumn) << 0 << "up" << int(Qt::Key_Return) << 1 << 2.0;
        // The number column shows 0 decimals whatever levelDecimals is, and it starts at 7.
        QTest::newRow("int opened and closed") << int(NumberColumn) << 3 << "" << int(Qt::Key_Return) << 0 << 7.0;
        QTest::newRow("int typed") << int(NumberColumn) << 3 << "42" << int(Qt::Key_Return) << 1 << 42.0;
        // The record's step for the number is 5, so 7 plus 5 gives 12.
        QTest::newRow("int steps by the record's step")
            << int(NumberColumn) << 3 << "up" << int(Qt::Key_Return) << 1 << 12.0;
    }

    void spinBoxes()
    {
        QFETCH(int, column);
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, writes);
        QFETCH(double, value);

        TableUnderTest table;
        // levelDecimals is set before the editor opens, so the editor opens with it.
        table.first.levelDecimals = decimals;
        QVERIFY(table.activate());
        table.edit(0, column);
        auto *editor = qobject_cast<HLNumberEdit *>(table.editor());
        QVERIFY(editor);
        QCOMPARE(editor->decimals(), column == LevelColumn ? decimals : 0);
        if (typed == "up")
            table.press(Qt::Key_Up);
        else if (!typed.isEmpty())
            table.type(typed);
        table.press(Qt::Key(key));
        // QTRY waits until focus is back on the view, that is, until the editor has closed.
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.first.writes, writes);
        // The int number is turned into a double, so both columns share one tolerance check.
        const double actual = column == LevelColumn ? table.first.level : double(table.first.number);
        QVERIFY2(qAbs(actual - value) < 1e-9, qPrintable(QString::number(actual, 'g', 12)));
        // Editing row 0 must not write to the second record.
        QCOMPARE(table.second.writes, 0);
    }

    void spinBoxSettingsFromTheRecord()
    {
        TableUnderTest table;
        QVERIFY(table.activate());
        table.edit(0, NumberColumn);
        auto *spin = qobject_cast<HLNumberEdit *>(table.editor());
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 0);
        // These match the extra roles the model gives the number column, which the model tests
        // read as step 5, range 0 to 100, Off, # and pcs.
        QCOMPARE(spin->singleStep(), 5.0);
        QCOMPARE(spin->maximum(), 100.0);
        QCOMPARE(spin->minimum(), 0.0);
        QCOMPARE(spin->specialValueText(), QStringLiteral("Off"));
        QCOMPARE(spin->prefix(), QStringLiteral("#"));
        QCOMPARE(spin->suffix(), QStringLiteral(" pcs"));
        // The editor is drawn without a frame.
        QVERIFY(!spin->hasFrame());
        // Escape closes the number editor before the level editor is opened on the same row.
        table.press(Qt::Key_Escape);

        table.edit(0, LevelColumn);
        auto *doubleSpin = qobject_cast<HLNumberEdit *>(table.editor());
        QVERIFY(doubleSpin);
        QCOMPARE(doubleSpin->decimals(), 3);
        QCOMPARE(doubleSpin->singleStep(), 0.001);
        QCOMPARE(doubleSpin->maximum(), 10.0);
        QCOMPARE(doubleSpin->suffix(), QStringLiteral(" V"));
        // The text shows the stored 0.874841 rounded to the 3 decimals.
        QCOMPARE(doubleSpin->text(), QStringLiteral("0.875"));
    }

    // What is typed stays in the editor as typed. Out of range, with more
    // decimals than the column keeps, or no number at all: the editor is
    // red, its tooltip gives the range, Return and Tab leave it open and
    // nothing reaches the record; Escape leaves without a write.
    void outOfRangeStaysTypedAndIsNotWritten_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("allowed");

        // The number editor's tooltip gives the bare range, while the level editor's gives it with
        // 3 decimals.
        QTest::newRow("int above the maximum") << int(NumberColumn) << "1000" << "Allowed: 0 … 100";
        QTest::newRow("int below the minimum") << int(NumberColumn) << "-5" << "Allowed: 0 … 100";
        QTest::newRow("int with decimals") << int(NumberColumn) << "42.5" << "Allowed: 0 … 100";
        QTest::newRow("int not a number") << int(NumberColumn) << "4x2" << "Allowed: 0 … 100";
        QTest::newRow("double above the maximum") << int(LevelColumn) << "10.001" << "Allowed: 0.000 … 10.000";
        QTest::newRow("double too many decimals") << int(LevelColumn) << "2.5005" << "Allowed: 0.000 … 10.000";
        // An empty field counts as no number at all.
        QTest::newRow("double empty") << int(LevelColumn) << "" << "Allowed: 0.000 … 10.000";
    }

    void outOfRangeStaysTypedAndIsNotWritten()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, allowed);

        TableUnderTest table;
        QVERIFY(table.activate());
        table.edit(0, column);
        auto *editor = qobject_cast<HLNumberEdit *>(table.editor());
        QVERIFY(editor);
        // Ctrl+A selects everything. Delete then clears the field for the empty case, and
        // otherwise the typed keys replace the selection.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (typed.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, typed);
        // The editor keeps what was typed, even where it is out of range or not a number.
        QCOMPARE(editor->text(), typed);
        QVERIFY(!editor->isValid());
        QCOMPARE(editor->styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
        QCOMPARE(editor->toolTip(), allowed);
        // Both keys are tried in turn. Events are processed after each one, so a close would
        // already have happened by the time of the check.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            table.press(key);
            QCoreApplication::processEvents();
            QCOMPARE(table.editor(), static_cast<QWidget *>(editor));
            QCOMPARE(editor->text(), typed);
        }
        // Committing by hand (as a view does when it closes an editor) writes nothing either.
        table.view.itemDelegateForColumn(column)->setModelData(editor, &table.model, table.model.index(0, column));
        table.press(Qt::Key_Escape);
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.first.writes, 0);
        QCOMPARE(table.first.number, 7);
        // 0.874841 compares exactly, because nothing was written to the record.
        QCOMPARE(table.first.level, 0.874841);
    }

    // A value the record already holds out of range opens as it is, red,
    // not pulled into the range; closing it unchanged writes nothing.
    void heldValueOutOfRangeOpensAsItIs()
    {
        TableUnderTest table;
        // 250 is above the maximum of 100 that the record gives the number editor.
        table.first.number = 250;
        QVERIFY(table.activate());
        table.edit(0, NumberColumn);
        auto *editor = qobject_cast<HLNumberEdit *>(table.editor());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("250"));
        QVERIFY(!editor->isValid());
        table.press(Qt::Key_Escape);
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.first.number, 250);
        QCOMPARE(table.first.writes, 0);
    }

    void comboBox_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("writes");
        QTest::addColumn<int>("choice");

        // The record's choice starts at 2, shown as "Two", and one Down moves to the entry whose
        // value is 3.
        QTest::newRow("opened and closed writes nothing") << 0 << 0 << 2;
        QTest::newRow("next entry") << 1 << 1 << 3;
    }

    void comboBox()
    {
        QFETCH(int, downs);
        QFETCH(int, writes);
        QFETCH(int, choice);

        TableUnderTest table;
        QVERIFY(table.activate());
        table.edit(0, ChoiceColumn);
        auto *combo = qobject_cast<QComboBox *>(table.editor());
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("Two"));
        for (int i = 0; i < downs; ++i)
            table.press(Qt::Key_Down);
        table.press(Qt::Key_Return);
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.first.writes, writes);
        QCOMPARE(table.first.choice, choice);
    }

    void comboBoxWithOneChoiceOpensNothing()
    {
        TableUnderTest table;
        // A single entry leaves the cell without ItemIsEditable, as the model's flags cases show,
        // so F2 opens no editor.
        table.first.choices = {{QStringLiteral("Only"), 2}};
        QVERIFY(table.activate());
        table.edit(0, ChoiceColumn);
        QVERIFY(!table.editor());
    }

    void checkBox_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("click");
        QTest::addColumn<bool>("on");

        // on starts true. An editable cell toggles it off with one write, while a read-only one
        // stays on with none.
        QTest::newRow("space toggles") << false << false << false;
        QTest::newRow("click toggles") << false << true << false;
        QTest::newRow("space on read-only") << true << false << true;
        QTest::newRow("click on read-only") << true << true << true;
    }

    void checkBox()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, click);
        QFETCH(bool, on);

        TableUnderTest table;
        table.first.readOnly = readOnly;
        QVERIFY(table.activate());
        const QModelIndex cell = table.model.index(0, OnColumn);
        // Space acts on the current cell, so the cell is made current first.
        table.view.setCurrentIndex(cell);
        if (click)
            QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.view.visualRect(cell).center());
        else
            QTest::keyClick(&table.view, Qt::Key_Space);
        QCOMPARE(table.first.on, on);
        QCOMPARE(table.first.writes, on ? 0 : 1);
        // The toggle works on the cell directly, without opening an editor.
        QVERIFY(!table.editor());
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), on ? QStringLiteral("Yes") : QStringLiteral("No"));
    }

    void plainTextCell()
    {
        TableUnderTest table;
        QVERIFY(table.activate());
        // Row 1 is edited, so the first record must see no write.
        table.edit(1, NameColumn);
        QVERIFY(qobject_cast<QLineEdit *>(table.editor()));
        table.type(QStringLiteral("Blower"));
        table.press(Qt::Key_Return);
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.second.name, QStringLiteral("Blower"));
        QCOMPARE(table.first.writes, 0);
    }

    void textValidator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QString>("name");

        // Acceptable text turns green and is written. Text that is not yet acceptable turns red,
        // and the name stays "Pump".
        QTest::newRow("acceptable") << "42" << "QLineEdit { color: darkGreen }" << "42";
        QTest::newRow("not yet acceptable") << "4" << "QLineEdit { color: darkRed }" << "Pump";
    }

    void textValidator()
    {
        QFETCH(QString, typed);
        QFETCH(QString, styleSheet);
        QFETCH(QString, name);

        TableUnderTest table;
        // This delegate is parented to the view and set only on the name column, so it takes the
        // place of whatever delegate that column had.
        auto *delegate = new TwoDigitDelegate(&table.view);
        table.view.setItemDelegateForColumn(NameColumn, delegate);
        QVERIFY(table.activate());
        table.edit(0, NameColumn);
        auto *edit = qobject_cast<QLineEdit *>(table.editor());
        QVERIFY(edit);
        table.type(typed);
        QCOMPARE(edit->styleSheet(), styleSheet);
        table.press(Qt::Key_Return);
        // The data rows make the name differ from the typed text exactly when the text is refused.
        if (name != typed) {
            // Text the validator does not accept keeps the editor open; Escape leaves it.
            QCoreApplication::processEvents();
            QCOMPARE(table.editor(), edit);
            table.press(Qt::Key_Escape);
        }
        QTRY_VERIFY(!table.editor());
        QCOMPARE(table.first.name, name);
    }

    void dialogDelegate_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("removeRow");
        QTest::addColumn<QString>("name");

        QTest::newRow("accepted") << true << false << "From dialog";
        QTest::newRow("rejected") << false << false << "Pump";
        // The record is removed while its dialog is open. The result is then not applied, and the
        // name stays "Pump".
        QTest::newRow("row gone meanwhile") << true << true << "Pump";
    }

    void dialogDelegate()
    {
        QFETCH(bool, accept);
        QFETCH(bool, removeRow);
        QFETCH(QString, name);

        TableUnderTest table;
        auto *delegate = new RenameDialogDelegate(&table.view);
        table.view.setItemDelegateForColumn(NameColumn, delegate);
        QVERIFY(table.activate());
        table.edit(0, NameColumn);
        // openDialog() gives the dialog that is open now. The QPointer turns null once the dialog
        // is deleted, which the last check waits for.
        QPointer<QDialog> dialog = delegate->openDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->isVisible());
        // A second key press while the dialog is open makes no second dialog.
        table.edit(0, NameColumn);
        QCOMPARE(delegate->openDialog(), dialog.data());
        // removeRecord takes the record out of the model, while table.first itself stays readable
        // for the checks below.
        if (removeRow)
            table.model.removeRecord(0);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        // Closing the dialog, by either result, leaves no open dialog behind.
        QVERIFY(!delegate->openDialog());
        QCOMPARE(delegate->applied, removeRow ? 0 : 1);
        QCOMPARE(table.first.name, name);
        QCOMPARE(table.second.writes, 0);
        // The closed dialog is deleted later, so QTRY waits for the pointer to clear.
        QTRY_VERIFY(!dialog);
    }
};

QTEST_MAIN(TestTableParamsDelegates)
#include "tst_tableparamsdelegates.moc"
