// Makes the pictures the modules' .qrc files name from IconMap.tsv: Breeze icons rendered at the entry's
// size, or drawings painted here in the client's colours. Every picture it writes carries the key
// "Tessel-Icon" (a PNG text chunk, an SVG comment) holding its table entry; a picture without it is a
// placeholder. A PNG "name.png" also gets "name@2x.png", the same drawing at twice each side, listed beside it
// in its .qrc (the forge adds the line), which Qt takes under the 1x path on screens of device pixel ratio 2.
//
//   IconForge --map IconMap.tsv --root <source folder> [--themes /usr/share/icons] [--check]
//
// --check writes nothing: it prints every entry whose file (or 2x file) does not carry its table entry, is
// missing or has the wrong size, every 1x PNG whose .qrc does not list its 2x file beside it, and every
// picture of a .qrc that has no entry, and fails when there is one. Either way, two entries whose paths
// name one file must agree on its size and source.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// ReadMarker spells this same text out in its SVG pattern, so the two must change together. After
// a change, each picture made before counts as stale until it is rendered again.
const char* const kMarkerKey = "Tessel-Icon";
// Breeze draws its monochrome icons in this text colour; a "color" option replaces it.
const char* const kBreezeText = "#232629";

// One valid line of the icon table. The size is that of the 1x picture, also while its 2x file is
// made or checked, and the source keeps the raw text because Marker writes it out word for word.
struct Entry
{
    QString resource;
    QSize size;
    QString source;
    // Counted from 1 with blank and comment lines included, so that messages point at the line an
    // editor shows.
    int line = 0;
};

// A source text taken apart by ParseSource. Which options count depends on the kind and the
// drawing; one that the chosen path does not read is ignored without a message.
struct Source
{
    QString kind;  // breeze, breeze-dark, svg or draw
    QString name;  // icon path in the theme, SVG path in the repository, or the drawing
    QHash<QString, QString> options;
};

// Prints the message and returns; nothing stops here. The caller has to turn its own result to
// false, so that one run can report many problems and still end with a failing exit code.
void Fail(const QString& message)
{
    std::fprintf(stderr, "IconForge: %s\n", qPrintable(message));
}

// Splits at each | first, then the head at its first colon and each option at its first equals
// sign. For example "breeze:actions/22/go-up|color=#fff|icon=16" gives the kind breeze, the name
// actions/22/go-up and the options color and icon. A value can hold colons and further equals
// signs, but no |.
Source ParseSource(const QString& text)
{
    Source source;
    const QStringList parts = text.split(QLatin1Char('|'));
    const QString head = parts.value(0);
    const int colon = head.indexOf(QLatin1Char(':'));
    source.kind = head.left(colon);
    source.name = head.mid(colon + 1);
    for (int i = 1; i < parts.size(); ++i) {
        const int eq = parts[i].indexOf(QLatin1Char('='));
        // An option without an equals sign is stored with an empty value, so contains() finds it
        // while tests of its value treat it as absent. A repeated option keeps its last value.
        source.options.insert(parts[i].left(eq), eq < 0 ? QString() : parts[i].mid(eq + 1));
    }
    return source;
}

// The text that ties a picture to its entry, such as "16x16 breeze:actions/16/edit-copy". Render
// stores it, the check compares it, and main uses it to tell whether two entries would make the
// same picture, so a change of this format makes existing pictures stale.
QString Marker(const Entry& entry)
{
    return QStringLiteral("%1x%2 %3").arg(entry.size.width()).arg(entry.size.height()).arg(entry.source);
}

// Reads on after a bad line, so that one run reports them all, and returns false when there was
// one; main then stops before it touches a picture. Good lines are appended even then.
bool ReadMap(const QString& path, QList<Entry>* entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(QStringLiteral("cannot read %1").arg(path));
        return false;
    }
    QTextStream in(&file);
    // The table is read as UTF-8 whatever the locale, since its source texts go into the pictures'
    // markers and are compared there.
    in.setCodec("UTF-8");
    int line = 0;
    bool ok = true;
    while (!in.atEnd()) {
        const QString text = in.readLine();
        ++line;
        if (text.trimmed().isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        // value() gives an empty text for a field that is missing, so short lines reach the test
        // below without an out-of-range access.
        const QStringList fields = text.split(QLatin1Char('\t'));
        const QStringList size = fields.value(1).split(QLatin1Char('x'));
        Entry entry;
        entry.resource = fields.value(0);
        // toInt() gives 0 for text that is no number, so "16" or "16xa" leaves an empty size and
        // the line is refused.
        entry.size = QSize(size.value(0).toInt(), size.value(1).toInt());
        entry.source = fields.value(2);
        entry.line = line;
        if (fields.size() != 3 || !entry.resource.startsWith(QLatin1String(":/")) || entry.size.isEmpty()
            || !entry.source.contains(QLatin1Char(':'))) {
            Fail(QStringLiteral("%1:%2: expected \"resource<TAB>WxH<TAB>source\"").arg(path).arg(line));
            ok = false;
            continue;
        }
        entries->append(entry);
    }
    return ok;
}

// One <file> of a .qrc: the resource path it gives, the file it names, and where it stands.
struct QrcItem
{
    QString qrc;
    QString resource;
    QString file;   // the file, from the root
    QString name;   // the element's text
    QString alias;
    int line = 0;
};

// Every <file> of every .qrc under the root (tests and build folders aside).
QList<QrcItem> ReadQrcItems(const QString& root)
{
    QList<QrcItem> items;
    QDirIterator it(root, {QStringLiteral("*.qrc")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString qrc = it.next();
        const QString relative = QDir(root).relativeFilePath(qrc);
        // The paths are tested from the root, so a folder such as build-release directly under it
        // is skipped too, while a tests folder deeper in the tree is still read.
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/"))
            || relative.startsWith(QLatin1Char('.')))
            continue;
        QFile file(qrc);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString prefix;
        // Malformed XML ends the loop as the end of the file does, so the items read before the
        // error are kept.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("qresource")) {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            } else if (xml.name() == QLatin1String("file")) {
                QrcItem item;
                item.qrc = qrc;
                // Taken before readElementText() moves the reader on: AddTwiceLines looks for the
                // element's text on this line, counted from 1.
                item.line = int(xml.lineNumber());
                item.alias = xml.attributes().value(QLatin1String("alias")).toString();
                item.name = xml.readElementText();
                // A prefix "/icons" and a name "a.png" give ":/icons/a.png"; without a prefix the
                // same file is ":/a.png". An alias takes the place of the name here, though not in
                // the file's path below.
                item.resource = QStringLiteral(":") + prefix;
                if (!item.resource.endsWith(QLatin1Char('/')))
                    item.resource += QLatin1Char('/');
                item.resource += item.alias.isEmpty() ? item.name : item.alias;
                // Names are relative to the folder of their .qrc. Cleaning folds "../" away, so
                // that one file named from two .qrc files gives the same text, on which the hashes
                // and comparisons in main rely.
                item.file = QDir::cleanPath(QFileInfo(qrc).dir().filePath(item.name));
                items.append(item);
            }
        }
    }
    return items;
}

// Resource path -> file, for every picture of every .qrc.
QMultiHash<QString, QString> QrcFiles(const QList<QrcItem>& items)
{
    QMultiHash<QString, QString> files;
    for (const QrcItem& item : items) {
        // Two .qrc files can give the same path and file; the pair is kept once, so the picture is
        // made or checked once. A path with different files keeps them all.
        if (!files.contains(item.resource, item.file))
            files.insert(item.resource, item.file);
    }
    return files;
}

// The name Qt looks for first on a screen of device pixel ratio 2: "@2x" before the last dot, or at the end
// when there is none (as QIcon and the style sheets' url() search).
QString AtTwo(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    QString twice = path;
    twice.insert(dot < 0 ? path.size() : dot, QLatin1String("@2x"));
    return twice;
}

// Decides by the name's ending alone which pictures get a 2x file; SVG and GIF pictures have one
// file each.
bool IsPng(const QString& file)
{
    return file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

// One text for a whole listing, for use in a set. All three parts count: a 2x picture listed in
// another .qrc, or under another path, does not stand in for the one beside its 1x file.
QString QrcKey(const QString& qrc, const QString& resource, const QString& file)
{
    return qrc + QLatin1Char('\n') + resource + QLatin1Char('\n') + file;
}

// Lists the 2x picture of each PNG that has a table line beside its 1x file, in the same .qrc, where it is
// missing; the .qrc keeps its layout otherwise.
bool AddTwiceLines(const QList<QrcItem>& items, const QSet<QString>& resources)
{
    // Compares the listings there are with those there should be, then edits each .qrc as plain
    // text, because writing it out again as XML could change its layout.
    QSet<QString> listed;
    for (const QrcItem& item : items)
        listed.insert(QrcKey(item.qrc, item.resource, item.file));
    // Grouped by .qrc, so that each file is read and written once with all its new lines.
    QHash<QString, QList<QrcItem>> missing;
    for (const QrcItem& item : items) {
        if (resources.contains(item.resource) && IsPng(item.file)
            && !listed.contains(QrcKey(item.qrc, AtTwo(item.resource), AtTwo(item.file))))
            missing[item.qrc].append(item);
    }
    bool ok = true;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
        QFile file(it.key());
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(QStringLiteral("cannot read %1").arg(it.key()));
            ok = false;
            continue;
        }
        // The file is opened without the Text flag, so a carriage return stays at the end of its
        // line and the copied line gets one as well.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        file.close();
        // From the last line up, so that the line numbers above stay true.
        QList<QrcItem> pending = it.value();
        std::sort(pending.begin(), pending.end(), [](const QrcItem& a, const QrcItem& b) { return a.line > b.line; });
        for (const QrcItem& item : pending) {
            QString line = lines.value(item.line - 1);
            const QString name = QStringLiteral(">%1</file>").arg(item.name);
            const QString alias = QStringLiteral("alias=\"%1\"").arg(item.alias);
            // What comes before the name or alias: ":/icons/a.png" without "a.png" leaves
            // ":/icons/".
            const QString resource = item.resource.left(item.resource.size()
                                                         - (item.alias.isEmpty() ? item.name : item.alias).size());
            const QString twice = resource + AtTwo(item.alias.isEmpty() ? item.name : item.alias);
            if (line.count(name) != 1 || (!item.alias.isEmpty() && line.count(alias) != 1)
                || twice != AtTwo(item.resource)) {
                Fail(QStringLiteral("%1:%2: cannot list the 2x picture of %3 beside it")
                         .arg(it.key()).arg(item.line).arg(item.resource));
                ok = false;
                continue;
            }
            line.replace(name, QStringLiteral(">%1</file>").arg(AtTwo(item.name)));
            if (!item.alias.isEmpty())
                line.replace(alias, QStringLiteral("alias=\"%1\"").arg(AtTwo(item.alias)));
            lines.insert(item.line, line);
        }
        // Refused items leave their lines as they were; the other new lines are still written.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Fail(QStringLiteral("cannot write %1").arg(it.key()));
            ok = false;
            continue;
        }
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    return ok;
}

// Lets main pass over the other things a .qrc can hold, such as style sheets, when it looks for
// pictures without an entry.
bool IsPicture(const QString& file)
{
    static const QRegularExpression pictures(QStringLiteral("\\.(png|svg|jpg|jpeg|gif|bmp|ico)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return pictures.match(file).hasMatch();
}

// Gets back the text Render stored, by file type: a comment in an SVG, a comment block in a GIF, a
// text chunk otherwise. A file that cannot be read or has no marker gives an empty text, which
// equals no Marker result, since that starts with a size.
QString ReadMarker(const QString& file)
{
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QFile svg(file);
        if (!svg.open(QIODevice::ReadOnly))
            return QString();
        static const QRegularExpression marker(QStringLiteral("<!-- Tessel-Icon: (.*) -->"));
        return marker.match(QString::fromUtf8(svg.readAll())).captured(1);
    }
    if (file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QFile gif(file);
        if (!gif.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray data = gif.readAll();
        const QByteArray key = QByteArray(kMarkerKey) + ": ";
        // SpinnerGif writes the bytes 21 FE, one length byte, the key and then the marker. The
        // introducer is therefore three bytes before the key and the length one byte before it.
        // The length covers the key too, so the key's size is taken off. A position below 3, which
        // includes the -1 of a missing key, would put these reads outside the data.
        const int at = data.indexOf(key);
        if (at < 3 || data.mid(at - 3, 2) != QByteArray("\x21\xfe"))
            return QString();
        return QString::fromUtf8(data.mid(at + key.size(), quint8(data[at - 1]) - key.size()));
    }
    // This reads the picture's metadata; whether its pixels decode is left to Decodes.
    QImageReader reader(file);
    return reader.text(QLatin1String(kMarkerKey));
}

// The marker says what a picture was made from, not whether it still opens. This reads the picture
// itself and compares its real size, which the caller gives already doubled for a 2x file. An SVG
// is measured by its default size, which Render sets through the width and height attributes.
bool Decodes(const QString& file, const QSize& size)
{
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(file);
        return renderer.isValid() && renderer.defaultSize() == size;
    }
    QImageReader reader(file);
    const QImage image = reader.read();
    return !image.isNull() && image.size() == size;
}

// An option that is present but empty counts as absent and gives the fallback.
QColor Colour(const Source& source, const QString& key, const QColor& fallback)
{
    const QString value = source.options.value(key);
    return value.isEmpty() ? fallback : QColor(value);
}

// The theme's SVG with its text colour replaced; empty when the theme lacks the icon.
QByteArray ThemeSvg(const QString& themes, const Source& source)
{
    // The kind doubles as the theme's folder: breeze-dark with the name actions/22/go-up reads
    // breeze-dark/actions/22/go-up.svg under the themes folder.
    QFile file(QDir(themes).filePath(source.kind + QLatin1Char('/') + source.name + QLatin1String(".svg")));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray svg = file.readAll();
    const QString colour = source.options.value(QStringLiteral("color"));
    // The colour goes into the SVG as text, so it must be written as SVG understands it, such as
    // #c9d6dd. The text colour and #fcfcfc both become that one colour; without the option the
    // theme's own colours stay.
    if (!colour.isEmpty()) {
        svg.replace(kBreezeText, colour.toLatin1());
        svg.replace("#fcfcfc", colour.toLatin1());
    }
    return svg;
}

// Paints the card behind an icon, or nothing when neither bg nor border is given. A bg2 turns the
// fill into a gradient and has no effect without bg; a border alone draws a frame with nothing
// inside.
void PaintBackground(QPainter& painter, const QRectF& rect, const Source& source)
{
    const QString bg = source.options.value(QStringLiteral("bg"));
    const QString border = source.options.value(QStringLiteral("border"));
    if (bg.isEmpty() && border.isEmpty())
        return;
    const qreal radius = source.options.value(QStringLiteral("radius"), QStringLiteral("3")).toDouble();
    painter.setPen(border.isEmpty() ? QPen(Qt::NoPen) : QPen(QColor(border), 1));
    const QString bottom = source.options.value(QStringLiteral("bg2"));
    if (bg.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
    } else if (bottom.isEmpty()) {
        painter.setBrush(QColor(bg));
    } else {
        // dir=right runs the gradient across, for scales that read from left to right.
        const bool across = source.options.value(QStringLiteral("dir")) == QLatin1String("right");
        QLinearGradient gradient(rect.topLeft(), across ? rect.topRight() : rect.bottomLeft());
        gradient.setColorAt(0, QColor(bg));
        gradient.setColorAt(1, QColor(bottom));
        painter.setBrush(gradient);
    }
    // A stroke is centred on its path. Half a unit inwards, a border of width 1 covers the
    // outermost unit of the picture instead of losing its outer half.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Stretches the SVG to the target without regard to its own proportions, so callers that pass a
// theme icon give a square. False means that the data does not load as an SVG, which includes an
// empty array.
bool RenderSvg(QPainter& painter, const QByteArray& svg, const QRectF& target)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    renderer.render(&painter, target);
    return true;
}

// Where an icon goes in its picture: centred at the "icon" size, or at the largest Breeze size that fits.
QRectF IconRect(const QSize& size, const Source& source)
{
    // toInt() gives 0 for a missing option, which selects the automatic size. A given size is not
    // limited to the picture: a larger one makes the offsets negative and the icon is cut at the
    // edges.
    int side = source.options.value(QStringLiteral("icon")).toInt();
    if (side <= 0) {
        const int room = qMin(size.width(), size.height());
        side = room;
        // The sizes must rise, because the last one that fits wins. A 40x24 picture has room 24,
        // so the side is 22 and the icon stands at (9, 1). Below 16 none fits and the icon fills
        // the shorter side.
        for (int s : {16, 22, 32, 48, 64, 96, 128}) {
            if (s <= room)
                side = s;
        }
        // Large pictures leave more space around the icon: 96 gives 64, and 100 gives 66 by
        // whole-number division.
        if (room > 64)
            side = room * 2 / 3;
    }
    return QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
}

void DrawStar(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour)
{
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.4 of it. The first is
    // at -90 degrees, which is straight up because y grows downwards.
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.4 : radius;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        // The first corner has to open the path; a line to it would start from the path's origin
        // at (0, 0).
        i ? star.lineTo(point) : star.moveTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, colour);
}

// Bands "h=#c1:1,#c2:2" (horizontal) or "v=..." with optional weights, then marks on top.
void DrawFlag(QPainter& painter, const QSize& size, const Source& source)
{
    const QRectF area(0, 0, size.width(), size.height());
    // v is handled second, so its bands cover those of h when both are given.
    for (const QString& direction : {QStringLiteral("h"), QStringLiteral("v")}) {
        const QString spec = source.options.value(direction);
        if (spec.isEmpty())
            continue;
        QList<QPair<QColor, int>> bands;
        int total = 0;
        for (const QString& band : spec.split(QLatin1Char(','))) {
            const QStringList parts = band.split(QLatin1Char(':'));
            const int weight = parts.value(1, QStringLiteral("1")).toInt();
            bands.append({QColor(parts[0]), weight});
            total += weight;
        }
        // Lengths are shares of the total: weights 1, 2 and 1 on a height of 40 give 10, 20 and
        // 10. The arithmetic is in floating point, so thirds are not cut to whole pixels.
        qreal at = 0;
        for (const auto& band : bands) {
            const qreal length = (direction == QLatin1String("h") ? area.height() : area.width()) * band.second / total;
            const QRectF rect = direction == QLatin1String("h") ? QRectF(0, at, area.width(), length)
                                                                : QRectF(at, 0, length, area.height());
            // Each band reaches half a unit into the next, which is painted over it, so that
            // antialiasing leaves no see-through seam between them.
            painter.fillRect(rect.adjusted(0, 0, 0.5, 0.5), band.first);
            at += length;
        }
    }
    // Marks are measured in tenths of the height, which keeps discs and stars regular on wide
    // flags. They are painted in the order of the code, so a star lies on top of a disc, and a
    // disc on top of a canton.
    const qreal unit = area.height() / 10;
    if (source.options.contains(QStringLiteral("canton"))) {
        painter.fillRect(QRectF(0, 0, area.width() * 0.4, area.height() * 0.5),
                         QColor(source.options.value(QStringLiteral("canton"))));
    }
    if (source.options.contains(QStringLiteral("triangle"))) {
        QPainterPath triangle;
        triangle.moveTo(0, 0);
        triangle.lineTo(area.width() * 0.45, area.height() / 2);
        triangle.lineTo(0, area.height());
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(source.options.value(QStringLiteral("triangle"))));
    }
    if (source.options.contains(QStringLiteral("cross"))) {
        // A Nordic cross, set towards the hoist; "inner" draws a second, narrower one inside it.
        const QColor outer(source.options.value(QStringLiteral("cross")));
        // On a 32x20 flag the unit is 2: the upright runs from x 9.6 to 17.6 and the bar from y 6
        // to 14. The inner cross is one unit in from each side.
        painter.fillRect(QRectF(area.width() * 0.3, 0, 4 * unit, area.height()), outer);
        painter.fillRect(QRectF(0, 3 * unit, area.width(), 4 * unit), outer);
        if (source.options.contains(QStringLiteral("inner"))) {
            const QColor inner(source.options.value(QStringLiteral("inner")));
            painter.fillRect(QRectF(area.width() * 0.3 + unit, 0, 2 * unit, area.height()), inner);
            painter.fillRect(QRectF(0, 4 * unit, area.width(), 2 * unit), inner);
        }
    }
    if (source.options.contains(QStringLiteral("union"))) {
        // Wide white strokes go under narrow coloured ones, and the upright cross comes after the
        // diagonals so that it covers the point where they meet. Another order would hide parts of
        // the picture.
        painter.setPen(QPen(Qt::white, 3 * unit));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
        painter.setPen(QPen(QColor(source.options.value(QStringLiteral("union"))), unit));
        painter.drawLine(area.topLeft(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.topRight());
        painter.fillRect(QRectF(area.width() / 2 - 2 * unit, 0, 4 * unit, area.height()), Qt::white);
        painter.fillRect(QRectF(0, 3 * unit, area.width(), 4 * unit), Qt::white);
        const QColor red(source.options.value(QStringLiteral("union")));
        // 2.4 units of colour on 4 units of white leave 0.8 of white on either side.
        painter.fillRect(QRectF(area.width() / 2 - 1.2 * unit, 0, 2.4 * unit, area.height()), red);
        painter.fillRect(QRectF(0, 3.8 * unit, area.width(), 2.4 * unit), red);
    }
    if (source.options.contains(QStringLiteral("disc"))) {
        // The union cross leaves its pen set, which would otherwise outline the disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(source.options.value(QStringLiteral("disc"))));
        const qreal x = source.options.value(QStringLiteral("discx"), QStringLiteral("0.5")).toDouble();
        painter.drawEllipse(QPointF(area.width() * x, area.height() / 2), 3 * unit, 3 * unit);
    }
    if (source.options.contains(QStringLiteral("star"))) {
        const QColor colour(source.options.value(QStringLiteral("star")));
        // starx and stary are shares of the flag's width and height, while starr is in tenths of
        // the height.
        const qreal x = source.options.value(QStringLiteral("starx"), QStringLiteral("0.5")).toDouble();
        const qreal y = source.options.value(QStringLiteral("stary"), QStringLiteral("0.5")).toDouble();
        const qreal r = source.options.value(QStringLiteral("starr"), QStringLiteral("3")).toDouble();
        DrawStar(painter, QPointF(area.width() * x, area.height() * y), r * unit, colour);
    }
    // A faint outline, so that white edges stand out on a white background. The brush is cleared
    // because a disc leaves its own set, which would fill the whole flag.
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Any dir other than down, up and left points right. PaintBackground reads dir as well, so an
// arrow to the right with bg and bg2 also gets its gradient from left to right.
void DrawArrow(QPainter& painter, const QSize& size, const Source& source)
{
    const QString dir = source.options.value(QStringLiteral("dir"), QStringLiteral("down"));
    const QColor colour = Colour(source, QStringLiteral("color"), QColor(0x2f, 0x33, 0x38));
    const qreal w = size.width(), h = size.height();
    // For a 10x10 picture s is 8, and the down arrow has its corners at (1, 3), (9, 3) and (5, 7).
    const qreal s = qMin(w, h) * 0.8;
    const QPointF c(w / 2, h / 2);
    QPolygonF arrow;
    if (dir == QLatin1String("down"))
        arrow << QPointF(c.x() - s / 2, c.y() - s / 4) << QPointF(c.x() + s / 2, c.y() - s / 4) << QPointF(c.x(), c.y() + s / 4);
    else if (dir == QLatin1String("up"))
        arrow << QPointF(c.x() - s / 2, c.y() + s / 4) << QPointF(c.x() + s / 2, c.y() + s / 4) << QPointF(c.x(), c.y() - s / 4);
    else if (dir == QLatin1String("left"))
        arrow << QPointF(c.x() + s / 4, c.y() - s / 2) << QPointF(c.x() + s / 4, c.y() + s / 2) << QPointF(c.x() - s / 4, c.y());
    else
        arrow << QPointF(c.x() - s / 4, c.y() - s / 2) << QPointF(c.x() - s / 4, c.y() + s / 2) << QPointF(c.x() + s / 4, c.y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(arrow);
}

// A +/- box, as tree views and expanders show.
void DrawExpander(QPainter& painter, const QSize& size, const Source& source, bool plus)
{
    const QColor colour = Colour(source, QStringLiteral("color"), QColor(0x2f, 0x33, 0x38));
    // Half a unit in, the box's lines fill whole pixels. In a 9x9 picture it is 8 wide with its
    // centre at 4.5; the arm is 2, so the strokes run from 2.5 to 6.5, clear of the frame.
    const QRectF box(0.5, 0.5, size.width() - 1, size.height() - 1);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    const QPointF c = box.center();
    const qreal arm = box.width() / 2 - 2;
    painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    if (plus)
        painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

// Picks the drawing by name; each branch returns, so reaching the end means an unknown name.
// Measures are in 1x units, as Render has already scaled the painter. False keeps the picture from
// being saved.
bool Draw(QPainter& painter, const Entry& entry, const Source& source, const QString& root, const QString& themes)
{
    const QRectF area(QPointF(0, 0), entry.size);
    if (source.name == QLatin1String("fill")) {
        PaintBackground(painter, area, source);
        return true;
    }
    if (source.name == QLatin1String("flag")) {
        DrawFlag(painter, entry.size, source);
        return true;
    }
    if (source.name == QLatin1String("arrow")) {
        PaintBackground(painter, area, source);
        DrawArrow(painter, entry.size, source);
        return true;
    }
    if (source.name == QLatin1String("plus") || source.name == QLatin1String("minus")) {
        // No background is painted for these two, so the box stays transparent inside.
        DrawExpander(painter, entry.size, source, source.name == QLatin1String("plus"));
        return true;
    }
    if (source.name == QLatin1String("line")) {
        // A horizontal stroke through the middle, tiled into a longer line by the style sheets.
        const qreal width = source.options.value(QStringLiteral("width"), QStringLiteral("4")).toDouble();
        // With a height of 20 and the default width of 4 the stroke covers y 8 to 12.
        painter.fillRect(QRectF(0, (area.height() - width) / 2, area.width(), width),
                         Colour(source, QStringLiteral("color"), QColor(0xb8, 0xbc, 0xc1)));
        return true;
    }
    if (source.name == QLatin1String("dot")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Colour(source, QStringLiteral("color"), QColor(0xc8, 0x10, 0x2e)));
        // Half a unit less than would fit, so the smooth edge is not cut off by the picture's
        // border. At 16 px the radius is 7.5, the cross arm 4.125 and its stroke 2.5 wide.
        const qreal r = qMin(area.width(), area.height()) / 2 - 0.5;
        painter.drawEllipse(area.center(), r, r);
        if (source.options.value(QStringLiteral("mark")) == QLatin1String("plus")) {
            // A bold white cross, so that the badge still reads as "add" at a tree row's 16 px.
            const qreal arm = r * 0.55;
            painter.setPen(QPen(Colour(source, QStringLiteral("mark-color"), Qt::white), qMax(2.0, r / 3),
                                Qt::SolidLine, Qt::FlatCap));
            const QPointF c = area.center();
            painter.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
            painter.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
        }
        return true;
    }
    if (source.name == QLatin1String("logo")) {
        // The logo with the name beside it, for the title bars.
        QFile logo(QDir(root).filePath(QStringLiteral("ui/resources/icons/TesselLogo.svg")));
        if (!logo.open(QIODevice::ReadOnly))
            return false;
        // Two units of margin on each side: a height of 32 gives a mark of 28 and a font of 17 px.
        const qreal side = area.height() - 4;
        const QRectF mark(2, 2, side, side);
        if (!RenderSvg(painter, logo.readAll(), mark))
            return false;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(side * 0.62));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Colour(source, QStringLiteral("color"), Qt::white));
        // The rectangle is as wide as the whole picture and so reaches past its right edge; the
        // entry's width has to leave room for the name, or the name is cut.
        painter.drawText(QRectF(mark.right() + 5, 0, area.width(), area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Tessel"));
        return true;
    }
    if (source.name == QLatin1String("splash")) {
        // The splash: the logo on the client's dark grey, and a light band at the foot where the splash
        // writes its progress in black.
        const qreal band = 44;
        QLinearGradient gradient(area.topLeft(), area.bottomRight());
        gradient.setColorAt(0, QColor(0x3a, 0x3f, 0x45));
        gradient.setColorAt(1, QColor(0x24, 0x27, 0x2b));
        painter.fillRect(area, gradient);
        painter.fillRect(QRectF(0, area.height() - band, area.width(), band), QColor(0xf4, 0xf5, 0xf6));
        painter.fillRect(QRectF(0, area.height() - band - 4, area.width(), 4), QColor(0xc8, 0x10, 0x2e));
        QFile logo(QDir(root).filePath(QStringLiteral("ui/resources/icons/TesselLogo.svg")));
        if (!logo.open(QIODevice::ReadOnly))
            return false;
        // The logo takes 42 percent of the height above the band. On a splash 300 high that is
        // 0.42 of 256, about 107.5, and the font is 64 px.
        const qreal side = (area.height() - band) * 0.42;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(side * 0.6));
        font.setBold(true);
        // Measured before anything is placed, since the logo and the name are centred together as
        // one group, with a gap of a quarter of the logo's side. The font is sized in 1x units, so
        // the 2x picture gets the same layout.
        const qreal nameWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Tessel"));
        const qreal left = (area.width() - side - side * 0.25 - nameWidth) / 2;
        const QRectF mark(left, (area.height() - band - side) / 2, side, side);
        if (!RenderSvg(painter, logo.readAll(), mark))
            return false;
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(mark.right() + side * 0.25, mark.top(), nameWidth + 2, side),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessel"));
        return true;
    }
    if (source.name == QLatin1String("panel")) {
        // A picture frame in the client's colours with a theme icon in its middle (video and picture
        // placeholders, guide pictures, tile backgrounds that carry a sign).
        Source background = source;
        // Without a bg, PaintBackground would leave the frame unfilled, so the panel's default
        // goes into a copy of the options.
        if (!background.options.contains(QStringLiteral("bg")))
            background.options.insert(QStringLiteral("bg"), QStringLiteral("#3a3f45"));
        PaintBackground(painter, area, background);
        const QString icon = source.options.value(QStringLiteral("with"));
        if (icon.isEmpty())
            return true;
        // The entry was split at each |, so the icon named in "with" cannot carry options of its
        // own. Its colour and size are taken from the panel's options and put into the icon's,
        // where ThemeSvg and IconRect look for them.
        Source theme = ParseSource(icon);
        theme.options.insert(QStringLiteral("color"),
                             source.options.value(QStringLiteral("color"), QStringLiteral("#c9d6dd")));
        if (source.options.contains(QStringLiteral("icon")))
            theme.options.insert(QStringLiteral("icon"), source.options.value(QStringLiteral("icon")));
        const QByteArray svg = ThemeSvg(themes, theme);
        if (svg.isEmpty() || !RenderSvg(painter, svg, IconRect(entry.size, theme))) {
            Fail(QStringLiteral("line %1: no icon %2").arg(entry.line).arg(theme.name));
            return false;
        }
        return true;
    }
    // A draw:spinner entry for a PNG ends here too, since Render hands the spinner to SpinnerGif
    // for .gif files alone.
    Fail(QStringLiteral("unknown drawing \"%1\"").arg(source.name));
    return false;
}

// An animated GIF of a turning spinner (Qt reads GIFs but writes none). Codes stay 9 bits wide: a clear code
// goes out before the code table could grow.
QByteArray SpinnerGif(const Entry& entry, const Source& source)
{
    const QColor colour = Colour(source, QStringLiteral("color"), QColor(0xc8, 0x10, 0x2e));
    const QColor back = Colour(source, QStringLiteral("bg"), QColor(0xff, 0xff, 0xff));
    const int frames = 12, w = entry.size.width(), h = entry.size.height();
    // The parts follow in the order a GIF needs: header and size, palette, loop block, marker,
    // then for each frame a control block, an image descriptor and its pixel codes, and one
    // closing byte.
    QByteArray gif("GIF89a");
    // GIF numbers of two bytes have the low byte first: 300 goes out as 2C 01.
    auto word = [&gif](int v) { gif.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    word(w);
    word(h);
    gif.append(char(0xf7)).append(char(0)).append(char(0));  // a global palette of 256 colours
    QVector<QRgb> palette(256, back.rgb());
    for (int i = 0; i < 256; ++i) {
        const qreal t = i / 255.0;
        // Entry 0 is the background and entry 255 the full colour, with even steps between.
        // Half-transparent dots over a plain background give blends of these two, so one ramp
        // serves every frame.
        palette[i] = qRgb(int(back.red() + (colour.red() - back.red()) * t),
                          int(back.green() + (colour.green() - back.green()) * t),
                          int(back.blue() + (colour.blue() - back.blue()) * t));
        gif.append(char(qRed(palette[i]))).append(char(qGreen(palette[i]))).append(char(qBlue(palette[i])));
    }
    // The length is given because the bytes hold zeros, at which an append of plain text would
    // stop.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);  // loop for ever
    const QByteArray comment = QByteArray(kMarkerKey) + ": " + Marker(entry).toUtf8();
    // The comment's length is stored in one byte, from which ReadMarker finds its end, so the key
    // and the marker together have to fit in 255 bytes.
    gif.append("\x21\xfe", 2).append(char(comment.size())).append(comment).append(char(0));
    for (int f = 0; f < frames; ++f) {
        QImage frame(entry.size, QImage::Format_ARGB32);
        // Each frame is a full, opaque picture, so it needs nothing from the one before it.
        frame.fill(back);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF c(w / 2.0, h / 2.0);
        // The ring is 0.36 of the shorter side and a dot 0.2 of the ring, which together reach
        // 0.432, so the dots stay inside half the side.
        const qreal r = qMin(w, h) * 0.36;
        for (int d = 0; d < frames; ++d) {
            QColor dot = colour;
            // The dot whose number is the frame's is opaque, and each next one round the ring
            // loses a twelfth: in frame 0, dot 3 has 0.75. Dot 11 would have 0.08 and is held at
            // 0.15. Adding frames keeps the remainder from going negative.
            dot.setAlphaF(qMax(0.15, 1.0 - ((d - f + frames) % frames) / qreal(frames)));
            const qreal a = 2 * M_PI * d / frames;
            painter.setPen(Qt::NoPen);
            painter.setBrush(dot);
            // Angle 0 is at the top and angles grow clockwise, so the brightest dot travels
            // clockwise from frame to frame.
            painter.drawEllipse(QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)), r * 0.2, r * 0.2);
        }
        painter.end();
        gif.append("\x21\xf9\x04\x04\x08\x00\x00\x00", 8);  // 80 ms a frame
        // The image descriptor: its mark, an offset of 0 and 0, the full size, and flags of 0,
        // which mean no palette of its own and no interlacing.
        gif.append(char(0x2c));
        word(0);
        word(0);
        word(w);
        word(h);
        gif.append(char(0));
        // Eight bits a pixel make 256 the clear code and 257 the end code, so the first free table
        // code is 258 and codes begin 9 bits wide.
        gif.append(char(8));
        QByteArray codes;
        quint32 bits = 0;
        int count = 0, sinceClear = 0;
        // Packs codes from the low bit up. The first one, 256, gives a byte of 00 and leaves a
        // single 1 bit, which becomes the lowest bit of the next byte. Fewer than 8 bits remain
        // after a call, so 32 bits are ample.
        auto put = [&](int code) {
            bits |= quint32(code) << count;
            count += 9;
            while (count >= 8) {
                codes.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        put(256);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb pixel = frame.pixel(x, y);
                // The palette runs from the background to the colour: the nearest step by distance.
                const int span = qMax(1, qAbs(colour.red() - back.red()) + qAbs(colour.green() - back.green())
                                             + qAbs(colour.blue() - back.blue()));
                const int dist = qAbs(qRed(pixel) - back.red()) + qAbs(qGreen(pixel) - back.green())
                                 + qAbs(qBlue(pixel) - back.blue());
                // Both sums grow in step along the ramp, so their ratio gives the palette index.
                // With the default colours span is 503; a pixel of (228, 136, 151) is 250 away and
                // gets index 126. The lower limit of 1 for span avoids a division by zero when
                // both colours are equal.
                put(qBound(0, dist * 255 / span, 255));
                // A decoder adds a table entry for each code but the first after a clear. 250
                // codes add 249 entries, 258 to 506, which stays below the 512 where codes would
                // widen to 10 bits.
                if (++sinceClear == 250) {
                    put(256);
                    sinceClear = 0;
                }
            }
        }
        put(257);
        // The bits left over go out in a last byte, filled up with zeros.
        if (count > 0)
            codes.append(char(bits & 0xff));
        // Pixel data goes in blocks of at most 255 bytes, each after its length; the length 0
        // after the loop ends the frame's data.
        for (int at = 0; at < codes.size(); at += 255) {
            const QByteArray block = codes.mid(at, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3b));
    return gif;
}

// A PNG at "scale" is the same drawing on a canvas "scale" times the entry's size on each side: vector
// sources stay sharp, and lines and borders keep their proportions.
// A second theme icon over the lower right of the first, what tells apart modules of one kind (a car that is
// searched, a car that is counted). Its place is cleared first with a margin, so that it reads over the icon
// on any background.
bool PaintBadge(QPainter& painter, const Entry& entry, const Source& source, const QString& themes)
{
    // The badge option holds a source without options, because the entry was split at each |. Its
    // colour comes from badgecolor; when that is absent, the empty value makes ThemeSvg keep the
    // theme's own colours.
    Source mark = ParseSource(source.options.value(QStringLiteral("badge")));
    mark.options.insert(QStringLiteral("color"), source.options.value(QStringLiteral("badgecolor")));
    const QByteArray svg = ThemeSvg(themes, mark);
    const QRectF icon = IconRect(entry.size, source);
    // For an icon of 22 the badge is 13 wide and the cleared margin 1.3; an icon of 16 gives a
    // badge of 10 and a margin of 1.
    const qreal side = std::round(icon.width() * 0.6);
    const QRectF place(icon.right() - side, icon.bottom() - side, side, side);
    painter.save();
    // Clear mode makes whatever it covers transparent, the background card included; the brush has
    // to be there to fill the shape, but its colour does not matter. restore() brings the normal
    // mode back, without which the badge would clear pixels instead of painting them.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal margin = qMax<qreal>(1, side / 10);
    painter.drawRoundedRect(place.adjusted(-margin, -margin, margin, margin), margin * 2, margin * 2);
    painter.restore();
    if (svg.isEmpty() || !RenderSvg(painter, svg, place)) {
        Fail(QStringLiteral("line %1: no badge icon %2").arg(entry.line).arg(mark.name));
        return false;
    }
    return true;
}

// Makes one file. The file's ending chooses the way first: a .gif from SpinnerGif, an .svg as
// rewritten text, anything else painted and saved as PNG, where the source's kind decides. The
// first two ignore scale, as main asks for 2 with PNG files alone.
bool Render(const Entry& entry, const QString& file, const QString& root, const QString& themes, int scale = 1)
{
    const Source source = ParseSource(entry.source);
    if (file.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QFile output(file);
        // The file is opened last in this condition, so an entry with the wrong source leaves the
        // old picture whole.
        if (source.kind != QLatin1String("draw") || source.name != QLatin1String("spinner")
            || !output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Fail(QStringLiteral("line %1: a .gif picture is a draw:spinner").arg(entry.line));
            return false;
        }
        output.write(SpinnerGif(entry, source));
        return true;
    }
    const bool svgTarget = file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (svgTarget) {
        // An SVG picture stays an SVG: the theme's own, scaled into a frame of the entry's size.
        if (source.kind != QLatin1String("breeze") && source.kind != QLatin1String("breeze-dark")) {
            Fail(QStringLiteral("line %1: an .svg picture needs a theme icon").arg(entry.line));
            return false;
        }
        if (source.options.contains(QStringLiteral("badge"))) {
            Fail(QStringLiteral("line %1: a badge is drawn into PNG pictures only").arg(entry.line));
            return false;
        }
        QByteArray svg = ThemeSvg(themes, source);
        if (svg.isEmpty()) {
            Fail(QStringLiteral("line %1: no icon %2").arg(entry.line).arg(entry.source));
            return false;
        }
        // The definitions that can give currentColor its value are removed below, so the colour
        // itself is written in its place.
        const QString colour = source.options.value(QStringLiteral("color"), QLatin1String(kBreezeText));
        svg.replace("currentColor", colour.toLatin1());
        // The view box is optional in the pattern: the opening tag matches either way, and the
        // first capture is empty when there is none. The end of the match is where the icon's
        // content begins.
        static const QRegularExpression open(QStringLiteral("<svg[^>]*?(?:viewBox=\"([^\"]*)\"[^>]*)?>"));
        static const QRegularExpression styles(QStringLiteral("<defs.*?</defs>"),
                                               QRegularExpression::DotMatchesEverythingOption);
        QString text = QString::fromUtf8(svg);
        const auto match = open.match(text);
        static const QRegularExpression width(QStringLiteral("<svg[^>]*width=\"([0-9.]+)"));
        const QStringList box = match.captured(1).split(QLatin1Char(' '));
        // In a view box such as "0 0 22 22" the third number is the width. When it is missing or
        // unreadable, the width attribute is used instead; the side is a divisor below and has to
        // be above zero.
        qreal boxSide = box.value(2).toDouble();
        if (boxSide <= 0)
            boxSide = width.match(text).captured(1).toDouble();
        if (boxSide <= 0) {
            Fail(QStringLiteral("line %1: %2 has no view box").arg(entry.line).arg(entry.source));
            return false;
        }
        // Keeps what lies between the opening tag and the last closing one, so that the icon can
        // go into a new frame.
        QString body = text.mid(match.capturedEnd());
        body = body.left(body.lastIndexOf(QLatin1String("</svg>")));
        body.remove(styles);
        const QRectF target = IconRect(entry.size, source);
        QString out;
        QTextStream stream(&out);
        // The size attributes are what Decodes measures, and the comment has to keep this form on
        // one line for ReadMarker's pattern to find it.
        stream << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << entry.size.width() << "\" height=\""
               << entry.size.height() << "\" viewBox=\"0 0 " << entry.size.width() << ' ' << entry.size.height()
               << "\">\n<!-- " << kMarkerKey << ": " << Marker(entry) << " -->\n";
        const QString bg = source.options.value(QStringLiteral("bg"));
        if (!bg.isEmpty()) {
            stream << "<rect x=\"0\" y=\"0\" width=\"" << entry.size.width() << "\" height=\"" << entry.size.height()
                   << "\" rx=\"" << source.options.value(QStringLiteral("radius"), QStringLiteral("3")) << "\" fill=\""
                   << bg << "\"/>\n";
        }
        // Moves and scales the content from the icon's own units into its place: a 16-unit icon in
        // a 48x48 picture has a target side of 48 and so a scale of 3.
        stream << "<g transform=\"translate(" << target.x() << ',' << target.y() << ") scale("
               << target.width() / boxSide << ")\">" << body.trimmed() << "</g>\n</svg>\n";
        stream.flush();
        QFile output(file);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Fail(QStringLiteral("cannot write %1").arg(file));
            return false;
        }
        output.write(out.toUtf8());
        return true;
    }

    // The painter is scaled along with the canvas, so the drawing code works in the entry's units:
    // a 16x16 entry at scale 2 has a 32x32 canvas and is still painted as 16x16.
    QImage image(entry.size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the parts that a drawing does not cover have to be
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    bool ok = true;
    if (source.kind == QLatin1String("breeze") || source.kind == QLatin1String("breeze-dark")) {
        const QByteArray svg = ThemeSvg(themes, source);
        // Painted before the turn, so the background stays upright while the icon rotates.
        PaintBackground(painter, QRectF(QPointF(0, 0), entry.size), source);
        // A turned icon, as the diagonal directions are the theme's straight arrows turned by 45 degrees.
        const QString turn = source.options.value(QStringLiteral("rotate"));
        if (!turn.isEmpty()) {
            const QPointF centre(entry.size.width() / 2.0, entry.size.height() / 2.0);
            // QPainter turns about its origin, so the origin is moved to the centre and back
            // again. The three steps have to stay in this order.
            painter.translate(centre);
            painter.rotate(turn.toDouble());
            painter.translate(-centre);
        }
        ok = !svg.isEmpty() && RenderSvg(painter, svg, IconRect(entry.size, source));
        if (!ok)
            Fail(QStringLiteral("line %1: no icon %2").arg(entry.line).arg(entry.source));
        // The badge clears its own corner, so it has to come after the icon.
        if (ok && source.options.contains(QStringLiteral("badge")))
            ok = PaintBadge(painter, entry, source, themes);
    } else if (source.kind == QLatin1String("svg")) {
        QFile svg(QDir(root).filePath(source.name));
        ok = svg.open(QIODevice::ReadOnly);
        if (ok) {
            PaintBackground(painter, QRectF(QPointF(0, 0), entry.size), source);
            // An SVG from the repository fills the whole picture, stretched if the proportions
            // differ, unless an icon size is given.
            QRectF target(QPointF(0, 0), entry.size);
            if (source.options.contains(QStringLiteral("icon")))
                target = IconRect(entry.size, source);
            ok = RenderSvg(painter, svg.readAll(), target);
        }
        if (!ok)
            Fail(QStringLiteral("line %1: cannot render %2").arg(entry.line).arg(source.name));
    } else if (source.kind == QLatin1String("draw")) {
        ok = Draw(painter, entry, source, root, themes);
    } else {
        Fail(QStringLiteral("line %1: unknown source \"%2\"").arg(entry.line).arg(entry.source));
        ok = false;
    }
    painter.end();
    // A failed drawing returns before the save, so the file on disk keeps its former content.
    if (!ok)
        return false;
    // Both scales carry the same marker with the 1x size; the doubled size is tested by Decodes
    // instead. The text has to be set before the save, and the conversion carries it along.
    image.setText(QLatin1String(kMarkerKey), Marker(entry));
    if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG")) {
        Fail(QStringLiteral("cannot write %1").arg(file));
        return false;
    }
    return true;
}

}  // namespace

// Ends with 0 when all is well, 1 when an entry, a picture or a .qrc has a problem, and 2 when the
// root is missing or the table cannot be used. Once the entries are found not to conflict, the
// steps go on after a failure and lower ok, so that one run reports as much as it can.
int main(int argc, char* argv[])
{
    // Fonts for the splash's name need a GUI application; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("map"), QStringLiteral("The icon table."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("root"), QStringLiteral("The source folder."), QStringLiteral("folder")});
    parser.addOption({QStringLiteral("themes"), QStringLiteral("The icon themes' folder."), QStringLiteral("folder"),
                      QStringLiteral("/usr/share/icons")});
    parser.addOption({QStringLiteral("check"), QStringLiteral("Write nothing; list what is missing or stale.")});
    parser.process(app);
    const QString root = parser.value(QStringLiteral("root"));
    QList<Entry> entries;
    if (root.isEmpty() || !ReadMap(parser.value(QStringLiteral("map")), &entries))
        return 2;

    const bool check = parser.isSet(QStringLiteral("check"));
    const QString themes = parser.value(QStringLiteral("themes"));
    QList<QrcItem> items = ReadQrcItems(root);
    QMultiHash<QString, QString> files = QrcFiles(items);
    bool ok = true;
    // A file that several paths name is one picture: lines that would write it from different sources are
    // refused before anything is written, or the last one made would silently win.
    QHash<QString, const Entry*> writer;
    for (const Entry& entry : entries) {
        for (const QString& file : files.values(entry.resource)) {
            // Equal markers are allowed: ":/a/x.png" and ":/b/x.png" may share a file when both
            // lines give the same size and source. The pointers lead into entries, which must not
            // change while this hash is in use.
            const Entry* first = writer.value(file);
            if (!first) {
                writer.insert(file, &entry);
            } else if (Marker(*first) != Marker(entry)) {
                Fail(QStringLiteral("line %1: %2 is also the picture of line %3 (%4), with another source or size")
                         .arg(entry.line).arg(file).arg(first->line).arg(first->resource));
                ok = false;
            }
        }
    }
    if (!ok)
        return 1;
    QSet<QString> resources;
    for (const Entry& entry : entries)
        resources.insert(entry.resource);
    if (!check) {
        // The .qrc files are completed first and then read again: the new 2x lines have to be in
        // items and files for the closing tests, and they shift the numbers of the lines below
        // them.
        ok = AddTwiceLines(items, resources);
        items = ReadQrcItems(root);
        files = QrcFiles(items);
    }
    int checked = 0;
    QHash<QString, int> mapped;
    // The 2x resource path of each line whose picture is a PNG -> the line's own path.
    QHash<QString, QString> twice;
    for (const Entry& entry : entries) {
        // A repeated path is refused even with the same source, since messages and the closing
        // tests tie each path to one line.
        if (mapped.contains(entry.resource)) {
            Fail(QStringLiteral("line %1: %2 is already on line %3").arg(entry.line).arg(entry.resource).arg(mapped[entry.resource]));
            ok = false;
            continue;
        }
        mapped.insert(entry.resource, entry.line);
        // A path that several modules' .qrc files name gets the same picture in each of their files.
        QStringList targets = files.values(entry.resource);
        // values() promises no sorted order. Sorting makes the first target, which is the one
        // rendered, the same in each run.
        targets.sort();
        if (targets.isEmpty()) {
            Fail(QStringLiteral("line %1: no .qrc names %2").arg(entry.line).arg(entry.resource));
            ok = false;
            continue;
        }
        if (IsPng(targets.first()))
            twice.insert(AtTwo(entry.resource), entry.resource);
        for (const QString& file : targets) {
            // A PNG comes at 1x and at 2x, both carrying the line's marker.
            QList<QPair<QString, int>> scales{{file, 1}};
            if (IsPng(file))
                scales.append({AtTwo(file), 2});
            for (const auto& picture : scales) {
                const QString& path = picture.first;
                const int scale = picture.second;
                if (check) {
                    // One message for each picture, from the plainest problem to the subtlest; a
                    // file has to exist and carry the right marker before it is decoded.
                    if (!QFileInfo::exists(path)) {
                        Fail(QStringLiteral("line %1: %2 is missing").arg(entry.line).arg(path));
                        ok = false;
                    } else if (ReadMarker(path) != Marker(entry)) {
                        Fail(QStringLiteral("line %1: %2 is a placeholder or not made from its entry").arg(entry.line).arg(path));
                        ok = false;
                    } else if (!Decodes(path, entry.size * scale)) {
                        Fail(QStringLiteral("line %1: %2 does not read as a %3x%4 picture")
                                 .arg(entry.line).arg(path).arg(entry.size.width() * scale).arg(entry.size.height() * scale));
                        ok = false;
                    }
                    ++checked;
                } else if (file == targets.first()) {
                    // Render stands before ok in this expression, so that it still runs after an
                    // earlier failure.
                    ok = Render(entry, path, root, themes, scale) && ok;
                } else {
                    // Further files of the same path are copies of the first target, which the
                    // sorted loop has already handled at both scales. QFile::copy refuses to
                    // overwrite, so the old file is removed first.
                    const QString made = scale == 1 ? targets.first() : AtTwo(targets.first());
                    QFile::remove(path);
                    ok = QFile::copy(made, path) && ok;
                }
            }
        }
    }
    // Each 1x PNG's .qrc lists its 2x picture beside it, so that Qt finds it under the 1x path.
    QSet<QString> listed;
    for (const QrcItem& item : items)
        listed.insert(QrcKey(item.qrc, item.resource, item.file));
    // In a writing run items was read again after AddTwiceLines, so this reports the listings that
    // it could not add.
    for (const QrcItem& item : items) {
        if (mapped.contains(item.resource) && IsPng(item.file)
            && !listed.contains(QrcKey(item.qrc, AtTwo(item.resource), AtTwo(item.file)))) {
            Fail(QStringLiteral("line %1: %2 lists no %3 (%4) beside %5")
                     .arg(mapped[item.resource]).arg(item.qrc, AtTwo(item.resource), AtTwo(item.name), item.name));
            ok = false;
        }
    }
    // The reverse test: pictures that a .qrc names and no entry makes.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!IsPicture(it.value()) || mapped.contains(it.key()))
            continue;
        // A 2x picture belongs to the line of its 1x path, when it is that path's file made twice as large.
        bool isTwice = false;
        for (const QString& file : files.values(twice.value(it.key())))
            isTwice = isTwice || AtTwo(file) == it.value();
        if (!isTwice) {
            Fail(QStringLiteral("no entry for %1 (%2)").arg(it.key(), it.value()));
            ok = false;
        }
    }
    // The count is of files, so a PNG entry with one target adds 2.
    if (check)
        std::printf("IconForge: %d pictures checked, %s\n", checked, ok ? "all made from the table" : "some are not");
    return ok ? 0 : 1;
}
