/*
 * Finds the demo site's help-call terminal and its camera, and builds the alarm rows that stand
 * for its calls. StartTerminal runs first, as the tests pass the m_terminal and m_uiCameraID it
 * fills to AddHelpCallRow and to the dialog. A call's row goes into m_pModel before the dialog is
 * told of the same alarm index.
 */
#include "tests/ui/AlarmEvent/AlarmForHelpSiteTest.h"

#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"

#include "tests/support/Wait.h"
#include <PluginAPI/Device/AbstractNorvDeviceManager.h>

#include <Vistrel/LogicModel.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <vector>

namespace tessel::test
{
namespace
{
constexpr int kHelpCallTerminal = 149;
}

// A failed ASSERT leaves only this method; the calling test runs on unless it checks for the
// failure.
void CAlarmForHelpSiteTest::StartTerminal()
{
    StartRoad(kSiteGroups, &m_system);
    std::vector<AbstractNorvDeviceStruct> devices;
    ASSERT_TRUE(Manager()->GetDeviceStructs(devices));
    for (const AbstractNorvDeviceStruct& device : devices)
    {
        if (device.iDeviceType == kHelpCallTerminal)
        {
            // The loop has no break, so of several such terminals the last one listed is kept.
            m_terminal = device;
        }
    }
    ASSERT_FALSE(m_terminal.strDeviceGUID.empty()) << "the demo site has no help-call terminal";
    const auto camera = CameraNamed(kTerminalCamera);
    ASSERT_TRUE(camera);
    m_uiCameraID = camera->GetID();
    // The controller's model may list the camera later than CameraNamed finds it, so the model is
    // fetched anew and null-checked on each look.
    ASSERT_TRUE(WaitFor(
        [&]
        {
            Vistrel::CLogicModel* cameras = m_controller->GetEncodeGroupMgrModel();
            return cameras != nullptr && cameras->FindCameraByCameraID(m_uiCameraID) != nullptr;
        }));
}

void CAlarmForHelpSiteTest::AddHelpCallRow(unsigned int alarmIndex, unsigned int cameraID)
{
    using Tessel::CAlarmModel;
    QList<QStandardItem*> row;
    // Each column gets an item, since row.at() below indexes the list by column.
    for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
    {
        row.append(new QStandardItem);
    }
    QStandardItem* preview = row.at(CAlarmModel::COLUMN_PREVIEW);
    preview->setData(true, CAlarmModel::ROLE_USER);
    preview->setData(alarmIndex, CAlarmModel::ROLE_SERIAL);
    preview->setData(static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch()), CAlarmModel::ROLE_TIME);
    preview->setData(0, CAlarmModel::ROLE_ACTION);
    // Keeps the alarm ID distinct from the index: index 2 gives ID 102.
    preview->setData(100 + alarmIndex, CAlarmModel::ROLE_ALARM_ID);
    preview->setData(cameraID, CAlarmModel::ROLE_LINK_CAMERA_ID);
    preview->setData(QStringLiteral("1129"), 1367);
    row.at(CAlarmModel::COLUMN_TIME)->setData(QDateTime::currentDateTime(), CAlarmModel::ROLE_USER);
    // Inserting at 0 puts the newest call on top; the model then owns the items.
    m_pModel->insertRow(0, row);
}
} // namespace tessel::test
