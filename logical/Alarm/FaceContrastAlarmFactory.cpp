#include "logical/Alarm/FaceContrastAlarmFactory.h"

#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/IntelAlarmSteps.h"
#include "logical/Alarm/IntelligentAlarm.h"
#include "logical/Common/AlarmDetailsTranslation.h"
#include "logical/Common/ConvertUtil.h"
#include "logical/Common/ProvinceCityMap.h"
#include "logical/InterfaceSet.h"

#include <Cravel/FDnameXmlParseConfig.h>
#include <Cravel/PersonnalInfoExtendListConfig.h>
#include <OxelGUIToolkit/GUIToolkit.h>
#include <Tamber/Log.h>
#include <Tamber/Singleton.h>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <algorithm>
#include <cmath>
#include <new>

namespace tessel
{
namespace
{
constexpr const char* kLogCategory = "[FaceContrastAlarm]";

// The native places of the details, filled by the factory's constructor and then only read on the alarm
// work thread.
CProvinceCityMap g_faceDataPublic;

std::string Converted(const std::string& utf8)
{
    return OxelGUIToolkit::ConvertFromUnicode(QString::fromUtf8(utf8.c_str()), nullptr);
}

std::string Converted(const QString& text)
{
    return OxelGUIToolkit::ConvertFromUnicode(text, nullptr);
}

void FillExtensionLines(IntelAlarmInfoStruct& info, const unsigned char* document, unsigned int length)
{
    if (document == nullptr || length == 0)
    {
        return;
    }
    Cravel::PersonnalInfoExtendListConfig config("");
    config.Parse(IntelSteps::CopyDeviceText(reinterpret_cast<const char*>(document), length));
    std::string* lines[] = {&info.strExtendLine1, &info.strExtendLine2, &info.strExtendLine3, &info.strExtendLine4};
    const auto& entries = config.GetList();
    // By position: a disabled or nameless entry leaves its line empty, later ones do not move up.
    for (std::size_t i = 0; i < std::size(lines) && i < entries.size(); ++i)
    {
        if (entries[i].byEnable != 0 && !entries[i].strName.empty())
        {
            *lines[i] = Converted(entries[i].strName + ":" + entries[i].strValue);
        }
    }
}

// Appends the separator and the labelled value when the value is there.
void AppendPart(std::string& text, const std::string& label, const std::string& value, const char* suffix = "")
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    if (!value.empty())
    {
        text += t.m_strComma + label + t.m_strColon + value + suffix;
    }
}

// A pixel value, truncated; a region the device filled with values out of any range (not a number, or
// beyond what a pixel count can be) gives nothing to cut rather than an undefined conversion.
int Truncated(float value)
{
    constexpr float kLimit = 1.0e8F;
    return std::isfinite(value) && value > -kLimit && value < kLimit ? static_cast<int>(value) : 0;
}

// The captured face: the cut-out of the decoded scene as JPEG at quality 50, or nothing when the scene does
// not decode.
bool CutOutFace(const unsigned char* scene, unsigned int length, const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record,
                QByteArray& jpeg, AlarmPictureRect& rect)
{
    QImage image;
    if (scene == nullptr || !image.loadFromData(scene, static_cast<int>(length)))
    {
        TLOG_DEBUG(kLogCategory, "Failed to load image");
        return false;
    }
    rect = details::FaceCutOutRect(record.fFaceX, record.fFaceY, record.fFaceWidth, record.fFaceHeight);
    if (rect.fWidth != 0.0F || rect.fHeight != 0.0F || rect.fX != 0.0F || rect.fY != 0.0F)
    {
        const float width = static_cast<float>(image.width());
        const float height = static_cast<float>(image.height());
        image = image.copy(Truncated(width * rect.fX), Truncated(height * rect.fY), Truncated(width * rect.fWidth),
                           Truncated(height * rect.fHeight));
    }
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "JPG", 50);
}
} // namespace

namespace details
{
AlarmPictureRect FaceCutOutRect(float x, float y, float width, float height)
{
    AlarmPictureRect rect;
    // A region that is not a number is taken as none.
    const bool finite = std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
    if (!finite || (x == 0.0F && y == 0.0F && width == 0.0F && height == 0.0F))
    {
        return rect;
    }
    rect.fX = std::max(0.0F, x - width);
    rect.fY = std::max(0.0F, y - height);
    rect.fWidth = 3.0F * width + rect.fX > 1.0F ? 1.0F - rect.fX : 3.0F * width;
    rect.fHeight = 3.0F * height + rect.fY > 1.0F ? 1.0F - rect.fY : 3.0F * height;
    return rect;
}

std::string GetAlarmDetails(IntelAlarmInfoStruct& info, const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record,
                            const unsigned char* personDocument, const unsigned int& personLength,
                            const unsigned char* libraryDocument, const unsigned int& libraryLength)
{
    const AlarmDetailsTranslation& t = g_struAlarmDetailsTranslation;
    FillExtensionLines(info, personDocument, personLength);
    if (libraryDocument != nullptr && libraryLength != 0)
    {
        const Cravel::FDnameXmlParseConfig library(
            IntelSteps::CopyDeviceText(reinterpret_cast<const char*>(libraryDocument), libraryLength));
        info.strFDName = Converted(library.GetFirstText());
        info.strFDSecondText = Converted(library.GetSecondText());
    }

    if (record.byAge == 0)
    {
        TLOG_DEBUG(kLogCategory, "face snap alarm iAge = %d", record.byAge);
    }
    info.strAge = record.byAge == 255 || record.byAge < 1 ? std::string() : IntToStdString(record.byAge);
    info.strAgeGroup = IntelSteps::AgeGroupWord(record.byAgeGroup);
    info.strGlasses = record.byEyeGlass == 1   ? t.m_strWearGlasses
                      : record.byEyeGlass == 2 ? t.m_strNoGlasses
                                               : std::string();
    info.strSnapSex = record.bySex == 1 ? t.m_strMale : record.bySex == 2 ? t.m_strFemale : std::string();

    info.strSimilarity = IntelSteps::SimilarityText(record.fSimilarity);
    info.strName = IntelSteps::FixedText(record.szName);
    // Without a library face the match's gender and document kind are not shown.
    const bool hasLibraryFace = record.dwModelPicLen != 0;
    if (record.byMatchSex > 1)
    {
        TLOG_DEBUG(kLogCategory, "face snap alarm iSex = %d", record.byMatchSex);
    }
    info.strSex = !hasLibraryFace          ? std::string()
                  : record.byMatchSex == 0 ? t.m_strMale
                  : record.byMatchSex == 1 ? t.m_strFemale
                                           : std::string();
    info.strCertificateType = !hasLibraryFace                 ? std::string()
                              : record.byCertificateType == 0 ? t.m_strIDCard
                              : record.byCertificateType == 2 ? t.m_strOfficerID
                              : record.byCertificateType == 3 ? t.m_strIDTypeCode3
                                                              : std::string();
    const int province = record.iNativePlace / 10000;
    const int city = record.iNativePlace / 100 - province * 100;
    info.strProvince = Converted(g_faceDataPublic.GetProvinceName(province));
    info.strCity = Converted(g_faceDataPublic.GetCityName(province, city));
    info.strBirthDate = IntelSteps::FixedText(record.szBirthDate);
    info.strCertificateNumber = IntelSteps::FixedText(record.szCertificateNumber);
    info.strThreshold = record.wThreshold == 0 ? std::string() : IntToStdString(record.wThreshold);

    std::string text;
    if (!info.strAgeGroup.empty())
    {
        text = t.m_strAgeGroup + info.strAgeGroup;
    }
    if (!info.strGlasses.empty())
    {
        text += (text.empty() ? std::string() : t.m_strComma) + info.strGlasses;
    }
    if (!info.strName.empty())
    {
        text += (text.empty() ? std::string() : t.m_strComma) + t.m_strName + t.m_strColon + info.strName;
    }
    AppendPart(text, t.m_strSimilarity, info.strSimilarity, "%");
    AppendPart(text, t.m_strGender, info.strSex);
    AppendPart(text, t.m_strProvince, info.strProvince);
    AppendPart(text, t.m_strIDType, info.strCertificateType);
    AppendPart(text, t.m_strIDNo, info.strCertificateNumber);
    AppendPart(text, t.m_strDateOfBirth, info.strBirthDate);
    AppendPart(text, t.m_strFacePictureLibraryName, info.strFDName);
    AppendPart(text, t.m_strThreshold, info.strThreshold);
    for (const std::string* line :
         {&info.strExtendLine1, &info.strExtendLine2, &info.strExtendLine3, &info.strExtendLine4})
    {
        if (!line->empty())
        {
            text += t.m_strComma + *line;
        }
    }
    return text;
}
} // namespace details

CFaceContrastAlarmFactory::CFaceContrastAlarmFactory()
{
    g_faceDataPublic.InitProvinceCityMap();
}

void CFaceContrastAlarmFactory::ReceiveRawData(int command, DAXO_ALARMER* alarmer, char* info, unsigned int length)
{
    // A record in memory mode without its captured face is no comparison to show.
    if (info != nullptr && length >= sizeof(tagDAXO_VCA_FACESNAP_MATCH_ALARM))
    {
        const auto* record = reinterpret_cast<const tagDAXO_VCA_FACESNAP_MATCH_ALARM*>(info);
        if ((record->pFacePicBuffer == nullptr || record->dwFacePicLen == 0) && record->byPicTransType == 0)
        {
            return;
        }
    }
    CFaceContrastAlarmTask* task = TakeRecordTask<RawFaceContrastAlarm>(
        "CFaceContrastAlarmFactory", [this](const RawFaceContrastAlarm& raw) { ProduceEIT(raw); }, command, alarmer,
        info, length);
    if (task == nullptr)
    {
        return;
    }
    RawFaceContrastAlarm& raw = task->GetRaw();
    const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record = raw.struRecord;
    try
    {
        if (record.byPicTransType == 1)
        {
            raw.strScenePicUrl = IntelSteps::CopyDeviceText(record.pSnapPicBuffer, record.dwSnapPicLen);
            raw.strLibraryPicUrl = IntelSteps::CopyDeviceText(record.pModelPicBuffer, record.dwModelPicLen);
        }
        else if (record.byPicTransType == 0)
        {
            raw.vecPicIDs.reserve(2);
            if (record.pFacePicBuffer != nullptr && record.dwFacePicLen != 0)
            {
                raw.vecPicBuffers.push_back(
                    {reinterpret_cast<unsigned char*>(record.pFacePicBuffer), record.dwFacePicLen, {}, 0});
                raw.uiFacePicID = IntelSteps::KeepPicture(record.pFacePicBuffer, record.dwFacePicLen);
            }
            if (record.pModelPicBuffer != nullptr && record.dwModelPicLen != 0)
            {
                raw.vecPicBuffers.push_back(
                    {reinterpret_cast<unsigned char*>(record.pModelPicBuffer), record.dwModelPicLen, {}, 0});
            }
            raw.vecPicIDs.push_back(IntelSteps::KeepPicture(record.pModelPicBuffer, record.dwModelPicLen));
            raw.vecPicIDs.push_back(IntelSteps::KeepPicture(record.pSnapPicBuffer, record.dwSnapPicLen));
            Tamber::CSingleton<CAlarmImageBufferSaver>::Instance()->RestoreAlarmPicBuffer(raw.vecPicBuffers);
        }
        raw.strPersonInfoExtend = IntelSteps::CopyDeviceText(record.pPersonInfoExtend, record.dwPersonInfoExtendLen);
        raw.strFDDescription = IntelSteps::CopyDeviceText(record.pFDDescription, record.dwFDDescriptionLen);
    }
    catch (const std::bad_alloc&)
    {
        details::FreeKeptPicture(raw.uiFacePicID);
        for (const unsigned int picID : raw.vecPicIDs)
        {
            details::FreeKeptPicture(picID);
        }
        delete task;
        details::LogAlarmTaskNoMemory("CFaceContrastAlarmFactory", command);
        return;
    }
    const unsigned int facePicID = raw.uiFacePicID;
    const unsigned int libraryPicID = raw.vecPicIDs.empty() ? ALARM_NO_ID : raw.vecPicIDs[0];
    const unsigned int scenePicID = raw.vecPicIDs.empty() ? ALARM_NO_ID : raw.vecPicIDs[1];
    IntelSteps::PostOrFreePictures(task, {facePicID, libraryPicID, scenePicID});
}

void CFaceContrastAlarmFactory::ProduceEIT(const RawFaceContrastAlarm& raw)
{
    const tagDAXO_VCA_FACESNAP_MATCH_ALARM& record = raw.struRecord;
    const auto freeAll = [&raw]
    {
        details::FreeKeptPicture(raw.uiFacePicID);
        for (const unsigned int picID : raw.vecPicIDs)
        {
            details::FreeKeptPicture(picID);
        }
    };
    AbstractChannelStruct channel;
    if (!IntelSteps::FindIntelChannel(channel, record.byChannel, raw.GetLoginID()))
    {
        freeAll();
        TLOG_ERROR(kLogCategory, "Faile to GetAbstractChannelStrcut , ChannelNo : %d",
                   static_cast<int>(record.byChannel));
        return;
    }
    IntelAlarmInfoStruct info;
    std::vector<AlarmPictureBufferInfo> pictures = raw.vecPicBuffers;
    if (record.byPicTransType == 1)
    {
        info.strScenePicUrl = raw.strScenePicUrl;
        info.strLibraryPicUrl = raw.strLibraryPicUrl;
        AbstractNorvDeviceStruct device;
        Tamber::CSingleton<CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(device,
                                                                                           channel.strDeviceGUID);
        unsigned char* scene = nullptr;
        unsigned int sceneLength = 0;
        unsigned char* library = nullptr;
        unsigned int libraryLength = 0;
        QByteArray face;
        std::vector<AlarmPictureRect> rects;
        if (!raw.strScenePicUrl.empty())
        {
            IntelSteps::DownloadPicture(scene, sceneLength, raw.strScenePicUrl, device);
            AlarmPictureRect rect;
            if (CutOutFace(scene, sceneLength, record, face, rect))
            {
                rects.push_back(rect);
                pictures.push_back(
                    {reinterpret_cast<unsigned char*>(face.data()), static_cast<unsigned int>(face.size()), rects, 0});
                info.fFaceX = rect.fX;
                info.fFaceY = rect.fY;
                info.fFaceWidth = rect.fWidth;
                info.fFaceHeight = rect.fHeight;
            }
        }
        if (!raw.strLibraryPicUrl.empty())
        {
            IntelSteps::DownloadPicture(library, libraryLength, raw.strLibraryPicUrl, device);
            pictures.push_back({library, libraryLength, rects, 0});
        }
        // The copies in the alarm picture buffer are what the record points at.
        Tamber::CSingleton<CAlarmImageBufferSaver>::Instance()->RestoreAlarmPicBuffer(pictures);
        IntelSteps::FreeDownloadedPicture(scene);
        IntelSteps::FreeDownloadedPicture(library);
    }
    const std::string text =
        details::GetAlarmDetails(info, record, reinterpret_cast<const unsigned char*>(raw.strPersonInfoExtend.data()),
                                 static_cast<unsigned int>(raw.strPersonInfoExtend.size()),
                                 reinterpret_cast<const unsigned char*>(raw.strFDDescription.data()),
                                 static_cast<unsigned int>(raw.strFDDescription.size()));
    info.bValid = true;
    const int type = record.byListType == 1 ? 100506 : 100103;
    const std::time_t now = std::time(nullptr);
    IAlarm* alarm = nullptr;
    try
    {
        alarm =
            new CFaceContrastAlarm(details::AlarmCode(type), channel.strDeviceGUID, channel.strDeviceName,
                                   channel.eDeviceCategory, channel.strPluginID, now, channel.strChannelGUID,
                                   channel.strChannelName, now, text, raw.uiFacePicID, raw.vecPicIDs, pictures, info);
    }
    catch (const std::bad_alloc&)
    {
        freeAll();
        throw;
    }
    // The record keeps the captured face ID (the windows show the face from the picture buffer): the face goes
    // to the storage server with the library face and the scene, so that the alarm log shows it.
    details::PushOneAlarm(alarm);
}
} // namespace tessel
