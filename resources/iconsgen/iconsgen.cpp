// Draws the application's icons into resources/: each at 32 px and at 64 px
// as "@2x" (Qt picks that on high-DPI screens), and the program's own icon
// at the sizes desktops ask for. Run by hand after a change:
//   resources/iconsgen/build-and-run
// The PNGs are committed; the build does not run this.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// One palette for all icons, so the tool bar reads as one family.
const QColor blue(0x2f, 0x6f, 0xb3);
// Each light shade is the top stop of a vertical gradient whose base colour is the bottom stop.
const QColor blueLight(0x5b, 0x9b, 0xdf);
const QColor green(0x2e, 0x9d, 0x4f);
const QColor greenLight(0x5c, 0xc4, 0x7a);
const QColor red(0xd2, 0x3c, 0x3c);
const QColor redLight(0xee, 0x6b, 0x6b);
const QColor orange(0xe0, 0x8a, 0x1e);
const QColor yellow(0xf2, 0xc1, 0x4e);
const QColor grey(0x5f, 0x6b, 0x7a);
const QColor greyLight(0xb8, 0xc2, 0xcc);
const QColor paper(0xfb, 0xfc, 0xfd);
const QColor outline(0x3b, 0x45, 0x52);

using Draw = std::function<void(QPainter &)>;

// Every stroke in the icons uses round caps and joins, so short lines at 32 px end rounded rather
// than square.
QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A vertical gradient from y0 to y1 in the painter's current coordinates, so it follows any
// translate or scale set before drawing.
QLinearGradient vgrad(const QColor &top, const QColor &bottom, qreal y0, qreal y1)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A round badge in the lower right corner, e.g. the "+" on a new file.
void badge(QPainter &p, const QColor &fill, const QColor &light, QChar sign)
{
    // Centre 23.5 with radius 7.5 spans 16 to 31 on the 32-unit grid, and the gradient runs over
    // exactly that span.
    const QPointF c(23.5, 23.5);
    p.setPen(pen(Qt::white, 1.5));
    p.setBrush(vgrad(light, fill, 16, 31));
    p.drawEllipse(c, 7.5, 7.5);
    p.setPen(pen(Qt::white, 2.4));
    // Only '+' gets a mark; any other sign leaves the disc blank.
    if (sign == QLatin1Char('+')) {
        p.drawLine(QPointF(c.x() - 3.8, c.y()), QPointF(c.x() + 3.8, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 3.8), QPointF(c.x(), c.y() + 3.8));
    }
}

void sheet(QPainter &p, const QRectF &r)
{
    // The page outline has its top-right corner cut off by `fold` units. The cut-off part is then
    // drawn as a grey triangle.
    const qreal fold = 7;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(pen(outline, 1.4));
    p.setBrush(paper);
    p.drawPath(path);
    // The corner path is open, but filling treats it as closed, so the brush fills the triangle
    // while the pen draws only its two inner edges.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(greyLight);
    p.drawPath(corner);
}

void lines(QPainter &p, qreal x0, qreal x1, qreal y0, int n, qreal step)
{
    // Draws n grey rules from x0 to x1, the first at y0 and each later one `step` lower.
    p.setPen(pen(greyLight, 1.6));
    for (int i = 0; i < n; ++i)
        p.drawLine(QPointF(x0, y0 + i * step), QPointF(x1, y0 + i * step));
}

// A module of the family: a dark grey housing with status lights and a port.
void module(QPainter &p, const QRectF &r)
{
    // Draws the housing, then a dark display strip inset by 3 units and 38 % of the height tall,
    // then two lights 4.5 units above the bottom edge.
    p.setPen(pen(outline, 1.4));
    p.setBrush(vgrad(QColor(0x8a, 0x96, 0xa3), grey, r.top(), r.bottom()));
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x33, 0x3d));
    p.drawRoundedRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.38), 1.2, 1.2);
    const qreal ly = r.bottom() - 4.5;
    p.setBrush(greenLight);
    p.drawEllipse(QPointF(r.left() + 5, ly), 1.7, 1.7);
    p.setBrush(yellow);
    p.drawEllipse(QPointF(r.left() + 10, ly), 1.7, 1.7);
}

// A thick arrow from `from` to `to`.
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &fill, const QColor &light)
{
    // u is the unit direction and n its normal. The outline runs up one side of the shaft, out to
    // the head, to the tip and back down the other side. Example: (10,17) to (10,30) gives u =
    // (0,1), n = (-1,0), base (10,22.5), a shaft from x 7.4 to 12.6 and a head from 3.5 to 16.5.
    const QPointF d = to - from;
    const qreal len = qSqrt(d.x() * d.x() + d.y() * d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const qreal shaft = 2.6, head = 6.5, headLen = 7.5;
    const QPointF base = to - u * headLen;
    QPainterPath path;
    path.moveTo(from + n * shaft);
    path.lineTo(base + n * shaft);
    path.lineTo(base + n * head);
    path.lineTo(to);
    path.lineTo(base - n * head);
    path.lineTo(base - n * shaft);
    path.lineTo(from - n * shaft);
    path.closeSubpath();
    p.setPen(pen(Qt::white, 1.2));
    QLinearGradient g(from, to);
    g.setColorAt(0, light);
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.drawPath(path);
}

// A curved arrow around `c`, from angle a0 sweeping `sweep` degrees.
void curvedArrow(QPainter &p, QPointF c, qreal radius, qreal a0, qreal sweep, const QColor &color)
{
    // Qt measures arc angles in degrees, anticlockwise from three o'clock, with y pointing down.
    // That is why the end point below subtracts the sine.
    QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    p.setPen(pen(color, 3.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.arcMoveTo(box, a0);
    arc.arcTo(box, a0, sweep);
    p.drawPath(arc);
    // Head: a triangle at the end, along the tangent.
    const qreal a = qDegreesToRadians(a0 + sweep);
    const QPointF end(c.x() + radius * qCos(a), c.y() - radius * qSin(a));
    const qreal dir = sweep > 0 ? 1 : -1;
    // t is the derivative of (cos a, -sin a), which is the tangent along the arc's direction. dir
    // flips it for a negative sweep, so the head always points the way the arc runs.
    const QPointF t(-qSin(a) * dir, -qCos(a) * dir);
    const QPointF n(qCos(a), -qSin(a));
    QPainterPath head;
    // The head's tip lies 5.5 units ahead along the tangent, and its base spans 4.8 units either
    // side along the radius.
    head.moveTo(end + t * 5.5);
    head.lineTo(end + n * 4.8);
    head.lineTo(end - n * 4.8);
    head.closeSubpath();
    p.setPen(pen(color, 1.0));
    p.setBrush(color);
    p.drawPath(head);
}

void roundSign(QPainter &p, const QColor &fill, const QColor &light)
{
    // A disc of radius 13.5 centred on the grid. Its gradient runs from 2 to 30 to match the
    // disc's extent, and its border is the fill darkened.
    p.setPen(pen(fill.darker(125), 1.4));
    p.setBrush(vgrad(light, fill, 2, 30));
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
}

void glyph(QPainter &p, const QString &text, const QColor &color)
{
    // The text is turned into a path and centred by its bounding box, so the glyph's ink, not its
    // baseline, lands on (16,16).
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(21);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    path.translate(16 - b.center().x(), 16 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

void node(QPainter &p, QPointF c, const QColor &color)
{
    p.setPen(pen(outline, 1.2));
    p.setBrush(color);
    // An 8 by 6 rounded box centred on c.
    p.drawRoundedRect(QRectF(c.x() - 4, c.y() - 3, 8, 6), 1.2, 1.2);
}

// The scale is about the origin, so a factor below 1 shrinks the tree towards the top-left and
// frees the lower right for an overlay.
void network(QPainter &p, qreal scale = 1.0)
{
    p.save();
    p.scale(scale, scale);
    p.setPen(pen(outline, 1.6));
    p.drawLine(QPointF(16, 9), QPointF(16, 15));
    p.drawLine(QPointF(6, 15), QPointF(26, 15));
    p.drawLine(QPointF(6, 15), QPointF(6, 20));
    p.drawLine(QPointF(26, 15), QPointF(26, 20));
    p.drawLine(QPointF(16, 15), QPointF(16, 20));
    node(p, QPointF(16, 6), blueLight);
    node(p, QPointF(6, 23), greenLight);
    node(p, QPointF(16, 23), greenLight);
    node(p, QPointF(26, 23), greenLight);
    p.restore();
}

void gear(QPainter &p, QPointF c, qreal r, const QColor &color)
{
    QPainterPath path;
    // 16 segments of π/8 each alternate between radius r and 0.74 r, linked by radial edges, which
    // forms eight teeth. The hub circle is added to the same path, and odd-even fill punches it
    // out as a hole.
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const qreal rr = (i % 2 == 0) ? r : r * 0.74;
        const QPointF p0(c.x() + rr * qCos(a0), c.y() + rr * qSin(a0));
        const QPointF p1(c.x() + rr * qCos(a1), c.y() + rr * qSin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    path.addEllipse(c, r * 0.32, r * 0.32);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(color.darker(140), 1.0));
    p.setBrush(color);
    p.drawPath(path);
}

// One half of a cable connector, plug pointing right, at the origin.
void plug(QPainter &p, QPointF at, bool pins, const QColor &body)
{
    // Coordinates are relative to `at`: the body spans x -7 to 2, the pins reach 6.5 and the cable
    // runs back to -12.
    p.save();
    p.translate(at);
    p.setPen(pen(outline, 1.3));
    p.setBrush(vgrad(body.lighter(130), body, -6, 6));
    p.drawRoundedRect(QRectF(-7, -6, 9, 12), 2, 2);
    if (pins) {
        p.setBrush(greyLight);
        p.drawRect(QRectF(2, -4, 4.5, 2.2));
        p.drawRect(QRectF(2, 1.8, 4.5, 2.2));
    }
    p.setPen(pen(outline, 2.6));
    p.drawLine(QPointF(-7, 0), QPointF(-12, 0));
    p.restore();
}

// Each entry pairs an output path, relative to the output directory, with a function that draws on
// the 32-unit grid.
const QList<QPair<QString, Draw>> &icons()
{
    // Static, so the list is built once on first use.
    static const QList<QPair<QString, Draw>> list = {
        {QStringLiteral("icons/file_new.png"), [](QPainter &p) {
             sheet(p, QRectF(5, 2.5, 19, 26));
             lines(p, 9, 19, 12, 3, 4);
             badge(p, green, greenLight, QLatin1Char('+'));
         }},
        {QStringLiteral("icons/file_load.png"), [](QPainter &p) {
             // The folder's back with its tab is drawn first, then a sheet inside it, then a
             // slanted front that covers the sheet's lower part.
             p.setPen(pen(outline, 1.4));
             p.setBrush(vgrad(QColor(0xe9, 0xa8, 0x2c), orange, 6, 27));
             QPainterPath back;
             back.moveTo(3, 27);
             back.lineTo(3, 7);
             back.lineTo(11, 7);
             back.lineTo(13.5, 9.5);
             back.lineTo(26, 9.5);
             back.lineTo(26, 27);
             back.closeSubpath();
             p.drawPath(back);
             p.setBrush(paper);
             p.drawRect(QRectF(6.5, 12, 17, 10));
             p.setBrush(vgrad(QColor(0xf8, 0xd5, 0x7e), yellow, 14, 27));
             QPainterPath front;
             front.moveTo(3, 27);
             front.lineTo(7.5, 15);
             front.lineTo(30, 15);
             front.lineTo(26, 27);
             front.closeSubpath();
             p.drawPath(front);
         }},
        {QStringLiteral("icons/file_save.png"), [](QPainter &p) {
             // The body is a square with its top-right corner cut. On it go a label with two
             // rules, then a shutter with a dark slot.
             QPainterPath body;
             body.moveTo(4, 4);
             body.lineTo(23.5, 4);
             body.lineTo(28, 8.5);
             body.lineTo(28, 28);
             body.lineTo(4, 28);
             body.closeSubpath();
             p.setPen(pen(QColor(0x1f, 0x4e, 0x82), 1.4));
             p.setBrush(vgrad(blueLight, blue, 4, 28));
             p.drawPath(body);
             p.setBrush(paper);
             p.setPen(pen(QColor(0x1f, 0x4e, 0x82), 1.0));
             p.drawRoundedRect(QRectF(8, 16, 16, 10), 1, 1);
             lines(p, 10.5, 21.5, 19.5, 2, 3.4);
             p.setPen(pen(QColor(0x1f, 0x4e, 0x82), 1.0));
             p.setBrush(QColor(0xdf, 0xe7, 0xef));
             p.drawRect(QRectF(9.5, 4, 12, 8));
             p.setBrush(QColor(0x1f, 0x4e, 0x82));
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(17, 5.5, 3, 5));
         }},
        {QStringLiteral("icons/devcfg_rd.png"), [](QPainter &p) {
             // The arrow runs down from the module at the upper left, past the sheet at the lower
             // right.
             module(p, QRectF(2.5, 3, 19, 16));
             sheet(p, QRectF(17, 13, 12.5, 16.5));
             arrow(p, QPointF(10, 17), QPointF(10, 30), blue, blueLight);
         }},
        {QStringLiteral("icons/devcfg_wr.png"), [](QPainter &p) {
             // Mirrors the read icon: the sheet is at the upper left, and the arrow runs down into
             // the module at the lower right.
             module(p, QRectF(10.5, 13, 19, 16));
             sheet(p, QRectF(2.5, 2.5, 12.5, 16.5));
             arrow(p, QPointF(20, 2), QPointF(20, 15), orange, yellow);
         }},
        {QStringLiteral("icons/firm_update.png"), [](QPainter &p) {
             p.setPen(pen(outline, 1.3));
             // The pins are drawn before the body, so the body covers their inner ends. The four
             // pin offsets are 8.5, 12.8, 17.1 and 21.4.
             for (int i = 0; i < 4; ++i) {
                 const qreal o = 8.5 + i * 4.3;
                 p.drawLine(QPointF(o, 3), QPointF(o, 7));
                 p.drawLine(QPointF(o, 25), QPointF(o, 29));
                 p.drawLine(QPointF(3, o), QPointF(7, o));
                 p.drawLine(QPointF(25, o), QPointF(29, o));
             }
             p.setBrush(vgrad(QColor(0x4a, 0x55, 0x62), QColor(0x26, 0x2d, 0x36), 6, 26));
             p.drawRoundedRect(QRectF(6.5, 6.5, 19, 19), 2.5, 2.5);
             curvedArrow(p, QPointF(16, 16), 5.6, 110, 270, greenLight);
         }},
        {QStringLiteral("icons/connect.png"), [](QPainter &p) {
             // The second plug is the first mirrored about x = 16 (translate by 32, then flip x),
             // so a plug at 13 also appears at 19 facing left. The left plug's pins, reaching
             // 19.5, go into the right body, which spans 17 to 26.
             plug(p, QPointF(13, 16), true, greenLight.darker(115));
             p.save();
             p.translate(32, 0);
             p.scale(-1, 1);
             plug(p, QPointF(13, 16), false, greenLight.darker(115));
             p.restore();
             p.setPen(Qt::NoPen);
             p.setBrush(green);
             p.drawEllipse(QPointF(16, 6), 2.2, 2.2);
             p.drawEllipse(QPointF(16, 26), 2.2, 2.2);
         }},
        {QStringLiteral("icons/disconnect.png"), [](QPainter &p) {
             // With both plugs at 10, the left pins end at 16.5 and the mirrored body starts at
             // 20. The red slash crosses that gap.
             plug(p, QPointF(10, 16), true, greyLight.darker(110));
             p.save();
             p.translate(32, 0);
             p.scale(-1, 1);
             plug(p, QPointF(10, 16), false, greyLight.darker(110));
             p.restore();
             p.setPen(pen(red, 2.6));
             p.drawLine(QPointF(12.5, 5), QPointF(19.5, 27));
         }},
        {QStringLiteral("icons/netbrowse.png"), [](QPainter &p) {
             // A translucent white lens with a thick handle is drawn over the shrunken network.
             network(p, 0.82);
             p.setPen(pen(outline, 1.6));
             p.setBrush(QColor(255, 255, 255, 150));
             p.drawEllipse(QPointF(19.5, 18.5), 6.5, 6.5);
             p.setPen(pen(outline, 3.4));
             p.drawLine(QPointF(24.3, 23.3), QPointF(29, 28));
         }},
        {QStringLiteral("hlicons/add.png"), [](QPainter &p) {
             roundSign(p, green, greenLight);
             p.setPen(pen(Qt::white, 3.6));
             p.drawLine(QPointF(9, 16), QPointF(23, 16));
             p.drawLine(QPointF(16, 9), QPointF(16, 23));
         }},
        {QStringLiteral("hlicons/remove.png"), [](QPainter &p) {
             roundSign(p, red, redLight);
             p.setPen(pen(Qt::white, 3.6));
             p.drawLine(QPointF(9, 16), QPointF(23, 16));
         }},
        {QStringLiteral("hlicons/remove_all.png"), [](QPainter &p) {
             // A lighter disc is drawn behind and to the upper left, then the full sign on top
             // with a white cross.
             p.setPen(pen(red.darker(125), 1.4));
             p.setBrush(vgrad(redLight.lighter(110), redLight, 2, 22));
             p.drawEllipse(QPointF(11.5, 11.5), 9, 9);
             roundSign(p, red, redLight);
             p.setPen(pen(Qt::white, 3.4));
             p.drawLine(QPointF(11, 11), QPointF(21, 21));
             p.drawLine(QPointF(21, 11), QPointF(11, 21));
         }},
        {QStringLiteral("hlicons/change.png"), [](QPainter &p) {
             // The pencil is drawn along the x axis and rotated 45° about the grid centre. Its
             // parts are the body, the end cap, the wooden tip and the dark lead.
             p.save();
             p.translate(16, 16);
             p.rotate(45);
             p.setPen(pen(outline, 1.3));
             p.setBrush(vgrad(yellow, orange, -4, 4));
             p.drawRect(QRectF(-9, -4, 17, 8));
             p.setBrush(redLight);
             p.drawRoundedRect(QRectF(8, -4, 5, 8), 1.5, 1.5);
             p.setBrush(QColor(0xf3, 0xd9, 0xb1));
             QPainterPath tip;
             tip.moveTo(-9, -4);
             tip.lineTo(-15, 0);
             tip.lineTo(-9, 4);
             tip.closeSubpath();
             p.drawPath(tip);
             p.setBrush(outline);
             p.setPen(Qt::NoPen);
             QPainterPath lead;
             lead.moveTo(-13, -1.3);
             lead.lineTo(-15, 0);
             lead.lineTo(-13, 1.3);
             lead.closeSubpath();
             p.drawPath(lead);
             p.restore();
         }},
        {QStringLiteral("hlicons/error.png"), [](QPainter &p) {
             roundSign(p, red, redLight);
             glyph(p, QStringLiteral("!"), Qt::white);
         }},
        {QStringLiteral("hlicons/ok.png"), [](QPainter &p) {
             roundSign(p, green, greenLight);
             p.setPen(pen(Qt::white, 3.6));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23, 11)}));
         }},
        {QStringLiteral("hlicons/unknown.png"), [](QPainter &p) {
             roundSign(p, grey, greyLight);
             glyph(p, QStringLiteral("?"), Qt::white);
         }},
        {QStringLiteral("hlicons/not-present.png"), [](QPainter &p) {
             QPen dashed(grey, 2.2, Qt::DashLine, Qt::RoundCap);
             // Qt measures dash patterns in pen widths, so at width 2.2 the dashes are 4.84 units
             // long with 3.52-unit gaps.
             dashed.setDashPattern({2.2, 1.6});
             p.setPen(dashed);
             p.setBrush(QColor(0xee, 0xf1, 0xf4));
             p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
             p.setPen(pen(grey, 2.6));
             p.drawLine(QPointF(10, 16), QPointF(22, 16));
         }},
        {QStringLiteral("hlicons/list-select.png"), [](QPainter &p) {
             // Three rows 9 units apart, at y 6, 15 and 24, each with a box and a rule. Ticks are
             // drawn over the first and third boxes.
             for (int i = 0; i < 3; ++i) {
                 const qreal y = 6 + i * 9;
                 p.setPen(pen(outline, 1.2));
                 p.setBrush(i == 1 ? QColor(paper) : QColor(paper));
                 p.drawRoundedRect(QRectF(3, y - 3.5, 7, 7), 1.3, 1.3);
                 p.setPen(pen(greyLight.darker(115), 2.4));
                 p.drawLine(QPointF(14, y), QPointF(28, y));
             }
             p.setPen(pen(green, 2.4));
             p.setBrush(Qt::NoBrush);
             p.drawPolyline(QPolygonF({QPointF(4, 6), QPointF(6.3, 8.5), QPointF(11, 2)}));
             p.drawPolyline(QPolygonF({QPointF(4, 24), QPointF(6.3, 26.5), QPointF(11, 20)}));
         }},
        {QStringLiteral("hlicons/netsettings.png"), [](QPainter &p) {
             network(p, 0.82);
             gear(p, QPointF(22.5, 22.5), 8, QColor(0x8a, 0x96, 0xa3));
         }},
        {QStringLiteral("hlicons/undo.png"), [](QPainter &p) {
             // Starts at -60° and sweeps 240° anticlockwise around (17,18).
             curvedArrow(p, QPointF(17, 18), 9, -60, 240, blue);
         }},
        {QStringLiteral("hlicons/redo.png"), [](QPainter &p) {
             // Redo is undo mirrored about x = 16.
             p.translate(32, 0);
             p.scale(-1, 1);
             curvedArrow(p, QPointF(17, 18), 9, -60, 240, blue);
         }},
        {QStringLiteral("hlicons/refresh.png"), [](QPainter &p) {
             // Two 150° arcs half a turn apart, each with its own head.
             curvedArrow(p, QPointF(16, 16), 10, 100, 150, green);
             curvedArrow(p, QPointF(16, 16), 10, 280, 150, green);
         }},
        {QStringLiteral("hlicons/restore.png"), [](QPainter &p) {
             sheet(p, QRectF(7, 2.5, 19, 26));
             lines(p, 11, 21, 10, 2, 4);
             p.setPen(pen(Qt::white, 1.5));
             p.setBrush(vgrad(blueLight, blue, 14, 31));
             p.drawEllipse(QPointF(12, 22), 8, 8);
             // A white arc arrow on a blue disc over the lower left of the sheet.
             curvedArrow(p, QPointF(12, 22), 4.2, 30, 250, Qt::white);
         }},
        // Module kinds, beside the module's name in the synchronisation
        // dialog: what its display shows tells the kinds apart.
        {QStringLiteral("hlicons/module-acq.png"), [](QPainter &p) {
             // 41 points from x 7 to 25. One sine period takes 20 steps (9 units), with amplitude
             // 2.6 about y 8.6, which keeps the wave within the display strip.
             module(p, QRectF(3, 4, 26, 24));
             QPainterPath wave;
             for (int i = 0; i <= 40; ++i) {
                 const qreal x = 7 + i * 0.45;
                 const QPointF pt(x, 8.6 + 2.6 * qSin(i * M_PI / 10));
                 if (i == 0)
                     wave.moveTo(pt);
                 else
                     wave.lineTo(pt);
             }
             p.setPen(pen(greenLight, 1.5));
             p.setBrush(Qt::NoBrush);
             p.drawPath(wave);
         }},
        {QStringLiteral("hlicons/module-relay.png"), [](QPainter &p) {
             module(p, QRectF(3, 4, 26, 24));
             // An open switch: a lead in, a blade lifted from the left contact, and a lead out
             // from the right contact.
             p.setPen(pen(yellow, 1.6));
             p.drawLine(QPointF(8, 11), QPointF(12, 11));
             p.drawLine(QPointF(12, 11), QPointF(19, 6.8));
             p.drawLine(QPointF(19, 11), QPointF(24, 11));
             p.setBrush(yellow);
             p.drawEllipse(QPointF(12, 11), 1.2, 1.2);
             p.drawEllipse(QPointF(19, 11), 1.2, 1.2);
         }},
        {QStringLiteral("hlicons/module-net.png"), [](QPainter &p) {
             module(p, QRectF(3, 4, 26, 24));
             p.setPen(pen(blueLight, 1.0));
             p.setBrush(QColor(0x2b, 0x33, 0x3d));
             // Four port squares, 4.8 units apart, across the display.
             for (int i = 0; i < 4; ++i)
                 p.drawRect(QRectF(7 + i * 4.8, 7.5, 3.6, 3.4));
         }},
        {QStringLiteral("lang/ru.png"), [](QPainter &p) {
             // Three horizontal bands, each 6 units tall, fill the 18-unit frame. A thin
             // translucent border is drawn last.
             const QRectF f(2, 7, 28, 18);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(f.left(), f.top(), f.width(), 6));
             p.setBrush(QColor(0x00, 0x39, 0xa6));
             p.drawRect(QRectF(f.left(), f.top() + 6, f.width(), 6));
             p.setBrush(QColor(0xd5, 0x2b, 0x1e));
             p.drawRect(QRectF(f.left(), f.top() + 12, f.width(), 6));
             p.setPen(pen(QColor(0, 0, 0, 70), 1.0));
             p.setBrush(Qt::NoBrush);
             p.drawRect(f);
         }},
        {QStringLiteral("lang/en.png"), [](QPainter &p) {
             const QRectF f(2, 7, 28, 18);
             p.save();
             // The clip keeps the square ends of the wide diagonal strokes inside the frame. It is
             // dropped again by restore() before the border is drawn.
             p.setClipRect(f);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0x01, 0x21, 0x69));
             p.drawRect(f);
             // Wide white diagonals go under narrow coloured ones. A 7-wide white cross then goes
             // under a 4-wide coloured cross.
             p.setPen(QPen(Qt::white, 4.2));
             p.drawLine(f.topLeft(), f.bottomRight());
             p.drawLine(f.bottomLeft(), f.topRight());
             p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), 1.6));
             p.drawLine(f.topLeft(), f.bottomRight());
             p.drawLine(f.bottomLeft(), f.topRight());
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(f.center().x() - 3.5, f.top(), 7, f.height()));
             p.drawRect(QRectF(f.left(), f.center().y() - 3.5, f.width(), 7));
             p.setBrush(QColor(0xc8, 0x10, 0x2e));
             p.drawRect(QRectF(f.center().x() - 2, f.top(), 4, f.height()));
             p.drawRect(QRectF(f.left(), f.center().y() - 2, f.width(), 4));
             p.restore();
             p.setPen(pen(QColor(0, 0, 0, 70), 1.0));
             p.setBrush(Qt::NoBrush);
             p.drawRect(f);
         }},
    };
    return list;
}

// The program's icon: a module's vibration trace on a blue plate with the
// status light lit, drawn on the same 32-unit grid as the tool bar icons.
void programIcon(QPainter &p)
{
    // A 29-unit rounded plate carries a dark display, a trace, a lit status light and a bar.
    p.setPen(pen(QColor(0x1f, 0x4e, 0x82), 1.2));
    p.setBrush(vgrad(blueLight, blue, 1, 31));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x2a, 0x3a));
    p.drawRoundedRect(QRectF(5, 7, 22, 15), 2.5, 2.5);
    QPainterPath trace;
    for (int i = 0; i <= 80; ++i) {
        const qreal t = i / 80.0;
        const qreal x = 6.5 + 19 * t;
        // A damped sine: amplitude 5.2·e^(-2.6 t) over three periods across 19 units. At t = 0 the
        // amplitude is 5.2; at t = 1 it is about 0.39.
        const qreal y = 14.5 - 5.2 * qExp(-2.6 * t) * qSin(t * 6 * M_PI);
        if (i == 0)
            trace.moveTo(x, y);
        else
            trace.lineTo(x, y);
    }
    p.setPen(pen(greenLight, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    p.setPen(Qt::NoPen);
    p.setBrush(greenLight);
    p.drawEllipse(QPointF(8.5, 26), 1.9, 1.9);
    p.setBrush(QColor(0xdf, 0xe7, 0xef));
    p.drawRoundedRect(QRectF(13, 24.8, 14, 2.4), 1.2, 1.2);
}

bool save(const QImage &image, const QString &path)
{
    // Creates the parent directory first, taken as everything before the last '/'. Example:
    // "out/icons/file_new.png" gives "out/icons".
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    return image.save(path, "PNG", 9);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // The output directory is the first argument, or the current directory when none is given.
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const auto &[name, draw] : icons()) {
        // The painter is scaled, so one drawing function serves both the 32 px and the 64 px
        // image.
        for (int scale : {1, 2}) {
            QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(scale, scale);
            draw(p);
            p.end();
            QString path = outDir + QLatin1Char('/') + name;
            if (scale == 2)
                path.insert(path.size() - 4, QStringLiteral("@2x"));
            // The first failed save exits with 1; the files written before it stay.
            if (!save(image, path))
                return 1;
        }
    }
    // The program icon is drawn at each size from the same 32-unit grid. Example: 16 px scales by
    // 0.5 and 256 px by 8.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        programIcon(p);
        p.end();
        // The size goes into the file name, one PNG per size under app/.
        if (!save(image, outDir + QStringLiteral("/app/zvconfigurator-%1.png").arg(size)))
            return 1;
    }
    return 0;
}
