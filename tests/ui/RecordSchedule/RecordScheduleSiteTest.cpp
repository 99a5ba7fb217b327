/*
 * Carries out the steps and look-ups that the page's saving tests share. A test selects a camera,
 * waits for its load, triggers the save slot and then reads what the save left behind from the
 * toolkit's record of notices and the journal of calls. m_pPage is a plain pointer to the page
 * m_pPanel owns; MakePage sets it, so it has to run before Choose or PressSave and again whenever
 * the page is replaced.
 */
#include "tests/ui/RecordSchedule/RecordScheduleSiteTest.h"

#include "ui/RecordSchedule/RecordSchedule.h"

#include "tests/support/Wait.h"

#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <sstream>

namespace Tessel::test
{
void CRecordScheduleSiteTest::MakePage()
{
    // Destroys the old page before the new one is constructed; the second reset alone would build
    // the new page first and have both alive at once.
    m_pPanel.reset();
    m_pPanel.reset(new Tessel::CRecordSchedule());
    m_pPage = m_pPanel.get();
}

bool CRecordScheduleSiteTest::Choose(const std::string& cameraName)
{
    const unsigned int id = CameraID(cameraName);
    auto* templates = Widget<QComboBox>("m_pComboBoxRecordSchedule");
    if (id == 0xFFFFFFFF || templates == nullptr)
    {
        return false;
    }
    // The load empties the template lists and fills them after its worker has ended. Emptying them here would
    // make the page's own edits look changed and ask the save question.
    bool emptied = templates->count() == 0;
    // Connected before the selection so that a removal during that call is not missed. A count of
    // 12 alone proves nothing, since the list may still hold the previous camera's entries.
    const QMetaObject::Connection watch =
        QObject::connect(templates->model(), &QAbstractItemModel::rowsRemoved, [&emptied] { emptied = true; });
    m_pPage->OnAlarmCameraTreeSelection(id);
    const bool loaded = tessel::test::WaitFor([templates, &emptied] { return emptied && templates->count() == 12; });
    // The lambda refers to the local `emptied`, so the connection must not outlive this function.
    QObject::disconnect(watch);
    return loaded;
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
    // The separators on both sides make the number match as a whole argument: ", 1009," is found
    // in "3, 1009, 1, 20" but not in "3, 11009, 1, 20".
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
        // rfind from position 0 matches only at the start, so the log type is not mistaken for a
        // number later in the text.
        if (entry.name == "WriteLog" && entry.args.rfind(prefix, 0) == 0)
        {
            cameras.push_back(static_cast<unsigned int>(std::stoul(entry.args.substr(prefix.size()))));
        }
    }
    return cameras;
}

int CRecordScheduleSiteTest::LoginOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    // An unknown camera gives -1 instead of a null access.
    return camera ? camera->GetUserID() : -1;
}

int CRecordScheduleSiteTest::ChannelOf(const std::string& name)
{
    const auto camera = CameraNamed(name);
    return camera ? camera->GetChannelNo() : -1;
}

QString CRecordScheduleSiteTest::DeviceError(unsigned int code) const
{
    return m_controller->GetErrorInfoByCode(1, static_cast<int>(code));
}
} // namespace Tessel::test
