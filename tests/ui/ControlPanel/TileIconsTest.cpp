// The pictures the control panel's tiles show, as the client's resource lists give them: one size and one flat
// style, so that no tile's picture looks smaller, larger or unlike the others'.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct TilePicture
{
    QString alias;
    QString file;
};

// Every picture that a resource list of the source tree puts under the tiles' prefix, but the hover background.
std::vector<TilePicture> TilePictures()
{
    std::vector<TilePicture> pictures;
    const QDir root(QStringLiteral(TESSEL_SOURCE_ROOT));
    QDirIterator lists(root.path(), {QStringLiteral("*.qrc")}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext())
    {
        const QString path = lists.next();
        if (root.relativeFilePath(path).startsWith(QLatin1String("build/")))
        {
            continue;
        }
        QFile list(path);
        if (!list.open(QIODevice::ReadOnly))
        {
            continue;
        }
        QXmlStreamReader xml(&list);
        QString prefix;
        while (!xml.atEnd())
        {
            xml.readNext();
            if (!xml.isStartElement())
            {
                continue;
            }
            if (xml.name() == QLatin1String("qresource"))
            {
                prefix = xml.attributes().value(QLatin1String("prefix")).toString();
            }
            else if (xml.name() == QLatin1String("file") && prefix.startsWith(QLatin1String("/Tessel/ControlPanel")))
            {
                const QString alias = xml.attributes().value(QLatin1String("alias")).toString();
                const QString file = QFileInfo(path).dir().filePath(xml.readElementText());
                const QString name = alias.isEmpty() ? QFileInfo(file).fileName() : alias;
                if (name.endsWith(QLatin1String(".png")) && !name.startsWith(QLatin1String("BackgroundHover")))
                {
                    pictures.push_back({prefix + QLatin1Char('/') + name, file});
                }
            }
        }
    }
    return pictures;
}

TEST(TileIconsTest, EveryTilePictureIsOfOneSizeAndAFlatDrawing)
{
    const std::vector<TilePicture> pictures = TilePictures();
    ASSERT_GE(pictures.size(), 40u);
    for (const TilePicture& picture : pictures)
    {
        SCOPED_TRACE(picture.alias.toStdString() + " from " + picture.file.toStdString());
        const QImage image = QImage(picture.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        const int scale = picture.alias.contains(QLatin1String("@2x")) ? 2 : 1;
        EXPECT_EQ(image.size(), QSize(48, 48) * scale);
        QRect drawn;
        QSet<QRgb> solid;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                const QRgb pixel = image.pixel(x, y);
                drawn |= qAlpha(pixel) > 40 ? QRect(x, y, 1, 1) : QRect();
                if (qAlpha(pixel) > 200)
                {
                    solid.insert(pixel | 0xff000000u);
                }
            }
        }
        // The drawings run 30 to 42 pixels on their long side at 48 x 48.
        const int longSide = std::max(drawn.width(), drawn.height());
        EXPECT_GE(longSide, 30 * scale);
        EXPECT_LE(longSide, 42 * scale);
        // A drawing has a few colours and their edges; a photograph's shading has hundreds.
        EXPECT_LT(solid.size(), 100 * scale * scale);
    }
}
} // namespace
