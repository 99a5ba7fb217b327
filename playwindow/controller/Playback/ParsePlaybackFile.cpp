#include "playwindow/controller/Playback/ParsePlaybackFile.h"

#include <Rekmo/DVRContinuousFile.h>
#include <Rekmo/NASContinuousFile.h>
#include <Rekmo/NVRContinuousFile.h>
#include <Rekmo/QueltFile.h>

#include <QtCore/QCoreApplication>

namespace OxelPlayWindow
{
namespace
{
struct RecordTypeEntry
{
    int type;
    const char* name;
    int code;
    QRgb colour; // 0: no colour
};

constexpr QRgb kSchedule = 0xFF637DEC;  // (99, 125, 236)
constexpr QRgb kEvent = 0xFFF8477E;     // (248, 71, 126)
constexpr QRgb kATMMotion = 0xFFF3BA70; // (243, 186, 112)
constexpr QRgb kATMAlarm = 0xFFC5712D;  // (197, 113, 45)
constexpr QRgb kCommand = 0xFF15B89B;   // (21, 184, 155)
constexpr QRgb kManual = 0xFFF7C705;    // (247, 199, 5)
constexpr QRgb kKindThree = 0xFFFFEF0B; // (255, 239, 11)
const char* const kIntelligentDetection = QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection");

const RecordTypeEntry kOrdinary[] = {
    {0, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule"), 1, kSchedule},
    {1, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), 2, kEvent},
    {2, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm"), 4, kEvent},
    {3, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm | Motion"), 3, kEvent},
    {4, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm & Motion"), 5, kEvent},
    {5, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), 6, kCommand},
    {6, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record"), 8, kManual},
    {9, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record"), 9, kEvent},
    {10, QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm"), 10, kEvent},
    {11, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm"), 11, kEvent},
    {12, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm"), 12, kEvent},
    {13, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event"), 7, kEvent},
    {15, kIntelligentDetection, 19, kEvent},
    {16, kIntelligentDetection, 19, kEvent},
    {17, kIntelligentDetection, 19, kEvent},
    {18, kIntelligentDetection, 19, kEvent},
    {19, kIntelligentDetection, 19, kEvent},
    {20, kIntelligentDetection, 19, kEvent},
    {22, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Synchronize Record"), 26, kEvent},
    {23, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Move Back Record"), 27, kEvent},
    {25, QT_TRANSLATE_NOOP("CParsePlaybackFile", "POS"), 25, kEvent},
    {34, kIntelligentDetection, 19, kEvent},
    {36, kIntelligentDetection, 19, kEvent},
    {37, kIntelligentDetection, 19, kEvent},
    {38, kIntelligentDetection, 19, kEvent},
    {42, kIntelligentDetection, 19, kEvent},
    {52, kIntelligentDetection, 19, kEvent},
    {255, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All"), -1, 0},
};

const RecordTypeEntry kATM[] = {
    {0, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule"), 1, kSchedule},
    {1, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection"), 2, kATMMotion},
    {2, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Approach Alarm"), 14, kATMAlarm},
    {3, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashOut Alarm"), 15, kATMAlarm},
    {4, QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashIn Alarm"), 16, kATMAlarm},
    {5, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command"), 6, kCommand},
    {6, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record"), 8, kManual},
    {7, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Vibration Alarm"), 17, kATMAlarm},
    {8, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Environment Alarm"), 18, kATMAlarm},
    {9, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record"), 9, kEvent},
    {10, QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm"), 10, kEvent},
    {11, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm"), 11, kEvent},
    {12, QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm"), 12, kEvent},
    {13, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event"), 7, kEvent},
    {15, kIntelligentDetection, 19, kEvent},
    {16, kIntelligentDetection, 19, kEvent},
    {17, kIntelligentDetection, 19, kEvent},
    {18, kIntelligentDetection, 19, kEvent},
    {19, kIntelligentDetection, 19, kEvent},
    {20, kIntelligentDetection, 19, kEvent},
    {255, QT_TRANSLATE_NOOP("CParsePlaybackFile", "All"), -1, 0},
};

template <size_t N> const RecordTypeEntry* Find(const RecordTypeEntry (&table)[N], int type)
{
    for (const RecordTypeEntry& entry : table)
    {
        if (entry.type == type)
        {
            return &entry;
        }
    }
    return nullptr;
}

template <size_t N>
void Colour(const RecordTypeEntry (&table)[N], int type, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment)
{
    const RecordTypeEntry* entry = Find(table, type);
    if (entry != nullptr && entry->colour != 0)
    {
        segment.brush = QBrush(QColor::fromRgba(entry->colour), Qt::SolidPattern);
    }
}

template <size_t N> QString Name(const RecordTypeEntry (&table)[N], int type)
{
    const RecordTypeEntry* entry = Find(table, type);
    return entry != nullptr ? QCoreApplication::translate("CParsePlaybackFile", entry->name) : QString("");
}

template <size_t N> int Code(const RecordTypeEntry (&table)[N], int type)
{
    const RecordTypeEntry* entry = Find(table, type);
    return entry != nullptr ? entry->code : -1;
}

// The record type and card flag of the continuous kinds; false for another kind or a file of the wrong class.
bool ContinuousFile(const Rekmo::CPlaybackFile* file, int& recordType, bool& card)
{
    auto take = [&](const auto* continuous)
    {
        if (continuous == nullptr)
        {
            return false;
        }
        recordType = continuous->GetRecordType();
        card = continuous->IsCardFile();
        return true;
    };
    switch (file != nullptr ? file->GetFileKind() : -1)
    {
    case Rekmo::CPlaybackFile::FILE_KIND_DVR_CONTINUOUS:
        return take(dynamic_cast<const Rekmo::CDVRContinuousFile*>(file));
    case Rekmo::CPlaybackFile::FILE_KIND_NAS_CONTINUOUS:
        return take(dynamic_cast<const Rekmo::CNASContinuousFile*>(file));
    case Rekmo::CPlaybackFile::FILE_KIND_NVR_CONTINUOUS:
        return take(dynamic_cast<const Rekmo::CNVRContinuousFile*>(file));
    default:
        return false;
    }
}

const Rekmo::CQueltFile* QueltFile(const Rekmo::CPlaybackFile* file)
{
    return file != nullptr && file->GetFileKind() == Rekmo::CPlaybackFile::FILE_KIND_QUELT
               ? dynamic_cast<const Rekmo::CQueltFile*>(file)
               : nullptr;
}
} // namespace

void CParsePlaybackFile::ParseFiles(Rekmo::CPlaybackFile* file,
                                    OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment)
{
    if (file == nullptr)
    {
        return;
    }
    const int kind = file->GetFileKind();
    segment.iType = kind;
    int recordType = 0;
    bool card = false;
    switch (kind)
    {
    case 1:
    case 4:
    case 5:
        if (ContinuousFile(file, recordType, card))
        {
            card ? ParseATMFile(recordType, segment) : ParseFile(recordType, segment, 0);
            segment.iType = recordType;
        }
        break;
    case 8:
        if (const Rekmo::CQueltFile* quelt = QueltFile(file))
        {
            ParseFile(quelt->GetRecordType(), segment, 0);
            segment.iType = quelt->GetRecordType();
        }
        break;
    case 2:
        segment.brush = QBrush(QColor::fromRgba(kATMAlarm), Qt::SolidPattern);
        break;
    case 3:
        segment.brush = QBrush(QColor::fromRgba(kKindThree), Qt::SolidPattern);
        break;
    case 6:
    case 7:
        segment.brush = QBrush(Qt::red, Qt::SolidPattern);
        break;
    default:
        break;
    }
}

void CParsePlaybackFile::ParseFile(int recordType, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment, int)
{
    Colour(kOrdinary, recordType, segment);
}

void CParsePlaybackFile::ParseATMFile(int recordType, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment)
{
    Colour(kATM, recordType, segment);
}

QString CParsePlaybackFile::ParseFiles(Rekmo::CPlaybackFile* file)
{
    int recordType = 0;
    bool card = false;
    if (ContinuousFile(file, recordType, card))
    {
        // Network storage names its files from the ordinary table whatever the card flag says.
        const bool atm = card && file->GetFileKind() != Rekmo::CPlaybackFile::FILE_KIND_NAS_CONTINUOUS;
        return atm ? GetRecordFlieNameWithCard(recordType) : GetRecordFileName(recordType);
    }
    if (const Rekmo::CQueltFile* quelt = QueltFile(file))
    {
        return GetRecordFileName(quelt->GetRecordType());
    }
    return QString();
}

QString CParsePlaybackFile::GetRecordFileName(int recordType)
{
    return Name(kOrdinary, recordType);
}

QString CParsePlaybackFile::GetRecordFlieNameWithCard(int recordType)
{
    return Name(kATM, recordType);
}

int CParsePlaybackFile::ParseRecordFileType(Rekmo::CPlaybackFile* file)
{
    int recordType = 0;
    bool card = false;
    if (ContinuousFile(file, recordType, card))
    {
        return card ? GetType(static_cast<Rekmo::ATMRecordFileType::Type>(recordType))
                    : GetType(static_cast<Rekmo::RecordFileType::Type>(recordType));
    }
    if (const Rekmo::CQueltFile* quelt = QueltFile(file))
    {
        return GetType(static_cast<Rekmo::RecordFileType::Type>(quelt->GetRecordType()));
    }
    switch (file != nullptr ? file->GetFileKind() : -1)
    {
    case 2:
        return 20;
    case 3:
        return 22;
    case 6:
    case 7:
        return 21;
    default:
        return -1;
    }
}

int CParsePlaybackFile::GetType(Rekmo::RecordFileType::Type type)
{
    return Code(kOrdinary, static_cast<int>(type));
}

int CParsePlaybackFile::GetType(Rekmo::ATMRecordFileType::Type type)
{
    return Code(kATM, static_cast<int>(type));
}
} // namespace OxelPlayWindow
