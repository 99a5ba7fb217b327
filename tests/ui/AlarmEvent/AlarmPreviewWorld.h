#pragma once
// The alarm pop-up over a recorder of four channels on the demo site, with simulated video, a logged-in
// administrator and alarm rows a test writes into the alarm model with the roles it needs.

#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"

#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/Entity/Camera.h"
#include "playwindow/controller/LiveView/LiveViewController.h"
#include "playwindow/ui/StreamPlayWindow.h"
#include <PluginAPI/Plugin/ICamera.h>

#include <OxelGUIToolkit/Sim.h>
#include <Pendra/PreviewICamera.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDateTime>
#include <QtGui/QStandardItem>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
using Tessel::CAlarmModel;
using Tessel::CAlarmPreviewDlg;

inline constexpr unsigned int kNone = 0xFFFFFFFF;
inline constexpr std::int64_t kNoon = 1700049600; // 2023-11-15 12:00:00 UTC

struct Row
{
    unsigned int serial = 0;
    unsigned int camera = 0;
    std::int64_t time = kNoon;
    int state = 0;
    unsigned int centreID = kNone;
    QString linked;
    QString urls;
    std::int64_t endTime = 0; // on column 1, for end rows
    bool previewable = true;
};

class CAlarmPreviewWorldTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        WriteFile("SimSite.xml",
                  "<SimSite><Device Kind=\"NetworkRecorder\" Name=\"Pop NVR\" Address=\"192.0.2.11\" Port=\"8000\" "
                  "User=\"admin\" Password=\"Pop.Nvr-2031\" Serial=\"P1\" Added=\"1\">"
                  "<Channel No=\"1\" Name=\"Gate\"/><Channel No=\"2\" Name=\"Hall\"/>"
                  "<Channel No=\"3\" Name=\"Yard\"/><Channel No=\"4\" Name=\"Dock\"/>"
                  "<Schedule Channel=\"1\" Days=\"1234567\" From=\"00:00\" To=\"24:00\" Type=\"Continuous\"/>"
                  "<Schedule Channel=\"2\" Days=\"1234567\" From=\"00:00\" To=\"24:00\" Type=\"Continuous\"/>"
                  "</Device></SimSite>");
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // A notice or question of the play windows must not wait for an operator.
        OxelGUIToolkitSim::AnswerAllWith(OxelGUIToolkitSim::Answer::Confirm);
        StartRoad(1, &m_system);
        if (HasFatalFailure())
        {
            return;
        }
        for (const char* name : {"Gate_Pop NVR", "Hall_Pop NVR", "Yard_Pop NVR", "Dock_Pop NVR"})
        {
            const auto camera = CameraNamed(name);
            ASSERT_NE(camera, nullptr) << name;
            m_cameras.push_back(camera->GetID());
            m_guids.push_back(QString::fromStdString(camera->GetChannelGUID()));
        }
    }

    void TearDown() override
    {
        m_pDlg.reset();
        // Keys a shown window pushed must not reach the next case's window.
        Tamber::CSingleton<tessel::CPrioritizeDisplayLatestAlarmCenter>::Instance()->ClearAlarm();
        CAlarmSiteTest::TearDown();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
    }

    CAlarmPreviewDlg& Dlg()
    {
        if (!m_pDlg)
        {
            m_pDlg = std::make_unique<CAlarmPreviewDlg>(0, m_pModel.get(), nullptr);
        }
        return *m_pDlg;
    }

    // The window shown, as the centre's hand-overs need it, with the centre's thread stopped: the case hands
    // alarms over itself, in its own order.
    CAlarmPreviewDlg& ShownDlg()
    {
        CAlarmPreviewDlg& dlg = Dlg();
        dlg.show();
        Tamber::CSingleton<tessel::CPrioritizeDisplayLatestAlarmCenter>::Instance()->UninitCenter();
        return dlg;
    }

    // A fire alarm as the first row, serial 1 on the second camera, that waits for the device's scan: the pop-up
    // offers its "Deal" button.
    void AddFireAlarm()
    {
        Row fire;
        fire.serial = 1;
        fire.camera = m_cameras[1];
        Add(fire);
        QStandardItem* cell = m_pModel->item(0, CAlarmModel::COLUMN_PREVIEW);
        cell->setData(100801u, CAlarmModel::ROLE_ALARM_TYPE);
        cell->setData(1u, CAlarmModel::ROLE_FIRE_SCAN_WAIT_MODE);
    }

    void Add(const Row& row)
    {
        QList<QStandardItem*> items;
        for (int column = 0; column < CAlarmModel::COLUMN_COUNT; ++column)
        {
            items << new QStandardItem();
        }
        if (row.endTime != 0)
        {
            items[1]->setData(QDateTime::fromSecsSinceEpoch(row.endTime), CAlarmModel::ROLE_USER);
        }
        QStandardItem* cell = items[CAlarmModel::COLUMN_PREVIEW];
        cell->setData(row.previewable, CAlarmModel::ROLE_USER);
        cell->setData(row.serial, CAlarmModel::ROLE_SERIAL);
        cell->setData(static_cast<qlonglong>(row.time), CAlarmModel::ROLE_TIME);
        cell->setData(QStringLiteral("Source %1").arg(row.serial), CAlarmModel::ROLE_SOURCE);
        cell->setData(QStringLiteral("Detail %1").arg(row.serial), CAlarmModel::ROLE_DETAIL);
        cell->setData(QStringLiteral("Motion Detection"), CAlarmModel::ROLE_TYPE_TEXT);
        cell->setData(row.state, CAlarmModel::ROLE_ACTION);
        if (row.centreID != kNone)
        {
            cell->setData(row.centreID, CAlarmModel::ROLE_ALARM_ID);
        }
        cell->setData(0u, CAlarmModel::ROLE_DEVICE_CATEGORY);
        cell->setData(row.camera, CAlarmModel::ROLE_LINK_CAMERA_ID);
        cell->setData(row.urls, CAlarmModel::ROLE_PICTURE_URL);
        cell->setData(row.linked, CAlarmModel::ROLE_SUB_CHANNELS);
        m_pModel->appendRow(items);
    }

    // Alarms 1..count, one per camera in turn.
    void AddAlarms(int count)
    {
        for (int i = 1; i <= count; ++i)
        {
            Row row;
            row.serial = static_cast<unsigned int>(i);
            row.camera = m_cameras[static_cast<std::size_t>((i - 1) % 4)];
            Add(row);
        }
    }

    QModelIndex Alarm(unsigned int serial) const
    {
        for (const QModelIndex& alarm : m_pModel->GetValidPreviewIndexs())
        {
            if (alarm.data(CAlarmModel::ROLE_SERIAL).toUInt() == serial)
            {
                return alarm;
            }
        }
        return QModelIndex();
    }

    // The camera the window previews live, else none.
    unsigned int Previewed(int window)
    {
        const CStreamPlayWindow* playWindow = Dlg().GetPlayWindows()[window];
        const Pendra::CPreviewICamera* preview = playWindow->m_pLiveViewController->m_pPreview;
        if (preview == nullptr || !preview->IsPreview() || preview->GetPreviewCamera() == nullptr)
        {
            return kNone;
        }
        return preview->GetPreviewCamera()->GetCameraID();
    }

    OxelGUIToolkit::struSplitTypeData::SplitType Division() { return Dlg().GetMWController()->GetCurrentSplitType(); }
    QPushButton* Button(const char* name) { return Dlg().findChild<QPushButton*>(QLatin1String(name)); }
    QLabel* Label(const char* name) { return Dlg().findChild<QLabel*>(QLatin1String(name)); }

    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    std::vector<unsigned int> m_cameras;
    std::vector<QString> m_guids;
    std::unique_ptr<CAlarmPreviewDlg> m_pDlg;
};
} // namespace tessel::test
