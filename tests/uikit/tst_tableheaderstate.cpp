/*
 * Tests TableHeaderState::save and restore, which keep a horizontal header's layout in QSettings
 * under keys built from a prefix. Save writes the column count, the latest state, and a state
 * keyed by the column count. Because of that per-count key, a header gets back the layout saved
 * for its own number of columns. SizedView shows a one-row QStandardItemModel of a chosen width in
 * a QTableView, and resized sections tell saved layouts apart. Each case uses its own settings
 * file in a temporary directory.
 */
#include <QHeaderView>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "uikit/tableheaderstate.h"

// A view over `columns` empty columns whose widths tell layouts apart.
struct SizedView
{
    // One row is enough, because only the header's section count and sizes matter.
    explicit SizedView(int columns)
        : model(1, columns)
    {
        view.setModel(&model);
    }

    QHeaderView *header() { return view.horizontalHeader(); }

    QStandardItemModel model;
    QTableView view;
};

class TestTableHeaderState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Fails each case early if the temporary directory for the settings files could not be made.
    void init() { QVERIFY(m_dir.isValid()); }

    void keysWritten()
    {
        QSettings settings(m_dir.filePath("keys.ini"), QSettings::IniFormat);
        SizedView six(6);
        six.header()->resizeSection(2, 77);
        TableHeaderState::save(six.header(), settings, QStringLiteral("main"));
        // With the prefix "main" and six columns, the keys are mainColumnCnt, mainColumnsState and
        // mainColumnsState6. Both state keys hold the same saveState() bytes.
        QCOMPARE(settings.value("mainColumnCnt").toInt(), 6);
        QCOMPARE(settings.value("mainColumnsState").toByteArray(), six.header()->saveState());
        QCOMPARE(settings.value("mainColumnsState6").toByteArray(), six.header()->saveState());
    }

    void layoutPerColumnCount_data()
    {
        QTest::addColumn<int>("restoredColumns");
        QTest::addColumn<int>("width");

        // Layouts for 6 and then 8 columns are saved. A 7-column header finds neither, and -1
        // means it keeps its default width.
        QTest::newRow("last shown set") << 8 << 88;
        QTest::newRow("earlier set") << 6 << 66;
        QTest::newRow("never saved set keeps its widths") << 7 << -1;
    }

    void layoutPerColumnCount()
    {
        QFETCH(int, restoredColumns);
        QFETCH(int, width);

        // Each data row gets its own file, so the saves of one row cannot reach the next.
        QSettings settings(m_dir.filePath(QStringLiteral("layouts%1.ini").arg(restoredColumns)), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("channelsView"));
        {
            SizedView six(6);
            six.header()->resizeSection(1, 66);
            // An empty prefix inside the channelsView group places the keys under that group.
            TableHeaderState::save(six.header(), settings, QString());
            SizedView eight(8);
            eight.header()->resizeSection(1, 88);
            TableHeaderState::save(eight.header(), settings, QString());
        }
        SizedView restored(restoredColumns);
        const int before = restored.header()->sectionSize(1);
        // Restoring with 6 columns after 8 were saved last must pick the 6-column state, not the
        // latest one.
        TableHeaderState::restore(restored.header(), settings, QString());
        QCOMPARE(restored.header()->sectionSize(1), width < 0 ? before : width);
    }

    void emptyHeaderWritesNothing()
    {
        QSettings settings(m_dir.filePath("empty.ini"), QSettings::IniFormat);
        SizedView none(0);
        // A header without sections writes no key at all, and restoring from the empty settings
        // leaves it without sections.
        TableHeaderState::save(none.header(), settings, QStringLiteral("p"));
        QVERIFY(settings.allKeys().isEmpty());
        TableHeaderState::restore(none.header(), settings, QStringLiteral("p"));
        QCOMPARE(none.header()->count(), 0);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestTableHeaderState)
#include "tst_tableheaderstate.moc"
