/*
 * Checks the toolkit's target folder, its conversion between Unicode and eight-bit text, its
 * one-object-per-type holder and its reading of dragged files. The tests share a fixture that
 * names the executable's folder, which is the target folder until another is set. That setting
 * outlives a call, so the test that changes it ends by clearing it. The text test relies on UTF-8
 * being the codec in use when none is passed.
 */
#include "tests/support/AppFolderTest.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>

#include <QtCore/QMimeData>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTextCodec>
#include <QtCore/QUrl>

namespace
{
using GUIToolkitTest = tessel::test::CAppFolderTest;

TEST_F(GUIToolkitTest, TargetPathFollowsTheExecutableFolderUnlessPointedElsewhere)
{
    const QString appFolder = QString::fromStdString(AppFolder());
    EXPECT_EQ(OxelGUIToolkit::GetTargetPath(), appFolder);
    // The name is appended with no separator between, so the folder text itself ends in a slash.
    EXPECT_EQ(OxelGUIToolkit::GetTargetPathFile("log/a.txt"), appFolder + "log/a.txt");

    // Given without a closing slash, the folder comes back with one. A full path is returned as it
    // is and does not get the folder put in front a second time.
    OxelGUIToolkit::SetTargetPath("/srv/tessel");
    EXPECT_EQ(OxelGUIToolkit::GetTargetPath(), QString("/srv/tessel/"));
    EXPECT_EQ(OxelGUIToolkit::GetTargetPathFile("Setup.xml"), QString("/srv/tessel/Setup.xml"));
    EXPECT_EQ(OxelGUIToolkit::GetTargetPathFile("/srv/tessel/Setup.xml"), QString("/srv/tessel/Setup.xml"));

    // An empty path means the executable's folder again.
    OxelGUIToolkit::SetTargetPath(QString());
    EXPECT_EQ(OxelGUIToolkit::GetTargetPath(), appFolder);
}

TEST_F(GUIToolkitTest, NonAsciiTextRoundTripsThroughEightBitText)
{
    const QString text = QString::fromUtf8("Kamera S\xC3\xBC"
                                           "d \xE6\x91\x84\xE5\x83\x8F");
    const std::string utf8 = OxelGUIToolkit::ConvertFromUnicode(text);
    EXPECT_EQ(utf8, text.toUtf8().toStdString());
    EXPECT_EQ(OxelGUIToolkit::ConvertToUnicode(utf8.c_str()), text);

    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    ASSERT_NE(latin1, nullptr);
    const QString latinText = QString::fromUtf8("S\xC3\xBC"
                                                "d");
    // A codec passed in applies to that call in place of the toolkit's own.
    const std::string latinBytes = OxelGUIToolkit::ConvertFromUnicode(latinText, latin1);
    EXPECT_EQ(latinBytes, std::string("S\xFC"
                                      "d"));
    EXPECT_EQ(OxelGUIToolkit::ConvertToUnicode(latinBytes.c_str(), latin1), latinText);

    EXPECT_TRUE(OxelGUIToolkit::ConvertToUnicode(nullptr).isEmpty());
}

// Its one constructor takes the parent, so the object's parent shows what Instance handed on.
class CProbe : public QObject
{
public:
    explicit CProbe(QObject* parent) : QObject(parent) {}
};

TEST_F(GUIToolkitTest, ObjectSingletonIsRecreatedAfterItsObjectIsDestroyed)
{
    QObject parent;
    QPointer<CProbe> first = OxelGUIToolkit::CObjectSingleton<CProbe>::Instance(&parent);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->parent(), &parent);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CProbe>::Instance(), first.data());

    delete first.data();
    // The new object may get the old one's address, so the test looks at the parent, now null,
    // instead of comparing pointers.
    CProbe* second = OxelGUIToolkit::CObjectSingleton<CProbe>::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CProbe>::Instance(), second);
    // With no parent to delete it, the object is the test's to delete.
    delete second;
}
} // namespace

TEST_F(GUIToolkitTest, DraggedFilesAreTheLocalPathsOfTheUriList)
{
    EXPECT_TRUE(OxelGUIToolkit::GetDragFiles(nullptr).isEmpty());
    QMimeData data;
    data.setText("/not/a/list");
    EXPECT_TRUE(OxelGUIToolkit::GetDragFiles(&data).isEmpty());
    // The web address in the middle is left out and the order of the others is kept.
    data.setUrls(
        {QUrl::fromLocalFile("/tmp/a b.xml"), QUrl("http://example.invalid/c.csv"), QUrl::fromLocalFile("/tmp/d.csv")});
    EXPECT_EQ(OxelGUIToolkit::GetDragFiles(&data), QStringList({"/tmp/a b.xml", "/tmp/d.csv"}));
}
