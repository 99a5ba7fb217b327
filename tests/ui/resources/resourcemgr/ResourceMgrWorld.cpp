#include "tests/ui/resources/resourcemgr/ResourceMgrWorld.h"

#include "logical/Common/EntityDBConn.h"

#include <Tamber/Singleton.h>

#include <gtest/gtest.h>

namespace tessel::test
{
namespace
{
const char kPanel[] = "panel-guid";
}

void CResourceMgrWorld::SetUp()
{
    CSMSWorld::SetUp();
    // Every node the world and the cases make commits alone; the test's throw-away file need not reach the disk
    // at each of those commits.
    ASSERT_TRUE(Tamber::CSingleton<CEntityDBConn>::Instance()->Execute("PRAGMA synchronous = OFF"));
    m_users.m_rights = {301, kDeviceConfig};
    auto recorder = m_norv.Device("dev-guid");
    recorder->stRecord.strDeviceName = "NVR";
    recorder->stRecord.strIPAddress = "10.0.0.10";
    recorder->stRecord.strSN = "SN-NVR";
    auto panel = m_norv.AddDevice(kPanel, 6);
    panel->stRecord.uiDeviceID = 12;
    panel->stRecord.strDeviceName = "Panel";
    panel->stRecord.strIPAddress = "10.0.0.9";
    panel->stRecord.strSN = "SN-PANEL";
    m_gate = NewGroup("Gate");
    for (int number = 1; number <= 4; ++number)
    {
        const std::string guid = "ch" + std::to_string(number);
        AddChannel(guid, number);
        CameraRef camera = Create(m_gate, guid);
        ASSERT_TRUE(camera);
        m_cameras.push_back(camera->GetID());
    }
    m_inputs = AddAlarmInputs(m_gate, {"Window", "Smoke"});
    m_output = AddAlarmOutput(m_gate, "Siren");
    m_region = AddRegion(m_gate, "Zone A");
    m_door = AddDoor(m_gate, "Front door");
    m_controller = AddController(m_gate, "Lift");
    m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
    DrainNotifications();
}

void CResourceMgrWorld::TearDown()
{
    m_pPage.reset();
    m_gate = GroupRef();
    m_pFacade->UninitAlarmListener();
    CSMSWorld::TearDown();
}

Tessel::CResourceMgr& CResourceMgrWorld::Page()
{
    if (!m_pPage)
    {
        m_pPage = std::make_unique<Tessel::CResourceMgr>(nullptr);
        m_pPage->resize(957, 556);
        ProcessEvents();
    }
    return *m_pPage;
}

std::vector<std::string> CResourceMgrWorld::Rows()
{
    return Texts(*Table()->model(), Qt::DisplayRole);
}

std::string CResourceMgrWorld::Buttons()
{
    std::string states;
    for (const char* name : {"m_pBtnImport", "m_pBtnModify", "m_pBtnDelete", "m_pBtnConfig"})
    {
        states += states.empty() ? "" : " ";
        states += Child<QPushButton>(name)->isEnabled() ? "1" : "0";
    }
    return states;
}

void CResourceMgrWorld::Select(const std::vector<int>& rows)
{
    QAbstractItemView* table = Table();
    QItemSelection selection;
    for (int row : rows)
    {
        const QModelIndex index = table->model()->index(row, 0);
        selection.select(index, index.sibling(row, table->model()->columnCount() - 1));
    }
    if (!rows.empty())
    {
        table->selectionModel()->setCurrentIndex(table->model()->index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    }
    table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

std::vector<unsigned int> CResourceMgrWorld::AddAlarmInputs(const GroupRef& group,
                                                            const std::vector<std::string>& names)
{
    std::vector<IAbstractAlarmInput*> copies;
    int number = 1;
    for (const std::string& name : names)
    {
        const std::string guid = "input-" + name;
        m_norv.AddAlarmInput(kPanel, guid, number++)->stRecord.strAlarmInputName = name;
        copies.push_back(m_norv.FindAlarmInputByGUID(guid));
    }
    std::vector<unsigned int> ids;
    EXPECT_TRUE(group->CreateAlarmInputs(ids, copies));
    return ids;
}

unsigned int CResourceMgrWorld::AddAlarmOutput(const GroupRef& group, const std::string& name)
{
    m_norv.AddAlarmOutput(kPanel, "output-" + name, 1)->stRecord.strAlarmOutputName = name;
    std::vector<unsigned int> ids;
    EXPECT_TRUE(group->CreateAlarmOutputs(ids, {m_norv.FindAlarmOutputByGUID("output-" + name)}));
    return ids.empty() ? kNone : ids.front();
}

unsigned int CResourceMgrWorld::AddRegion(const GroupRef& group, const std::string& name)
{
    m_norv.AddRegion(kPanel, "region-" + name, 1)->stRecord.strRegionName = name;
    std::vector<unsigned int> ids;
    EXPECT_TRUE(group->CreateRegions(ids, {m_norv.FindRegionByGUID("region-" + name)}));
    return ids.empty() ? kNone : ids.front();
}

unsigned int CResourceMgrWorld::AddDoor(const GroupRef& group, const std::string& name)
{
    m_norv.AddDoor(kPanel, "door-" + name, 1)->stRecord.strDoorName = name;
    std::vector<unsigned int> ids;
    EXPECT_TRUE(group->CreateDoors(ids, {m_norv.FindDoorByGUID("door-" + name)}));
    return ids.empty() ? kNone : ids.front();
}

unsigned int CResourceMgrWorld::AddController(const GroupRef& group, const std::string& name)
{
    m_norv.AddController(kPanel, "controller-" + name, 1)->stRecord.strControllerName = name;
    std::vector<unsigned int> ids;
    EXPECT_TRUE(group->CreateChannelControllers(ids, {m_norv.FindControllerByGUID("controller-" + name)}));
    return ids.empty() ? kNone : ids.front();
}
} // namespace tessel::test
