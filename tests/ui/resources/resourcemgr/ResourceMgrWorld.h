#pragma once
// Fixture of the device management page tests: the stream media server world (the maker's plug-in, the server
// manager, the UI data controller over a user whose rights the test chooses) with one group of every kind of
// resource: "Gate" holds four cameras of the recorder "NVR" (10.0.0.10) and, of the panel "Panel" (10.0.0.9), two
// alarm inputs, an alarm output, a region, a door and a channel controller.

#include "ui/resources/ResourceMgr.h"

#include "tests/ui/resources/smsmanage/SMSWorld.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
// Right 101 (remote configuration of a device) as the user configuration keeps it.
constexpr int kDeviceConfig = static_cast<int>(Permission::PERMISSION_DEVICE_CONFIG);

class CResourceMgrWorld : public CSMSWorld
{
protected:
    static constexpr unsigned int kNone = 0xFFFFFFFF;

    void SetUp() override;
    void TearDown() override;

    // The page, made once the world is filled.
    Tessel::CResourceMgr& Page();
    template <class T> T* Child(const char* name) { return Page().findChild<T*>(QString::fromLatin1(name)); }
    QAbstractItemView* Table() { return Child<QAbstractItemView>("m_pCameraTableView"); }
    QString Title() { return Child<QLabel>("m_pLabelTitle")->text(); }
    // The table's rows as shown (column 0).
    std::vector<std::string> Rows();
    // "import modify delete config" as 1 and 0.
    std::string Buttons();
    // Selects the table's rows (replacing the selection) and makes the first current.
    void Select(const std::vector<int>& rows);

    // Adds resources of the panel to the group; the IDs in order.
    std::vector<unsigned int> AddAlarmInputs(const GroupRef& group, const std::vector<std::string>& names);
    unsigned int AddAlarmOutput(const GroupRef& group, const std::string& name);
    unsigned int AddRegion(const GroupRef& group, const std::string& name);
    unsigned int AddDoor(const GroupRef& group, const std::string& name);
    unsigned int AddController(const GroupRef& group, const std::string& name);

    GroupRef m_gate;
    std::vector<unsigned int> m_cameras;
    std::vector<unsigned int> m_inputs;
    unsigned int m_output = kNone;
    unsigned int m_region = kNone;
    unsigned int m_door = kNone;
    unsigned int m_controller = kNone;

private:
    std::unique_ptr<Tessel::CResourceMgr> m_pPage;
};
} // namespace tessel::test
