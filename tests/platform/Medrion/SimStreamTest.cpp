#include "tests/support/AppFolderTest.h"

#include <Medrion/SimStream.h>
#include <Tamber/Error.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace
{
class SimStreamTest : public tessel::test::CAppFolderTest
{
protected:
    QString Folder(const std::string& relative) const { return QString::fromStdString(PathOf(relative)); }
};

const QDateTime kTime(QDate(2026, 3, 4), QTime(5, 6, 7));

TEST_F(SimStreamTest, RecordFileKeepsItsHeaderAndFrames)
{
    const QString path = Folder("Gate_20260304050607.mp4");
    {
        MedrionSim::CRecordWriter writer;
        ASSERT_TRUE(writer.Open(path, QStringLiteral("Gate é 1"), 1700000000));
        for (int i = 0; i < 3; ++i)
        {
            MedrionSim::Picture picture{QStringLiteral("Gate é 1"), QDateTime::fromSecsSinceEpoch(1700000000 + i)};
            ASSERT_TRUE(writer.AddFrame(MedrionSim::RenderPicture(320, 240, picture), 1700000000000LL + i * 500));
        }
        ASSERT_TRUE(writer.Close(1700000001));
    }

    MedrionSim::CRecordReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.BeginUtc(), 1700000000);
    EXPECT_EQ(reader.EndUtc(), 1700000001);
    EXPECT_EQ(reader.ChannelName(), QStringLiteral("Gate é 1"));
    ASSERT_EQ(reader.FrameCount(), 3u);
    EXPECT_EQ(reader.FrameTimeMs(2), 1700000001000LL);
    EXPECT_EQ(reader.FrameAt(1700000000700LL), 1u);
    EXPECT_EQ(reader.FrameAt(1600000000000LL), 0u);
    EXPECT_EQ(reader.FrameAt(1800000000000LL), 2u);
    const QImage frame = reader.ReadFrame(1);
    EXPECT_EQ(frame.size(), QSize(320, 240));
    EXPECT_TRUE(reader.ReadFrame(3).isNull());

    // The header starts with the magic word; a cut last frame is left out, the others stay.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    EXPECT_EQ(file.read(4), QByteArray("TSRF"));
    ASSERT_TRUE(file.resize(file.size() - 10));
    file.close();
    reader.Close();
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.FrameCount(), 2u);
}

TEST_F(SimStreamTest, ForeignMissingAndCutFilesAreRefused)
{
    WriteFile("foreign.mp4", std::string("\x00\x00\x00\x18"
                                         "ftypmp42",
                                         12));
    WriteFile("cut.mp4", "TSRF");
    ASSERT_TRUE(MedrionSim::WriteRecordFile(Folder("whole.mp4"), QStringLiteral("C"), 100, 101));
    QFile whole(Folder("whole.mp4"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    WriteFile("header.mp4", whole.read(20).toStdString()); // stops inside the name length
    for (const char* name : {"foreign.mp4", "cut.mp4", "header.mp4", "missing.mp4"})
    {
        SCOPED_TRACE(name);
        Tamber::Error::SetLastError(0, 0);
        MedrionSim::CRecordReader reader;
        EXPECT_FALSE(reader.Open(Folder(name)));
        EXPECT_EQ(Tamber::Error::GetLastError(), (Tamber::Error::_ErrorCode{1, MedrionSim::kErrorOpenFile}));
    }
    MedrionSim::CRecordReader reader;
    ASSERT_TRUE(reader.Open(Folder("whole.mp4")));
    EXPECT_EQ(reader.FrameCount(), 3u); // 100.0, 100.5, 101.0
}

TEST_F(SimStreamTest, FileNamesFromDeviceDataStayInsideTheirFolder)
{
    struct Case
    {
        QString camera;
        QString name;
    };
    const Case cases[] = {
        {QStringLiteral("Lobby"), QStringLiteral("Lobby")},
        {QStringLiteral("Gate/1"), QStringLiteral("Gate_1")},
        {QStringLiteral("a\\b"), QStringLiteral("a_b")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("____etc_passwd")},
        {QStringLiteral("..."), QStringLiteral("_.")},
        {QStringLiteral("Cam\n\t1\x7f"), QStringLiteral("Cam__1_")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("Caméra 2"), QStringLiteral("Caméra 2")},
    };
    const QString folder = Folder("capture/new");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.camera.toStdString());
        QString path;
        ASSERT_TRUE(MedrionSim::MakeFilePath(folder, c.camera, kTime, QStringLiteral("jpg"), path));
        const QFileInfo info(path);
        EXPECT_EQ(info.fileName(), c.name + QStringLiteral("_20260304050607.jpg"));
        EXPECT_EQ(info.absolutePath(), QFileInfo(folder).canonicalFilePath());
    }
    EXPECT_TRUE(QDir(folder).exists()); // created on the way
}

TEST_F(SimStreamTest, FailedWritesAnswerFalseWithTheLastError)
{
    WriteFile("plain", "a file where a folder should be");
    QString path;
    EXPECT_FALSE(
        MedrionSim::MakeFilePath(Folder("plain/sub"), QStringLiteral("Gate"), kTime, QStringLiteral("jpg"), path));
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorCreateFile);
    EXPECT_FALSE(MedrionSim::MakeFilePath(QString(), QStringLiteral("Gate"), kTime, QStringLiteral("jpg"), path));
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorParameter);

    const QImage image = MedrionSim::RenderPicture(64, 48, {QStringLiteral("Gate"), kTime});
    EXPECT_FALSE(MedrionSim::SaveImage(image, Folder("plain/x.jpg")));
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorCreateFile);
    EXPECT_FALSE(MedrionSim::SaveImage(QImage(), Folder("empty.jpg")));
    EXPECT_FALSE(QFileInfo::exists(Folder("empty.jpg")));
    EXPECT_FALSE(MedrionSim::WriteRecordFile(Folder("plain/r.mp4"), QStringLiteral("Gate"), 10, 12));
    EXPECT_EQ(Tamber::Error::GetLastError().code, MedrionSim::kErrorCreateFile);

    ASSERT_TRUE(MedrionSim::SaveImage(image, Folder("ok.jpg")));
    QImage read;
    ASSERT_TRUE(read.load(Folder("ok.jpg"), "JPEG"));
    EXPECT_EQ(read.size(), QSize(64, 48));
}

TEST_F(SimStreamTest, PanShiftsThePatternByWholePeriodsAndZoomScalesIt)
{
    // Half-way through its pass the band is far from the left bars.
    MedrionSim::Picture still{QString(), QDateTime::fromMSecsSinceEpoch(1700000002000LL)};
    const QImage atRest = MedrionSim::RenderPicture(320, 240, still);
    const QRgb bars[] = {qRgb(255, 255, 255), qRgb(255, 255, 0)};
    EXPECT_EQ(atRest.pixel(5, 30), bars[0]);  // the first bar at the left edge, above the band
    EXPECT_EQ(atRest.pixel(45, 30), bars[1]); // then yellow

    MedrionSim::Picture turned = still;
    turned.pan = 90.0; // a quarter turn moves the pattern by its whole width
    EXPECT_EQ(MedrionSim::RenderPicture(320, 240, turned), atRest);
    turned.pan = 45.0;
    EXPECT_NE(MedrionSim::RenderPicture(320, 240, turned), atRest);
    MedrionSim::Picture zoomed = still;
    zoomed.zoom = 2.0;
    EXPECT_NE(MedrionSim::RenderPicture(320, 240, zoomed), atRest);
    MedrionSim::Picture later = still;
    later.time = still.time.addMSecs(1000); // the band moves with time
    EXPECT_NE(MedrionSim::RenderPicture(320, 240, later), atRest);
}
} // namespace
