#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/SearchHFPDImageFile.h>

#include "PictureSearch.h"

#include <DaxoSDK/DaxoSDK.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>
#include <Tamber/Error.h>

#include <QBuffer>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <sstream>

namespace
{
struct Task
{
    std::string address;
    unsigned short port = 0;
    std::string name; // a package: the task it packs
    std::string startTime;
    std::string endTime;
    std::vector<std::string> channels;
    bool collision = false;
    bool package = false;
    int first = 0; // a package: its range
    int count = 0;
    int progress = 0;
    bool paused = false;
    bool cancelled = false;
};

struct State
{
    RekmoSim::DeviceReader deviceReader;
    int nextTask = 1;
    std::map<std::string, Task> tasks;
    std::map<std::pair<std::string, unsigned short>, RekmoSim::HFPDAnswer> answers;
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
    return found || Rekmo::details::Fail(RekmoSim::kErrorNoSuchTask);
}

RekmoSim::HFPDAnswer AnswerOf(const Target& target)
{
    return Sim::With(
        [&](const State& state)
        {
            const auto found = state.answers.find({target.address, target.port});
            return found != state.answers.end() ? found->second : RekmoSim::HFPDAnswer();
        });
}

int ResultCount(const Target& target)
{
    const int results = AnswerOf(target).results;
    return results >= 0 ? results : RekmoSim::kHFPDResults;
}

// The person's number in a result's data index "<task>-<n>", else 0.
int PersonOf(const std::string& text)
{
    static const QRegularExpression number("-(\\d+)(?:/|$)");
    const QRegularExpressionMatch match = number.match(QString::fromStdString(text));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The task a result's data index "<task>-<n>" belongs to, else empty.
std::string TaskOf(const std::string& text)
{
    static const QRegularExpression number("-(\\d+)(?:/|$)");
    const QRegularExpressionMatch match = number.match(QString::fromStdString(text));
    return match.hasMatch() ? text.substr(0, static_cast<std::size_t>(match.capturedStart(0))) : std::string();
}

// The span whose captures a result lists, in seconds since 1970: the span its task searched, up to now while it
// runs (a device holds no captures from the future); the hours before now for a record no task of the device
// names, as the device's own frequent-person alarms give.
constexpr int kAlarmCaptureHours = 12;

std::pair<std::time_t, std::time_t> CaptureSpan(const Target& target, const std::string& recordDataIndex)
{
    const std::time_t now = std::time(nullptr);
    const std::string id = TaskOf(recordDataIndex);
    const std::optional<std::pair<std::string, std::string>> searched = Sim::With(
        [&](const State& state) -> std::optional<std::pair<std::string, std::string>>
        {
            const auto task = state.tasks.find(id);
            if (task == state.tasks.end() || task->second.address != target.address || task->second.port != target.port)
            {
                return std::nullopt;
            }
            return std::make_pair(task->second.startTime, task->second.endTime);
        });
    const auto seconds = [](const std::string& text)
    {
        const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
        return time.isValid() ? std::optional<std::time_t>(static_cast<std::time_t>(time.toSecsSinceEpoch()))
                              : std::nullopt;
    };
    const std::optional<std::time_t> first = searched ? seconds(searched->first) : std::nullopt;
    const std::optional<std::time_t> last = searched ? seconds(searched->second) : std::nullopt;
    if (!first || !last || *last < *first)
    {
        return {now - 3600 * kAlarmCaptureHours, now};
    }
    return {*first, *first <= now && now < *last ? now : *last};
}

// A face drawn with the person's number, as the device's JPEG.
std::string FacePicture(int person, bool scene)
{
    QImage image(scene ? 320 : 120, scene ? 240 : 150, QImage::Format_RGB32);
    image.fill(QColor(60 + (person * 37) % 150, 90, 120));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect face = scene ? QRect(110, 40, 100, 130) : QRect(20, 15, 80, 105);
    painter.setBrush(QColor(236, 200, 170));
    painter.drawEllipse(face);
    // Text needs the fonts of a GUI application; a face without its number still decodes.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        QFont font = painter.font();
        font.setPixelSize(face.height() / 3);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(face, Qt::AlignCenter, QString::number(person));
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

// A small spreadsheet document listing the packed range.
std::string PackageDocument(const std::string& task, int first, int count)
{
    std::ostringstream document;
    document << "<?xml version=\"1.0\"?>\n"
             << "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
             << "<Worksheet ss:Name=\"" << task << "\"><Table>\n"
             << "<Row><Cell><Data ss:Type=\"String\">No.</Data></Cell>"
                "<Cell><Data ss:Type=\"String\">Person</Data></Cell></Row>\n";
    for (int index = first; index < first + count; ++index)
    {
        document << "<Row><Cell><Data ss:Type=\"Number\">" << index + 1
                 << "</Data></Cell><Cell><Data ss:Type=\"String\">" << task << "-" << index + 1
                 << "</Data></Cell></Row>\n";
    }
    document << "</Table></Worksheet>\n</Workbook>\n";
    return document.str();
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

void SetHFPDAnswer(const std::string& address, unsigned short port, const HFPDAnswer& answer)
{
    Sim::With([&](State& state) { state.answers[{address, port}] = answer; });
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

int HFPDFrequency(int person)
{
    return 5 + (std::max(person, 1) * 7) % 20;
}

std::string HFPDFacePicture(int person)
{
    return FacePicture(std::max(person, 1), false);
}
} // namespace RekmoSim

namespace Rekmo
{
struct CSearchHFPDImageFile::Data
{
    details::PictureResults<SearchTaskHFPDData> results;
    std::mutex mutex;
    unsigned int total = 0;
    std::vector<SearchTaskHFPDDeatilData> details;
    std::vector<std::unique_ptr<CPlaybackFile>> files;
};

CSearchHFPDImageFile::CSearchHFPDImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchHFPDImageFile::~CSearchHFPDImageFile() = default;

void CSearchHFPDImageFile::ClearOwnData()
{
    m_pData->results.Clear();
    std::lock_guard<std::mutex> lock(m_pData->mutex);
    m_pData->total = 0;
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
    task.startTime = param.strStartTime;
    task.endTime = param.strEndTime;
    task.channels = param.vecChannelNo;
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
    Journal::Record("CreatHFPDCollisionTask", data.strStartTime, data.strEndTime, data.iCaptureInterval,
                    data.iSimilarity, data.iThreshold);
    Task task;
    task.name = data.strStartTime + "/" + data.strEndTime;
    task.startTime = data.strStartTime;
    task.endTime = data.strEndTime;
    task.collision = true;
    taskID = NewTask(target, task);
    return true;
}

std::vector<HFPDCollisionTaskInfo> CSearchHFPDImageFile::GetHFPDCollisionTask(const tessel::IAbstractDevice* device)
{
    Target target;
    if (!Resolve(nullptr, device, target))
    {
        return {};
    }
    return Sim::With(
        [&](const State& state)
        {
            std::vector<HFPDCollisionTaskInfo> tasks;
            for (const auto& [id, task] : state.tasks)
            {
                if (task.collision && task.address == target.address && task.port == target.port)
                {
                    tasks.push_back(HFPDCollisionTaskInfo{id, task.name, task.progress});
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
    const RekmoSim::HFPDAnswer answer = AnswerOf(target);
    if (answer.progressError != 0)
    {
        return details::Fail(answer.progressError);
    }
    const int limit = answer.stallAt >= 0 ? std::min(answer.stallAt, 100) : 100;
    return WithTask(taskID, target,
                    [&](State&, auto task)
                    {
                        Task& running = task->second;
                        if (!running.paused && !running.cancelled && running.progress < limit)
                        {
                            running.progress = std::min(limit, running.progress + 25);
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
    const RekmoSim::HFPDAnswer answer = AnswerOf(target);
    const int limit = answer.stallAt >= 0 ? std::min(answer.stallAt, 100) : 100;
    // A retrieval is searched while the client asks for its results; a stopped comparison answers what it found.
    const bool finished = WithTask(task.strTaskID, target,
                                   [limit](State&, auto found)
                                   {
                                       Task& running = found->second;
                                       if (!running.collision && !running.package && !running.cancelled)
                                       {
                                           running.progress = std::max(running.progress, limit);
                                       }
                                       return running.progress == 100 || (running.collision && running.cancelled);
                                   });
    if (!finished || !details::AdmitPictureSearch())
    {
        return false;
    }
    const int count = ResultCount(target);
    std::vector<SearchTaskHFPDData> found;
    for (int index = 0; index < count; ++index)
    {
        SearchTaskHFPDData result;
        result.strRecordDataIndex = task.strTaskID + "-" + std::to_string(index + 1);
        result.uiFrequency = static_cast<std::uint32_t>(RekmoSim::HFPDFrequency(index + 1));
        result.strCaption = "Person " + std::to_string(index + 1);
        result.strFaceUrl = DeviceUrl(target, "/hfpd/" + result.strRecordDataIndex + "/face.jpg");
        found.push_back(result);
    }
    {
        std::lock_guard<std::mutex> lock(m_pData->mutex);
        m_pData->total = static_cast<unsigned int>(count);
    }
    std::function<bool(int&)> fetch =
        m_pData->results.Fetch(std::move(found), static_cast<unsigned int>(std::max(task.iSearchResultPosition, 0)),
                               static_cast<unsigned int>(std::max(task.iMaxResults, 0)));
    std::function<bool(int&)> forget = m_pData->results.Fetch({}, 0, 0);
    // A search that fails leaves no results behind.
    StartOwnSearch(target.source.record,
                   std::function<bool(int&, int&)>(
                       [fetch = std::move(fetch), forget = std::move(forget)](int& module, int& code)
                       {
                           const std::pair<int, int> failure = details::SearchFailure();
                           if (failure.second != 0)
                           {
                               module = failure.first;
                               code = failure.second;
                               forget(code);
                               return false;
                           }
                           return fetch(code);
                       }));
    return true;
}

std::vector<SearchTaskHFPDData> CSearchHFPDImageFile::GetSearchTaskHFPDData(unsigned int first,
                                                                            unsigned int count) const
{
    return m_pData->results.Range(first > 0 ? first - 1 : 0, count);
}

unsigned int CSearchHFPDImageFile::GetSearchTaskHFPDCount() const
{
    std::lock_guard<std::mutex> lock(m_pData->mutex);
    return m_pData->total;
}

bool CSearchHFPDImageFile::SearchHFPDTaskResult(std::vector<tessel::ICamera*> cameras, std::string recordDataIndex,
                                                unsigned int& errorCode, const tessel::IAbstractDevice* device)
{
    errorCode = 0;
    Target target;
    if (!Resolve(cameras.empty() ? nullptr : cameras.front(), device, target))
    {
        errorCode = static_cast<unsigned int>(Tamber::Error::GetLastError().code);
        return false;
    }
    Journal::Record("SearchHFPDTaskResult", recordDataIndex);
    const int person = PersonOf(recordDataIndex);
    if (person == 0)
    {
        errorCode = RekmoSim::kErrorNoSuchTask;
        return details::Fail(errorCode);
    }
    static const char* const kAges[] = {"young", "middle", "old"};
    static const char* const kGenders[] = {"male", "female"};
    static const char* const kYesNo[] = {"no", "yes"};
    std::vector<SearchTaskHFPDDeatilData> details;
    // A device's comparison captures come from its first channel.
    const std::string channel = std::to_string(target.source.channel < 0 ? 1 : target.source.channel);
    const std::pair<std::time_t, std::time_t> span = CaptureSpan(target, recordDataIndex);
    // The person appeared as often as its frequency says: one capture per appearance.
    const int captures = RekmoSim::HFPDFrequency(person);
    const std::time_t slot = (span.second - span.first) / captures;
    for (int index = 0; index < captures; ++index)
    {
        SearchTaskHFPDDeatilData detail;
        detail.strRecordDataIndex = recordDataIndex;
        detail.fFaceLeft = 0.34f;
        detail.fFaceTop = 0.17f;
        detail.fFaceWidth = 0.31f;
        detail.fFaceHeight = 0.54f;
        // Spread over the span, one capture in each of its equal slots, the person's own minute into it.
        const std::time_t when = span.first + slot * index + (slot > 0 ? (60 * person) % slot : 0);
        char text[32] = {};
        std::tm local{};
        localtime_r(&when, &local);
        std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
        detail.strCaptureTime = text;
        detail.strCameraName = target.source.record.strCameraName;
        detail.strChannelNo = channel;
        detail.strAgeGroup = kAges[person % 3];
        detail.strGender = kGenders[person % 2];
        detail.strGlasses = kYesNo[(person + index) % 2];
        detail.strSmile = kYesNo[index % 2];
        detail.strMask = "no";
        const std::string base = "/hfpd/" + recordDataIndex + "/" + std::to_string(index);
        detail.strSceneUrl = DeviceUrl(target, base + "-scene.jpg");
        detail.strFaceUrl = DeviceUrl(target, base + "-face.jpg");
        // A camera's captures come with the recording around them; a device's get theirs by time.
        if (!cameras.empty())
        {
            detail.pPlaybackFile = GetPlaybackFile(static_cast<long>(when), cameras.front());
        }
        details.push_back(detail);
    }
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
    const std::string picture =
        FacePicture(std::max(PersonOf(parsed.path().toStdString()), 1), parsed.path().endsWith("-scene.jpg"));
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
    Journal::Record("CreatHFPDDataPackageTaskID", task.strTaskID, task.iSearchResultPosition, task.iMaxResults);
    if (!WithTask(task.strTaskID, target, [](State&, auto found) { return found->second.progress == 100; }))
    {
        return false;
    }
    const int total = ResultCount(target);
    Task package;
    package.name = task.strTaskID;
    package.package = true;
    package.first = std::clamp(task.iSearchResultPosition, 0, total);
    package.count = std::clamp(task.iMaxResults, 0, total - package.first);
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
    Task packed;
    if (!WithTask(packageTaskID, target,
                  [&](State&, auto found)
                  {
                      packed = found->second;
                      return found->second.package && found->second.progress == 100;
                  }))
    {
        return false;
    }
    // An empty range packs nothing.
    const std::string package = packed.count > 0 ? PackageDocument(packed.name, packed.first, packed.count) : "";
    if (package.empty())
    {
        return true;
    }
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
    const std::optional<DaxoSim::Device> found = DaxoSim::DeviceOfLogin(target.source.loginID);
    const bool recorder =
        found && (found->kind == DaxoSim::DeviceKind::Recorder || found->kind == DaxoSim::DeviceKind::NetworkRecorder);
    const RekmoSim::HFPDAnswer answer = AnswerOf(target);
    cap.bySearchTask = static_cast<std::uint8_t>(answer.searchTasks >= 0 ? answer.searchTasks != 0 : recorder);
    cap.byCollisionTask = static_cast<std::uint8_t>(answer.collisionTasks >= 0 ? answer.collisionTasks != 0 : recorder);
    status = 1;
    return true;
}
} // namespace Rekmo
