#pragma once
// The walks the log searches share: the local log read in batches, and the device log fetch loop with its
// paging by re-searches. Each search thread gives them its own queries, stop flag, logging and row building.

#include <DaxoSDK/DaxoSDK.h>
#include <Tamber/TimeUtil.h>
#include <zux/zux.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace Tessel
{
namespace LogWalk
{
constexpr unsigned int kLocalBatch = 2000;
constexpr unsigned int kCap = 100000;

// One kind of the local log. The first query runs always; further passes run while the total stays at or under
// `limit`, a batch came back and the search runs. Each pass asks from the latest time of the previous batch,
// after its largest ID at that time, so entries of that second are neither lost nor read twice. Returns false
// when memory ran out: what was gathered stays, untrimmed.
// query(batch, from, lastID); log(text) writes one information line.
template <class Entry, class Query, class Log>
bool ReadLocalKind(std::vector<Entry>& gathered, unsigned int& total, unsigned int limit, const char* kind,
                   const std::atomic<bool>& running, long start, Query&& query, Log&& log)
{
    char line[128];
    std::vector<Entry> batch;
    try
    {
        // The first query runs out of memory like the later ones: on the worker, an escaping exception would end
        // the whole client.
        std::snprintf(line, sizeof line, "first time search %s log begin.", kind);
        log(line);
        query(batch, start, 0xFFFFFFFFu);
        std::snprintf(line, sizeof line, "first time search %s log end, size: %d.", kind,
                      static_cast<int>(batch.size()));
        log(line);
        if (total > limit || batch.empty() || !running)
        {
            return true;
        }
        for (int pass = 1;; ++pass)
        {
            const std::size_t appended = batch.size();
            // The latest time and the largest ID at it are found in one look: the batch needs no sorting.
            time_t latest = batch.front().OccurTime;
            for (const Entry& entry : batch)
            {
                latest = std::max<time_t>(latest, entry.OccurTime);
            }
            unsigned int lastID = 0;
            for (const Entry& entry : batch)
            {
                if (entry.OccurTime == latest)
                {
                    lastID = std::max(lastID, static_cast<unsigned int>(entry.ID));
                }
            }
            gathered.insert(gathered.end(), std::make_move_iterator(batch.begin()),
                            std::make_move_iterator(batch.end()));
            // Counted as soon as it is gathered: a query that runs out of memory keeps the batch, and the search
            // must not then report that it found nothing while it lists these entries.
            total += static_cast<unsigned int>(appended);
            batch.clear();
            std::snprintf(line, sizeof line, "%d time search %s log begin.", pass, kind);
            log(line);
            query(batch, static_cast<long>(latest), lastID);
            std::snprintf(line, sizeof line, "%d time search %s log end, size: %d.", pass, kind,
                          static_cast<int>(batch.size()));
            log(line);
            if (total > limit || batch.empty() || !running)
            {
                break;
            }
        }
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    if (total > kCap)
    {
        const std::size_t excess = std::min<std::size_t>(total - kCap, gathered.size());
        gathered.resize(gathered.size() - excess);
    }
    return true;
}

// The log time of each record kind.
inline const DAXO_TIME& TimeOf(const DAXO_LOG_V30& log)
{
    return log.strLogTime;
}
inline const DAXO_TIME& TimeOf(const DAXO_LOG_MATRIX& log)
{
    return log.strLogTime;
}
inline const DAXO_TIME& TimeOf(const tagDAXO_ALARMHOST_LOG_RET& log)
{
    return log.struLogTime;
}

template <class Record> void Release(std::vector<Record*>& records)
{
    for (Record* record : records)
    {
        delete record;
    }
    records.clear();
}

// Each record's time is worked out once, not at every comparison: the conversion goes through the time zone.
template <class Record> void SortByTime(std::vector<Record*>& records)
{
    std::vector<std::pair<time_t, Record*>> timed;
    timed.reserve(records.size());
    for (Record* record : records)
    {
        timed.emplace_back(Tamber::TimeUtil::DVRTime2TimeT(TimeOf(*record)), record);
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const std::pair<time_t, Record*>& a, const std::pair<time_t, Record*>& b)
                     { return a.first < b.first; });
    for (std::size_t index = 0; index < timed.size(); ++index)
    {
        records[index] = timed[index].second;
    }
}

// Every record of an open search, in arrival order, then the close. A negative handle fetches nothing and is not
// closed. noMemory() runs when a record cannot be had (it sets the stop flag).
template <class Record, class Next, class Close, class NoMemory>
void FetchLogs(int handle, std::vector<Record*>& records, const std::atomic<bool>& stop, Next&& next, Close&& close,
               NoMemory&& noMemory)
{
    if (handle < 0)
    {
        return;
    }
    while (!stop)
    {
        Record* record = new (std::nothrow) Record();
        if (record == nullptr)
        {
            noMemory();
            break;
        }
        int result = next(handle, record);
        while (result == DAXO_LOG_FINDING && !stop)
        {
            ZUX_Sleep(5);
            result = next(handle, record);
        }
        if (result == DAXO_LOG_SUCCESS)
        {
            records.push_back(record);
            continue;
        }
        delete record;
        if (result != DAXO_LOG_FINDING && result != DAXO_LOG_NOFIND && result != DAXO_LOG_NOMORE)
        {
            DAXO_GetLastError();
        }
        break;
    }
    close(handle);
}

// The paging of one pass: while fewer than the cap are taken and a batch is pending, up to two re-searches from one
// second after the latest pending log, then the rows of what they gathered (cut so that the cap is not passed).
// research(start, batch) opens, fetches and sorts a new batch; build(record) makes and hands on one row.
template <class Record, class Research, class Build>
void PageLogs(std::vector<Record*>& pending, unsigned int& taken, const std::atomic<bool>& stop,
              bool stopBetweenResearches, Research&& research, Build&& build)
{
    while (taken < kCap && !pending.empty() && !stop)
    {
        std::vector<Record*> work;
        for (int round = 0; round < 2; ++round)
        {
            const std::size_t appended = pending.size();
            const time_t latest = Tamber::TimeUtil::DVRTime2TimeT(TimeOf(*pending.back()));
            work.insert(work.end(), pending.begin(), pending.end());
            pending.clear();
            DAXO_TIME next{};
            Tamber::TimeUtil::TimeT2DVRTime(latest + 1, next);
            research(next, pending);
            taken += static_cast<unsigned int>(appended);
            if (taken >= kCap || pending.empty() || (stopBetweenResearches && stop))
            {
                break;
            }
        }
        if (taken > kCap)
        {
            const std::size_t excess = std::min<std::size_t>(taken - kCap, work.size());
            for (std::size_t i = work.size() - excess; i < work.size(); ++i)
            {
                delete work[i];
            }
            work.resize(work.size() - excess);
        }
        if (!stop)
        {
            for (Record* record : work)
            {
                if (stop)
                {
                    break;
                }
                build(*record);
            }
        }
        Release(work);
    }
}
} // namespace LogWalk
} // namespace Tessel
