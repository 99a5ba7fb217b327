#pragma once
// The smart picture window's test fixture: the real group tree, a simulated camera and recorder and the
// simulated playback and capability libraries, with a shown window of a type.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/platform/Rekmo/FakeCamera.h"
#include "tests/support/ScopeGuard.h"
#include "tests/support/Wait.h"

#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureInterfaces.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartSearchCameraModel.h"

#include "controller/Plugin/GroupManagerDeletage.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/PicBaseLabel.h>
#include <OxelGUIToolkit/SecondarySortFilterModel.h>
#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/Sim.h>
#include <Vistrel/ClientConfigManager.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace tessel::test
{
namespace
{
constexpr char kCameraAddress[] = "192.0.2.50";
constexpr char kRecorderAddress[] = "192.0.2.51";
constexpr unsigned short kSimPort = 8000;
[[maybe_unused]] constexpr int kChannelGuidRole = 721;

// The Office Camera's capabilities in the demo site: every picture-search road over the HTTP interface.
const char kCameraEntry[] = R"({"capture": {"pictureSearch": true},
    "faceLibrary": {"fcSearchByORVIX": true, "multiChannelSearch": true, "resultCount": true, "dataPackage": true,
                    "positionFromZero": true, "pictureExport": true, "captureSearchByORVIX": true,
                    "importByORVIX": true},
    "captureSearch": {"ageGroups": ["young"], "genders": [], "glasses": [], "smiles": []},
    "intelli": {"humanAttributes": ["age_group"], "humanEventTypes": ["unlimit", "humanRecognition"],
                "humanEventTypeList": ["unlimit"], "humanMultiChannel": true}})";

[[maybe_unused]] int AddDevice(DaxoSim::DeviceKind kind, const std::string& address, const std::string& name, int channels,
              unsigned short deviceClass)
{
    DaxoSim::Device device;
    device.kind = kind;
    device.name = name;
    device.address = address;
    device.port = kSimPort;
    device.userName = "operator";
    device.password = "demo-secret";
    device.deviceClass = deviceClass;
    for (int number = 1; number <= channels; ++number)
    {
        DaxoSim::Channel channel;
        channel.number = number;
        channel.name = name + " " + std::to_string(number);
        device.channels.push_back(channel);
    }
    DaxoSim::AddDevice(device);
    tagDAXO_DEVICEINFO_V30 info{};
    return DAXO_Login_V30(address.c_str(), kSimPort, "operator", "demo-secret", &info);
}

[[maybe_unused]] std::vector<std::string> JournalCalls(const std::string& name)
{
    std::vector<std::string> calls;
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == name)
        {
            calls.push_back(entry.args);
        }
    }
    return calls;
}

[[maybe_unused]] QStringList NoticeTexts()
{
    // The data controller's notices are the toolkit's notices too.
    QStringList texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems())
    {
        if (shown.kind == OxelGUIToolkitSim::Kind::Notice)
        {
            texts << shown.text;
        }
    }
    return texts;
}

[[maybe_unused]] QStringList ItemData(const QComboBox* box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
    {
        data << box->itemData(i, Qt::UserRole).toString();
    }
    return data;
}

// A JPEG of that size, in a file of that name in the folder.
[[maybe_unused]] QString WriteJpeg(const QString& folder, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    QPainter(&image).fillRect(width / 4, height / 4, width / 2, height / 2, Qt::white);
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    image.save(path, "JPG");
    return path;
}
} // namespace

class CSmartPictureWndTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        // The search controller looks at its worker every 500 ms; the cases wait for the worker, not for the step.
        OxelGUIToolkitSim::SetLongestWait(20);
        CGroupTreeTest::SetUp();
        DaxoSim::Reset();
        RekmoSim::Reset();
        CravelSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        Journal::Clear();
        RekmoTest::InstallCameraReader();
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_cameraLogin = AddDevice(DaxoSim::DeviceKind::FixedCamera, kCameraAddress, "Office", 2, m_deviceClass);
        m_recorderLogin = AddDevice(DaxoSim::DeviceKind::NetworkRecorder, kRecorderAddress, "Lobby", 1, 0);
        ASSERT_GE(m_cameraLogin, 0);
        ASSERT_GE(m_recorderLogin, 0);
        AddFakeDevice("cam-guid", m_cameraLogin, kCameraAddress);
        AddFakeDevice("nvr-guid", m_recorderLogin, kRecorderAddress);
        m_norv.AddChannel("cam-guid", "cam-1", 1);
        m_norv.AddChannel("cam-guid", "cam-2", 2);
        m_norv.AddChannel("nvr-guid", "nvr-1", 1);
        GroupRef office = NewGroup("Office");
        GroupRef lobby = NewGroup("Lobby");
        ASSERT_TRUE(Create(office, "cam-1"));
        ASSERT_TRUE(Create(office, "cam-2"));
        ASSERT_TRUE(Create(lobby, "nvr-1"));
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kCameraAddress, kSimPort, kCameraEntry));
        SetTotal(60);
    }

    void TearDown() override
    {
        CSmartPictureWnd::SetFileDialogHook(nullptr);
        CSmartPictureWnd::SetChooserHook(nullptr);
        m_window.reset();
        delete m_pFacade;
        m_pFacade = nullptr;
        RekmoSim::Reset();
        CravelSim::Reset();
        DaxoSim::Reset();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CGroupTreeTest::TearDown();
        OxelGUIToolkitSim::SetLongestWait(0);
    }

    void AddFakeDevice(const std::string& guid, int login, const char* address)
    {
        auto device = m_norv.AddDevice(guid, login);
        device->stRecord.strDeviceName = guid;
        device->stRecord.iUserID = login;
        device->stRecord.stDetail.stLoginParam.strAddress = address;
        device->stRecord.stDetail.stLoginParam.usPort = kSimPort;
        device->stRecord.stDetail.stLoginParam.strUserName = "operator";
        device->stRecord.stDetail.stLoginParam.strPassword = "demo-secret";
    }

    static void SetTotal(unsigned int perCamera, const char* address = kCameraAddress)
    {
        for (RekmoSim::PictureRoad road :
             {RekmoSim::PictureRoad::FaceORVIX, RekmoSim::PictureRoad::Human, RekmoSim::PictureRoad::FaceJson,
              RekmoSim::PictureRoad::Face, RekmoSim::PictureRoad::Vehicle, RekmoSim::PictureRoad::Behavior})
        {
            RekmoSim::PictureAnswer answer;
            answer.perCamera = perCamera;
            RekmoSim::SetPictureAnswer(address, kSimPort, road, answer);
        }
        // A dozen persons, as the demo's library "Staff" holds.
        RekmoSim::PictureAnswer library;
        library.perCamera = 12;
        RekmoSim::SetPictureAnswer(address, kSimPort, RekmoSim::PictureRoad::FaceLib, library);
    }

    static void Turn()
    {
        DrainNotifications();
        QCoreApplication::processEvents();
    }

    // A shown window of the type over the test's group tree.
    CSmartPictureWnd& Window(Tessel::SmartPictureType type)
    {
        m_window = std::make_unique<CSmartPictureWnd>(type);
        auto* model = new Tessel::CSmartSearchCameraModel(&m_delegate, m_window.get(), type);
        m_window->m_pCameraFilterModel->setSourceModel(model);
        delete m_window->m_pCameraModel;
        m_window->m_pCameraModel = model;
        m_window->resize(1248, 791);
        m_window->show();
        Turn();
        return *m_window;
    }

    // Checks exactly the cameras of those names (channel GUIDs), as the tree does, and tells the window.
    void Check(const QStringList& guids)
    {
        CSmartPictureWnd& window = *m_window;
        Tessel::CSmartSearchCameraModel* model = window.m_pCameraModel;
        for (int g = 0; g < model->rowCount(); ++g)
        {
            const QModelIndex group = model->index(g, 0);
            for (int c = 0; c < model->rowCount(group); ++c)
            {
                const QModelIndex camera = model->index(c, 0, group);
                const bool wanted = guids.contains(model->data(camera, kChannelGuidRole).toString());
                model->setData(camera, wanted ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            }
        }
        window.OnCameraTreeIndexSelected(QModelIndex());
    }

    static QString PictureName(const std::string& url)
    {
        return QString::fromStdString(url).section(QStringLiteral("name="), 1);
    }

    // Every face result of the camera's search over the HTTP interface, in result order.
    std::vector<Rekmo::FCImageInfo> AllFaces(CSmartPictureWnd& window)
    {
        Cravel::FCRecognitionSearchDescriptionXML all = window.m_descFCRecognition;
        all.iSearchResultPosition = 0;
        all.iMaxResults = 0;
        Rekmo::CSearchFaceImageFileByORVIX engine;
        EXPECT_TRUE(engine.SearchFCImageOnce(window.m_vecSearchCameras, all));
        return engine.GetAllSubFaces(1, 10000);
    }

    CGroupManagerDeletage m_delegate;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<CSmartPictureWnd> m_window;
    int m_cameraLogin = -1;
    int m_recorderLogin = -1;
    unsigned short m_deviceClass = 0;
};
} // namespace tessel::test
