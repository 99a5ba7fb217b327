#pragma once
// What a found record file looks like on the time slider: its colour, the name of its record type and the
// unified record type code the pages filter by.

#include <OxelGUIToolkit/TimeSliderData.h>
#include <Rekmo/ATMRecordFileType.h>
#include <Rekmo/RecordFileType.h>

#include <QtCore/QString>

namespace Rekmo
{
class CPlaybackFile;
}

namespace OxelPlayWindow
{
class CParsePlaybackFile
{
public:
    // The segment's integer becomes the file's kind, or its record type for the kinds that have one. A type
    // without a colour leaves the caller's brush.
    static void ParseFiles(Rekmo::CPlaybackFile* file, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
    static void ParseFile(int recordType, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment, int);
    static void ParseATMFile(int recordType, OxelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
    // Null for a file of no record type.
    static QString ParseFiles(Rekmo::CPlaybackFile* file);
    static QString GetRecordFileName(int recordType);
    static QString GetRecordFlieNameWithCard(int recordType);
    // -1 when the file has no unified code.
    static int ParseRecordFileType(Rekmo::CPlaybackFile* file);
    static int GetType(Rekmo::RecordFileType::Type type);
    static int GetType(Rekmo::ATMRecordFileType::Type type);
};
} // namespace OxelPlayWindow
