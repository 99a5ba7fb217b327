// The comparison picture pane against the simulated recorder: pictures with one, none, three and five faces, the
// face picker answered through its grid, the strip of thumbnails paged to both ends with its arrow styles, the
// file chooser's name limit, empty, read-only and undecodable files, no device and a refused recognition.

#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui_ImagesCompareWnd.h"

#include "tests/support/ScopeGuard.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceCompareFixture.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace Tessel::test
{
namespace
{
const QString kBackOff = "QToolButton#m_pBtnPreLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/left.png);} \n";
const QString kBackOn = "QToolButton#m_pBtnPreLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/left_sel.png);} \n";
const QString kForwardOff =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/right.png);} \n";
const QString kForwardOn =
    "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/right_sel.png);} \n";
const QString kForwardAfterBack = "QToolButton#m_pBtnNextLocal{border-image:url(:/Tessel/Icon/Images/Public/Icon/"
                                  "right_sel.png);border-color: rgb(216, 216, 216);border: 1px solid;} \n";

// A pane whose file chooser answers with a set path.
class CChoosingPane : public CImagesCompareWnd
{
public:
    QString m_strAnswer;

protected:
    QString AskPictureFile() override { return m_strAnswer; }
};

class ImagesCompareWndTest : public FaceCompareFixture
{
protected:
    bool Take(CImagesCompareWnd& pane, const QString& path)
    {
        return pane.GetFaceData(path, QPixmap(path));
    }

    static std::vector<int> Thumbnails(const CImagesCompareWnd& pane)
    {
        return {pane.GetThumbnailIndex(0), pane.GetThumbnailIndex(1), pane.GetThumbnailIndex(2)};
    }

    // The face rectangle over the big picture, in its pixels.
    static QRectF BigFrame(const CImagesCompareWnd& pane)
    {
        const CBigPictureLabel* label = pane.ui->m_pFramePicture->GetLabel();
        return QRectF(label->GetX(), label->GetY(), label->GetWidth(), label->GetHeight());
    }

    static std::vector<bool> Marked(const CImagesCompareWnd& pane)
    {
        return {pane.ui->m_pFrame1Local->m_bSelected, pane.ui->m_pFrame2Local->m_bSelected,
                pane.ui->m_pFrame3Local->m_bSelected};
    }
};

TEST_F(ImagesCompareWndTest, StartsEmptyWithItsHintAndNoStrip)
{
    CImagesCompareWnd pane;
    EXPECT_EQ(pane.size(), QSize(280, 400));
    EXPECT_TRUE(pane.ui->m_pMulPicWidgetLocal->isHidden());
    EXPECT_FALSE(pane.GetTipLabel()->isHidden());
    EXPECT_EQ(pane.GetTipLabel()->text(),
              "Drag the picture to the frame below,\n click Select to add pictures to compare.");
    EXPECT_EQ(pane.GetTipLabel()->geometry(), QRect(pane.ui->m_pFramePicture->pos() + QPoint(0, 214), QSize(280, 66)));
    EXPECT_EQ(pane.ui->m_pPBtAdd->text(), "Add Local Picture");
    EXPECT_FALSE(pane.ui->m_pFrame1Local->m_bShowCloseBtn);
    std::string data = "kept";
    pane.GetCompareData(data);
    EXPECT_EQ(data, "kept");
}

TEST_F(ImagesCompareWndTest, OneFaceIsChosenWithoutPickerStripOrFrame)
{
    CravelSim::SetFaceCount(1);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    ASSERT_TRUE(Take(pane, Picture("one.jpg", Qt::darkCyan)));
    EXPECT_EQ(pane.GetSelectIndex(), 0);
    EXPECT_TRUE(OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).empty() ||
                OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog).front().title != "Select Target");
    EXPECT_TRUE(pane.ui->m_pMulPicWidgetLocal->isHidden());
    EXPECT_TRUE(pane.ui->frame_2->isHidden());
    EXPECT_TRUE(pane.GetTipLabel()->isHidden());
    EXPECT_EQ(BigFrame(pane), QRectF(0, 0, 0, 0));
    EXPECT_FALSE(pane.ui->m_pFramePicture->GetLabel()->pixmap(Qt::ReturnByValue).isNull());
    std::string data;
    pane.GetCompareData(data);
    ASSERT_EQ(pane.GetPictureData().size(), 1);
    EXPECT_FALSE(data.empty());
    EXPECT_EQ(data, pane.GetPictureData().front().strModelData);
}

TEST_F(ImagesCompareWndTest, SeveralFacesGoThroughThePickerAndTheStripShowsTheChosenOne)
{
    struct Case
    {
        int faces;
        unsigned int ticked; // from 1
        std::vector<int> thumbnails;
        std::vector<bool> marked;
        QString back;
        QString forward;
    };
    const Case cases[] = {
        {5, 4, {1, 2, 3}, {false, false, true}, kBackOn, kForwardOn},
        {3, 1, {0, 1, 2}, {true, false, false}, kBackOff, kForwardOff},
        {2, 2, {0, 1, -1}, {false, true, false}, kBackOff, kForwardOff},
        {6, 2, {0, 1, 2}, {false, true, false}, kBackOff, kForwardOn},
    };
    for (const Case& c : cases)
    {
        OxelGUIToolkitSim::Reset();
        CravelSim::SetFaceCount(c.faces);
        CImagesCompareWnd pane;
        pane.SetDevice(&m_recorder);
        PickFace(c.ticked);
        ASSERT_TRUE(Take(pane, Picture("many.jpg", Qt::darkYellow, 640, 240))) << c.faces;
        const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
        ASSERT_FALSE(dialogs.empty());
        EXPECT_EQ(dialogs.back().title, "Select Target");
        EXPECT_EQ(pane.GetSelectIndex(), static_cast<int>(c.ticked) - 1) << c.faces;
        EXPECT_FALSE(pane.ui->m_pMulPicWidgetLocal->isHidden()) << c.faces;
        EXPECT_EQ(Thumbnails(pane), c.thumbnails) << c.faces;
        EXPECT_EQ(Marked(pane), c.marked) << c.faces;
        EXPECT_EQ(pane.ui->m_pBtnPreLocal->styleSheet(), c.back) << c.faces;
        EXPECT_EQ(pane.ui->m_pBtnNextLocal->styleSheet(), c.forward) << c.faces;
        EXPECT_EQ(pane.ui->m_pBtnPreLocal->isEnabled(), c.back == kBackOn) << c.faces;
        EXPECT_EQ(pane.ui->m_pBtnNextLocal->isEnabled(), c.forward == kForwardOn) << c.faces;
        std::string data;
        pane.GetCompareData(data);
        EXPECT_EQ(data, pane.GetPictureData().at(pane.GetSelectIndex()).strModelData) << c.faces;
        // The whole picture with the chosen face framed; each thumbnail with a face shows it.
        const Tessel::PictureData& chosen = pane.GetPictureData().at(pane.GetSelectIndex());
        EXPECT_EQ(BigFrame(pane), QRectF(chosen.fX * 280, chosen.fY * 280, chosen.fWidth * 280, chosen.fHeight * 280))
            << c.faces;
        EXPECT_EQ(pane.ui->m_pFramePicture->GetLabel()->pixmap(Qt::ReturnByValue).size(),
                  pane.ui->m_pFramePicture->GetLabel()->size());
        const std::vector<CCmpPictureFrame*> strip{pane.ui->m_pFrame1Local, pane.ui->m_pFrame2Local,
                                                   pane.ui->m_pFrame3Local};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(strip[i]->GetLabel()->pixmap(Qt::ReturnByValue).isNull(), c.thumbnails[i] < 0) << c.faces << i;
        }
    }
}

TEST_F(ImagesCompareWndTest, PagingTheStripReachesBothEndsAndKeepsTheChosenFace)
{
    CravelSim::SetFaceCount(5);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    PickFace(4);
    ASSERT_TRUE(Take(pane, Picture("five.jpg", Qt::darkGreen, 800, 240)));
    const std::string chosen = pane.GetPictureData().at(3).strModelData;

    pane.ui->m_pBtnNextLocal->click();
    EXPECT_EQ(Thumbnails(pane), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Marked(pane), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(pane.ui->m_pBtnNextLocal->isEnabled());
    EXPECT_EQ(pane.ui->m_pBtnNextLocal->styleSheet(), kForwardOff);
    EXPECT_EQ(pane.ui->m_pBtnPreLocal->styleSheet(), kBackOn);
    pane.ui->m_pBtnNextLocal->click(); // disabled: nothing moves
    EXPECT_EQ(Thumbnails(pane), (std::vector<int>{2, 3, 4}));

    pane.ui->m_pBtnPreLocal->click();
    pane.ui->m_pBtnPreLocal->click();
    EXPECT_EQ(Thumbnails(pane), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Marked(pane), (std::vector<bool>{false, false, false})); // the chosen face is out of view
    EXPECT_FALSE(pane.ui->m_pBtnPreLocal->isEnabled());
    EXPECT_EQ(pane.ui->m_pBtnPreLocal->styleSheet(), kBackOff);
    EXPECT_EQ(pane.ui->m_pBtnNextLocal->styleSheet(), kForwardAfterBack);
    EXPECT_EQ(pane.GetSelectIndex(), 3);
    std::string data;
    pane.GetCompareData(data);
    EXPECT_EQ(data, chosen);

    // A thumbnail click chooses its face and frames it on the big picture.
    emit pane.ui->m_pFrame2Local->SignalClicked();
    EXPECT_EQ(pane.GetSelectIndex(), 1);
    EXPECT_EQ(Marked(pane), (std::vector<bool>{false, true, false}));
    const Tessel::PictureData& face = pane.GetPictureData().at(1);
    EXPECT_EQ(BigFrame(pane), QRectF(face.fX * 280, face.fY * 280, face.fWidth * 280, face.fHeight * 280));
    pane.GetCompareData(data);
    EXPECT_EQ(data, pane.GetPictureData().at(1).strModelData);
}

TEST_F(ImagesCompareWndTest, AnEmptyThumbnailChangesNothing)
{
    CravelSim::SetFaceCount(2);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    PickFace(2);
    ASSERT_TRUE(Take(pane, Picture("two.jpg", Qt::darkRed, 640, 240)));
    emit pane.ui->m_pFrame3Local->SignalClicked();
    EXPECT_EQ(pane.GetSelectIndex(), 1);
    EXPECT_EQ(Marked(pane), (std::vector<bool>{false, true, false}));
}

TEST_F(ImagesCompareWndTest, TheSnapshotPaneNeverShowsTheStrip)
{
    CravelSim::SetFaceCount(3);
    CImagesCompareWnd pane;
    pane.m_bHideMulPicWidget = true;
    pane.SetDevice(&m_recorder);
    PickFace(2);
    ASSERT_TRUE(Take(pane, Picture("three.jpg", Qt::gray, 640, 240)));
    EXPECT_EQ(pane.GetSelectIndex(), 1);
    EXPECT_TRUE(pane.ui->m_pMulPicWidgetLocal->isHidden());
}

TEST_F(ImagesCompareWndTest, ACancelledPickerChoosesNoFace)
{
    CravelSim::SetFaceCount(3);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(Take(pane, Picture("three.jpg", Qt::gray, 640, 240)));
    EXPECT_EQ(pane.GetSelectIndex(), -1);
    std::string data = "kept";
    pane.GetCompareData(data);
    EXPECT_EQ(data, "kept");
    EXPECT_FALSE(pane.GetTipLabel()->isHidden()); // the previous, empty, pane stays
}

TEST_F(ImagesCompareWndTest, TheStripOfAPreviousPictureChoosesNoFaceOfANewOne)
{
    CravelSim::SetFaceCount(3);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    PickFace(1);
    ASSERT_TRUE(Take(pane, Picture("three.jpg", Qt::gray, 640, 240)));
    const CBigPictureLabel* big = pane.ui->m_pFramePicture->GetLabel();
    const float shownX = big->GetX();

    // A new picture whose picker is cancelled leaves the previous picture and its strip on screen.
    CravelSim::SetFaceCount(4);
    OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Cancel);
    EXPECT_FALSE(Take(pane, Picture("four.jpg", Qt::darkGray, 640, 240)));
    for (CCmpPictureFrame* thumbnail : {pane.ui->m_pFrame1Local, pane.ui->m_pFrame2Local, pane.ui->m_pFrame3Local})
    {
        emit thumbnail->SignalClicked();
        EXPECT_EQ(pane.GetSelectIndex(), -1);
        std::string data = "kept";
        pane.GetCompareData(data);
        EXPECT_EQ(data, "kept"); // no face of the picture that is not shown
        EXPECT_FLOAT_EQ(big->GetX(), shownX);
    }
    pane.ui->m_pBtnNextLocal->click();
    pane.ui->m_pBtnPreLocal->click();
    EXPECT_EQ(pane.GetSelectIndex(), -1);
}

TEST_F(ImagesCompareWndTest, FailuresTellTheOperatorAndChooseNothing)
{
    const QString refusal = [] {
        CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
        return controller != nullptr ? controller->GetErrorInfoByCode(1, 23) : QString();
    }();
    struct Case
    {
        const char* name;
        int faces;
        unsigned int refusal;
        bool device;
        QStringList notices;        // through the information manager
        QStringList toolkitNotices; // on screen (the information manager's too)
    };
    const Case cases[] = {
        {"no face", 0, 0, true, {}, {"No human face recognized."}},
        {"no device", 1, 0, false, {"Select Device."}, {"Select Device."}},
        {"refused", 1, 23, true, {}, {"Selecting picture failed." + refusal}},
    };
    for (const Case& c : cases)
    {
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CravelSim::Reset();
        CravelSim::SetFaceCount(c.faces);
        CravelSim::SetRecognitionRefusal(c.refusal);
        CImagesCompareWnd pane;
        if (c.device)
        {
            pane.SetDevice(&m_recorder);
        }
        EXPECT_FALSE(Take(pane, Picture("face.jpg", Qt::blue))) << c.name;
        EXPECT_EQ(Notices(), c.notices) << c.name;
        EXPECT_EQ(ToolkitNotices(), c.toolkitNotices) << c.name;
        EXPECT_TRUE(pane.ui->m_pMulPicWidgetLocal->isHidden()) << c.name;
        std::string data = "kept";
        pane.GetCompareData(data);
        EXPECT_EQ(data, "kept") << c.name;
    }
}

TEST_F(ImagesCompareWndTest, AnEmptyFileEndsSilentlyAndAReadOnlyPictureIsRead)
{
    CravelSim::SetFaceCount(1);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    EXPECT_FALSE(pane.GetFaceData(File("empty.jpg", QByteArray()), QPixmap()));
    EXPECT_FALSE(pane.GetFaceData(m_folder.filePath("missing.jpg"), QPixmap()));
    EXPECT_TRUE(Notices().isEmpty());
    EXPECT_TRUE(ToolkitNotices().isEmpty());

    const QString locked = Picture("locked.jpg", Qt::magenta);
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    ::tessel::test::CScopeGuard restore(
        [&] { QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
    EXPECT_TRUE(Take(pane, locked));
    EXPECT_EQ(pane.GetSelectIndex(), 0);
}

TEST_F(ImagesCompareWndTest, TheFileChooserTakesNamesOfUpTo64Characters)
{
    CravelSim::SetFaceCount(1);
    const QString base = QString(60, QLatin1Char('a'));
    struct Case
    {
        QString name;
        bool taken;
        QStringList toolkitNotices;
        QStringList notices;
    };
    const Case cases[] = {
        {base + ".jpg", true, {}, {}},
        {base + "b.jpg", false,
         {"The picture name should contain less than 64 characters.Selecting the picture failed."}, {}},
        {QString(), false, {}, {}},
    };
    for (const Case& c : cases)
    {
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CChoosingPane pane;
        pane.SetDevice(&m_recorder);
        pane.m_strAnswer = c.name.isEmpty() ? QString() : Picture(c.name, Qt::cyan);
        pane.ui->m_pPBtAdd->click();
        EXPECT_EQ(pane.GetSelectIndex(), c.taken ? 0 : -1) << c.name.size();
        EXPECT_EQ(ToolkitNotices(), c.toolkitNotices) << c.name.size();
        EXPECT_EQ(Notices(), c.notices) << c.name.size();
    }

    // Bytes that are no picture, behind a picture's name.
    VistrelSim::Reset();
    CChoosingPane pane;
    pane.SetDevice(&m_recorder);
    pane.m_strAnswer = File("fake.jpg", QByteArray("no picture at all"));
    pane.ui->m_pPBtAdd->click();
    EXPECT_EQ(Notices(), QStringList{"Selecting picture failed."});
    EXPECT_EQ(pane.GetSelectIndex(), -1);
}

TEST_F(ImagesCompareWndTest, ClosingThePictureDropsItsFacesAndSaysSo)
{
    CravelSim::SetFaceCount(1);
    CImagesCompareWnd pane;
    pane.SetDevice(&m_recorder);
    ASSERT_TRUE(Take(pane, Picture("one.jpg", Qt::darkCyan)));
    int hidden = 0;
    QObject::connect(&pane, &CImagesCompareWnd::SignalWidgetHide, [&] { ++hidden; });
    emit pane.ui->m_pFramePicture->SignalWidgetHide();
    EXPECT_EQ(hidden, 1);
    std::string data = "kept";
    pane.GetCompareData(data);
    EXPECT_EQ(data, "kept");
}
} // namespace
} // namespace Tessel::test
