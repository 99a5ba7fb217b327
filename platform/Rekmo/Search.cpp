/*
 * Runs searches for record files and tags on a library thread and keeps their results. A search
 * call resolves the camera, checks its arguments and hands a piece of work to SearchCore::Start;
 * the work then runs between a started notice and a final one. Each search has a number, so one
 * that has been replaced can neither store its files nor clear the searching flag. The tag editing
 * methods change both the shared tag store and the local result list, and fail while a search
 * runs.
 */
#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NASContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/QueltFile.h>
#include <Rekmo/SearchFileCamera.h>
#include <Rekmo/SearchLabelFile.h>

#include "Internal.h"
#include "Notifier.h"

#include <Journal/Journal.h>

#include <QDateTime>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace Rekmo::details
{
using Files = std::vector<std::unique_ptr<CPlaybackFile>>;

// The state behind one search object. The mutex guards the files, the camera and the session; the
// atomics let a running search and IsSearching check progress without taking it.
struct SearchCore
{
    mutable std::mutex mutex;
    Files files;
    std::atomic<bool> searching{false};
    // Number of the newest search. The first one gets 1, so the initial 0 in interrupted stops
    // nothing.
    std::atomic<std::uint64_t> generation{0};
    std::atomic<std::uint64_t> interrupted{0}; // the last search asked to stop
    bool hasCamera = false;
    CameraSource camera;
    std::string queltSession;
    // Declared last and therefore destroyed first, while the mutex and the lists that its posted
    // work uses still exist.
    CNotifier<CSearchObserver, CSearchObserver::Param> notifier{&CSearchObserver::UpdateSearchState};

    // Code 0 means no error, so the module is then reported as 0 too, whatever the caller passed.
    void Deliver(int state, const Rekmo::CameraRecord& record, int code = 0, int module = kErrorModule)
    {
        CSearchObserver::Param param;
        param.iState = state;
        param.stCamera = record;
        param.iErrorModule = code == 0 ? 0 : module;
        param.iErrorCode = code;
        notifier.Notify(param);
    }

    // Runs work on the library's thread between the started notice and the final one. Work answers the
    // files, or false with an error code for the failed notice. A newer search interrupts an older one.
    void Start(const CameraSource& source, std::function<bool(Files&, int& module, int& code)> work)
    {
        std::uint64_t mine = 0;
        {
            // The old files go and the flag rises in one locked step. Pointers from an earlier
            // GetFiles become invalid here, not when the new results arrive.
            std::lock_guard<std::mutex> lock(mutex);
            files.clear();
            camera = source;
            hasCamera = true;
            // A new number makes Interrupted true for every older search that is still under way.
            mine = ++generation;
            searching = true;
        }
        // The record is copied and the work moved into the lambda because the caller's objects may
        // be gone when it runs.
        notifier.Post(
            [this, mine, record = source.record, work = std::move(work)]
            {
                Deliver(CSearchObserver::SEARCH_STARTED, record);
                // The loop also checks for an interrupt, so a held search can be stopped without
                // lifting the hold.
                while (SearchesHeld() && !Interrupted(mine))
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                Files found;
                int code = 0;
                int module = kErrorModule;
                // An interrupted search skips its work. It counts as failed for the moment; the
                // locked block below turns that into interrupted.
                bool ok = !Interrupted(mine) && work(found, module, code);
                // A failure set with FailSearches replaces a success only; a search that failed by
                // itself keeps its own code.
                const std::pair<int, int> failure = SearchFailure();
                if (ok && failure.second != 0)
                {
                    ok = false;
                    found.clear();
                    module = failure.first;
                    code = failure.second;
                }
                int state = ok ? CSearchObserver::SEARCH_SUCCEEDED : CSearchObserver::SEARCH_FAILED;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    // Checked again under the lock that Start and Interrupt take, so no newer
                    // search can slip in between this check and the storing of the files.
                    if (Interrupted(mine))
                    {
                        state = CSearchObserver::SEARCH_INTERRUPTED;
                        code = 0;
                    }
                    else
                    {
                        files = std::move(found);
                    }
                    // If search 2 starts while 1 is running, 1 gets here with generation 2 and
                    // mine 1 and leaves the flag set for search 2.
                    if (generation == mine)
                    {
                        searching = false;
                    }
                }
                // Sent after the lock is released and the flag updated, so an observer can call
                // GetFiles from within the notice. Under the lock that call would hang.
                Deliver(state, record, code, module);
            });
    }

    // Once true for a search it stays true, as neither counter goes back. With interrupted at 2,
    // searches 1 and 2 stop and search 3 runs on.
    bool Interrupted(std::uint64_t search) const { return generation != search || interrupted >= search; }

    void Interrupt()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An interrupt while idle leaves no mark, and the next search has a higher number in any
        // case.
        if (searching)
        {
            interrupted = generation.load();
        }
    }
};

namespace
{
// A kind set with RekmoSim::SetRecordFileKind comes before the kind of the device. The
// cloud-service class has no card flag, so card is dropped for it.
std::unique_ptr<CPlaybackFile> RecordFile(DaxoSim::DeviceKind kind, std::time_t begin, std::time_t end,
                                          const std::string& name, std::uint64_t size, int recordType, bool card)
{
    switch (RecordFileKind())
    {
    case CPlaybackFile::FILE_KIND_NAS_CONTINUOUS:
        return std::make_unique<CNASContinuousFile>(begin, end, name, size, recordType, card);
    case CPlaybackFile::FILE_KIND_QUELT:
        return std::make_unique<CQueltFile>(begin, end, name, size, recordType);
    default:
        break;
    }
    if (kind == DaxoSim::DeviceKind::Recorder)
    {
        return std::make_unique<CDVRContinuousFile>(begin, end, name, size, recordType, card);
    }
    return std::make_unique<CNVRContinuousFile>(begin, end, name, size, recordType, card);
}

// The schedule segments of the channel that meet the span, cut at every whole hour and to the span.
Files ScheduleFiles(const CameraSource& source, const DaxoSim::Channel& channel,
                    const SearchCameraRecordFilesParam& param)
{
    Files files;
    const bool card = param.eATMInfoType != ATMInfoType::ATM_INFO_NONE;
    const std::uint64_t rate = param.bSubStream ? RekmoSim::kBytesPerSecond / 4 : RekmoSim::kBytesPerSecond;
    // Days are calendar days in local time, and the day of the end time is included.
    const QDate last = QDateTime::fromSecsSinceEpoch(param.lEndTime).date();
    for (QDate day = QDateTime::fromSecsSinceEpoch(param.lBeginTime).date(); day <= last; day = day.addDays(1))
    {
        const qint64 midnight = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
        // Qt counts Monday as 1 and Sunday as 7, so Monday is bit 0 (value 1) and Sunday bit 6
        // (value 64).
        const unsigned int bit = 1u << (day.dayOfWeek() - 1);
        for (const DaxoSim::RecordSegment& segment : channel.schedule)
        {
            // A record type of 255 takes segments of every type.
            if ((segment.days & bit) == 0 || (param.iRecordType != 255 && param.iRecordType != segment.recordType))
            {
                continue;
            }
            const qint64 end = std::min<qint64>(midnight + segment.to, param.lEndTime);
            // Segment times are seconds from midnight. A segment outside the span gives a from
            // that is not below end, and so no file.
            for (qint64 from = std::max<qint64>(midnight + segment.from, param.lBeginTime); from < end;)
            {
                // Ends the file at the next whole hour: from 5000 gives (5000 / 3600 + 1) * 3600 =
                // 7200. A start on the hour moves a full hour on, 7200 to 10800, so each pass
                // advances and the loop ends.
                const qint64 to = std::min<qint64>(end, (from / 3600 + 1) * 3600);
                const std::string name = (source.channelName + QDateTime::fromSecsSinceEpoch(from).toString(
                                                                   QStringLiteral("_yyyyMMddhhmmss")))
                                             .toStdString();
                auto file = RecordFile(source.kind, from, to, name, static_cast<std::uint64_t>(to - from) * rate,
                                       segment.recordType, card);
                file->SetChannelNo(source.channel);
                files.push_back(std::move(file));
                from = to;
            }
        }
    }
    // The schedule need not list its segments in time order. The stable sort keeps files with the
    // same begin in schedule order.
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& left, const auto& right) { return left->GetBeginTime() < right->GetBeginTime(); });
    return files;
}
} // namespace
} // namespace Rekmo::details

namespace Rekmo
{
CBaseSearchFile::CBaseSearchFile() : m_pCore(std::make_unique<details::SearchCore>()) {}

CBaseSearchFile::~CBaseSearchFile()
{
    // Marks every search started so far as interrupted, so that one still held gives up instead of
    // waiting on.
    m_pCore->interrupted = m_pCore->generation.load();
}

bool CBaseSearchFile::RegisterObserver(CSearchObserver* observer)
{
    return m_pCore->notifier.Register(observer);
}

bool CBaseSearchFile::SyncUnregisterObserver(CSearchObserver* observer)
{
    return m_pCore->notifier.SyncUnregister(observer);
}

bool CBaseSearchFile::TryUnregisterObserver(CSearchObserver* observer)
{
    return m_pCore->notifier.TryUnregister(observer);
}

// The core goes on owning the files: callers must not delete the pointers, which last until the
// next search, ClearData or the deletion of that tag. During a search the list comes back empty
// with false. An interrupted search stores nothing, so afterwards the answer is true with an empty
// list.
bool CBaseSearchFile::GetFiles(std::vector<CPlaybackFile*>& files) const
{
    files.clear();
    if (m_pCore->searching)
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    for (const auto& file : m_pCore->files)
    {
        files.push_back(file.get());
    }
    return true;
}

void CBaseSearchFile::InterruptSearch()
{
    m_pCore->Interrupt();
}

void CBaseSearchFile::ClearData()
{
    if (m_pCore->searching)
    {
        return;
    }
    // Called before the lock is taken. The mutex is not recursive, so an override that used a
    // locking method such as GetFiles would hang under it.
    ClearOwnData();
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->files.clear();
}

bool CBaseSearchFile::IsSearching() const
{
    return m_pCore->searching;
}

// For searches that keep their results elsewhere: the work gets no file list, so GetFiles has
// nothing to return. A failure is reported with the default module.
void CBaseSearchFile::StartOwnSearch(const CameraRecord& camera, std::function<bool(int& code)> work)
{
    details::CameraSource source;
    source.record = camera;
    m_pCore->Start(source, [work = std::move(work)](details::Files&, int&, int& code) { return work(code); });
}

// Here the work can name the module as well; if it leaves the value alone, the default module is
// reported.
void CBaseSearchFile::StartOwnSearch(const CameraRecord& camera, std::function<bool(int& module, int& code)> work)
{
    details::CameraSource source;
    source.record = camera;
    m_pCore->Start(source,
                   [work = std::move(work)](details::Files&, int& module, int& code) { return work(module, code); });
}

// False means that nothing was started and no notice follows. After true, the outcome comes
// through the observers.
bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    // The session is stored before the checks, so it stays even if the search is then refused. An
    // empty session does not overwrite an earlier one; FreeSession clears it.
    if (const std::string session = details::QueltSession(); !session.empty())
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        m_pCore->queltSession = session;
    }
    details::CameraSource source;
    if (!details::ResolveCamera(param.pCamera, source))
    {
        return false;
    }
    // The card number stays out of the journal: it names a customer's card.
    Journal::Record("SearchRecordFiles", source.record.strCameraName, param.lBeginTime, param.lEndTime,
                    param.bSubStream ? 1 : 0, param.iRecordType, param.iSecondType,
                    static_cast<int>(param.eATMInfoType), param.iTransactionType, param.uiAmount, param.bFinal ? 1 : 0);
    // Equal times pass this check; no segment can then give a file, so the list is empty.
    if (param.lEndTime < param.lBeginTime)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    if (const unsigned int refusal = details::SearchRefusal())
    {
        return details::Fail(refusal);
    }
    // Source and param are captured by value because the work runs after this call has returned.
    // The channel is looked up again at that point, so a device that has gone offline since then
    // fails the search.
    m_pCore->Start(source,
                   [source, param](details::Files& files, int&, int& code)
                   {
                       DaxoSim::Channel channel;
                       bool online = false;
                       if (!details::CurrentChannel(source.loginID, source.channel, channel, online) || !online)
                       {
                           code = static_cast<int>(online ? DaxoSim::kErrorNotLoggedIn : DaxoSim::kErrorConnect);
                           return false;
                       }
                       files = details::ScheduleFiles(source, channel, param);
                       return true;
                   });
    return true;
}

// Adds up each file's share of the span as if its data were spread evenly. A file of 3600 seconds
// and 7200 bytes that overlaps the span for 900 seconds counts 7200 * 900 / 3600 = 1800 bytes.
std::uint64_t CSearchFileCamera::CalculateTotalSizeByTime(long begin, long end) const
{
    std::uint64_t total = 0;
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    for (const auto& file : m_pCore->files)
    {
        const long from = std::max<long>(begin, file->GetBeginTime());
        const long to = std::min<long>(end, file->GetEndTime());
        const long length = file->GetEndTime() - file->GetBeginTime();
        // Leaves out files that miss the span and protects the division from a length of zero.
        if (to > from && length > 0)
        {
            // Multiplies first: in whole numbers 900 / 3600 would already be 0.
            total += file->GetFileSize() * static_cast<std::uint64_t>(to - from) / static_cast<std::uint64_t>(length);
        }
    }
    return total;
}

std::string CSearchFileCamera::GetQueltSession() const
{
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    return m_pCore->queltSession;
}

void CSearchFileCamera::FreeSession()
{
    Journal::Record("FreeSession");
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    m_pCore->queltSession.clear();
}

bool CSearchLabelFile::SearchLabelFiles(const tessel::ICamera* camera, std::vector<CPlaybackFile*> recordFiles,
                                        const std::string& text)
{
    details::CameraSource source;
    if (!details::ResolveCamera(camera, source))
    {
        return false;
    }
    Journal::Record("SearchLabelFiles", source.record.strCameraName, recordFiles.size());
    if (recordFiles.empty())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    if (const unsigned int refusal = details::SearchRefusal())
    {
        return details::Fail(refusal);
    }
    // The times are copied now because the caller's files may be gone when the work runs. Null
    // entries are skipped; if all are null, the search succeeds and finds nothing.
    std::vector<std::pair<std::time_t, std::time_t>> spans;
    for (const CPlaybackFile* file : recordFiles)
    {
        if (file != nullptr)
        {
            spans.emplace_back(file->GetBeginTime(), file->GetEndTime());
        }
    }
    m_pCore->Start(source,
                   [source, spans, text](details::Files& files, int&, int&)
                   {
                       for (const RekmoSim::Tag& tag : details::ChannelTags(source))
                       {
                           // Both ends of a span count. A tag on the border between two files is
                           // still added once, since the question is asked per tag and not per
                           // file.
                           const bool inFile = std::any_of(
                               spans.begin(), spans.end(),
                               [&](const auto& span) { return span.first <= tag.time && tag.time <= span.second; });
                           // An empty text matches every name, as find then returns 0.
                           if (inFile && tag.name.find(text) != std::string::npos)
                           {
                               // The tags come in time order, so the files do too; InsertLabelFile
                               // depends on that for its binary search.
                               files.push_back(std::make_unique<CPlaybackFile>(tag.time, tag.time, tag.name));
                           }
                       }
                       return true;
                   });
    return true;
}

// Tags the camera bound to the stream or, if the handle is not bound, the camera of the last
// search. Returns the new tag's index in the file list; failure is 0xFFFFFFFF because 0 is a valid
// index.
unsigned int CSearchLabelFile::InsertLabelFile(long time, int streamHandle, const std::string& name)
{
    constexpr unsigned int kNone = 0xFFFFFFFFu;
    Journal::Record("InsertLabelFile", time);
    details::CameraSource source;
    bool known = details::StreamCamera(streamHandle, source);
    {
        std::lock_guard<std::mutex> lock(m_pCore->mutex);
        if (!known && m_pCore->hasCamera)
        {
            source = m_pCore->camera;
            known = true;
        }
    }
    if (!known || time < 0 || m_pCore->searching)
    {
        details::Fail(DaxoSim::kErrorParameter);
        return kNone;
    }
    RekmoSim::Tag tag;
    tag.time = time;
    tag.name = name.empty()
                   ? QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString()
                   : name;
    details::AddTag(source, tag);
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    auto& files = m_pCore->files;
    // Follows the rule of AddTag, behind tags of the same time: with times 10, 20, 20 a new 20
    // gets index 3. Files behind the new one move up by one, so indexes noted earlier no longer
    // fit.
    const auto at = std::upper_bound(files.begin(), files.end(), tag.time,
                                     [](std::time_t value, const auto& file) { return value < file->GetBeginTime(); });
    const auto index = static_cast<unsigned int>(at - files.begin());
    files.insert(at, std::make_unique<CPlaybackFile>(tag.time, tag.time, tag.name));
    return index;
}

bool CSearchLabelFile::ModifyLabelFile(unsigned int index, const std::string& name)
{
    Journal::Record("ModifyLabelFile", index);
    // Held to the end, so the index that passes the check still means the same file when it is
    // used.
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (m_pCore->searching || !m_pCore->hasCamera || index >= m_pCore->files.size() || name.empty())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    CPlaybackFile& file = *m_pCore->files[index];
    // The store is searched by the old name, so it must be renamed before the file is. If the tag
    // is gone from the store, the list stays as it was.
    if (!details::RenameTag(m_pCore->camera, RekmoSim::Tag{file.GetBeginTime(), file.GetFileName()}, name))
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    file.SetFileName(name);
    return true;
}

bool CSearchLabelFile::DeleteLabelFiles(unsigned int index)
{
    Journal::Record("DeleteLabelFiles", index);
    std::lock_guard<std::mutex> lock(m_pCore->mutex);
    if (m_pCore->searching || !m_pCore->hasCamera || index >= m_pCore->files.size())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    // A reference into the list, to be used before the erase below and not after it.
    const CPlaybackFile& file = *m_pCore->files[index];
    if (!details::RemoveTag(m_pCore->camera, RekmoSim::Tag{file.GetBeginTime(), file.GetFileName()}))
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    // Destroys the file, so a pointer to it from GetFiles is invalid from here on. Later files
    // move down by one index.
    m_pCore->files.erase(m_pCore->files.begin() + index);
    return true;
}
} // namespace Rekmo
