#include "ui/Public/PublicWidget/DataTransPublic.h"

#include <OxelGUIToolkit/ComboBox.h>

#include <QtCore/QVariant>

#include <cstddef>

namespace Tessel
{
namespace
{
struct Word
{
    const char* keyword;
    const char* text; // source text in the context of CDataTransPublic
};

struct Number
{
    const char* keyword;
    int number;
};

const Word kAgeGroupWords[] = {
    {"infant", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Infant")},
    {"kid", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Child")},
    {"child", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Youngster")},
    {"teenager", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Adolescent")},
    {"young", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Youth")},
    {"prime", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Prime")},
    {"middle", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Middle-Life")},
    {"middleAged", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Middle-Age")},
    {"old", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Old-Age")},
};
const char* const kAgeGroupLabel = QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Age Group: ");
const Word kGenderWords[] = {
    {"male", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Male")},
    {"female", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Female")},
};
const char* const kGenderLabel = QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Gender: ");
const Word kGlassWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Wear Glasses")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Not wear Glasses")},
    {"sunglasses", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "With Sunglasses")},
};
const Word kMaskWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "With Gauze Mask")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "No Gauze Mask")},
};
const Word kSmileWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Smiling")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "No Facial Expression")},
};
const Word kJacetColorWords[] = {
    {"white", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "White")},
    {"silver", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Silver")},
    {"gray", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Gray")},
    {"black", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Black")},
    {"red", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Red")},
    {"deepBlue", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Dark Blue")},
    {"blue", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Blue")},
    {"yellow", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Yellow")},
    {"green", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Green")},
    {"brown", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Brown")},
    {"pink", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Pink")},
    {"purple", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Purple")},
    {"deepGray", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Dark Gray")},
    {"cyan", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Cyan")},
    {"orange", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Orange")},
    {"mixture", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Mixed")},
};
const char* const kJacetColorLabel = QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Tops color:");
// The plain answer of the yes-or-no attributes.
const Word kYesNoWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Yes")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "No")},
};
const char* const kBagLabel = QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Backpack:");
const char* const kRideLabel = QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Bicycle:");
const Word kVehicleDirectionWords[] = {
    {"eastWest", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From East to West")},
    {"westEast", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From West to East")},
    {"southNorth", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From South to North")},
    {"noerthSouth", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From North to South")},
    {"southeastToNorthwest", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From Southeast to Northwest")},
    {"northwestToSoutheast", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From Northwest to Southeast")},
    {"northeastToSouthwest", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From Northeast to Southwest")},
    {"southwestToNortheast", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "From Southwest to Northeast")},
    {"forward", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Forward")},
    {"back", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Backward")},
};
const Word kSafeBeltWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Buckled up")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Not Buckled up")},
};
const Word kSunBoardWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Lowered")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Raised")},
};
const Word kUserPhoneWords[] = {
    {"yes", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "On Phone")},
    {"no", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Not on Phone")},
};
const Number kAgeGroupNumbers[] = {{"child", 1}, {"young", 2},    {"middle", 3}, {"old", 4},       {"infant", 5},
                                   {"kid", 6},   {"teenager", 7}, {"prime", 8},  {"middleAged", 9}};
const Number kGenderNumbers[] = {{"male", 1}, {"female", 2}};
const Number kGlassNumbers[] = {{"yes", 1}, {"no", 2}, {"sunglasses", 3}};
const Number kNoYesNumbers[] = {{"no", 1}, {"yes", 2}};
const Number kExpressionNumbers[] = {{"poker-faced", 1}, {"happy", 2}, {"surprised", 3},    {"disgusted", 4},
                                     {"sad", 5},         {"angry", 6}, {"contemptuous", 7}, {"panic", 8}};
// The first item of a filter combo, before the attribute's words.
const Word kAllItem = {"unknown", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "All")};
const Word kUnknownItem = {"unknown", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Unknown")};
const Word kExpressionWords[] = {
    {"poker-faced", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Poker-faced")},
    {"happy", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Happy")},
    {"surprised", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Surprised")},
    {"disgusted", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Disgusted")},
    {"sad", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Sad")},
    {"angry", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Angry")},
    {"contemptuous", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Contemptuous")},
    {"panic", QT_TRANSLATE_NOOP("Tessel::CDataTransPublic", "Panic")},
};

// The label (when there is one) followed by the value of the first row of the keyword.
template <std::size_t N> QString Translate(const char* label, const Word (&words)[N], const std::string& keyword)
{
    for (const Word& word : words)
    {
        if (keyword == word.keyword)
        {
            return label == nullptr ? CDataTransPublic::tr(word.text)
                                    : CDataTransPublic::tr(label) + CDataTransPublic::tr(word.text);
        }
    }
    return QString();
}

template <std::size_t N> int NumberOf(const Number (&numbers)[N], const std::string& keyword)
{
    for (const Number& number : numbers)
    {
        if (keyword == number.keyword)
        {
            return number.number;
        }
    }
    return 0;
}

void Add(OxelGUIToolkit::CComboBox* comboBox, const Word& item)
{
    const QString text = CDataTransPublic::tr(item.text);
    comboBox->AddItem(text, text, QVariant(QString::fromUtf8(item.keyword)));
}

template <std::size_t N> void Fill(OxelGUIToolkit::CComboBox* comboBox, const Word& first, const Word (&items)[N])
{
    if (comboBox == nullptr)
    {
        return;
    }
    Add(comboBox, first);
    for (const Word& item : items)
    {
        Add(comboBox, item);
    }
}
} // namespace

CDataTransPublic::CDataTransPublic(QObject* parent) : QObject(parent) {}

QString CDataTransPublic::GetAgeGroupTrans(std::string keyword)
{
    return Translate(kAgeGroupLabel, kAgeGroupWords, keyword);
}

QString CDataTransPublic::GetGenderTrans(std::string keyword)
{
    return Translate(kGenderLabel, kGenderWords, keyword);
}

QString CDataTransPublic::GetGlassTrans(std::string keyword)
{
    return Translate(nullptr, kGlassWords, keyword);
}

QString CDataTransPublic::GetMaskTrans(std::string keyword)
{
    return Translate(nullptr, kMaskWords, keyword);
}

QString CDataTransPublic::GetSmileTrans(std::string keyword)
{
    return Translate(nullptr, kSmileWords, keyword);
}

QString CDataTransPublic::GetJacetColorTrans(std::string keyword)
{
    return Translate(kJacetColorLabel, kJacetColorWords, keyword);
}

QString CDataTransPublic::GetBagTrans(std::string keyword)
{
    return Translate(kBagLabel, kYesNoWords, keyword);
}

QString CDataTransPublic::GetRideTrans(std::string keyword)
{
    return Translate(kRideLabel, kYesNoWords, keyword);
}

QString CDataTransPublic::GetVehicleDirectionTrans(std::string keyword)
{
    return Translate(nullptr, kVehicleDirectionWords, keyword);
}

QString CDataTransPublic::GetSafeBeltTrans(std::string keyword)
{
    return Translate(nullptr, kSafeBeltWords, keyword);
}

QString CDataTransPublic::GetSunBoardTrans(std::string keyword)
{
    return Translate(nullptr, kSunBoardWords, keyword);
}

QString CDataTransPublic::GetUserPhoneTrans(std::string keyword)
{
    return Translate(nullptr, kUserPhoneWords, keyword);
}

QString CDataTransPublic::GetBeardTrans(std::string keyword)
{
    return Translate(nullptr, kYesNoWords, keyword);
}

QString CDataTransPublic::GetExpressionTrans(std::string keyword)
{
    return Translate(nullptr, kExpressionWords, keyword);
}

int CDataTransPublic::GetAgeGroupTransIndex(std::string keyword)
{
    return NumberOf(kAgeGroupNumbers, keyword);
}

int CDataTransPublic::GetGenderTransIndex(std::string keyword)
{
    return NumberOf(kGenderNumbers, keyword);
}

int CDataTransPublic::GetGlassTransIndex(std::string keyword)
{
    return NumberOf(kGlassNumbers, keyword);
}

int CDataTransPublic::GetMaskTransIndex(std::string keyword)
{
    return NumberOf(kNoYesNumbers, keyword);
}

int CDataTransPublic::GetBagTransIndex(std::string keyword)
{
    return NumberOf(kNoYesNumbers, keyword);
}

int CDataTransPublic::GetExpressionTransIndex(std::string keyword)
{
    return NumberOf(kExpressionNumbers, keyword);
}

int CDataTransPublic::GetBeardTransIndex(std::string keyword)
{
    return NumberOf(kNoYesNumbers, keyword);
}

int GetRideTransIndex(std::string keyword)
{
    return NumberOf(kNoYesNumbers, keyword);
}

void CDataTransPublic::InitAgeGroupComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kAllItem, kAgeGroupWords);
}

void CDataTransPublic::InitGenderComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kUnknownItem, kGenderWords);
}

void CDataTransPublic::InitTopColorComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kAllItem, kJacetColorWords);
}

void CDataTransPublic::InitGlassComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kUnknownItem, kYesNoWords);
}

void CDataTransPublic::InitBagComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kAllItem, kYesNoWords);
}

void CDataTransPublic::InitRideComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kAllItem, kYesNoWords);
}

void CDataTransPublic::InitSmileComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kUnknownItem, kYesNoWords);
}

void CDataTransPublic::InitMaskComboBox(OxelGUIToolkit::CComboBox* comboBox)
{
    Fill(comboBox, kUnknownItem, kYesNoWords);
}
} // namespace Tessel
