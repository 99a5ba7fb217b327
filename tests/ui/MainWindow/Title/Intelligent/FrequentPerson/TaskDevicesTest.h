/*
 * Builds the create-task dialog over simulated devices and takes it down again around each test.
 * The devices must be in place before the families start, and the facade must have its plug-in
 * before the dialog is constructed. Teardown runs the other way: dialog, facade, then the
 * simulators. Tests reach the dialog's widgets through Form, look devices up by GUID through Row,
 * and read the codes the dialog closed with from m_results.
 */
#pragma once
// The maker's devices of the fake plug-ins, one per category the create-task dialog lists (and a storage server it
// leaves out), the facade that finds them, and a new create-task dialog over them.

#include "tests/support/Notices.h"
#include "tests/ui/resources/ResourceModelTest.h"

#include "ui/MainWindow/Title/Intelligent/FrequentPerson/CreatTaskWnd.h"

#include "ui_CreatTaskWnd.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>
#include <Vistrel/Sim.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
class CTaskDevicesTest : public CResourceModelTest
{
protected:
    void SetUp() override
    {
        CResourceModelTest::SetUp();
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        // The same word serves as name and GUID, so a test finds the host by Row("host").
        for (const auto& [guid, category] :
             std::vector<std::pair<std::string, int>>{{"decoder", 1}, {"storage", 2}, {"host", 101}, {"transcoder", 8}})
        {
            auto device = m_norv.AddDevice(guid, -1);
            device->stRecord.strDeviceName = guid;
            device->stRecord.strDeviceGUID = guid;
            device->stRecord.eDeviceCategory = static_cast<Device::DeviceCategory>(category);
        }
        // The panel comes from the other fake plug-in and gets no GUID here.
        AbstractDeviceStruct& panel = m_calvor.AddDevice(3);
        panel.strDeviceName = "Panel";
        panel.eDeviceCategory = static_cast<Device::DeviceCategory>(104);
        StartAllFamilies();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_pFacade->InitAlarmListener(&m_norv, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_pDialog = std::make_unique<CCreatTaskWnd>();
        ProcessEvents();
        QObject::connect(m_pDialog.get(), &QDialog::finished, [this](int result) { m_results.push_back(result); });
    }

    void TearDown() override
    {
        m_pDialog.reset();
        m_pFacade->UninitAlarmListener();
        // The facade was made without a parent, so it is deleted by hand, once the dialog is gone.
        delete m_pFacade;
        VistrelSim::Reset();
        OxelGUIToolkitSim::Reset();
        CResourceModelTest::TearDown();
    }

    Ui_CCreatTaskWnd& Form() { return *m_pDialog->GetUi(); }

    static constexpr int kGUIDRole = 715;

    // The listed row of that device GUID.
    QModelIndex Row(const std::string& guid)
    {
        QAbstractItemModel* model = Form().m_pServerView->model();
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, 0);
            if (index.data(kGUIDRole).toString().toStdString() == guid)
            {
                return index;
            }
        }
        // An invalid index means the device isn't listed, which is how a test can tell that the
        // storage server was left out.
        return {};
    }

    std::unique_ptr<CCreatTaskWnd> m_pDialog;
    CPublicClientController* m_pFacade = nullptr;
    std::vector<int> m_results;
};

} // namespace tessel::test
