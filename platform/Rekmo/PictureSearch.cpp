/*
 * Answers simulated picture searches for vehicles, behaviour events, faces, human bodies and face
 * libraries, inventing the pictures instead of asking a device. A search resolves its cameras,
 * passes the refusals, invents and filters its records on the calling thread, and hands them to
 * StartOwnSearch as work. That work waits out the device's delay and then publishes one page and
 * the total, or empties both on a failure; the blocking variants do the same in place. Getters
 * read what was last published, so records show up only once the work has run. Picture bytes and
 * recordings live in one process-wide store, and tests steer the outcome through answers kept per
 * address, port and road.
 */
#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/SearchBehaviorImageFile.h>
#include <Rekmo/SearchFaceHumanFile.h>
#include <Rekmo/SearchFaceImageFile.h>
#include <Rekmo/SearchFaceImageFileByJson.h>
#include <Rekmo/SearchFaceImageFileByORVIX.h>
#include <Rekmo/SearchFaceLibFile.h>
#include <Rekmo/SearchVehicleImageFile.h>
#include <Rekmo/SearchVehicleORVIXFile.h>

#include "PictureSearch.h"

#include <Cravel/CaptureSearchDescription.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FaceDataSearchCond.h>
#include <Cravel/HumanRecognitionSearchDescriptionXML.h>
#include <Cravel/VehicleRecognitionSearchDescriptionXML.h>
#include <DaxoSDK/DaxoSDK.h>
#include <DaxoUtils/Sim.h>
#include <Journal/Journal.h>
#include <Journal/SimState.h>

#include <QDateTime>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace
{
using RekmoSim::PictureAnswer;
using RekmoSim::PictureRoad;

// Simulation settings shared by all searches. They are reached through Sim::With and dropped
// together by ResetPictureAnswers, which leaves the held pictures and recordings alone.
struct State
{
    // Devices are told apart by address and port, so two logins to one device share an answer,
    // while each road of that device has its own.
    std::map<std::tuple<std::string, unsigned short, PictureRoad>, PictureAnswer> answers;
    // Empty until an admitted vehicle search over the HTTP interface has built its records.
    std::optional<Cravel::VehicleRecognitionSearchDescriptionXML> lastVehicleRequest;
};
using Sim = Journal::CSimState<State>;

// Result pictures in memory and recordings are the library's for the process's life, so that records copied
// out of a search stay valid after the next one.
struct Held
{
    // Guards both maps. HeldPicture lets go of it while a picture is drawn, so no code may rely on
    // the maps staying unchanged across that gap.
    std::mutex mutex;
    // Search records point straight into these byte vectors. A std::map does not move its elements
    // when others are added, so the pointers hold as long as no entry is erased or its vector
    // changed.
    std::map<std::string, std::vector<unsigned char>> pictures;
    // Owns the recordings; records carry the raw pointer and must not delete it.
    std::map<std::string, std::unique_ptr<Rekmo::CPlaybackFile>> files;
};

// The local static is built on first use, and the language makes that first use correct even when
// several threads arrive together.
Held& TheHeld()
{
    static Held held;
    return held;
}
} // namespace

namespace RekmoSim
{
// Replaces an earlier answer for the same key. A search reads its answer while it is being
// started, so a change made afterwards touches later searches only.
void SetPictureAnswer(const std::string& address, unsigned short port, PictureRoad road, const PictureAnswer& answer)
{
    Sim::With([&](State& state) { state.answers[std::make_tuple(address, port, road)] = answer; });
}

// Hands out a copy, so the caller can inspect it while further searches replace the stored
// request.
std::optional<Cravel::VehicleRecognitionSearchDescriptionXML> LastVehicleRequest()
{
    return Sim::With([](State& state) { return state.lastVehicleRequest; });
}

// A device without a set answer gets a default PictureAnswer, so the defaults of that type decide
// how an unprepared device behaves.
PictureAnswer GetPictureAnswer(const std::string& address, unsigned short port, PictureRoad road)
{
    return Sim::With(
        [&](State& state)
        {
            const auto found = state.answers.find(std::make_tuple(address, port, road));
            return found == state.answers.end() ? PictureAnswer() : found->second;
        });
}
} // namespace RekmoSim

namespace Rekmo::details
{
// Keeps the order of the cameras, which matters because callers treat the first source as the one
// that rules the search. True guarantees at least one source. When a later camera fails, the
// sources resolved before it remain in the vector, so the content is of use only after true.
bool ResolvePictureCameras(const std::vector<const tessel::ICamera*>& cameras, std::vector<CameraSource>& sources)
{
    sources.clear();
    if (cameras.empty())
    {
        return Fail(DaxoSim::kErrorParameter);
    }
    for (const tessel::ICamera* camera : cameras)
    {
        CameraSource source;
        if (!ResolveCamera(camera, source))
        {
            return false;
        }
        sources.push_back(source);
    }
    return true;
}

// Fail answers false, so the expression is true only without a refusal, and a refusal sets the
// last error on the way out.
bool AdmitPictureSearch()
{
    const unsigned int refusal = SearchRefusal();
    return refusal == 0 || Fail(refusal);
}

std::string CameraNames(const std::vector<CameraSource>& sources)
{
    std::string names;
    for (const CameraSource& source : sources)
    {
        // The separator depends on the text gathered so far: "Gate" and "Yard" give "Gate|Yard",
        // while an empty first name adds nothing and the second then follows without a separator.
        names += (names.empty() ? "" : "|") + source.record.strCameraName;
    }
    return names;
}

// Text without a zone is read as local time. Unreadable or empty text gives 0, and when both ends
// of a span come out as 0, FindPictures falls back to the last hour.
std::time_t IsoTime(const std::string& text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    return time.isValid() ? static_cast<std::time_t>(time.toSecsSinceEpoch()) : 0;
}

// Pointers in records that callers still hold stay valid, since the store behind TheHeld is not
// part of this state.
void ResetPictureAnswers()
{
    Sim::Reset();
}
} // namespace Rekmo::details

namespace Rekmo
{
namespace
{
using details::CameraSource;

// One picture a device found, before it becomes a record of its road.
struct Found
{
    // A copy of the resolved camera, so the record builders need no lookup of their own to reach
    // the channel and address.
    CameraSource source;
    std::time_t time = 0;
    // Zero-based and counted per camera. Similarity, plate, gender and the other invented
    // attributes derive from it, so the same index gives the same attributes on every run.
    int index = 0;
    std::string name;
    // Stays empty on the roads whose pictures are held in memory.
    std::string url;
    SubImageInfo head;
};

// The word goes into picture names, and through them into the keys of held pictures, so the
// in-memory roads need different words to keep their pictures apart. Face and FaceORVIX both take
// the default.
const char* KindName(PictureRoad road)
{
    switch (road)
    {
    case PictureRoad::Vehicle:
    case PictureRoad::VehicleORVIX:
        return "vehicle";
    case PictureRoad::Behavior:
        return "behavior";
    case PictureRoad::Human:
        return "human";
    case PictureRoad::FaceLib:
        return "facelib";
    case PictureRoad::FaceJson:
        return "capture";
    default:
        return "face";
    }
}

// Decides how a picture is delivered: these roads fill the head's picture pointer and length, the
// others carry a URL to fetch it from.
bool InMemory(PictureRoad road)
{
    return road == PictureRoad::Face || road == PictureRoad::Vehicle || road == PictureRoad::Behavior;
}

// The roads whose pictures show a person's face in the record's rectangle.
bool OfFaces(PictureRoad road)
{
    return road == PictureRoad::Face || road == PictureRoad::FaceORVIX || road == PictureRoad::FaceJson ||
           road == PictureRoad::FaceLib;
}

// A filter brand with this value restricts nothing, just as -1 does; see MatchesVehicleModes.
constexpr int kAnyBrand = 65535;

// The plate of a road's vehicle picture of that index; no plate off the vehicle roads.
std::string PlateOf(PictureRoad road, int index)
{
    // Index 3 gives "A10003" here and "B20003" on the other vehicle road. A plate filter "1000"
    // thus takes the indexes 0 to 9 of this road.
    if (road == PictureRoad::Vehicle)
    {
        return "A" + std::to_string(10000 + index);
    }
    if (road == PictureRoad::VehicleORVIX)
    {
        return "B" + std::to_string(20000 + index);
    }
    return std::string();
}

// The recording of the camera around the capture, as the library keeps it.
CPlaybackFile* Recording(const CameraSource& source, std::time_t time)
{
    // The window is 120 seconds and contains the capture: a capture at second 1000 gets a
    // recording from 970 to 1090.
    const std::time_t begin = time - 30;
    const std::time_t end = time + 90;
    // The key holds the start second, so captures of one channel within the same second share a
    // single recording object.
    const std::string key = source.address + ":" + std::to_string(source.port) + "/" + std::to_string(source.channel) +
                            "/" + std::to_string(begin);
    Held& held = TheHeld();
    std::lock_guard<std::mutex> lock(held.mutex);
    // operator[] adds an empty pointer for a new key, which is what the null test below
    // recognises. The lock is held to the end, so two threads cannot both create the file.
    std::unique_ptr<CPlaybackFile>& file = held.files[key];
    if (file == nullptr)
    {
        // The name is fixed when the recording is first made. The channel name is not in the key,
        // so a renamed channel still gets the earlier file, old name included.
        const std::string name =
            (source.channelName + QDateTime::fromSecsSinceEpoch(begin).toString(QStringLiteral("_yyyyMMddhhmmss")))
                .toStdString();
        // The cast comes before the multiplication so that the size is computed in 64 bits: 120
        // seconds times the bytes per second.
        const std::uint64_t size = static_cast<std::uint64_t>(end - begin) * RekmoSim::kBytesPerSecond;
        // The device kind picks the record file class: a recorder gets the DVR file, every other
        // kind the NVR file.
        if (source.kind == DaxoSim::DeviceKind::Recorder)
        {
            file = std::make_unique<CDVRContinuousFile>(begin, end, name, size, 0, false);
        }
        else
        {
            file = std::make_unique<CNVRContinuousFile>(begin, end, name, size, 0, false);
        }
        file->SetChannelNo(source.channel);
    }
    // The library keeps ownership, so the pointer outlives the search that asked for it.
    return file.get();
}

// Returns the bytes kept under the key and draws them only the first time. On a hit the caption,
// rectangle and plate are ignored, so whatever changes the picture has to change the key too. The
// length is set on both paths.
unsigned char* HeldPicture(const std::string& key, const std::string& caption, std::time_t time,
                           const SubImageInfo& head, const std::string& plate, bool face, unsigned int& length)
{
    Held& held = TheHeld();
    {
        // The lock ends with this block, so drawing a picture does not hold up other searches. The
        // price is that two threads may draw the same picture at once.
        std::lock_guard<std::mutex> lock(held.mutex);
        const auto found = held.pictures.find(key);
        if (found != held.pictures.end())
        {
            length = static_cast<unsigned int>(found->second.size());
            return found->second.data();
        }
    }
    std::vector<unsigned char> bytes =
        face ? DaxoUtilsSim::DeviceFacePicture(caption, time, head.fX, head.fY, head.fWidth, head.fHeight)
             : DaxoUtilsSim::DevicePicture(caption, time, head.fX, head.fY, head.fWidth, head.fHeight, plate);
    std::lock_guard<std::mutex> lock(held.mutex);
    // When another thread has stored the key meanwhile, emplace keeps that entry and both callers
    // get the same pointer. The local bytes may already have been moved from, so only the kept
    // vector is used from here on.
    std::vector<unsigned char>& kept = held.pictures.emplace(key, std::move(bytes)).first->second;
    length = static_cast<unsigned int>(kept.size());
    return kept.data();
}

// The pictures the cameras' devices answer on a road, spread over the span, in time order.
std::vector<Found> FindPictures(const std::vector<CameraSource>& sources, std::time_t begin, std::time_t end,
                                PictureRoad road)
{
    // An empty or reversed span means the last hour up to now. Searches without times rely on
    // this, such as the face library's, which passes 0 for both ends.
    if (end <= begin)
    {
        end = static_cast<std::time_t>(QDateTime::currentSecsSinceEpoch());
        begin = end - 3600;
    }
    const std::time_t span = end - begin;
    std::vector<Found> found;
    for (const CameraSource& source : sources)
    {
        // Read per camera, so each device contributes its own number, although delay, failure and
        // refusal come from the first camera's device alone.
        const unsigned int count = RekmoSim::GetPictureAnswer(source.address, source.port, road).perCamera;
        for (unsigned int index = 0; index < count; ++index)
        {
            Found picture;
            picture.source = source;
            // Spreads the pictures evenly inside the span: 3 pictures in 3600 seconds fall at 900,
            // 1800 and 2700. Integer division can give equal times in short spans: 5 pictures in 2
            // seconds land at offsets 0, 0, 1, 1 and 1.
            picture.time = begin + span * (index + 1) / (count + 1);
            picture.index = static_cast<int>(index);
            // Kind, channel, time and index together make the name. The index is needed because
            // pictures of one camera can share a second, and the name is part of the key of a held
            // picture.
            picture.name =
                std::string(KindName(road)) + "_ch" + std::to_string(source.channel) + "_" +
                QDateTime::fromSecsSinceEpoch(picture.time).toString(QStringLiteral("yyyyMMddhhmmss")).toStdString() +
                "_" + std::to_string(index) + ".jpg";
            SubImageInfo& head = picture.head;
            // Copies at most one byte less than the array holds, so the terminator of a long name
            // is the last byte as SubImageInfo initialised it.
            std::strncpy(head.szPictureName, picture.name.c_str(), sizeof(head.szPictureName) - 1);
            // Left edges run from 0.15 to 0.55 and top edges from 0.2 to 0.4. With the default
            // size the rectangle ends at 0.8 at most in both directions, so it stays inside the
            // picture. The pattern repeats after 15 pictures.
            head.fX = 0.15f + 0.1f * static_cast<float>(index % 5);
            head.fY = 0.2f + 0.1f * static_cast<float>(index % 3);
            head.fWidth = 0.25f;
            head.fHeight = 0.4f;
            // This test has to come before OfFaces, which is also true for FaceLib and would give
            // the portrait the small rectangle of a face in a scene.
            if (road == PictureRoad::FaceLib)
            {
                // A library's face picture is the person's portrait.
                head.fX = 0.3f;
                head.fY = 0.15f;
                head.fWidth = 0.4f;
                head.fHeight = 0.7f;
            }
            else if (OfFaces(road))
            {
                // A face of a scene: the cut-out a result tile shows, widened by a face on every side, stays
                // around the face.
                head.fWidth = 0.12f;
                head.fHeight = 0.22f;
            }
            head.tCaptureTime = picture.time;
            // Pictures on every road get a recording, so a result can be played back around its
            // capture.
            head.pRecordFile = Recording(source, picture.time);
            head.iChannelNo = source.channel;
            const std::string caption = source.channelName.toLocal8Bit().toStdString();
            const std::string plate = PlateOf(road, picture.index);
            // The rectangle has to be final by now, because it is passed on to the drawn picture
            // or into the URL. Changing the head later would leave the record and its picture in
            // disagreement.
            if (InMemory(road))
            {
                // The address and port in the key keep equally named pictures of different devices
                // apart. Repeating a search over the same fixed span finds the same keys and
                // reuses the bytes.
                head.pPicture = HeldPicture(source.address + ":" + std::to_string(source.port) + "/" + picture.name,
                                            caption, picture.time, head, plate, OfFaces(road), head.dwPictureLen);
            }
            else
            {
                picture.url = DaxoUtilsSim::DevicePictureUrl(source.address, source.port, KindName(road), picture.name,
                                                             source.channel, picture.time, head.fX, head.fY,
                                                             head.fWidth, head.fHeight, plate);
            }
            found.push_back(picture);
        }
    }
    // The sort is stable, so pictures of the same second keep the order of the cameras and then of
    // the index. Paging depends on this order being the same in every call.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& left, const Found& right) { return left.time < right.time; });
    return found;
}

// Writes local time without a zone, the form IsoTime reads back as local time.
std::string IsoText(std::time_t time)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(Qt::ISODate).toStdString();
}

// The records of a search's last answer and the number of matches it counted. Filled on the library's
// thread by work that keeps the store alive on its own.
template <class Record> class Results
{
public:
    // Page and total change under one lock, so no reader sees half of an update. The total may be
    // larger than the page when the search was asked for a slice.
    void Set(std::vector<Record> page, unsigned int total)
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        m_pStore->page = std::move(page);
        m_pStore->total = total;
    }

    // Records first to last, 1-based and inclusive.
    std::vector<Record> Range(unsigned int first, unsigned int last) const
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        const std::vector<Record>& page = m_pStore->page;
        // Positions count within the kept page, not within all matches. With 5 records kept, first
        // 2 and last 9 give records 2 to 5, while a first of 0 or 6 or a reversed range gives
        // nothing.
        if (first == 0 || last < first || first > page.size())
        {
            return {};
        }
        const std::size_t end = std::min<std::size_t>(page.size(), last);
        return std::vector<Record>(page.begin() + (first - 1), page.begin() + end);
    }

    std::vector<Record> All() const
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        return m_pStore->page;
    }

    // Counts the matches before paging, so it tells a caller whether further pages are worth
    // asking for.
    unsigned int Total() const
    {
        std::lock_guard<std::mutex> lock(m_pStore->mutex);
        return m_pStore->total;
    }

    void Clear() { Set({}, 0); }

    // The work of a search on the library's thread: the device's time, then its failure or its answer.
    std::function<bool(int&, int&)> Answer(std::vector<Record> page, unsigned int total, PictureAnswer answer)
    {
        // Copying the Results object copies the shared pointer, so the work fills the same store
        // even if the search object is gone by then. The lambda is mutable because it moves its
        // page out, which also means one run uses it up: a second would publish an empty page.
        return [store = *this, page = std::move(page), total, answer](int& module, int& code) mutable
        {
            // Read when the work runs, not when the search starts, so a failure set in between
            // still counts. It comes before the wait, so such a search fails without the device's
            // delay.
            const std::pair<int, int> failure = details::SearchFailure();
            if (failure.second != 0)
            {
                module = failure.first;
                code = failure.second;
                // A failed search leaves no records behind, not even those of an earlier
                // successful one.
                store.Set({}, 0);
                return false;
            }
            // On false, Wait has already filled in the module and code of the device's failure.
            if (!Wait(answer, module, code))
            {
                store.Set({}, 0);
                return false;
            }
            store.Set(std::move(page), total);
            return true;
        };
    }

    // Blocks the current thread for the delay. The delay passes before a failure too, so a failing
    // device can also be a slow one.
    static bool Wait(const PictureAnswer& answer, int& module, int& code)
    {
        if (answer.delayMs > 0)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        }
        if (answer.failCode != 0)
        {
            module = answer.failModule;
            code = answer.failCode;
            return false;
        }
        return true;
    }

private:
    // A mutex cannot be copied, so it sits with the data behind a shared pointer and Results
    // itself stays copyable.
    struct Store
    {
        std::mutex mutex;
        std::vector<Record> page;
        unsigned int total = 0;
    };
    std::shared_ptr<Store> m_pStore = std::make_shared<Store>();
};

// A null camera still makes a list of one, so it is refused by ResolveCamera rather than by the
// check for an empty list.
bool Resolve(const tessel::ICamera* camera, std::vector<CameraSource>& sources)
{
    return details::ResolvePictureCameras({camera}, sources);
}

bool Resolve(const std::vector<tessel::ICamera*>& cameras, std::vector<CameraSource>& sources)
{
    // A vector of plain pointers does not convert to a vector of const pointers, hence the copy by
    // iterators.
    return details::ResolvePictureCameras(std::vector<const tessel::ICamera*>(cameras.begin(), cameras.end()), sources);
}

// Resolves the cameras, journals the call with their names first and admits it: the library's refusal, then
// the first device's own. The answer of the first camera's device rules the search. False with the last error.
template <class Cameras, class... Args>
bool Admit(const Cameras& cameras, std::vector<CameraSource>& sources, PictureAnswer& answer, PictureRoad road,
           const char* call, const Args&... args)
{
    // A camera that does not resolve ends the call before it is journaled, whereas a call refused
    // further down has already left its entry.
    if (!Resolve(cameras, sources))
    {
        return false;
    }
    Journal::Record(call, details::CameraNames(sources), args...);
    if (!details::AdmitPictureSearch())
    {
        return false;
    }
    // The first source exists here because resolving an empty camera list fails.
    answer = RekmoSim::GetPictureAnswer(sources[0].address, sources[0].port, road);
    return answer.refuseCode == 0 || details::Fail(answer.refuseCode);
}

// A blocking search on the calling thread: the library's failure applies as to a started search.
template <class Record>
bool Once(Results<Record>& results, std::vector<Record> page, unsigned int total, const PictureAnswer& answer)
{
    int module = 0;
    int code = 0;
    // Read before the wait, unlike in the work of a started search, so a failure set during the
    // delay does not affect this call.
    const std::pair<int, int> failure = details::SearchFailure();
    // Wait comes first in the condition, so the delay passes even when the library's failure is
    // set. If both have failed, the library's code is the one reported.
    if (!Results<Record>::Wait(answer, module, code) || failure.second != 0)
    {
        // Empties the store, so the getters cannot show an earlier search's records after this
        // failure.
        results.Clear();
        return failure.second != 0 ? details::Fail(static_cast<unsigned int>(failure.second))
                                   : details::Fail(static_cast<unsigned int>(code));
    }
    results.Set(std::move(page), total);
    return true;
}

// The page a search over the HTTP interface asks: from the position, at most max (0: all).
template <class Record> std::vector<Record> PageOf(const std::vector<Record>& all, int position, int max)
{
    // The position is zero-based, unlike in Results::Range. Of 10 records, position 8 with max 5
    // gives the last 2; a negative position counts as 0, and one past the end gives an empty page.
    const std::size_t from = std::min<std::size_t>(all.size(), static_cast<std::size_t>(std::max(position, 0)));
    const std::size_t to = max <= 0 ? all.size() : std::min<std::size_t>(all.size(), from + max);
    return std::vector<Record>(all.begin() + from, all.begin() + to);
}

// Builds the record shared by the comparison and capture roads; only captures repeat the URL as
// the capture picture's. Attributes follow the index, so they can be predicted for any picture.
FCImageInfo FaceRecord(const Found& picture, bool capture)
{
    FCImageInfo face;
    face.struHead = picture.head;
    face.strPictureUrl = picture.url;
    if (capture)
    {
        face.strCapturePictureUrl = picture.url;
    }
    face.strSnapTime = IsoText(picture.time);
    // Runs from 95 down to 66 and starts again at index 30.
    face.fSimilarity = static_cast<float>(95 - picture.index % 30);
    face.fX = picture.head.fX;
    face.fY = picture.head.fY;
    face.fWidth = picture.head.fWidth;
    face.fHeight = picture.head.fHeight;
    face.iChannelNo = picture.source.channel;
    face.strGlasses = picture.index % 2 == 0 ? "no" : "yes";
    face.strSmile = picture.index % 3 == 0 ? "yes" : "no";
    face.strMask = "no";
    face.strGender = picture.index % 2 == 0 ? "male" : "female";
    face.strAgeGroup = "young";
    return face;
}

std::vector<FCImageInfo> FaceRecords(const std::vector<CameraSource>& sources,
                                     const Cravel::FCRecognitionSearchDescriptionXML& description)
{
    std::vector<FCImageInfo> faces;
    // This event type adds library persons to each face; for other types the list of matches stays
    // empty.
    const bool comparison = description.strEventType == "faceContrast";
    // By picture, a face counts when it is as similar as one of the pictures' thresholds asks.
    std::optional<float> threshold;
    if (description.bByPicture)
    {
        for (const Cravel::FCMode& mode : description.vecFCModes)
        {
            const auto asked = static_cast<float>(std::max(mode.iSimilarity, 0));
            // The first mode sets the threshold and later ones can only lower it: 80 and 70 give
            // 70, which keeps the faces whose index modulo 30 is at most 25. Without modes it
            // stays unset and no face is dropped.
            threshold = std::min(threshold.value_or(asked), asked);
        }
    }
    for (const Found& picture : FindPictures(sources, details::IsoTime(description.strStartTime),
                                             details::IsoTime(description.strEndTime), PictureRoad::FaceORVIX))
    {
        FCImageInfo face = FaceRecord(picture, false);
        if (threshold && face.fSimilarity < *threshold)
        {
            continue;
        }
        if (comparison)
        {
            // Several library faces per result, every person field filled, so both comparison dialogs show all.
            const int matches = 2 + picture.index % 6;
            // Gives 2 to 7 matches, for example 2 for index 0 and 7 for index 5.
            for (int m = 0; m < matches; ++m)
            {
                // Walks through ten persons and wraps: index 8 with m 3 gives person 1. Since a
                // face has at most 7 matches, no person appears twice in it.
                const int person = (picture.index + m) % 10;
                FCMatchInfo match;
                match.strFDID = "1";
                match.strFaceLibName = "Staff";
                match.uiThreshold = 80;
                match.strName = "Person " + std::to_string(person + 1);
                match.strGender = person % 2 == 0 ? "male" : "female";
                // The remainder keeps the day between 1 and 9, so the fixed leading zero always
                // gives a two-digit day.
                match.strBirthday = "1990-01-0" + std::to_string(1 + person % 9);
                match.strProvince = "11";
                match.strCity = "1";
                match.strCertificateType = "ID";
                // A face has fewer than ten matches, so the last digit tells them apart: index 2
                // with m 3 gives 100023.
                match.strCertificateNumber = std::to_string(100000 + picture.index * 10 + m);
                match.strPhone = "0200" + std::to_string(5550100 + person);
                match.strPicUrl = DaxoUtilsSim::DevicePictureUrl(
                    picture.source.address, picture.source.port, "facelib", "person_" + std::to_string(person),
                    picture.source.channel, picture.time, 0.25f, 0.2f, 0.5f, 0.6f);
                // Each further match is one less similar, so the list is in falling order: 95, 94
                // and so on. The cast to int keeps decimals out of the text.
                match.strSimilarity = std::to_string(static_cast<int>(face.fSimilarity) - m);
                FCCustomField department;
                department.bEnable = true;
                department.strName = "Department";
                department.strValue = person % 2 == 0 ? "Sales" : "Support";
                FCCustomField badge;
                badge.bEnable = true;
                badge.strName = "Badge";
                badge.strValue = "B-" + std::to_string(1000 + person);
                match.vecCustomFields = {department, badge};
                face.vecMatches.push_back(match);
            }
        }
        faces.push_back(face);
    }
    return faces;
}

std::vector<HumanImageInfo> HumanRecords(const std::vector<CameraSource>& sources,
                                         const Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    std::vector<HumanImageInfo> humans;
    // A mode with a picture's model data searches by that picture, down to its threshold.
    std::optional<unsigned int> threshold;
    for (const Cravel::HumanMode& mode : description.vecHumanModes)
    {
        if (!mode.strModelData.empty())
        {
            // A negative value has to be raised to 0 before the cast, since as an unsigned number
            // it would be huge and shut out every picture.
            const auto asked = static_cast<unsigned int>(std::max(mode.iSimilarity, 0));
            // The lowest request among the modes with model data wins, as with faces. Modes
            // without model data do not take part.
            threshold = std::min(threshold.value_or(asked), asked);
        }
    }
    for (const Found& picture : FindPictures(sources, details::IsoTime(description.strStartTime),
                                             details::IsoTime(description.strEndTime), PictureRoad::Human))
    {
        // Lies between 90 and 61, so the subtraction cannot go below zero before the cast.
        const auto similarity = static_cast<unsigned int>(90 - picture.index % 30);
        if (threshold && similarity < *threshold)
        {
            continue;
        }
        HumanImageInfo human;
        human.struHead = picture.head;
        human.strPictureUrl = picture.url;
        human.strCaptureTime = IsoText(picture.time);
        human.strPictureName = picture.name;
        human.strAgeGroup = "young";
        human.strGender = picture.index % 2 == 0 ? "male" : "female";
        human.strTopsColor = "blue";
        human.strGlasses = "no";
        human.strBag = picture.index % 3 == 0 ? "yes" : "no";
        human.strRiding = "no";
        human.uiSimilarity = similarity;
        human.iChannelNo = picture.source.channel;
        humans.push_back(human);
    }
    return humans;
}

// A device keeps the vehicles that one of the request's filters takes, all without a filter: a plate that holds
// the filter's text, the brand (-1 or "ALL": any), the colour and the model keywords (empty: any).
bool MatchesVehicleModes(const VehicleORVIXImageInfo& vehicle, const std::vector<Cravel::VehicleMode>& modes)
{
    // No filter means no restriction. Otherwise the conditions within one mode must all hold, and
    // one fitting mode is enough.
    if (modes.empty())
    {
        return true;
    }
    for (const Cravel::VehicleMode& mode : modes)
    {
        // An empty plate text is found at position 0 of any plate and so restricts nothing. Text
        // comparisons are case sensitive, and colour and model must match in full where the plate
        // needs only a part.
        if (vehicle.strPlate.find(mode.strPlate) != std::string::npos &&
            (mode.iBrand == -1 || mode.iBrand == kAnyBrand || mode.iBrand == vehicle.iVehicleLogo) &&
            (mode.strColor.empty() || mode.strColor == vehicle.strVehicleColor) &&
            (mode.strModel.empty() || mode.strModel == vehicle.strVehicleType))
        {
            return true;
        }
    }
    return false;
}

std::vector<VehicleORVIXImageInfo>
VehicleORVIXRecords(const std::vector<CameraSource>& sources,
                    const Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    // Stored before any picture is looked for, so the request can be read back even if nothing
    // matches or the search fails later. A search that is not admitted does not get here.
    Sim::With([&](State& state) { state.lastVehicleRequest = description; });
    std::vector<VehicleORVIXImageInfo> vehicles;
    for (const Found& picture : FindPictures(sources, details::IsoTime(description.strStartTime),
                                             details::IsoTime(description.strEndTime), PictureRoad::VehicleORVIX))
    {
        VehicleORVIXImageInfo vehicle;
        vehicle.struHead = picture.head;
        vehicle.strPictureUrl = picture.url;
        vehicle.strCaptureTime = IsoText(picture.time);
        vehicle.strPictureName = picture.name;
        vehicle.strPlate = PlateOf(PictureRoad::VehicleORVIX, picture.index);
        // Brands, colours and models the client's vocabulary knows, in turn.
        static const int kBrands[] = {1028, 1037, 1060, 1047, 1553, 1083, 1140, 0};
        static const char* const kColors[] = {"white", "black", "red", "silver", "deepBlue", "gray", "unknown"};
        static const char* const kModels[] = {"vehicle", "SUVMPV", "truck", "van", "smallCar"};
        static const char* const kDirections[] = {"forward", "back", "eastWest", "unknown"};
        const int i = picture.index;
        // The table's own size is the divisor, so a table can grow without a change here. Index 9
        // gives brand 1037, "red", "smallCar" and "back". The tables have 8, 7, 5 and 4 entries,
        // so a combination returns only after 280 pictures.
        vehicle.iVehicleLogo = kBrands[i % (sizeof(kBrands) / sizeof(kBrands[0]))];
        vehicle.strVehicleColor = kColors[i % (sizeof(kColors) / sizeof(kColors[0]))];
        vehicle.strVehicleType = kModels[i % (sizeof(kModels) / sizeof(kModels[0]))];
        vehicle.strDirection = kDirections[i % (sizeof(kDirections) / sizeof(kDirections[0]))];
        vehicle.strDriverSafeBelt = i % 3 == 0 ? "no" : "yes";
        vehicle.strDriverSunVisor = i % 2 == 0 ? "no" : "yes";
        vehicle.strOnPhone = i % 4 == 1 ? "yes" : "no";
        vehicle.strPassengerSafeBelt = "yes";
        vehicle.strPassengerSunVisor = "no";
        if (picture.head.pRecordFile != nullptr)
        {
            // The same library-owned object the head points to, not a second recording.
            vehicle.vecPlaybackFiles.push_back(picture.head.pRecordFile);
        }
        // A negative answer means there is no converted number, and the record then carries the
        // device-library channel. The channel in the head is not converted, so the two may differ.
        const int orvix = DAXO_SDKChannelToORVIX(picture.source.loginID, picture.source.channel, 1);
        vehicle.iChannelNo = orvix >= 0 ? orvix : picture.source.channel;
        if (MatchesVehicleModes(vehicle, description.vecVehicleModes))
        {
            vehicles.push_back(vehicle);
        }
    }
    // The number of results wanted caps what the device finds; 0 asks for no limit.
    if (description.iSearchNumber > 0 && vehicles.size() > static_cast<std::size_t>(description.iSearchNumber))
    {
        // The list is filtered and in time order by now, so the earliest matches stay. The callers
        // count this shortened list and page it afterwards: 12 matches with a limit of 5 and pages
        // of 3 give a total of 5 and a page of 3.
        vehicles.resize(static_cast<std::size_t>(description.iSearchNumber));
    }
    return vehicles;
}

std::vector<FCImageInfo> CaptureRecords(const std::vector<CameraSource>& sources,
                                        const Cravel::CaptureSearchDescription& description)
{
    std::vector<FCImageInfo> faces;
    for (const Found& picture : FindPictures(sources, details::IsoTime(description.strStartTime),
                                             details::IsoTime(description.strEndTime), PictureRoad::FaceJson))
    {
        FCImageInfo face = FaceRecord(picture, true);
        if (!description.strGender.empty())
        {
            // A requested gender is written into each face instead of being used to drop faces, so
            // it does not change the number of results.
            face.strGender = description.strGender;
        }
        faces.push_back(face);
    }
    return faces;
}

unsigned int Count(std::size_t size)
{
    return static_cast<unsigned int>(size);
}
} // namespace

// ---- Vehicles

struct CSearchVehicleImageFile::Data : Results<VehicleImageInfo>
{
};

// The store exists from construction on, so the getters answer with nothing and 0 before the first
// search.
CSearchVehicleImageFile::CSearchVehicleImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchVehicleImageFile::~CSearchVehicleImageFile() = default;

// Empties the shared store but does not cancel anything: work already handed over keeps the same
// store and can still fill it.
void CSearchVehicleImageFile::ClearOwnData()
{
    m_pData->Clear();
}

// Stays at the earlier value while a search is running and becomes 0 when one fails.
unsigned int CSearchVehicleImageFile::GetTotalMatches() const
{
    return m_pData->Total();
}

// True means the search was admitted and started, not that anything was found. The records are
// complete before the work starts but reach the getters only when it ends well.
bool CSearchVehicleImageFile::SearchVehicleImages(const tessel::ICamera* camera, const SearchVehicleImageParam& param)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Vehicle, "SearchVehicleImages", param.tBeginTime, param.tEndTime))
    {
        return false;
    }
    // The plate may fill its array without a terminator, so the length is bounded by the array's
    // size.
    const std::string plate(param.szPlate, strnlen(param.szPlate, sizeof(param.szPlate)));
    std::vector<VehicleImageInfo> found;
    for (const Found& picture : FindPictures(sources, param.tBeginTime, param.tEndTime, PictureRoad::Vehicle))
    {
        VehicleImageInfo vehicle;
        vehicle.struHead = picture.head;
        const std::string text = PlateOf(PictureRoad::Vehicle, picture.index);
        std::strncpy(vehicle.szPlate, text.c_str(), sizeof(vehicle.szPlate) - 1);
        // Cycles through the values 0 to 3.
        vehicle.iVehicleColor = picture.index % 4;
        if (plate.empty() || text.find(plate) != std::string::npos)
        {
            found.push_back(vehicle);
        }
    }
    // Counted in a statement of its own because the next one moves the vector away, and the order
    // in which arguments are evaluated is not fixed.
    const unsigned int total = Count(found.size());
    StartOwnSearch(sources[0].record, m_pData->Answer(std::move(found), total, answer));
    return true;
}

// Looks for nothing new: after the device's delay it publishes the records and total present at
// this moment once more. The range only goes into the journal, and the caller picks its records
// with GetAllSubVehicles. A failure empties the store, so a later range then finds nothing.
bool CSearchVehicleImageFile::SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                         unsigned int last)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Vehicle, "SearchVehicleImagesByIndex", first, last))
    {
        return false;
    }
    StartOwnSearch(sources[0].record, m_pData->Answer(m_pData->All(), m_pData->Total(), answer));
    return true;
}

// Both ends are 1-based and inclusive, and count within the records kept by the last search.
std::vector<VehicleImageInfo> CSearchVehicleImageFile::GetAllSubVehicles(unsigned int first, unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Behaviour events

struct CSearchBehaviorImageFile::Data : Results<BehaviorImageInfo>
{
};

CSearchBehaviorImageFile::CSearchBehaviorImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchBehaviorImageFile::~CSearchBehaviorImageFile() = default;

void CSearchBehaviorImageFile::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchBehaviorImageFile::GetTotalMatches() const
{
    return m_pData->Total();
}

bool CSearchBehaviorImageFile::SearchBehaviorImages(const tessel::ICamera* camera,
                                                    const SearchBehaviorImageParam& param)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Behavior, "SearchBehaviorImages", param.tBeginTime,
               param.tEndTime))
    {
        return false;
    }
    std::vector<BehaviorImageInfo> found;
    // The index counts per camera: of 10 events, those with index 4 and 9 answer a request for
    // false alarms, and the other 8 answer a request without them.
    for (const Found& picture : FindPictures(sources, param.tBeginTime, param.tEndTime, PictureRoad::Behavior))
    {
        // False alarms are every fifth event the device recorded.
        if ((param.iFalseAlarm != 0) == (picture.index % 5 == 4))
        {
            BehaviorImageInfo behavior;
            behavior.struHead = picture.head;
            found.push_back(behavior);
        }
    }
    const unsigned int total = Count(found.size());
    StartOwnSearch(sources[0].record, m_pData->Answer(std::move(found), total, answer));
    return true;
}

// Publishes the kept events again under the device's delay and failure, in the same way as
// SearchVehicleImagesByIndex.
bool CSearchBehaviorImageFile::SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int first,
                                                           unsigned int last)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Behavior, "SearchBehaviorImagesByIndex", first, last))
    {
        return false;
    }
    StartOwnSearch(sources[0].record, m_pData->Answer(m_pData->All(), m_pData->Total(), answer));
    return true;
}

std::vector<BehaviorImageInfo> CSearchBehaviorImageFile::GetAllSubBehaviors(unsigned int first, unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Faces

struct CSearchFaceImageFile::Data : Results<FaceSubImageInfo>
{
};

CSearchFaceImageFile::CSearchFaceImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFile::~CSearchFaceImageFile() = default;

void CSearchFaceImageFile::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchFaceImageFile::GetTotalMatches() const
{
    return m_pData->Total();
}

namespace
{
// A threshold of 0 keeps every face, while 90 keeps those whose index modulo 30 is at most 5.
std::vector<FaceSubImageInfo> FaceSubImages(const std::vector<CameraSource>& sources, std::time_t begin,
                                            std::time_t end, unsigned int threshold)
{
    std::vector<FaceSubImageInfo> faces;
    for (const Found& picture : FindPictures(sources, begin, end, PictureRoad::Face))
    {
        FaceSubImageInfo face;
        face.struHead = picture.head;
        face.dwSimilarity = static_cast<unsigned int>(95 - picture.index % 30);
        if (face.dwSimilarity >= threshold)
        {
            faces.push_back(face);
        }
    }
    return faces;
}
} // namespace

bool CSearchFaceImageFile::SearchFaceImagesBySubImage(const tessel::ICamera* camera, const SearchFaceImageParam& param)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Face, "SearchFaceImagesBySubImage", param.tBeginTime,
               param.tEndTime))
    {
        return false;
    }
    // A negative similarity is raised to 0 before the cast, since it would otherwise become a huge
    // threshold that no face reaches.
    std::vector<FaceSubImageInfo> found = FaceSubImages(
        sources, param.tBeginTime, param.tEndTime, static_cast<unsigned int>(std::max(param.struFace.iSimilarity, 0)));
    const unsigned int total = Count(found.size());
    StartOwnSearch(sources[0].record, m_pData->Answer(std::move(found), total, answer));
    return true;
}

bool CSearchFaceImageFile::SearchFaceImagesByFeature(const tessel::ICamera* camera,
                                                     const SearchFaceImageByFeatureParam& param)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Face, "SearchFaceImagesByFeature", param.tBeginTime,
               param.tEndTime))
    {
        return false;
    }
    // Only the time span of the parameter decides the result; the threshold of 0 lets every
    // picture through.
    std::vector<FaceSubImageInfo> found = FaceSubImages(sources, param.tBeginTime, param.tEndTime, 0);
    const unsigned int total = Count(found.size());
    StartOwnSearch(sources[0].record, m_pData->Answer(std::move(found), total, answer));
    return true;
}

bool CSearchFaceImageFile::SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int first, unsigned int last)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::Face, "SearchFaceImagseByIndex", first, last))
    {
        return false;
    }
    // Takes the records as they are now and does not wait for a search that is still running.
    StartOwnSearch(sources[0].record, m_pData->Answer(m_pData->All(), m_pData->Total(), answer));
    return true;
}

namespace
{
// The faces "found" in a local picture, as fractions of it: two side by side in a picture wider than tall, one
// in the middle of any other and of bytes that do not decode.
std::vector<QRectF> LocalFaces(const unsigned char* bytes, unsigned int length)
{
    QImage image;
    // The size is compared only after the bytes have decoded. A square picture counts as not wider
    // than tall, and the list always holds at least one face.
    if (image.loadFromData(bytes, static_cast<int>(length)) && image.width() > image.height())
    {
        return {QRectF(0.1, 0.2, 0.3, 0.6), QRectF(0.6, 0.2, 0.3, 0.6)};
    }
    return {QRectF(0.25, 0.2, 0.5, 0.6)};
}
} // namespace

bool CSearchFaceImageFile::GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<FaceImageInfo>& faces,
                                                     const ImageParam& image)
{
    // Cleared before anything can fail, so a failed call never leaves faces from an earlier one.
    faces.clear();
    std::vector<CameraSource> sources;
    // Only resolves the cameras and skips Admit, so a refusal set for new searches does not stop
    // this call.
    if (!Resolve(camera, sources))
    {
        return false;
    }
    Journal::Record("GetFaceImagesByLocalImage", sources[0].record.strCameraName, image.dwPictureLen);
    // Tested after the journal entry, so a call without picture bytes is still recorded with its
    // length.
    if (image.pPicture == nullptr || image.dwPictureLen == 0)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    for (const QRectF& found : LocalFaces(image.pPicture, image.dwPictureLen))
    {
        FaceImageInfo face;
        face.fX = static_cast<float>(found.x());
        face.fY = static_cast<float>(found.y());
        face.fWidth = static_cast<float>(found.width());
        face.fHeight = static_cast<float>(found.height());
        faces.push_back(face);
    }
    // Answered at once, and reported as a search so that a waiting caller sees it end.
    StartOwnSearch(sources[0].record, [](int&) { return true; });
    return true;
}

std::vector<FaceSubImageInfo> CSearchFaceImageFile::GetAllSubFaces(unsigned int first, unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Faces over the device HTTP interface

struct CSearchFaceImageFileByORVIX::Data : Results<FCImageInfo>
{
};

CSearchFaceImageFileByORVIX::CSearchFaceImageFileByORVIX() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFileByORVIX::~CSearchFaceImageFileByORVIX() = default;

void CSearchFaceImageFileByORVIX::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchFaceImageFileByORVIX::GetTotalMatches() const
{
    return m_pData->Total();
}

// Works on all cameras together: matches are merged in time order, then one page is cut from them.
// The description is only read here, although it is passed as changeable.
bool CSearchFaceImageFileByORVIX::SearchFaceImagesBySubImageByORVIX(
    std::vector<tessel::ICamera*> cameras, Cravel::FCRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::FaceORVIX, "SearchFaceImagesBySubImageByORVIX"))
    {
        return false;
    }
    const std::vector<FCImageInfo> all = FaceRecords(sources, description);
    // The total counts all matches while the page holds a slice: with 12 matches, position 10 and
    // max 5, the store receives 2 records and a total of 12.
    StartOwnSearch(sources[0].record,
                   m_pData->Answer(PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                                   Count(all.size()), answer));
    return true;
}

// Blocks the caller for the device's delay, and on true the getters can be read at once. No search
// is started, so no work runs on the library's thread.
bool CSearchFaceImageFileByORVIX::SearchFCImageOnce(std::vector<tessel::ICamera*> cameras,
                                                    const Cravel::FCRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::FaceORVIX, "SearchFCImageOnce"))
    {
        // A refused blocking search empties the store, so the caller cannot take older records for
        // its answer. The started variant returns without touching the store at this point.
        m_pData->Clear();
        return false;
    }
    const std::vector<FCImageInfo> all = FaceRecords(sources, description);
    return Once<FCImageInfo>(*m_pData, PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                             Count(all.size()), answer);
}

bool CSearchFaceImageFileByORVIX::GetFaceImagesByLocalImageByORVIX(FCSubImageInfo& face, const tessel::ICamera* camera,
                                                                   char* picture, unsigned int length)
{
    std::vector<CameraSource> sources;
    if (!Resolve(camera, sources))
    {
        return false;
    }
    Journal::Record("GetFaceImagesByLocalImageByORVIX", sources[0].record.strCameraName, length);
    if (picture == nullptr || length == 0)
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    // Replaced only once the arguments have passed, so a refused call leaves the caller's value as
    // it was.
    face = FCSubImageInfo();
    const std::vector<QRectF> found = LocalFaces(reinterpret_cast<const unsigned char*>(picture), length);
    for (std::size_t index = 0; index < found.size(); ++index)
    {
        FCSubImageTarget target;
        target.fX = static_cast<float>(found[index].x());
        target.fY = static_cast<float>(found[index].y());
        target.fWidth = static_cast<float>(found[index].width());
        target.fHeight = static_cast<float>(found[index].height());
        // Derived from the byte count alone, with a suffix from the second face on: a wide picture
        // of 5000 bytes gives "model-5000" and "model-5000-1". Pictures of equal length therefore
        // get equal model data.
        target.strModelData = "model-" + std::to_string(length);
        if (index > 0)
        {
            target.strModelData += "-" + std::to_string(index);
        }
        face.vecTargets.push_back(target);
    }
    StartOwnSearch(sources[0].record, [](int&) { return true; });
    return true;
}

std::vector<FCImageInfo> CSearchFaceImageFileByORVIX::GetAllSubFaces(unsigned int first, unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Human bodies

struct CSearchFaceHumanFile::Data : Results<HumanImageInfo>
{
};

CSearchFaceHumanFile::CSearchFaceHumanFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceHumanFile::~CSearchFaceHumanFile() = default;

void CSearchFaceHumanFile::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchFaceHumanFile::GetTotalMatches() const
{
    return m_pData->Total();
}

// Runs like the face search over the HTTP interface, with records from the human road; a
// similarity threshold applies only if a mode carries model data.
bool CSearchFaceHumanFile::SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                                             Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::Human, "SearchHumanImages"))
    {
        return false;
    }
    const std::vector<HumanImageInfo> all = HumanRecords(sources, description);
    StartOwnSearch(sources[0].record,
                   m_pData->Answer(PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                                   Count(all.size()), answer));
    return true;
}

bool CSearchFaceHumanFile::SearchHumanImageOnce(std::vector<tessel::ICamera*> cameras,
                                                const Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::Human, "SearchHumanImageOnce"))
    {
        // Keeps a refused call from leaving the previous answer readable.
        m_pData->Clear();
        return false;
    }
    const std::vector<HumanImageInfo> all = HumanRecords(sources, description);
    return Once<HumanImageInfo>(*m_pData, PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                                Count(all.size()), answer);
}

std::vector<HumanImageInfo> CSearchFaceHumanFile::GetAllSubHumans(unsigned int first, unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Vehicles over the device HTTP interface

struct CSearchVehicleORVIXFile::Data : Results<VehicleORVIXImageInfo>
{
};

CSearchVehicleORVIXFile::CSearchVehicleORVIXFile() : m_pData(std::make_shared<Data>()) {}
CSearchVehicleORVIXFile::~CSearchVehicleORVIXFile() = default;

void CSearchVehicleORVIXFile::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchVehicleORVIXFile::GetTotalMatches() const
{
    return m_pData->Total();
}

bool CSearchVehicleORVIXFile::SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                                       Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::VehicleORVIX, "SearchVehicleORVIXImages"))
    {
        return false;
    }
    // Filters and the wanted number are already applied to this list, so the total reported below
    // is the limited count. Building it also stores the description for LastVehicleRequest.
    const std::vector<VehicleORVIXImageInfo> all = VehicleORVIXRecords(sources, description);
    StartOwnSearch(sources[0].record,
                   m_pData->Answer(PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                                   Count(all.size()), answer));
    return true;
}

bool CSearchVehicleORVIXFile::SearchVehicleORVIXImageOnce(
    std::vector<tessel::ICamera*> cameras, const Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::VehicleORVIX, "SearchVehicleORVIXImageOnce"))
    {
        m_pData->Clear();
        return false;
    }
    const std::vector<VehicleORVIXImageInfo> all = VehicleORVIXRecords(sources, description);
    // The store is filled or emptied before this returns, so the result and the getters agree.
    return Once<VehicleORVIXImageInfo>(
        *m_pData, PageOf(all, description.iSearchResultPosition, description.iMaxResults), Count(all.size()), answer);
}

std::vector<VehicleORVIXImageInfo> CSearchVehicleORVIXFile::GetAllSubVehicleORVIX(unsigned int first,
                                                                                  unsigned int last) const
{
    return m_pData->Range(first, last);
}

// ---- Face libraries

struct CSearchFaceLibFile::Data : Results<FaceLibImageInfo>
{
};

CSearchFaceLibFile::CSearchFaceLibFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceLibFile::~CSearchFaceLibFile() = default;

void CSearchFaceLibFile::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchFaceLibFile::GetTotalMatches() const
{
    return m_pData->Total();
}

namespace
{
// The persons of a device's face library "Staff", in turn; a library of more persons names them again.
const std::vector<std::string> kStaffNames = {"Alex Chen",  "Maria Lopez", "Sam Taylor",  "Priya Nair",
                                              "Tom Becker", "Sam Taylor",  "Lena Novak",  "Omar Haddad",
                                              "Grace Kim",  "Sam Taylor",  "Ivan Petrov", "Julia Rossi"};
} // namespace

bool CSearchFaceLibFile::SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(camera, sources, answer, PictureRoad::FaceLib, "SearchFaceLibImages", condition.strName))
    {
        return false;
    }
    std::vector<FaceLibImageInfo> all;
    // A library has no time span, so 0 for both ends takes the last hour. The times merely order
    // the persons, which keeps them in index order for the one camera.
    for (const Found& picture : FindPictures(sources, 0, 0, PictureRoad::FaceLib))
    {
        FaceLibImageInfo person;
        // Taken from the index rather than from the position among the matches, so a person keeps
        // the same identifiers whatever name is searched.
        const std::string number = std::to_string(picture.index + 1);
        // Names start over after 12 persons. One name stands at indexes 2, 5 and 9, so searching
        // for it can return several persons, told apart by their identifiers.
        person.strName = kStaffNames[picture.index % kStaffNames.size()];
        // Any part of the name is enough, with upper and lower case distinguished; an empty
        // request takes everyone.
        if (!condition.strName.empty() && person.strName.find(condition.strName) == std::string::npos)
        {
            continue;
        }
        person.strPID = "pid-" + number;
        // The same library number and name that FaceRecords gives its matches.
        person.strFDID = "1";
        person.strFDName = "Staff";
        person.strGender = picture.index % 2 == 0 ? "male" : "female";
        person.strBirthday = "1990-01-01";
        person.strCertificateType = "ID";
        person.strCertificateNumber = std::to_string(100000 + picture.index);
        person.strPicUrl = picture.url;
        person.strFPID = "fpid-" + number;
        all.push_back(person);
    }
    StartOwnSearch(sources[0].record,
                   m_pData->Answer(PageOf(all, condition.iSearchResultPosition, condition.iMaxResults),
                                   Count(all.size()), answer));
    return true;
}

// Returns the whole page at once without a range, so the size is governed by the position and
// maximum of the request.
std::vector<FaceLibImageInfo> CSearchFaceLibFile::GetAllSubFaceLibImages() const
{
    return m_pData->All();
}

// ---- Face captures by JSON request

struct CSearchFaceImageFileByJson::Data : Results<FCImageInfo>
{
};

CSearchFaceImageFileByJson::CSearchFaceImageFileByJson() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFileByJson::~CSearchFaceImageFileByJson() = default;

void CSearchFaceImageFileByJson::ClearOwnData()
{
    m_pData->Clear();
}

unsigned int CSearchFaceImageFileByJson::GetTotalMatches() const
{
    return m_pData->Total();
}

bool CSearchFaceImageFileByJson::SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras,
                                                        Cravel::CaptureSearchDescription& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::FaceJson, "SearchFaceImagesByJson"))
    {
        return false;
    }
    // Built like the comparison faces, but without a similarity threshold or library matches, and
    // with the capture URL filled.
    const std::vector<FCImageInfo> all = CaptureRecords(sources, description);
    StartOwnSearch(sources[0].record,
                   m_pData->Answer(PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                                   Count(all.size()), answer));
    return true;
}

// The blocking twin of SearchFaceImagesByJson: it publishes the same page and total, but the
// caller itself waits and gets a failure as the last error.
bool CSearchFaceImageFileByJson::SearchFCImageOnce(std::vector<tessel::ICamera*> cameras,
                                                   const Cravel::CaptureSearchDescription& description)
{
    std::vector<CameraSource> sources;
    PictureAnswer answer;
    if (!Admit(cameras, sources, answer, PictureRoad::FaceJson, "SearchFCImageOnce"))
    {
        m_pData->Clear();
        return false;
    }
    const std::vector<FCImageInfo> all = CaptureRecords(sources, description);
    return Once<FCImageInfo>(*m_pData, PageOf(all, description.iSearchResultPosition, description.iMaxResults),
                             Count(all.size()), answer);
}

// The range counts within the page last published, so the first record of a later page is again
// number 1.
std::vector<FCImageInfo> CSearchFaceImageFileByJson::GetAllSubFaceImagesByJson(unsigned int first,
                                                                               unsigned int last) const
{
    return m_pData->Range(first, last);
}
} // namespace Rekmo
