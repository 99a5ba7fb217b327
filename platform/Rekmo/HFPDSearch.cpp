#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/SearchHFPDImageFile.h>

#include "PictureSearch.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <QUrl>

#include <map>

namespace
{
struct Task
{
    std::string address;
    unsigned short port = 0;
    std::string name;
    bool collision = false;
    bool package = false;
    int progress = 0;
    bool paused = false;
    bool cancelled = false;
};

struct State
{
    RekmoSim::DeviceReader deviceReader;
    int nextTask = 1;
    std::map<std::string, Task> tasks;
};
using Sim = Journal::CSimState<State>;

// The device a frequent-person operation acts on: the camera's, else the device itself.
struct Target
{
    Rekmo::details::CameraSource source;
    std::string address;
    unsigned short port = 0;
};

bool Resolve(const tessel::ICamera* camera, const tessel::IAbstractDevice* device, Target& target)
{
    if (camera != nullptr)
    {
        if (!Rekmo::details::ResolveCamera(camera, target.source))
        {
            return false;
        }
        target.address = target.source.address;
        target.port = target.source.port;
        return true;
    }
    const RekmoSim::DeviceReader reader = Sim::Get(&State::deviceReader);
    const int login = device != nullptr && reader ? reader(device) : -1;
    const std::optional<DaxoSim::Device> found = DaxoSim::DeviceOfLogin(login);
    if (!found)
    {
        return Rekmo::details::Fail(DaxoSim::kErrorNotLoggedIn);
    }
    target.source.loginID = login;
    target.source.address = found->address;
    target.source.port = found->port;
    target.address = found->address;
    target.port = found->port;
    return true;
}

// Runs change on the device's task; false with the last error for a task the device does not run.
template <class F> bool WithTask(const std::string& id, const Target& target, F&& change)
{
    const bool found = Sim::With(
        [&](State& state)
        {
            const auto task = state.tasks.find(id);
            if (task == state.tasks.end() || task->second.address != target.address || task->second.port != target.port)
            {
                return false;
            }
            return change(state, task);
        });
    return found || Rekmo::details::Fail(DaxoSim::kErrorParameter);
}

std::string NewTask(const Target& target, Task task)
{
    task.address = target.address;
    task.port = target.port;
    return Sim::With(
        [&](State& state)
        {
            const std::string id = (task.package ? "package-" : "hfpd-") + std::to_string(state.nextTask++);
            state.tasks[id] = task;
            return id;
        });
}

std::string DeviceUrl(const Target& target, const std::string& path)
{
    return "http://" + target.address + ":" + std::to_string(target.port) + path;
}
} // namespace

namespace Rekmo::details
{
void ResetPictureSearches()
{
    Sim::Reset();
    ResetPictureAnswers();
}
} // namespace Rekmo::details

namespace RekmoSim
{
void SetDeviceReader(DeviceReader reader)
{
    Sim::Set(&State::deviceReader, std::move(reader));
}

std::vector<std::string> HFPDTasks(const std::string& address, unsigned short port)
{
    return Sim::With(
        [&](const State& state)
        {
            std::vector<std::string> ids;
            for (const auto& [id, task] : state.tasks)
            {
                if (task.address == address && task.port == port)
                {
                    ids.push_back(id);
                }
            }
            return ids;
        });
}
} // namespace RekmoSim

namespace Rekmo
{
struct CSearchHFPDImageFile::Data
{
    details::PictureResults<SearchTaskHFPDData> results;
    std::mutex mutex;
    std::vector<SearchTaskHFPDDeatilData> details;
    std::vector<std::unique_ptr<CPlaybackFile>> files;
};

CSearchHFPDImageFile::CSearchHFPDImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchHFPDImageFile::~CSearchHFPDImageFile() = default;

void CSearchHFPDImageFile::ClearOwnData()
{
    m_pData->results.Clear();
}

bool CSearchHFPDImageFile::CreatHFPDSearchTask(const tessel::ICamera* camera, SearchHFPDSearchTaskParam param,
                                               std::string& taskID)
{
    Target target;
    // A task of a camera's own: the device alone does not do.
    if (camera == nullptr)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    if (!Resolve(camera, nullptr, target))
    {
        return false;
    }
    Journal::Record("CreatHFPDSearchTask", target.source.record.strCameraName);
    Task task;
    task.name = param.strTaskName;
    taskID = NewTask(target, task);
    return true;
}

bool CSearchHFPDImageFile::CreatHFPDCollisionTask(HFPDCollisionInputData data, std::string& taskID,
                                                  const tessel::ICamera* camera, const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(camera, device, target))
    {
        return false;
    }
    Journal::Record("CreatHFPDCollisionTask", data.strTaskName);
    Task task;
    task.name = data.strTaskName;
    task.collision = true;
    taskID = NewTask(target, task);
    return true;
}

std::vector<HFPDCollisionTask> CSearchHFPDImageFile::GetHFPDCollisionTask(const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(nullptr, device, target))
    {
        return {};
    }
    return Sim::With(
        [&](const State& state)
        {
            std::vector<HFPDCollisionTask> tasks;
            for (const auto& [id, task] : state.tasks)
            {
                if (task.collision && task.address == target.address && task.port == target.port)
                {
                    tasks.push_back(HFPDCollisionTask{id, task.name, task.progress});
                }
            }
            return tasks;
        });
}

bool CSearchHFPDImageFile::GetHFPDTaskProgress(std::string taskID, int& progress, const tessel::ICamera* camera,
                                               const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(camera, device, target))
    {
        return false;
    }
    Journal::Record("GetHFPDTaskProgress", taskID);
    return WithTask(taskID, target,
                    [&](State&, auto task)
                    {
                        Task& running = task->second;
                        if (!running.paused && !running.cancelled && running.progress < 100)
                        {
                            running.progress = std::min(100, running.progress + 25);
                        }
                        progress = running.progress;
                        return true;
                    });
}

bool CSearchHFPDImageFile::PauseHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                         const tessel::IAbstractDevice* device)
{
    Target target;
    Journal::Record("PauseHFPDTask", taskID);
    return Resolve(camera, device, target) && WithTask(taskID, target,
                                                       [](State&, auto task)
                                                       {
                                                           task->second.paused =
                                                               !task->second.cancelled && task->second.progress < 100;
                                                           return task->second.paused;
                                                       });
}

bool CSearchHFPDImageFile::ResumeHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                          const tessel::IAbstractDevice* device)
{
    Target target;
    Journal::Record("ResumeHFPDTask", taskID);
    return Resolve(camera, device, target) && WithTask(taskID, target,
                                                       [](State&, auto task)
                                                       {
                                                           const bool paused = task->second.paused;
                                                           task->second.paused = false;
                                                           return paused;
                                                       });
}

bool CSearchHFPDImageFile::CancelHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                          const tessel::IAbstractDevice* device)
{
    Target target;
    Journal::Record("CancelHFPDTask", taskID);
    return Resolve(camera, device, target) && WithTask(taskID, target,
                                                       [](State&, auto task)
                                                       {
                                                           task->second.cancelled = true;
                                                           return true;
                                                       });
}

bool CSearchHFPDImageFile::DeleteHFPDTask(std::string taskID, const tessel::ICamera* camera,
                                          const tessel::IAbstractDevice* device)
{
    Target target;
    Journal::Record("DeleteHFPDTask", taskID);
    return Resolve(camera, device, target) && WithTask(taskID, target,
                                                       [](State& state, auto task)
                                                       {
                                                           state.tasks.erase(task);
                                                           return true;
                                                       });
}

bool CSearchHFPDImageFile::SearchTaskHFPDResult(HFPDSearchTask task, const tessel::ICamera* camera,
                                                const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(camera, device, target))
    {
        return false;
    }
    Journal::Record("SearchTaskHFPDResult", task.strTaskID, task.iSearchResultPosition, task.iMaxResults);
    const bool finished =
        WithTask(task.strTaskID, target, [](State&, auto found) { return found->second.progress == 100; });
    if (!finished || !details::AdmitPictureSearch())
    {
        return false;
    }
    std::vector<SearchTaskHFPDData> found;
    for (int index = 0; index < RekmoSim::kHFPDResults; ++index)
    {
        SearchTaskHFPDData result;
        result.strResultID = task.strTaskID + "-" + std::to_string(index + 1);
        result.iOccurrences = RekmoSim::kHFPDResults - index;
        result.iChannelNo = target.source.channel;
        result.strCameraName = target.source.record.strCameraName;
        result.strPictureUrl = DeviceUrl(target, "/hfpd/" + result.strResultID + ".jpg");
        found.push_back(result);
    }
    StartOwnSearch(target.source.record,
                   m_pData->results.Fetch(std::move(found),
                                          static_cast<unsigned int>(std::max(task.iSearchResultPosition, 0)),
                                          static_cast<unsigned int>(std::max(task.iMaxResults, 0))));
    return true;
}

std::vector<SearchTaskHFPDData> CSearchHFPDImageFile::GetSearchTaskHFPDData(unsigned int start,
                                                                            unsigned int count) const
{
    return m_pData->results.Range(start, count);
}

bool CSearchHFPDImageFile::SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string resultID,
                                                unsigned int& counter, const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(cameras.empty() ? nullptr : cameras.front(), device, target))
    {
        return false;
    }
    Journal::Record("SearchHFPDTaskResult", resultID);
    std::vector<SearchTaskHFPDDeatilData> details;
    for (int index = 0; index < RekmoSim::kHFPDDetails; ++index)
    {
        SearchTaskHFPDDeatilData detail;
        detail.strResultID = resultID;
        detail.tTime = static_cast<std::time_t>(1700000000 + 3600 * index);
        detail.iChannelNo = target.source.channel;
        detail.strPictureUrl = DeviceUrl(target, "/hfpd/" + resultID + "/" + std::to_string(index) + ".jpg");
        detail.strBackgroundUrl = DeviceUrl(target, "/hfpd/" + resultID + "/" + std::to_string(index) + "-bg.jpg");
        details.push_back(detail);
    }
    counter += static_cast<unsigned int>(details.size());
    std::lock_guard<std::mutex> lock(m_pData->mutex);
    m_pData->details = std::move(details);
    return true;
}

std::vector<SearchTaskHFPDDeatilData> CSearchHFPDImageFile::GetSearchTaskHFPDDetailData() const
{
    std::lock_guard<std::mutex> lock(m_pData->mutex);
    return m_pData->details;
}

bool CSearchHFPDImageFile::DownLoadDataByurl(unsigned char*& buffer, unsigned int& length, const HFPDLogin& login,
                                             const std::string& url)
{
    buffer = nullptr;
    length = 0;
    Journal::Record("DownLoadDataByurl", url, login.strUserName,
                    login.strPassword.empty() ? "no password" : "password");
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != "http" && scheme != "https"))
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    const auto port = static_cast<unsigned short>(parsed.port(scheme == "https" ? 443 : 80));
    const std::optional<DaxoSim::Device> device = DaxoSim::FindDevice(parsed.host().toStdString(), port);
    if (!device)
    {
        return details::Fail(DaxoSim::kErrorConnect);
    }
    if (login.strUserName != device->userName || login.strPassword != device->password)
    {
        return details::Fail(DaxoSim::kErrorUserPassword);
    }
    std::string picture = "\xFF\xD8\xFF\xE0" + url + "\xFF\xD9";
    if (picture.size() > kMaxDownloadBytes)
    {
        return details::Fail(DaxoSim::kErrorBufferSmall);
    }
    length = static_cast<unsigned int>(picture.size());
    buffer = new unsigned char[length];
    std::copy(picture.begin(), picture.end(), buffer);
    return true;
}

bool CSearchHFPDImageFile::CreatHFPDDataPackageTaskID(HFPDSearchTask task, std::string& packageTaskID,
                                                      const tessel::ICamera* camera,
                                                      const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(camera, device, target))
    {
        return false;
    }
    Journal::Record("CreatHFPDDataPackageTaskID", task.strTaskID);
    if (!WithTask(task.strTaskID, target, [](State&, auto found) { return found->second.progress == 100; }))
    {
        return false;
    }
    Task package;
    package.name = task.strTaskID;
    package.package = true;
    packageTaskID = NewTask(target, package);
    return true;
}

bool CSearchHFPDImageFile::ExportSearchDataPackage(std::string packageTaskID, char*& data, unsigned int& length,
                                                   const tessel::ICamera* camera, const tessel::IAbstractDevice* device)
{
    data = nullptr;
    length = 0;
    Target target;
    if (!Resolve(camera, device, target))
    {
        return false;
    }
    Journal::Record("ExportSearchDataPackage", packageTaskID);
    std::string source;
    if (!WithTask(packageTaskID, target,
                  [&](State&, auto found)
                  {
                      source = found->second.name;
                      return found->second.package && found->second.progress == 100;
                  }))
    {
        return false;
    }
    const std::string package = "PK\x03\x04" + source;
    length = static_cast<unsigned int>(package.size());
    data = new char[length];
    std::copy(package.begin(), package.end(), data);
    return true;
}

CPlaybackFile* CSearchHFPDImageFile::GetPlaybackFile(long time, const tessel::ICamera* camera)
{
    Target target;
    if (camera == nullptr || !Resolve(camera, nullptr, target))
    {
        return nullptr;
    }
    constexpr long kAround = 30;
    const std::string name = target.source.channelName.toStdString() + "_" + std::to_string(time);
    auto file = std::make_unique<CNVRContinuousFile>(
        time - kAround, time + kAround, name, static_cast<std::uint64_t>(2 * kAround) * RekmoSim::kBytesPerSecond, 0,
        false);
    file->SetChannelNo(target.source.channel);
    std::lock_guard<std::mutex> lock(m_pData->mutex);
    m_pData->files.push_back(std::move(file));
    return m_pData->files.back().get();
}

bool CSearchHFPDImageFile::SDKChannelToORVIX(const tessel::ICamera* camera, int& channel, bool toORVIX)
{
    Target target;
    // A task of a camera's own: the device alone does not do.
    if (camera == nullptr)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    if (!Resolve(camera, nullptr, target))
    {
        return false;
    }
    const int own = target.source.channel;
    if (!toORVIX)
    {
        channel = own;
        return true;
    }
    // The device library's own rule, so that every caller numbers alike.
    const int orvix = DAXO_SDKChannelToORVIX(target.source.loginID, own, 1);
    if (orvix < 0)
    {
        return details::Fail(DAXO_GetLastError());
    }
    channel = orvix;
    return true;
}

bool CSearchHFPDImageFile::GetTaskHFPDCap(HFPDCap& cap, unsigned int& status, const tessel::IAbstractDevice* device)
{
    status = 0;
    Target target;
    if (!Resolve(nullptr, device, target))
    {
        return false;
    }
    cap.bSupport = true;
    cap.iMaxTasks = 4;
    cap.iMaxCameras = 16;
    status = 1;
    return true;
}
} // namespace Rekmo
