// The comparison window as one scenario against the simulated recorder: its state at opening, "Compare" without a
// device, a card reader or pictures, the local pictures compared (0.87659 and 0.9), each mode keeping its own
// result, the drag filter and the drops on the local panes, snapshots announced by the information manager and the
// snapshot pane's close button; the identity photo hook; the module entry.

#include "playwindow/ui/StreamPlayWindow.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureLabel.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareInterface.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui_FaceImageCompare.h"
#include "ui_ImagesCompareWnd.h"

#include "tests/support/ScopeGuard.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceCompareFixture.h"

#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Tamber/Error.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/InformationMgr.h>
#include <zux/zux.h>

#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <cstring>

namespace Tessel::test
{
namespace
{
// The window with its device and camera dialogs answered by the test.
class CAnsweredCompare : public CFaceImageCompare
{
public:
    using CFaceImageCompare::CFaceImageCompare;
    using CFaceImageCompare::eventFilter;
    tessel::IAbstractDevice* m_pAnswerDevice = nullptr;
    int m_nDeviceAsked = 0;

protected:
    tessel::IAbstractDevice* AskDevice() override
    {
        ++m_nDeviceAsked;
        return m_pAnswerDevice;
    }
    bool AskCamera(tessel::ICamera*& camera) override
    {
        camera = nullptr;
        return true;
    }
};

class FaceImageCompareTest : public FaceCompareFixture
{
protected:
    void SetUp() override
    {
        FaceCompareFixture::SetUp();
        CravelSim::SetFaceCount(1);
        m_window.InitUI();
    }

    Ui::CFaceImageCompare& Ui() { return *m_window.GetUi(); }

    QString Shown() const
    {
        return m_window.GetUi()->m_pLocalResultWgt->isHidden() ? m_window.GetUi()->m_pLabelSim->text()
                                                               : m_window.GetUi()->m_pLocalResultWgt->m_ValueLabel.text();
    }

    void ChooseRecorder()
    {
        m_window.m_pAnswerDevice = &m_recorder;
        Ui().m_pPBtDeviceConfig->click();
    }

    // Sends a drag enter with those URLs to a pane; whether the filter accepted it.
    bool DragEnter(QWidget* pane, const QList<QUrl>& urls, const QString& text = QString())
    {
        QMimeData data;
        if (!urls.isEmpty())
        {
            data.setUrls(urls);
        }
        if (!text.isEmpty())
        {
            data.setText(text);
        }
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QApplication::sendEvent(pane, &event);
        return event.isAccepted();
    }

    // A drop with those URLs on a pane; whether the window's filter handled it.
    bool Drop(QWidget* pane, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's filter: whether it reports the drop as handled.
        return m_window.eventFilter(pane, &event);
    }

    CAnsweredCompare m_window;
};

TEST_F(FaceImageCompareTest, OpensInTheDeviceModeWithVSAndNoDevice)
{
    EXPECT_EQ(m_window.size(), QSize(784, 690));
    EXPECT_TRUE(Ui().m_pBnByDevice->isChecked());
    EXPECT_FALSE(Ui().m_pBnByLocal->isChecked());
    EXPECT_EQ(Ui().m_pBnByDevice->text(), "Collected by Device");
    EXPECT_EQ(Ui().m_pBnByDevice->toolTip(), "Device Acquisition Comparison");
    EXPECT_EQ(Ui().m_pBnByLocal->toolTip(), "Local Picture");
    EXPECT_EQ(Ui().m_pPbtSelectCamera->toolTip(), "Select Camera");
    EXPECT_EQ(Ui().m_pPBtDeviceConfig->toolTip(), "Select Device");
    EXPECT_EQ(Ui().m_pCardStackedWgt->currentWidget(), Ui().m_pCardWgt);
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pCameraWgt);
    EXPECT_EQ(Ui().m_pLabelSim->text(), "VS");
    EXPECT_EQ(Ui().m_pLabelSim->styleSheet(), "color:#a40e0e;");
    EXPECT_EQ(Ui().m_pLabelSim->font().pointSize(), 28);
    EXPECT_TRUE(Ui().m_pLocalResultWgt->isHidden());
    EXPECT_TRUE(Ui().m_pLabelSimData->isHidden());
    EXPECT_TRUE(Ui().pushButton->isHidden());
    EXPECT_EQ(Ui().m_pLabelDevice->text(), "Select a device");
    EXPECT_EQ(Ui().m_pPbnStart->text(), "Compare");
    EXPECT_TRUE(Ui().m_pCameraInnerWgt->m_bHideMulPicWidget);
    EXPECT_TRUE(Ui().m_pCameraInnerWgt->ui->m_pFramePicture->m_bShowCloseBtn);
    EXPECT_TRUE(Ui().m_pCameraInnerWgt->ui->m_pPBtAdd->isHidden());
    EXPECT_FALSE(Ui().m_pFrameLocal2->ui->m_pFramePicture->m_bShowCloseBtn);
    ASSERT_NE(m_window.GetPlayWindow(), nullptr);
    EXPECT_EQ(m_window.GetPlayWindow()->size(), QSize(280, 280));
    EXPECT_EQ(m_window.GetPlayWindow()->parentWidget(), Ui().m_pFrameByIPC);

    // The badge and "VS" sit level with the middle of the picture frames.
    QPaintEvent paint(m_window.rect());
    QApplication::sendEvent(&m_window, &paint);
    EXPECT_EQ(Ui().m_FrameSim->y(), (280 - 112) / 2);
    EXPECT_EQ(Ui().m_pLocalResultWgt->y(), (280 - 112) / 2);
}

TEST_F(FaceImageCompareTest, CompareNeedsADeviceThenTheCardReaderThenBothPictures)
{
    Ui().m_pPbnStart->click();
    Ui().m_pBnByLocal->click();
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Notices(), (QStringList{"Select a device.", "Select a device."}));

    // No device chosen and none before: the label stays.
    Ui().m_pPBtDeviceConfig->click();
    EXPECT_EQ(Ui().m_pLabelDevice->text(), "Select a device");
    EXPECT_EQ(m_window.GetSelectedDevice(), nullptr);

    ChooseRecorder();
    EXPECT_EQ(Ui().m_pLabelDevice->text(), "Selected Device: Lobby NVR");
    VistrelSim::Reset();
    Ui().m_pBnByDevice->click();
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Notices(), QStringList{"Card Reader Init Failed."});

    VistrelSim::Reset();
    Ui().m_pBnByLocal->click();
    ASSERT_TRUE(Ui().m_pFrameLocal1->GetFaceData(Picture("left.jpg", Qt::red), QPixmap()));
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Notices(), QStringList{"Select picture."});
    EXPECT_EQ(Shown(), "VS");
}

TEST_F(FaceImageCompareTest, LocalPicturesShowTheDevicesSimilarityAndEachModeKeepsItsOwn)
{
    ChooseRecorder();
    Ui().m_pBnByLocal->click();
    EXPECT_EQ(Ui().m_pCardStackedWgt->currentWidget(), Ui().m_pLocalWgt1);
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pLocalWgt2);
    ASSERT_TRUE(Ui().m_pFrameLocal1->GetFaceData(Picture("left.jpg", Qt::red), QPixmap()));
    ASSERT_TRUE(Ui().m_pFrameLocal2->GetFaceData(Picture("right.jpg", Qt::green), QPixmap()));
    Ui().m_pPbnStart->click();
    EXPECT_FALSE(Ui().m_pLocalResultWgt->isHidden());
    EXPECT_TRUE(Ui().m_FrameSim->isHidden());
    EXPECT_EQ(Shown(), "87.65%");

    // The comparison reached the device with both faces' model data.
    std::string first;
    std::string second;
    Ui().m_pFrameLocal1->GetCompareData(first);
    Ui().m_pFrameLocal2->GetCompareData(second);
    const std::vector<Journal::Entry> entries = Journal::Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().name, "GetImagesComparision");
    EXPECT_EQ(entries.back().args,
              std::to_string(m_recorder.m_iUserID) + ", modelData, " + first + ", " + second);
    EXPECT_NE(first, second);

    CravelSim::SetSimilarity(0.9f);
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Shown(), "90%");

    // The device mode has no result of its own; switching back shows the kept one without asking the device.
    Ui().m_pBnByDevice->click();
    EXPECT_EQ(Shown(), "VS");
    EXPECT_EQ(Ui().m_pLocalResultWgt->m_ValueLabel.text(), "0%");
    Journal::Clear();
    Ui().m_pBnByLocal->click();
    EXPECT_EQ(Shown(), "90%");
    EXPECT_TRUE(Journal::Entries().empty());

    // A refused comparison keeps the result and tells why.
    VistrelSim::Reset();
    CravelSim::SetComparisonRefusal(23);
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Shown(), "90%");
    CPublicClientController* controller = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
    EXPECT_EQ(Notices(), QStringList{controller != nullptr ? controller->GetErrorInfo() : QString()});
    EXPECT_EQ(Tamber::Error::GetLastError().module, 1);
    EXPECT_EQ(Tamber::Error::GetLastError().code, 23);

    // Choosing no device later keeps the recorder, writes its label again and hands it to the panes again.
    m_window.m_pAnswerDevice = nullptr;
    Ui().m_pLabelDevice->clear();
    Ui().m_pPBtDeviceConfig->click();
    EXPECT_EQ(Ui().m_pLabelDevice->text(), "Selected Device: Lobby NVR");
    EXPECT_EQ(m_window.GetSelectedDevice(), &m_recorder);
}

TEST_F(FaceImageCompareTest, TheLocalPanesTakeDroppedPicturesOnlyAndStillPaintAndTakeClicks)
{
    ChooseRecorder();
    Ui().m_pBnByLocal->click();
    const QString upper = Picture("face.JPEG", Qt::red);
    const QString mixed = Picture("face.Png", Qt::blue);
    const QString gif = File("face.gif", QByteArray("GIF89a"));
    const QString fake = File("fake.jpg", QByteArray("no picture"));
    struct Case
    {
        QList<QUrl> urls;
        bool accepted;
    };
    const Case cases[] = {
        {{QUrl::fromLocalFile(upper)}, true},
        {{QUrl::fromLocalFile(mixed)}, true},
        {{QUrl::fromLocalFile(m_folder.filePath("x.bmp"))}, true},
        {{QUrl::fromLocalFile(gif)}, false},
        {{}, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DragEnter(Ui().m_pFrameLocal1, c.urls), c.accepted) << c.urls.value(0).toString().toStdString();
    }
    EXPECT_FALSE(DragEnter(Ui().m_pFrameLocal2, {}, "just text"));

    EXPECT_FALSE(Drop(Ui().m_pFrameLocal1, {}));
    EXPECT_TRUE(Drop(Ui().m_pFrameLocal1, {QUrl::fromLocalFile(upper)}));
    EXPECT_TRUE(Drop(Ui().m_pFrameLocal2, {QUrl::fromLocalFile(mixed)}));
    EXPECT_EQ(Ui().m_pFrameLocal1->GetSelectIndex(), 0);
    EXPECT_EQ(Ui().m_pFrameLocal2->GetSelectIndex(), 0);
    VistrelSim::Reset();
    EXPECT_FALSE(Drop(Ui().m_pFrameLocal1, {QUrl::fromLocalFile(fake)}));
    EXPECT_EQ(Notices(), QStringList{"Selecting picture failed."});
    Ui().m_pPbnStart->click();
    EXPECT_EQ(Shown(), "87.65%"); // the failed drop left the earlier face

    // Everything else reaches the panes: painting and the pointer.
    QPaintEvent paint(Ui().m_pFrameLocal1->rect());
    QMouseEvent pressPane(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    for (QWidget* pane : {static_cast<QWidget*>(Ui().m_pFrameLocal1), static_cast<QWidget*>(Ui().m_pFrameLocal2)})
    {
        EXPECT_FALSE(m_window.eventFilter(pane, &paint));
        EXPECT_FALSE(m_window.eventFilter(pane, &pressPane));
    }
    CravelSim::SetFaceCount(3);
    PickFace(3);
    ASSERT_TRUE(Ui().m_pFrameLocal1->GetFaceData(Picture("three.jpg", Qt::gray, 640, 240), QPixmap()));
    EXPECT_EQ(Ui().m_pFrameLocal1->GetSelectIndex(), 2);
    QWidget* thumbnail = Ui().m_pFrameLocal1->ui->m_pFrame1Local->GetLabel();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(thumbnail, &press);
    QApplication::sendEvent(thumbnail, &release);
    EXPECT_EQ(Ui().m_pFrameLocal1->GetSelectIndex(), 0);
}

TEST_F(FaceImageCompareTest, AnAnnouncedSnapshotGoesToTheSnapshotPaneAndItsCloseButtonBringsTheLiveViewBack)
{
    ChooseRecorder();
    Ui().m_pBnByLocal->click(); // any mode
    auto* information = OxelGUIToolkit::CUiSingleton<Vistrel::CInformationMgr>::Instance();
    emit information->SignalShowSnapshotAtScreenRightBottom(File("broken.jpg", "no picture"), nullptr);
    EXPECT_EQ(Notices(), QStringList{"Selecting picture failed."});
    EXPECT_TRUE(m_window.IsLivePage());

    emit information->SignalShowSnapshotAtScreenRightBottom(Picture("snapshot.jpg", Qt::darkBlue), nullptr);
    EXPECT_FALSE(m_window.IsLivePage());
    EXPECT_EQ(Ui().m_pCameraInnerWgt->GetSelectIndex(), 0);
    // The local pictures stay in view: the snapshot waits on its page for the device mode.
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pLocalWgt2);
    EXPECT_EQ(Ui().m_pCardStackedWgt->currentWidget(), Ui().m_pLocalWgt1);
    Ui().m_pBnByDevice->click();
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pCameraWgt2);

    emit Ui().m_pCameraInnerWgt->ui->m_pFramePicture->SignalWidgetHide();
    EXPECT_TRUE(m_window.IsLivePage());
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pCameraWgt);
    std::string data = "kept";
    Ui().m_pCameraInnerWgt->GetCompareData(data);
    EXPECT_EQ(data, "kept");

    // A camera dialog confirmed without a camera, and none before.
    VistrelSim::Reset();
    Ui().m_pPbtSelectCamera->click();
    EXPECT_EQ(Notices(), QStringList{"Select a camera."});
    EXPECT_EQ(m_window.GetSelectedCamera(), nullptr);

    // In the device mode the snapshot's face shows at once.
    emit information->SignalShowSnapshotAtScreenRightBottom(Picture("second.jpg", Qt::darkGreen), nullptr);
    EXPECT_FALSE(m_window.IsLivePage());
    EXPECT_EQ(Ui().m_pCameraStackedWgt->currentWidget(), Ui().m_pCameraWgt2);
}

TEST_F(FaceImageCompareTest, TheReaderHooksDoNothingAndTheIdentityPhotoStaysInItsRecord)
{
    EXPECT_TRUE(m_window.InitIDReader());
    EXPECT_FALSE(m_window.UninitIDReader());
    tagUSB_SDK_CERTIFICATE_INFO record;
    EXPECT_EQ(CFaceImageCompare::GetIDCardCallback(&record, nullptr), -1);
    EXPECT_EQ(CFaceImageCompare::GetIDCardCallback(&record, &m_window), 0);

    const QString executable = m_folder.filePath("Tessel");
    ZUX_SetCurExePath(executable.toLocal8Bit().constData());
    ::tessel::test::CScopeGuard back([] { ZUX_SetCurExePath(nullptr); });
    const QString photo = m_folder.filePath("tmpIDPhoto_$_$.bin");
    struct Case
    {
        std::uint16_t length;
        int written;
    };
    // A length beyond the record's photo area is cut to it.
    const Case cases[] = {{5, 5}, {3, 3}, {60000, static_cast<int>(tagUSB_SDK_CERTIFICATE_INFO::kPhotoAreaSize)}};
    for (const Case& c : cases)
    {
        std::memset(record.byPhoto, 'p', sizeof(record.byPhoto));
        record.wPhotoLength = c.length;
        m_window.NotifyID(record);
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.length;
        EXPECT_EQ(file.readAll(), QByteArray(c.written, 'p')) << c.length;
    }
    QFile::remove(photo);
    record.wPhotoLength = 0;
    m_window.NotifyID(record);
    EXPECT_FALSE(QFile::exists(photo));
}

TEST_F(FaceImageCompareTest, TheModuleEntryOpensANewTitledWindowEachTime)
{
    CFaceImageCompareInterface entry;
    EXPECT_EQ(entry.GetFrameID(), "FaceImageCompare");
    EXPECT_EQ(entry.GetPanelName(), "One VS One Face Compare");
    EXPECT_EQ(entry.GetMenuName(), "One VS One Face Compare");
    EXPECT_EQ(entry.GetTabName(), "One VS One Face Compare");
    EXPECT_EQ(entry.GetPanelDescription(), "Compare two face pictures.");
    EXPECT_FALSE(entry.GetPanelIcon().isNull());
    for (int i = 0; i < 2; ++i)
    {
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Close);
        entry.ShowDialog(&m_window);
    }
    const auto dialogs = OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, "One VS One Face Compare");
    EXPECT_EQ(dialogs[1].title, "One VS One Face Compare");
    EXPECT_EQ(OxelGUIToolkitSim::PendingAnswers(), 0);
    EXPECT_TRUE(m_window.findChildren<CFaceImageCompare*>().isEmpty()); // destroyed on return
}
} // namespace
} // namespace Tessel::test
