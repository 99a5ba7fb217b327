/*
 * Puts the recording schedule page on top of the alarm demo site and lets tests find its widgets,
 * choose cameras and read the messages shown. SetUp prepares tables, templates and the site before
 * MakePanel creates the page, then waits for the tree to fill; TearDown removes the page before
 * the templates and the site. Choose is the usual first step of a test: it turns a camera name
 * into an id, finds that id in the tree and lets the page load it. Derived fixtures override
 * MakePanel to place the page elsewhere.
 */
#pragma once
// The recording schedule page over the demo site: the facade with an administrator of every right, the seed
// schedule templates, and the page made after them; cameras are chosen in the page's own tree.

#include "logical/Common/DBSchema.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"
#include "tests/fakes/FakeUserConfig.h"
#include "tests/fakes/FakeUsersSystemManager.h"
#include "tests/support/Wait.h"
#include "tests/ui/AlarmEvent/AlarmSiteTest.h"
#include "ui/AlarmEvent/AlarmModel/AlarmModel.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/resources/TreeViewWidget.h"

#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessel::test
{
class CRecordSchedulePanelSiteTest : public CAlarmSiteTest
{
protected:
    void SetUp() override
    {
        CAlarmSiteTest::SetUp();
        ASSERT_TRUE(
            DBSchema::CreateMissingTables(*Tamber::CSingleton<CSystemDBConn>::Instance(), DBSchema::Database::System));
        // The templates are rows of the system database, so the missing tables are created first.
        ASSERT_TRUE(PlanTemplateSession::InsertDefaultTemplates());
        Templates()->InitConfig();
        // A fatal assertion only leaves the function it stands in, so the wrapper is needed to
        // stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(StartRoad(kSiteGroups, &m_system));
        // MakePanel is called here and not in a constructor, where an override in a derived
        // fixture would not be reached.
        m_pPanel.reset(MakePanel());
        // The tree gets its model and rows some time after the page is made, and Find needs both.
        ASSERT_TRUE(WaitFor([this] { return Tree()->GetModel() != nullptr && Tree()->GetModel()->rowCount() > 0; }));
    }

    void TearDown() override
    {
        m_pPanel.reset();
        Templates()->UninitConfig();
        CAlarmSiteTest::TearDown();
    }

    // The page under test; the module entry's own in the real-window test.
    virtual Tessel::CRecordSchedule* MakePanel() { return new Tessel::CRecordSchedule(); }

    static CTemplateConfig* Templates() { return Tamber::CSingleton<CSystemManager>::Instance()->GetTemplateConfig(); }

    CTreeViewWidget* Tree() const { return m_pPanel->findChild<CTreeViewWidget*>("m_pTreeViewWidget"); }
    QComboBox* Combo(const char* name) const { return m_pPanel->findChild<QComboBox*>(name); }
    QPushButton* Button(const char* name) const { return m_pPanel->findChild<QPushButton*>(name); }

    unsigned int CameraID(const std::string& name) const
    {
        const auto camera = CameraNamed(name);
        // 0xFFFFFFFF stands for "no such camera"; callers check for it before they use the id.
        return camera ? camera->GetID() : 0xFFFFFFFF;
    }

    // Searches depth first through column 0 and returns an invalid index when no node carries the
    // id.
    static QModelIndex Find(const QAbstractItemModel* model, const QModelIndex& parent, unsigned int id)
    {
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            const QModelIndex index = model->index(row, 0, parent);
            const QVariant value = index.data(676);
            // An invalid value converts to 0, so without the validity check a node that has no id
            // would match a search for id 0.
            if (value.isValid() && value.toUInt() == id)
                return index;
            const QModelIndex found = Find(model, index, id);
            if (found.isValid())
                return found;
        }
        return {};
    }

    // Chooses a camera in the page's tree; the queued change loads it behind the wait dialog.
    void Choose(const std::string& name)
    {
        const unsigned int id = CameraID(name);
        ASSERT_NE(id, 0xFFFFFFFFu) << name;
        const QModelIndex index = Find(Tree()->GetModel(), QModelIndex(), id);
        ASSERT_TRUE(index.isValid()) << name;
        Tree()->SetCurrentGroupViewIndex(index);
        // Delivers the queued selection change before the wait. The condition below holds at once
        // if an earlier camera left entries in the combo box, so it cannot tell one load from the
        // next.
        QApplication::processEvents();
        ASSERT_TRUE(WaitFor(
            [this]
            {
                QApplication::processEvents();
                return Combo("m_pComboBoxRecordSchedule")->count() > 0;
            }));
    }

    static std::vector<QString> Shown(OxelGUIToolkitSim::Kind kind)
    {
        std::vector<QString> texts;
        for (const OxelGUIToolkitSim::Shown& item : OxelGUIToolkitSim::ShownItems(kind))
            texts.push_back(item.text);
        return texts;
    }

    // Declared before m_system, which takes its address, so it is built first and destroyed last.
    CFakeUserConfig m_users{1, "admin", UserRole::ADMINISTRATOR, true};
    CUsersSystemManager m_system{&m_users};
    std::unique_ptr<Tessel::CRecordSchedule> m_pPanel;
};

} // namespace tessel::test
