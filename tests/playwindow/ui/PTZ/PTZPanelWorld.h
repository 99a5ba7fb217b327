#pragma once
// A PTZ panel over the simulated world: the dome with the abilities a test gives it, a cloud camera, the
// panel's tables and buttons by their form names, and the device's preset names and route points.

#include "playwindow/ui/PTZ/PTZControlWnd.h"
#include "tests/playwindow/ui/PTZ/PTZWorld.h"

#include <Cravel/Sim.h>
#include <DaxoSDK/DaxoPTZ.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/Sim.h>
#include <Journal/Journal.h>
#include <OxelGUIToolkit/Sim.h>
#include <Pendra/PTZCtrlStream.h>

#include <QtTest/QAbstractItemModelTester>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
class CPTZPanelTest : public CPTZWorldTest
{
protected:
    static constexpr unsigned int kCloudCameraID = 60;

    void TearDown() override
    {
        m_testers.clear();
        m_pPanel.reset();
        CPTZWorldTest::TearDown();
    }

    // The dome's PTZ document: `ptz` is the "ptz" object of the capability table.
    void SetDomePTZ(const std::string& ptz)
    {
        ASSERT_TRUE(CravelSim::SetDeviceEntry(kDomeAddress, kPort, R"({"track": true, "ptz": )" + ptz + "}"));
    }

    CPTZCamera& Dome(unsigned int cameraID = kDomeCameraID) { return PTZCamera(cameraID, 1, true); }

    // A camera of a cloud device: no device login, device category 100.
    CPTZCamera& CloudCamera()
    {
        CameraStruct record;
        record.uiCameraID = kCloudCameraID;
        record.strCameraName = "Shop cloud";
        record.iUserID = -1;
        record.iChannelNo = 1;
        record.iChannelType = 1;
        record.uiDeviceID = 9;
        record.strDeviceGUID = "cloud-guid";
        record.eDeviceCategory = Device::QUELT_DEVICE;
        record.strSN = "CLOUD0001";
        std::unique_ptr<CFakeChannelPTZ>& state = m_states[{false, 100}];
        state = std::make_unique<CFakeChannelPTZ>();
        m_ptzCameras.push_back(std::make_unique<CPTZCamera>(record, state.get()));
        m_plugin.Add(m_ptzCameras.back().get());
        return *m_ptzCameras.back();
    }

    // The channel of a fisheye camera, logged in.
    CPTZCamera& FisheyeCamera()
    {
        static constexpr const char* kAddress = "192.0.2.32";
        DaxoSim::Device device;
        device.kind = DaxoSim::DeviceKind::FisheyeCamera;
        device.name = "Hall fisheye";
        device.address = kAddress;
        device.port = kPort;
        device.userName = "operator";
        device.password = "demo-secret";
        DaxoSim::Channel channel;
        channel.number = 1;
        channel.name = "Hall";
        device.channels.push_back(channel);
        DaxoSim::AddDevice(device);
        tagDAXO_DEVICEINFO_V30 info{};
        const int login = DAXO_Login_V30(kAddress, kPort, "operator", "demo-secret", &info);
        EXPECT_GE(login, 0);
        CameraStruct record;
        record.uiCameraID = 70;
        record.strCameraName = "Hall fisheye";
        record.iUserID = login;
        record.iChannelNo = 1;
        record.iChannelType = 1;
        record.uiDeviceID = 10;
        record.strDeviceGUID = "fisheye-guid";
        record.eDeviceCategory = Device::ENCODE_DEVICE;
        record.strSN = "HALL0001";
        std::unique_ptr<CFakeChannelPTZ>& state = m_states[{false, 70}];
        state = std::make_unique<CFakeChannelPTZ>();
        m_ptzCameras.push_back(std::make_unique<CPTZCamera>(record, state.get()));
        m_plugin.Add(m_ptzCameras.back().get());
        return *m_ptzCameras.back();
    }

    // An ordinary panel, as the system's hosts make it, bound and enabled, its preset table loaded as after the
    // abilities; the journal starts with the binding that loads it.
    CPTZControlWnd& Bind(ICamera& camera)
    {
        if (!m_pPanel)
        {
            m_pPanel = std::make_unique<CPTZControlWnd>(nullptr, false, false, false);
        }
        if (m_pWatched != m_pPanel.get())
        {
            // The tables' models stay consistent through every load, insertion and removal of the test.
            m_testers.clear();
            for (QTableWidget* table : {&Presets(), &Patrol()})
            {
                m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
                    table->model(), QAbstractItemModelTester::FailureReportingMode::Fatal));
            }
            m_pWatched = m_pPanel.get();
        }
        // The binding itself loads the table (after the abilities, or at once for a cloud camera); a panel that
        // keeps the camera it has loads nothing, so that one is loaded here.
        const ICamera* bound = m_pPanel->GetCamera();
        const bool kept = bound != nullptr && bound->GetCameraID() == camera.GetCameraID();
        Journal::Clear();
        m_pPanel->SetCamera(&camera, camera.GetDeviceCategoty() == Device::QUELT_DEVICE ? "cloud-session" : "");
        m_pPanel->SetEnableControl(true);
        if (kept)
        {
            Journal::Clear();
            m_pPanel->GetPresetInfo();
        }
        return *m_pPanel;
    }

    QTableWidget& Presets() const { return *m_pPanel->findChild<QTableWidget*>("m_pTreeViewPreset"); }
    QTableWidget& Patrol() const { return *m_pPanel->findChild<QTableWidget*>("m_pTreeViewPatrol"); }
    QComboBox& Routes() const { return *m_pPanel->findChild<QComboBox*>("m_pComboPatrol"); }
    QAbstractButton& Button(const char* name) const { return *m_pPanel->findChild<QAbstractButton*>(name); }

    static QString Cell(const QTableWidget& table, int row, int column)
    {
        const QTableWidgetItem* item = table.item(row, column);
        return item != nullptr ? item->text() : QString("<none>");
    }
    QString PresetName(int row) const { return Cell(Presets(), row, 1); }

    // Names as the device's own table keeps them, raw bytes included.
    static void SetDeviceNames(ICamera& camera, const std::vector<std::pair<int, std::string>>& names)
    {
        std::vector<tagDAXO_PRESET_NAME> records(names.size());
        for (std::size_t index = 0; index < names.size(); ++index)
        {
            records[index].wPresetNum = static_cast<std::uint16_t>(names[index].first);
            std::memcpy(records[index].byName, names[index].second.data(),
                        std::min(names[index].second.size(), sizeof(records[index].byName)));
        }
        Pendra::CPTZCtrlStream stream;
        stream.SetStream(&camera);
        ASSERT_TRUE(stream.SetPresetName(records.data(), static_cast<unsigned int>(records.size())));
        stream.SetStream(nullptr);
    }

    // What a journalled call of the PTZ stream carried, without the camera ID.
    static std::vector<std::string> Sent(const std::string& call)
    {
        std::vector<std::string> sent;
        for (const std::string& args : Calls("CPTZCtrl::" + call))
        {
            const std::size_t comma = args.find(", ");
            sent.push_back(comma == std::string::npos ? std::string() : args.substr(comma + 2));
        }
        return sent;
    }

    static std::vector<QString> Shown(OxelGUIToolkitSim::Kind kind)
    {
        std::vector<QString> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
        {
            texts.push_back(kind == OxelGUIToolkitSim::Kind::Dialog ? shown.title : shown.text);
        }
        return texts;
    }

    std::unique_ptr<CPTZControlWnd> m_pPanel;

private:
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
    const CPTZControlWnd* m_pWatched = nullptr;
};
} // namespace tessel::test
