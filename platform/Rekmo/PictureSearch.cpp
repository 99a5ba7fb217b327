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
#include <Journal/Journal.h>

#include <QDateTime>

#include <algorithm>

namespace Rekmo::details
{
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
        names += (names.empty() ? "" : "|") + source.record.strCameraName;
    }
    return names;
}

std::time_t IsoTime(const std::string& text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    return time.isValid() ? static_cast<std::time_t>(time.toSecsSinceEpoch()) : 0;
}

std::vector<PictureInfo> MakePictures(const std::vector<CameraSource>& sources, std::time_t begin, std::time_t end,
                                      const std::string& kind)
{
    std::vector<PictureInfo> pictures;
    const std::time_t span = std::max<std::time_t>(end - begin, 0);
    for (const CameraSource& source : sources)
    {
        for (int index = 0; index < RekmoSim::kPicturesPerCamera; ++index)
        {
            PictureInfo picture;
            picture.tTime = begin + span * (index + 1) / (RekmoSim::kPicturesPerCamera + 1);
            picture.iChannelNo = source.channel;
            picture.strCameraName = source.record.strCameraName;
            picture.strPictureUrl = "http://" + source.address + ":" + std::to_string(source.port) + "/picture/" +
                                    kind + "/" + std::to_string(source.channel) + "/" + std::to_string(index) + ".jpg";
            picture.iSimilarity = 95 - index;
            pictures.push_back(picture);
        }
    }
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const PictureInfo& left, const PictureInfo& right) { return left.tTime < right.tTime; });
    return pictures;
}
} // namespace Rekmo::details

namespace Rekmo
{
namespace
{
using details::CameraSource;
using details::PictureResults;

template <class Record>
std::vector<Record> Records(const std::vector<CameraSource>& sources, std::time_t begin, std::time_t end,
                            const std::string& kind)
{
    std::vector<Record> records;
    for (const PictureInfo& picture : details::MakePictures(sources, begin, end, kind))
    {
        Record record;
        static_cast<PictureInfo&>(record) = picture;
        records.push_back(record);
    }
    return records;
}

bool Resolve(const tessel::ICamera* camera, std::vector<CameraSource>& sources)
{
    return details::ResolvePictureCameras({camera}, sources);
}

bool Resolve(const std::vector<tessel::ICamera*>& cameras, std::vector<CameraSource>& sources)
{
    return details::ResolvePictureCameras(std::vector<const tessel::ICamera*>(cameras.begin(), cameras.end()), sources);
}
// Resolves the cameras, journals the call with their names first and admits it; false with the last error.
template <class Cameras, class... Args>
bool Admit(const Cameras& cameras, std::vector<CameraSource>& sources, const char* call, const Args&... args)
{
    if (!Resolve(cameras, sources))
    {
        return false;
    }
    Journal::Record(call, details::CameraNames(sources), args...);
    return details::AdmitPictureSearch();
}
} // namespace

// ---- Vehicles

struct CSearchVehicleImageFile::Data : PictureResults<VehicleImageInfo>
{
};

CSearchVehicleImageFile::CSearchVehicleImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchVehicleImageFile::~CSearchVehicleImageFile() = default;

void CSearchVehicleImageFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchVehicleImageFile::SearchVehicleImages(const tessel::ICamera* camera, const SearchVehicleImageParam& param)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchVehicleImages", param.tBeginTime, param.tEndTime))
    {
        return false;
    }
    std::vector<VehicleImageInfo> found =
        Records<VehicleImageInfo>(sources, param.tBeginTime, param.tEndTime, "vehicle");
    for (std::size_t index = 0; index < found.size(); ++index)
    {
        found[index].strPlate = "A" + std::to_string(10000 + index);
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), param.uiMaxResults));
    return true;
}

bool CSearchVehicleImageFile::SearchVehicleImagesByIndex(const tessel::ICamera* camera, unsigned int start,
                                                         unsigned int count)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchVehicleImagesByIndex", start, count))
    {
        return false;
    }
    StartOwnSearch(sources[0].record, m_pData->Page(start, count));
    return true;
}

std::vector<VehicleImageInfo> CSearchVehicleImageFile::GetAllSubVehicles(unsigned int start, unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Behaviour events

struct CSearchBehaviorImageFile::Data : PictureResults<BehaviorImageInfo>
{
};

CSearchBehaviorImageFile::CSearchBehaviorImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchBehaviorImageFile::~CSearchBehaviorImageFile() = default;

void CSearchBehaviorImageFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchBehaviorImageFile::SearchBehaviorImages(const tessel::ICamera* camera,
                                                    const SearchBehaviorImageParam& param)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchBehaviorImages", param.tBeginTime, param.tEndTime))
    {
        return false;
    }
    std::vector<BehaviorImageInfo> found =
        Records<BehaviorImageInfo>(sources, param.tBeginTime, param.tEndTime, "behavior");
    for (BehaviorImageInfo& record : found)
    {
        record.iRuleType = param.iRuleType;
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), param.uiMaxResults));
    return true;
}

bool CSearchBehaviorImageFile::SearchBehaviorImagesByIndex(const tessel::ICamera* camera, unsigned int start,
                                                           unsigned int count)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchBehaviorImagesByIndex", start, count))
    {
        return false;
    }
    StartOwnSearch(sources[0].record, m_pData->Page(start, count));
    return true;
}

std::vector<BehaviorImageInfo> CSearchBehaviorImageFile::GetAllSubBehaviors(unsigned int start,
                                                                            unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Faces

struct CSearchFaceImageFile::Data : PictureResults<FaceImageInfo>
{
};

CSearchFaceImageFile::CSearchFaceImageFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFile::~CSearchFaceImageFile() = default;

void CSearchFaceImageFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchFaceImageFile::SearchFaceImagesBySubImage(const tessel::ICamera* camera, const SearchFaceImageParam& param)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchFaceImagesBySubImage", param.tBeginTime, param.tEndTime))
    {
        return false;
    }
    std::vector<FaceImageInfo> found = Records<FaceImageInfo>(sources, param.tBeginTime, param.tEndTime, "face");
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const FaceImageInfo& face) { return face.iSimilarity < param.iSimilarity; }),
                found.end());
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), param.uiMaxResults));
    return true;
}

bool CSearchFaceImageFile::SearchFaceImagesByFeature(const tessel::ICamera* camera,
                                                     const SearchFaceImageByFeatureParam& param)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchFaceImagesByFeature", param.tBeginTime, param.tEndTime))
    {
        return false;
    }
    StartOwnSearch(sources[0].record,
                   m_pData->NewSearch(Records<FaceImageInfo>(sources, param.tBeginTime, param.tEndTime, "face"),
                                      param.uiMaxResults));
    return true;
}

bool CSearchFaceImageFile::SearchFaceImagseByIndex(const tessel::ICamera* camera, unsigned int start,
                                                   unsigned int count)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchFaceImagseByIndex", start, count))
    {
        return false;
    }
    StartOwnSearch(sources[0].record, m_pData->Page(start, count));
    return true;
}

bool CSearchFaceImageFile::GetFaceImagesByLocalImage(const tessel::ICamera* camera, std::vector<FaceImageInfo>& faces,
                                                     const ImageParam& image)
{
    faces.clear();
    std::vector<CameraSource> sources;
    if (!Resolve(camera, sources))
    {
        return false;
    }
    Journal::Record("GetFaceImagesByLocalImage", sources[0].record.strCameraName, image.vecPicture.size());
    if (image.vecPicture.empty())
    {
        return details::Fail(DaxoSim::kErrorParameter);
    }
    FaceImageInfo face;
    face.fLeft = 0.25f;
    face.fTop = 0.2f;
    face.fWidth = 0.5f;
    face.fHeight = 0.6f;
    face.strModelData = "model-" + std::to_string(image.vecPicture.size());
    faces.push_back(face);
    // Answered at once, and reported as a search so that a waiting caller sees it end.
    StartOwnSearch(sources[0].record, [](int&) { return true; });
    return true;
}

std::vector<FaceImageInfo> CSearchFaceImageFile::GetAllSubFaces(unsigned int start, unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Faces over the device HTTP interface

struct CSearchFaceImageFileByORVIX::Data : PictureResults<FCImageInfo>
{
};

CSearchFaceImageFileByORVIX::CSearchFaceImageFileByORVIX() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFileByORVIX::~CSearchFaceImageFileByORVIX() = default;

void CSearchFaceImageFileByORVIX::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchFaceImageFileByORVIX::SearchFaceImagesBySubImageByORVIX(
    std::vector<tessel::ICamera*> cameras, Cravel::FCRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    if (!Admit(cameras, sources, "SearchFaceImagesBySubImageByORVIX"))
    {
        return false;
    }
    std::vector<FCImageInfo> found = Records<FCImageInfo>(sources, details::IsoTime(description.strStartTime),
                                                          details::IsoTime(description.strEndTime), "face");
    for (FCImageInfo& face : found)
    {
        face.strModelData = description.strModelData;
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), static_cast<unsigned int>(
                                                                               std::max(description.iMaxResults, 0))));
    return true;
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
    face = FCSubImageInfo();
    face.fLeft = 0.25f;
    face.fTop = 0.2f;
    face.fWidth = 0.5f;
    face.fHeight = 0.6f;
    face.strModelData = "model-" + std::to_string(length);
    StartOwnSearch(sources[0].record, [](int&) { return true; });
    return true;
}

std::vector<FCImageInfo> CSearchFaceImageFileByORVIX::GetAllSubFaces(unsigned int start, unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Human bodies

struct CSearchFaceHumanFile::Data : PictureResults<HumanImageInfo>
{
};

CSearchFaceHumanFile::CSearchFaceHumanFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceHumanFile::~CSearchFaceHumanFile() = default;

void CSearchFaceHumanFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchFaceHumanFile::SearchHumanImages(std::vector<tessel::ICamera*> cameras,
                                             Cravel::HumanRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    if (!Admit(cameras, sources, "SearchHumanImages"))
    {
        return false;
    }
    std::vector<HumanImageInfo> found = Records<HumanImageInfo>(sources, details::IsoTime(description.strStartTime),
                                                                details::IsoTime(description.strEndTime), "human");
    for (HumanImageInfo& human : found)
    {
        human.vecAttributes = description.vecAttributes;
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), static_cast<unsigned int>(
                                                                               std::max(description.iMaxResults, 0))));
    return true;
}

std::vector<HumanImageInfo> CSearchFaceHumanFile::GetAllSubHumans(unsigned int start, unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Vehicles over the device HTTP interface

struct CSearchVehicleORVIXFile::Data : PictureResults<VehicleORVIXImageInfo>
{
};

CSearchVehicleORVIXFile::CSearchVehicleORVIXFile() : m_pData(std::make_shared<Data>()) {}
CSearchVehicleORVIXFile::~CSearchVehicleORVIXFile() = default;

void CSearchVehicleORVIXFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchVehicleORVIXFile::SearchVehicleORVIXImages(std::vector<tessel::ICamera*> cameras,
                                                       Cravel::VehicleRecognitionSearchDescriptionXML& description)
{
    std::vector<CameraSource> sources;
    if (!Admit(cameras, sources, "SearchVehicleORVIXImages"))
    {
        return false;
    }
    std::vector<VehicleORVIXImageInfo> found = Records<VehicleORVIXImageInfo>(
        sources, details::IsoTime(description.strStartTime), details::IsoTime(description.strEndTime), "vehicle");
    for (std::size_t index = 0; index < found.size(); ++index)
    {
        found[index].strPlate = "B" + std::to_string(20000 + index);
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), static_cast<unsigned int>(
                                                                               std::max(description.iMaxResults, 0))));
    return true;
}

std::vector<VehicleORVIXImageInfo> CSearchVehicleORVIXFile::GetAllSubVehicleORVIX(unsigned int start,
                                                                                  unsigned int count) const
{
    return m_pData->Range(start, count);
}

// ---- Face libraries

struct CSearchFaceLibFile::Data : PictureResults<FaceLibImageInfo>
{
};

CSearchFaceLibFile::CSearchFaceLibFile() : m_pData(std::make_shared<Data>()) {}
CSearchFaceLibFile::~CSearchFaceLibFile() = default;

void CSearchFaceLibFile::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchFaceLibFile::SearchFaceLibImages(const tessel::ICamera* camera, Cravel::FaceDataSearchCond& condition)
{
    std::vector<CameraSource> sources;
    if (!Admit(camera, sources, "SearchFaceLibImages", condition.strFDID))
    {
        return false;
    }
    std::vector<FaceLibImageInfo> found = Records<FaceLibImageInfo>(sources, 0, 0, "facelib");
    for (std::size_t index = 0; index < found.size(); ++index)
    {
        found[index].strFDID = condition.strFDID;
        found[index].strName = "Person " + std::to_string(index + 1);
    }
    StartOwnSearch(sources[0].record,
                   m_pData->NewSearch(std::move(found), static_cast<unsigned int>(std::max(condition.iMaxResults, 0))));
    return true;
}

std::vector<FaceLibImageInfo> CSearchFaceLibFile::GetAllSubFaceLibImages() const
{
    return m_pData->Range(0, 0xFFFFFFFF);
}

// ---- Face captures by JSON request

struct CSearchFaceImageFileByJson::Data : PictureResults<FaceImageByJsonInfo>
{
};

CSearchFaceImageFileByJson::CSearchFaceImageFileByJson() : m_pData(std::make_shared<Data>()) {}
CSearchFaceImageFileByJson::~CSearchFaceImageFileByJson() = default;

void CSearchFaceImageFileByJson::ClearOwnData()
{
    m_pData->Clear();
}

bool CSearchFaceImageFileByJson::SearchFaceImagesByJson(std::vector<tessel::ICamera*> cameras,
                                                        Cravel::CaptureSearchDescription& description)
{
    std::vector<CameraSource> sources;
    if (!Admit(cameras, sources, "SearchFaceImagesByJson"))
    {
        return false;
    }
    std::vector<FaceImageByJsonInfo> found = Records<FaceImageByJsonInfo>(
        sources, details::IsoTime(description.strStartTime), details::IsoTime(description.strEndTime), "capture");
    for (std::size_t index = 0; index < found.size(); ++index)
    {
        found[index].strFaceID = "face-" + std::to_string(index + 1);
    }
    StartOwnSearch(sources[0].record, m_pData->NewSearch(std::move(found), static_cast<unsigned int>(
                                                                               std::max(description.iMaxResults, 0))));
    return true;
}

std::vector<FaceImageByJsonInfo> CSearchFaceImageFileByJson::GetAllSubFaceImagesByJson(unsigned int start,
                                                                                       unsigned int count) const
{
    return m_pData->Range(start, count);
}
} // namespace Rekmo
