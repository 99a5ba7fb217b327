#pragma once
// Fixture of the saved-view tests: an application folder whose "Entity" database has its tables, the
// notification loop running as the application start-up runs it, recorders of both observer kinds and a
// look at the stored rows through a connection of its own.

#include "logical/Entity/View.h"
#include "logical/Entity/ViewManager.h"
#include "logical/Entity/ViewManagerObserver.h"
#include "logical/Entity/ViewObserver.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/LogCapture.h"

#include <mutex>
#include <string>
#include <vector>

namespace tessel::test
{
constexpr unsigned int kNone = 4294967295u;

// "<kind>:<view ID>" per notification.
class CViewManagerRecorder : public IViewManagerObserver
{
public:
    void UpdateViewManagerState(const Param& param) override;
    std::vector<std::string> Lines() const;
    int OffThread() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    int m_offThread = 0;
};

class CViewRecorder : public IViewObserver
{
public:
    void UpdateViewState(const Param& param) override;
    std::vector<Param> Params() const;
    int OffThread() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    int m_offThread = 0;
};

class CViewsTest : public CAppFolderTest
{
protected:
    using ViewRef = CViewManager::ViewRef;

    void SetUp() override;
    void TearDown() override;

    static CViewManager* Manager();
    // Returns once every notification posted so far has run.
    static void DrainNotifications();
    // Runs a statement on the connection under test.
    static void Execute(const std::string& sql);

    // The stored value as text ("<no row>" without the row). Table and column are the test's own.
    std::string Column(const std::string& table, unsigned int id, const std::string& column) const;
    int RowCount(const std::string& table) const;

    // "-1,-1,..." for count empty windows.
    static std::string EmptyWindows(int count);
    static std::vector<unsigned int> IDsOf(const std::vector<ViewRef>& views);
    static CustomSplitStruct Split(unsigned int id, std::vector<GridPosition> positions);

    CViewManagerRecorder m_managerRecorder;
    CLogCapture m_log;
};
} // namespace tessel::test
