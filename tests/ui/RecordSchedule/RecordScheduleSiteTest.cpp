#include "tests/ui/RecordSchedule/RecordScheduleSiteTest.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "tests/support/Wait.h"

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"

#include <DaxoSDK/Sim.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/PublicClientController.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <sstream>

namespace Tessel::test
{
void CRecordScheduleSiteTest::SetUp()
{
    CSimSiteTest::SetUp();
    ASSERT_TRUE(tessel::DBSchema::CreateMissingTables(*Tamber::CSingleton<tessel::CSystemDBConn>::Instance(),
                                                      tessel::DBSchema::Database::System));
    ASSERT_TRUE(tessel::PlanTemplateSession::InsertDefaultTemplates());
    Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetTemplateConfig()->InitConfig();
    Start(true);
    DaxoSim::StopPeriodicAlarms();
    m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(nullptr);
    m_pFacade->InitController(&m_system, nullptr, nullptr,
                              Tamber::CSingleton<tessel::CPluginManager>::Instance()->GetIGroupManager());
    m_pFacade->InitAlarmListener(Manager(), nullptr, nullptr, nullptr, nullptr, nullptr);
}

void CRecordScheduleSiteTest::TearDown()
{
    m_pHost.reset();
    m_pPage = nullptr;
    if (m_pFacade != nullptr)
    {
        m_pFacade->UninitAlarmListener();
        m_pFacade->UninitController();
        delete m_pFacade;
        m_pFacade = nullptr;
    }
    Tamber::CSingleton<tessel::CSystemManager>::Instance()->GetTemplateConfig()->UninitConfig();
    CSimSiteTest::TearDown();
}

void CRecordScheduleSiteTest::MakePage()
{
    m_pHost = std::make_unique<QWidget>();
    m_pPage = new Tessel::CRecordSchedule(m_pHost.get());
}

bool CRecordScheduleSiteTest::Choose(const std::string& cameraName)
{
    const unsigned int id = CameraID(cameraName);
    auto* templates = Widget<QComboBox>("m_pComboBoxRecordSchedule");
    if (id == 0xFFFFFFFF || templates == nullptr)
    {
        return false;
    }
    templates->clear();
    m_pPage->OnAlarmCameraTreeSelection(id);
    // The load fills the template lists after its worker has ended.
    return tessel::test::WaitFor([templates] { return templates->count() == 12; });
}

void CRecordScheduleSiteTest::PressSave()
{
    auto* save = Widget<QPushButton>("m_pBtnSave");
    ASSERT_NE(save, nullptr);
    // The button may be disabled for an operator without the right; the slot is what a previous operator's
    // enabled button would reach.
    QMetaObject::invokeMethod(m_pPage, "OnBtnSaveClicked");
}

std::vector<std::string> CRecordScheduleSiteTest::Notices() const
{
    std::vector<std::string> texts;
    for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::Notice))
    {
        texts.push_back(shown.text.toStdString());
    }
    return texts;
}

std::vector<std::string> CRecordScheduleSiteTest::Writes(int command) const
{
    std::vector<std::string> writes;
    const std::string prefix = ", " + std::to_string(command) + ",";
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "DAXO_SetDVRConfig" && entry.args.find(prefix) != std::string::npos)
        {
            writes.push_back(entry.args);
        }
    }
    return writes;
}

std::vector<unsigned int> CRecordScheduleSiteTest::LoggedCameras() const
{
    std::vector<unsigned int> cameras;
    const std::string prefix = std::to_string(CPublicClientController::kRecordConfigLogType) + ", ";
    for (const Journal::Entry& entry : Journal::Entries())
    {
        if (entry.name == "WriteLog" && entry.args.rfind(prefix, 0) == 0)
        {
            cameras.push_back(static_cast<unsigned int>(std::stoul(entry.args.substr(prefix.size()))));
        }
    }
    return cameras;
}

unsigned int CRecordScheduleSiteTest::CameraID(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetID() : 0xFFFFFFFF;
}

int CRecordScheduleSiteTest::LoginOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetUserID() : -1;
}

int CRecordScheduleSiteTest::ChannelOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetChannelNo() : -1;
}

QString CRecordScheduleSiteTest::DeviceError(unsigned int code) const
{
    return m_pFacade->GetErrorInfoByCode(1, static_cast<int>(code));
}
} // namespace Tessel::test
