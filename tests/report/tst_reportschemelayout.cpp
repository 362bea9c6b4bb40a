/*
 * Tests the layout of a logic-scheme diagram on trees written in a small text notation. parse
 * turns a spec into a ReportSchemeNode tree. metrics fixes text sizes at 6 units per character and
 * 12 per line, so the geometry does not depend on fonts. noOverlap lays each tree out and checks
 * the box count, containment in the page and that no two boxes overlap. It also checks that inputs
 * lie left of their element and in order, that the root sits at the right, the count of open pins,
 * and one wire per input ending at a pin.
 */
#include <QtTest>

#include "report/reportcontent.h"
#include "report/reportschemelayout.h"

// The diagram geometry of a logic scheme: the event at the right, inputs
// fanned out to the left, nothing overlapping however the tree is shaped.
class tst_ReportSchemeLayout : public QObject
{
    Q_OBJECT

    // "E(A(c,_))": E event, A AND, O OR, N NOT, c condition, _ open input.
    static ReportSchemeNode parse(const QString &spec, qsizetype &pos)
    {
        ReportSchemeNode node;
        // Reads one node at pos and advances pos past it and any parenthesised inputs. Every
        // letter other than E, c and _ becomes a gate titled by that letter. The spec must be well
        // formed, with each ( closed.
        const QChar kind = spec.at(pos++);
        node.title = QString(kind);
        node.kind = kind == QLatin1Char('E')   ? ReportSchemeNode::Kind::Event
                    : kind == QLatin1Char('c') ? ReportSchemeNode::Kind::Condition
                    : kind == QLatin1Char('_') ? ReportSchemeNode::Kind::Unconnected
                                               : ReportSchemeNode::Kind::Gate;
        // Condition nodes get two text lines, so their boxes have multi-line text to size.
        if (node.kind == ReportSchemeNode::Kind::Condition)
            node.lines << QStringLiteral("<Local>") << QStringLiteral("Channel 1: Velocity (RMS)");
        // After the opening parenthesis, each input is parsed in turn, separated by commas, and
        // the last ++pos steps over the closing one. For E(A(c,_)), E gets input A, which gets c
        // and _.
        if (pos < spec.size() && spec.at(pos) == QLatin1Char('(')) {
            do {
                ++pos;
                node.inputs.push_back(parse(spec, pos));
            } while (spec.at(pos) == QLatin1Char(','));
            ++pos;
        }
        return node;
    }

    static ReportSchemeNode tree(const QString &spec)
    {
        qsizetype pos = 0;
        return parse(spec, pos);
    }

    static ReportSchemeLayout::Metrics metrics()
    {
        ReportSchemeLayout::Metrics m;
        m.lineHeight = 12;
        // Width depends only on character count: "<Local>" is 42 units. The bool argument is
        // ignored.
        m.textWidth = [](const QString &text, bool) { return 6.0 * text.size(); };
        return m;
    }

    // Where each box of the tree went, by node.
    static QHash<const ReportSchemeNode *, QRectF> rects(const ReportSchemeLayout &layout)
    {
        // Keyed by node address, so the tree must stay alive and unmoved while the hash is used;
        // noOverlap keeps root for the whole test.
        QHash<const ReportSchemeNode *, QRectF> out;
        for (const ReportSchemeLayout::Box &box : layout.boxes())
            out.insert(box.node, box.rect);
        return out;
    }

    static void checkInputsLeftOf(const ReportSchemeNode &node, const QHash<const ReportSchemeNode *, QRectF> &at)
    {
        for (const ReportSchemeNode &input : node.inputs) {
            // QVERIFY returns only from this helper, so a failure stops checking this subtree, but
            // QtTest still records it.
            QVERIFY(at.value(&input).right() < at.value(&node).left());
            checkInputsLeftOf(input, at);
        }
        // Inputs keep their order from top to bottom.
        for (size_t i = 1; i < node.inputs.size(); ++i)
            QVERIFY(at.value(&node.inputs.at(i - 1)).bottom() < at.value(&node.inputs.at(i)).top());
    }

private Q_SLOTS:
    void noOverlap_data()
    {
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("openPins");
        // boxes counts every node, open inputs included: E(A(c,c)) is E, A and two c, four in all.
        // openPins counts the _ entries.
        QTest::newRow("one condition") << "E(c)" << 2 << 0;
        QTest::newRow("AND of two") << "E(A(c,c))" << 4 << 0;
        QTest::newRow("nested, as the fixture's events") << "E(A(c,O(c,N(c))))" << 7 << 0;
        QTest::newRow("open inputs") << "E(O(_,A(c,_)))" << 6 << 2;
        QTest::newRow("deep chain") << "E(N(N(N(N(N(c))))))" << 7 << 0;
        // This spec has 17 nodes: E, two O and two A at the top, then five O, one N, seven c and
        // one _.
        QTest::newRow("wide and tall") << "E(O(A(O(c,c),O(c,c)),A(O(c,N(c)),O(_,c))))" << 17 << 1;
    }

    void noOverlap()
    {
        QFETCH(QString, spec);
        QFETCH(int, boxes);
        QFETCH(int, openPins);
        const ReportSchemeNode root = tree(spec);
        const ReportSchemeLayout layout(root, metrics());
        QCOMPARE(layout.boxes().size(), boxes);
        // The page starts at the origin with the layout's size, so every box must lie within it.
        const QRectF page(QPointF(0, 0), layout.size());
        for (qsizetype i = 0; i < layout.boxes().size(); ++i) {
            const QRectF a = layout.boxes().at(i).rect;
            QVERIFY(page.contains(a));
            for (qsizetype j = i + 1; j < layout.boxes().size(); ++j)
                QVERIFY2(!a.intersects(layout.boxes().at(j).rect), qPrintable(QStringLiteral("boxes %1 and %2").arg(i).arg(j)));
        }
        checkInputsLeftOf(root, rects(layout));
        // The event is the rightmost box; each open input shows as such.
        QCOMPARE(rects(layout).value(&root).right(), layout.size().width() - 8);
        int open = 0;
        for (const ReportSchemeLayout::Pin &pin : layout.pins())
            open += !pin.connected;
        QCOMPARE(open, openPins);
        // Every input has a lead from the element that feeds it to its pin.
        int inputs = 0;
        for (const ReportSchemeLayout::Box &box : layout.boxes())
            inputs += int(box.node->inputs.size());
        // The expected count is the sum of every node's inputs, so E(A(c,c)) needs 3 wires.
        QCOMPARE(layout.wires().size(), inputs);
        for (const ReportSchemeLayout::Wire &wire : layout.wires()) {
            bool atPin = false;
            for (const ReportSchemeLayout::Pin &pin : layout.pins())
                atPin = atPin || pin.line.p2() == wire.line.constLast();
            QVERIFY(atPin);
        }
    }
};

QTEST_MAIN(tst_ReportSchemeLayout)
#include "tst_reportschemelayout.moc"
