#pragma once
// A fresh application folder with the "Local" database and its log store, entries put in through the table
// sessions in one transaction, and a search run to its end signal.

#include "logical/Local/AlarmLogStruct.h"
#include "tests/logical/Local/LocalDBTest.h"
#include <PluginAPI/Local/OperationLogStruct.h>
#include <PluginAPI/Local/SystemLogStruct.h>

#include <OxelGUIToolkit/TreeViewItem.h>

#include <QtCore/QList>
#include <QtCore/QObject>

#include <ctime>
#include <memory>
#include <vector>

namespace Tessel::test
{
// What one search ended with; owns the rows it fetched.
struct SearchEnd
{
    int errors = 0;
    int overs = 0;
    bool outOfMax = false;
    QList<OxelGUIToolkit::CTreeViewItem*> rows;

    SearchEnd() = default;
    SearchEnd(SearchEnd&& other) noexcept;
    SearchEnd& operator=(SearchEnd&&) = delete;
    ~SearchEnd();
    bool Ended() const { return errors + overs > 0; }
};

// Listens to a search object's two signals; Wait returns what arrived once one of them did, with the rows.
template <class Search> class CSearchProbe
{
public:
    explicit CSearchProbe(Search& search) : m_search(search)
    {
        QObject::connect(&search, &Search::SignalSearchError, &m_context, [this] { ++m_end->errors; });
        QObject::connect(&search, &Search::SignalOver, &m_context,
                         [this](bool outOfMax)
                         {
                             ++m_end->overs;
                             m_end->outOfMax = outOfMax;
                         });
    }
    // Waits for the end signal, then a little longer for a second one; the rows are taken once.
    SearchEnd Wait();
    SearchEnd& Current() { return *m_end; }

private:
    Search& m_search;
    QObject m_context;
    std::unique_ptr<SearchEnd> m_end = std::make_unique<SearchEnd>();
};

class CLogSearchFixture : public tessel::test::CLocalDBTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static tessel::AlarmLogStruct Alarm(unsigned int id, time_t time, unsigned int userID = 1);
    static tessel::OperationLogStruct Operation(time_t time, unsigned int userID = 1);
    static tessel::SystemLogStruct System(time_t time, unsigned int userID = 1);
    // Entries at base, base + 1 s, ..., `perSecond` of them in each second.
    static void InsertAlarms(unsigned int count, time_t base, unsigned int perSecond = 1, unsigned int firstID = 1);
    static void InsertOperations(unsigned int count, time_t base, unsigned int perSecond = 1);
    static void InsertAlarm(const tessel::AlarmLogStruct& entry);
    static void InsertOperation(const tessel::OperationLogStruct& entry);
    static void InsertSystem(const tessel::SystemLogStruct& entry);
};

bool WaitForEnd(const std::function<bool()>& ended);

template <class Search> SearchEnd CSearchProbe<Search>::Wait()
{
    WaitForEnd([this] { return m_end->Ended(); });
    m_search.GetLogSearchData(m_end->rows);
    SearchEnd done(std::move(*m_end));
    m_end = std::make_unique<SearchEnd>();
    return done;
}
} // namespace Tessel::test
