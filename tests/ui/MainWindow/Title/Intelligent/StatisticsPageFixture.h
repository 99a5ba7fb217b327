#pragma once
// The fixture of the statistics page tests: a real group tree whose "Office" group holds three cameras, an empty
// plug-in list, the page made on demand once its camera tree lists the office's cameras, and the notices shown.

#include "tests/logical/Groups/GroupTreeTest.h"
#include "tests/support/Notices.h"
#include "tests/support/Wait.h"

#include "controller/Plugin/PluginManager.h"
#include "logical/InterfaceSet.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/Sim.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tessel::test
{
// A real group tree with an empty plug-in list in the application folder and the tree's fakes as the system's
// managers. The pages read both when they are made; a case opens them after the tree and closes them before it.
class CEmptyPluginListTest : public CGroupTreeTest
{
protected:
    void OpenThePlugins()
    {
        OxelGUIToolkit::SetTargetPath(QString::fromStdString(AppFolder()));
        WriteFile("Plugin.xml", "<?xml version=\"1.0\"?>\n<PluginList>\n</PluginList>\n");
        Tamber::CSingleton<CPluginManager>::Instance()->Init();
        CInterfaceSet::Instance()->SetIAbstractNorvDeviceManager(&m_norv);
        CInterfaceSet::Instance()->SetIAbstractQueltManager(&m_quelt);
        CInterfaceSet::Instance()->SetIAbstractEventManagers({&m_eventsA, &m_eventsB});
    }

    // Ends the tree's manager and the plug-ins, and forgets the folder.
    void CloseThePlugins()
    {
        Manager()->UninitManager();
        Tamber::CSingleton<CPluginManager>::Instance()->Uninit();
        OxelGUIToolkit::SetTargetPath(QString());
    }
};

template <class Page> class CStatisticsPageTest : public CEmptyPluginListTest
{
protected:
    void SetUp() override
    {
        OpenTheTree();
        MakeTheOffice();
    }

    // The tree and its plug-ins, with no dialog answered nor notice shown yet.
    void OpenTheTree()
    {
        CGroupTreeTest::SetUp();
        OpenThePlugins();
        OxelGUIToolkitSim::Reset();
        VistrelSim::Reset();
    }

    void TearDown() override
    {
        Page::SetFileDialogHook({});
        m_page.reset();
        m_cameras.clear();
        m_office = nullptr;
        CloseThePlugins();
        CGroupTreeTest::TearDown();
    }

    // The "Office" group with a camera on each of the channels 1 to 3; channel, when given, sets a channel's record up
    // before its camera is made.
    void MakeTheOffice(const std::function<void(FakeChannelData& channel, int number)>& channel = {})
    {
        m_office = NewGroup("Office");
        for (int i = 1; i <= 3; ++i)
        {
            const std::shared_ptr<FakeChannelData> added = AddChannel("ch" + std::to_string(i), i);
            if (channel)
            {
                channel(*added, i);
            }
            m_cameras.push_back(Create(m_office, "ch" + std::to_string(i)));
            ASSERT_TRUE(m_cameras.back());
        }
        DrainNotifications();
    }

    // Makes the page of these arguments and waits until its camera tree lists the office's three cameras.
    template <class... Args> void MakeThePage(Args&&... args)
    {
        m_page = std::make_unique<Page>(std::forward<Args>(args)...);
        ASSERT_TRUE(WaitFor(
            [this]
            {
                QCoreApplication::processEvents();
                const auto* model = m_page->GetCameraModel();
                return model != nullptr && model->rowCount() == 1 && model->rowCount(model->index(0, 0)) == 3;
            }));
    }

    // The page's search period of its report type around the date: the type, and the first and last second of the
    // days given.
    void ExpectSearchTime(int type, const QDate& date, const QDate& first, const QDate& last)
    {
        long begin = 0;
        long end = 0;
        int got = 0;
        ASSERT_TRUE(m_page->GetSearchTime(begin, end, got, date));
        EXPECT_EQ(got, type);
        EXPECT_EQ(begin, static_cast<long>(QDateTime(first, QTime(0, 0)).toTime_t()));
        EXPECT_EQ(end, static_cast<long>(QDateTime(last, QTime(23, 59, 59)).toTime_t()));
    }

    // Answers the page's export dialog with path, checking its caption (the proposed name when caption is empty) and
    // its filter, and keeps every proposed name.
    void AnswerTheExportWith(const QString& path, const QString& caption, QStringList& proposed)
    {
        Page::SetFileDialogHook(
            [path, caption, &proposed](const QString& shown, const QString& name, const QString& filter)
            {
                EXPECT_EQ(shown, caption.isEmpty() ? name : caption);
                EXPECT_EQ(filter, QStringLiteral("Files(*.csv)"));
                proposed << name;
                return path;
            });
    }

    // The lines of an exported file, trimmed; a file that cannot be read fails the case.
    static QStringList ExportedLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
        {
            ADD_FAILURE() << "the export " << path.toStdString() << " cannot be read";
            return {};
        }
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& line : lines)
        {
            line = line.trimmed();
        }
        return lines;
    }

    GroupRef m_office;
    std::vector<CameraRef> m_cameras;
    std::unique_ptr<Page> m_page;
};
} // namespace tessel::test
