// The face check-in share of the capability library: the face picture libraries of a device, its check-in
// search by pages and the export package of a search.

#include <Cravel/FDLibFCSearchPackageByJsonResult.h>
#include <Cravel/FDLibFCSearchPackageByTaskID.h>
#include <Cravel/FDLibSearchDescription.h>
#include <Cravel/FDLibSearchResult.h>
#include <Cravel/FaceDataLibraryCfg.h>
#include <Cravel/JsonConfigApp.h>
#include <Cravel/Sim.h>
#include "CheckInLibraries.h"

#include <DaxoSDK/Sim.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <map>

namespace
{
using DeviceKey = std::pair<std::string, unsigned short>;

struct Site
{
    std::vector<CravelSim::CheckInLibrary> libraries;
    std::vector<CravelSim::CheckInPerson> persons;
    int requestsBefore100 = 0;
    unsigned int refuseCode = 0;
    std::optional<std::string> status;
};

struct Task
{
    DeviceKey device;
    Cravel::FDLibSearchDescription request;
    int polls = 0;
};

struct State
{
    std::map<DeviceKey, Site> sites;
    // Requests of the search now running on a device, by device: how many were answered.
    std::map<DeviceKey, int> searchPolls;
    std::map<std::string, Task> tasks;
    int nextTask = 1;
    int requests = 0;
    std::optional<Cravel::FDLibSearchDescription> lastRequest;
};
using Sim = Journal::CSimState<State>;

bool Fail(unsigned int code, unsigned int& status)
{
    status = 0;
    DaxoSim::SetLastError(code);
    return false;
}

// The device of the login; false with the device library's error.
bool DeviceOf(int loginID, DaxoSim::Device& device, unsigned int& status)
{
    const std::optional<DaxoSim::Device> found = DaxoSim::DeviceOfLogin(loginID);
    if (!found)
    {
        return Fail(DaxoSim::kErrorNotLoggedIn, status);
    }
    device = *found;
    return true;
}

// A check-in request of the login's device: counted, refused when the device is set to, else answered by f
// under the lock with the status set.
template <class F> bool Answer(int loginID, unsigned int& status, F&& f)
{
    DaxoSim::Device device;
    if (!DeviceOf(loginID, device, status))
    {
        return false;
    }
    const DeviceKey key(device.address, device.port);
    return Sim::With(
        [&](State& state)
        {
            ++state.requests;
            const Site site = state.sites[key];
            if (site.refuseCode != 0)
            {
                return Fail(site.refuseCode, status);
            }
            status = 1;
            return f(state, site, device, key);
        });
}

QStringList Words(const std::string& text)
{
    return QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Counts the request of a running job; true once it has reached 100.
bool Complete(int requestsBefore100, int& polls)
{
    ++polls;
    return requestsBefore100 != CravelSim::kNeverComplete && polls > requestsBefore100;
}

std::vector<CravelSim::CheckInPerson> Found(const Site& site, const Cravel::FDLibSearchDescription& request)
{
    const QStringList libraries = Words(request.strFDID);
    std::vector<CravelSim::CheckInPerson> found;
    for (const CravelSim::CheckInPerson& person : site.persons)
    {
        if (libraries.contains(QString::fromStdString(person.libraryID)))
        {
            found.push_back(person);
        }
    }
    return found;
}

QString Escaped(const std::string& text)
{
    return QString::fromUtf8(text.c_str()).toHtmlEscaped();
}

// The package of a check-in task: a small spreadsheet document listing the records of its range.
std::vector<unsigned char> PackageDocument(const Site& site, const std::string& taskID,
                                           const Cravel::FDLibSearchDescription& request)
{
    const std::vector<CravelSim::CheckInPerson> found = Found(site, request);
    const std::size_t first = static_cast<std::size_t>(std::max(0, request.iSearchResultPosition));
    const std::size_t count = request.iMaxResults < 0 ? found.size() : static_cast<std::size_t>(request.iMaxResults);
    const std::size_t last = std::min(found.size(), first + count);
    QString document = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n") +
                       QStringLiteral("<Worksheet ss:Name=\"%1\"><Table>\n").arg(Escaped(taskID)) +
                       QStringLiteral("<Row><Cell><Data ss:Type=\"String\">No.</Data></Cell>"
                                      "<Cell><Data ss:Type=\"String\">Name</Data></Cell>"
                                      "<Cell><Data ss:Type=\"String\">Face Library</Data></Cell>"
                                      "<Cell><Data ss:Type=\"String\">Check-in Counts</Data></Cell></Row>\n");
    for (std::size_t i = first; i < last; ++i)
    {
        std::string library = found[i].libraryID;
        for (const CravelSim::CheckInLibrary& each : site.libraries)
        {
            if (each.id == found[i].libraryID)
            {
                library = each.name;
            }
        }
        document += QStringLiteral("<Row><Cell><Data ss:Type=\"Number\">%1</Data></Cell>"
                                   "<Cell><Data ss:Type=\"String\">%2</Data></Cell>"
                                   "<Cell><Data ss:Type=\"String\">%3</Data></Cell>"
                                   "<Cell><Data ss:Type=\"Number\">%4</Data></Cell></Row>\n")
                        .arg(i + 1)
                        .arg(Escaped(found[i].name), Escaped(library))
                        .arg(found[i].count);
    }
    document += QStringLiteral("</Table></Worksheet>\n</Workbook>\n");
    const QByteArray bytes = document.toUtf8();
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// When the device's records are asked for: the start of the request's period, so that pictures show a date in it.
long long PictureTime(const Cravel::FDLibSearchDescription& request)
{
    const QDateTime start = QDateTime::fromString(QString::fromStdString(request.strStartTime), Qt::ISODate);
    return start.isValid() ? start.toSecsSinceEpoch() + 8 * 3600 : QDateTime::currentSecsSinceEpoch();
}
} // namespace

namespace Cravel
{
FDLibSearchDescription::FDLibSearchDescription(const std::string&) {}
FDLibSearchResult::FDLibSearchResult(const std::string&) {}
FDLibFCSearchPackageByJsonResult::FDLibFCSearchPackageByJsonResult(const std::string&) {}
FDLibFCSearchPackageByTaskID::FDLibFCSearchPackageByTaskID(const std::string&) {}
FaceDataLibraryCfg::FaceDataLibraryCfg(const std::string&) {}

namespace details
{
void ResetFaceCheckIn()
{
    Sim::Reset();
}
} // namespace details

bool JsonConfigApp::GetFDLibFCSearchByJson(FDLibSearchDescription request, FDLibSearchResult& result,
                                           unsigned int& status, int loginID)
{
    Journal::Record("GetFDLibFCSearchByJson", loginID, request.strFDID, request.strChannels,
                    request.iSearchResultPosition, request.uiPageSize);
    return Answer(loginID, status,
                  [&](State& state, const Site& site, const DaxoSim::Device& device, const DeviceKey& key)
                  {
                      state.lastRequest = request;
                      result = FDLibSearchResult();
                      const std::vector<CravelSim::CheckInPerson> found = Found(site, request);
                      result.iTotalMatches = static_cast<int>(found.size());
                      if (!Complete(site.requestsBefore100, state.searchPolls[key]))
                      {
                          result.iProgress = 50;
                          return true;
                      }
                      state.searchPolls.erase(key);
                      result.iProgress = 100;
                      const std::size_t first = static_cast<std::size_t>(std::max(0, request.iSearchResultPosition));
                      const std::size_t last = std::min(found.size(), first + request.uiPageSize);
                      const QString channel = Words(request.strChannels).value(0, QStringLiteral("1"));
                      for (std::size_t i = first; i < last; ++i)
                      {
                          FDLibMatch match;
                          match.strMatchText = found[i].name;
                          FDLibPerson person;
                          person.strName = found[i].name;
                          person.strFDID = found[i].libraryID;
                          person.iCheckInCount = found[i].count;
                          FDLibPicture picture;
                          picture.iNumber = 1;
                          // The face fills the middle of its picture.
                          picture.strURL = DaxoUtilsSim::DevicePictureUrl(
                              device.address, device.port, "face", found[i].name, channel.toInt(),
                              PictureTime(request) + static_cast<long long>(i) * 97, 0.3f, 0.15f, 0.4f, 0.7f);
                          person.vecPictures.push_back(picture);
                          match.vecPersons.push_back(person);
                          result.vecMatches.push_back(match);
                      }
                      if (found.empty() || first >= found.size())
                      {
                          result.strResponseStatus = "NO MATCH";
                      }
                      else
                      {
                          result.strResponseStatus = last < found.size() ? "MORE" : "OK";
                      }
                      if (site.status)
                      {
                          result.strResponseStatus = *site.status;
                      }
                      return true;
                  });
}

bool JsonConfigApp::GetFDLibFCSearchDataPackageTaskID(FDLibSearchDescription request,
                                                      FDLibFCSearchPackageByJsonResult& result, unsigned int& status,
                                                      int loginID)
{
    Journal::Record("GetFDLibFCSearchDataPackageTaskID", loginID, request.strFDID, request.strChannels);
    return Answer(loginID, status,
                  [&](State& state, const Site&, const DaxoSim::Device&, const DeviceKey& key)
                  {
                      state.lastRequest = request;
                      result = FDLibFCSearchPackageByJsonResult();
                      result.strTaskID = "checkin-task-" + std::to_string(state.nextTask++);
                      state.tasks[result.strTaskID] = Task{key, request, 0};
                      return true;
                  });
}

bool JsonConfigApp::GetFDLibFCSearchDataPackage(const std::string& taskID, FDLibFCSearchPackageByTaskID& result,
                                                unsigned int& status, int loginID)
{
    Journal::Record("GetFDLibFCSearchDataPackage", loginID, taskID);
    return Answer(loginID, status,
                  [&](State& state, const Site& site, const DaxoSim::Device& device, const DeviceKey& key)
                  {
                      const auto task = state.tasks.find(taskID);
                      if (task == state.tasks.end() || task->second.device != key)
                      {
                          return Fail(DaxoSim::kErrorParameter, status);
                      }
                      status = 1;
                      result = FDLibFCSearchPackageByTaskID();
                      if (!Complete(site.requestsBefore100, task->second.polls))
                      {
                          result.iProgress = 50;
                          return true;
                      }
                      result.iProgress = 100;
                      const std::string name = taskID + ".xls";
                      result.strURL = "http://" + device.address + ":" + std::to_string(device.port) + "/package/" +
                                      taskID + "?name=" + name;
                      DaxoUtilsSim::SetDevicePackage(device.address, device.port, name,
                                                     PackageDocument(site, taskID, task->second.request));
                      return true;
                  });
}

void CheckInLibrariesOf(const std::string& address, unsigned short port, std::vector<FaceDataLibrary>& libraries,
                        unsigned int& refusal)
{
    const Site site = Sim::With([&](State& state) { return state.sites[DeviceKey(address, port)]; });
    refusal = site.refuseCode;
    for (const CravelSim::CheckInLibrary& library : site.libraries)
    {
        FaceDataLibrary entry;
        entry.byType = 1;
        entry.strFDID = library.id;
        entry.strName = library.name;
        entry.iThreshold = 70;
        libraries.push_back(entry);
    }
}
} // namespace Cravel

namespace CravelSim
{
void SetFaceCheckIn(const std::string& address, unsigned short port, const std::vector<CheckInLibrary>& libraries,
                    const std::vector<CheckInPerson>& persons)
{
    Sim::With(
        [&](State& state)
        {
            Site& site = state.sites[DeviceKey(address, port)];
            site.libraries = libraries;
            site.persons = persons;
        });
}

void SetFaceLibrary(const std::string& address, unsigned short port, const CheckInLibrary& library,
                    const std::vector<CheckInPerson>& persons)
{
    Sim::With(
        [&](State& state)
        {
            Site& site = state.sites[DeviceKey(address, port)];
            // A library keeps its place; its persons go to the end.
            const auto same = std::find_if(site.libraries.begin(), site.libraries.end(),
                                           [&](const CheckInLibrary& each) { return each.id == library.id; });
            if (same != site.libraries.end())
            {
                *same = library;
            }
            else
            {
                site.libraries.push_back(library);
            }
            site.persons.erase(std::remove_if(site.persons.begin(), site.persons.end(),
                                              [&](const CheckInPerson& each) { return each.libraryID == library.id; }),
                               site.persons.end());
            site.persons.insert(site.persons.end(), persons.begin(), persons.end());
        });
}

void SetCheckInProgress(const std::string& address, unsigned short port, int requestsBefore100)
{
    Sim::With([&](State& state) { state.sites[DeviceKey(address, port)].requestsBefore100 = requestsBefore100; });
}

void RefuseCheckIn(const std::string& address, unsigned short port, unsigned int code)
{
    Sim::With([&](State& state) { state.sites[DeviceKey(address, port)].refuseCode = code; });
}

void SetCheckInStatus(const std::string& address, unsigned short port, const std::optional<std::string>& status)
{
    Sim::With([&](State& state) { state.sites[DeviceKey(address, port)].status = status; });
}

std::optional<Cravel::FDLibSearchDescription> LastCheckInRequest()
{
    return Sim::With([](State& state) { return state.lastRequest; });
}

int CheckInRequests()
{
    return Sim::With([](State& state) { return state.requests; });
}
} // namespace CravelSim
