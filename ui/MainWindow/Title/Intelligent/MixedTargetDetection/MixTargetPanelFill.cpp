#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/Public/PublicWidget/PictureWidget.h"

#include <Journal/Reset.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace Tessel
{
namespace
{
using Face = tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo;
using Human = tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo;

MixTargetHandOverRecorder& Recorder()
{
    static auto* recorder = new MixTargetHandOverRecorder;
    return *recorder;
}

void ResetRecorder()
{
    Recorder() = nullptr;
}

const bool kRecorderReset = (Journal::AtResetState(&ResetRecorder), true);

const tessel::AlarmPictureRect kWhole{0.0F, 0.0F, 1.0F, 1.0F};

// The icon of a code from its list (index code - 1); none for 0 and codes past the list.
QString IconOf(std::uint32_t code, std::initializer_list<const char*> icons)
{
    if (code < 1 || code > icons.size())
    {
        return QString();
    }
    return MixTargetIconPath(QString::fromLatin1(*(icons.begin() + (code - 1))));
}

struct AgeGroup
{
    const char* icon;
    const char* text;
};

const AgeGroup kAgeGroups[] = {
    {"ageG_child_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Teenage")},
    {"ageG_young_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Youth")},
    {"ageG_middle_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Middle-aged")},
    {"ageG_old_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Elderly")},
    {"ageG_infant_sel .svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Infant")},
    {"ageG_kid_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Child")},
    {"ageG_teenager_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Adolescent")},
    {"ageG_prime_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Prime")},
    {"ageG_middleAged_sel.svg", QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Midage")},
};
} // namespace

MixTargetFontSizes FontSizesFor(E_MixTargetScreenGeometry geometry)
{
    static const MixTargetFontSizes kSizes[] = {{6, 9, 7}, {9, 12, 10}, {10, 13, 11}, {12, 15, 14}, {18, 20, 20}};
    const auto index = static_cast<unsigned int>(geometry);
    return kSizes[index < 4 ? index : 4];
}

QString ColorStyleSheet(tessel::E_IAPD_COLOR colour)
{
    static const char* const kColours[] = {
        "rgb(255, 255, 255);", "rgb(192,192,192);", "rgb(128, 128, 128);", "rgb(0, 0, 0);",
        "rgb(205, 34, 34);",   "rgb(0, 0, 139);",   "rgb(34, 93, 243);",   "rgb(234, 196, 26);",
        "rgb(34, 172, 56);",   "rgb(126, 67, 8);",  "rgb(230, 168, 179);", "rgb(171, 51, 173);",
        "rgb(47,79,79);",      "rgb(0, 255, 255);", "rgb(255, 165, 0);",   "rgb(34, 31, 53);",
    };
    const auto value = static_cast<std::uint32_t>(colour);
    const char* text = value >= 1 && value <= 16 ? kColours[value - 1] : "none;";
    return QStringLiteral("background-color: ") + QLatin1String(text);
}

QString StampText(const QDateTime& time)
{
    return time.toString(QStringLiteral("_yyyyMMddHHmmss_zzz"));
}

bool HasPicture(const tessel::AlarmPictureBufferInfo& picture)
{
    return picture.pPicData != nullptr && picture.uiPicLen != 0;
}

QString MixTargetIconPath(const QString& fileName)
{
    return (fileName.endsWith(QLatin1String("_nor.svg"))
                ? QStringLiteral(":/MixedTargetPropNor/Images/Alarm/MixedTargetAlarmDlg/PropertyNormal/")
                : QStringLiteral(":/MixedTargetPropSel/Images/Alarm/MixedTargetAlarmDlg/PropertySelect/")) +
           fileName;
}

void HandOverPicture(const MixTargetSavePicParam& param)
{
    if (Recorder())
    {
        Recorder()(param);
        return;
    }
    if (MixTargetSavePicMgr* saver = OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Current())
    {
        saver->AddItem(param);
    }
}

void SetHandOverRecorder(MixTargetHandOverRecorder recorder)
{
    Recorder() = std::move(recorder);
}

void ShowTargetPicture(const tessel::AlarmPictureBufferInfo& background, const tessel::AlarmPictureBufferInfo& sub,
                       bool saveBackground, CPictureWidget* widget, const QString& typeWord, const QString& camera,
                       const QString& stamp, const QString& namePart)
{
    MixTargetSavePicParam param;
    param.strFolder = camera;
    if (HasPicture(sub))
    {
        widget->ShowPictureByBuffer(sub.pPicData, sub.uiPicLen, kWhole, false);
        param.pPicBuf = sub.pPicData;
        param.dwPicLen = sub.uiPicLen;
    }
    else if (!background.vecRects.empty())
    {
        widget->ShowPictureByBuffer(background.pPicData, background.uiPicLen, background.vecRects.front(), false);
        param.pPicBuf = background.pPicData;
        param.dwPicLen = background.uiPicLen;
        param.struRect = background.vecRects.front();
    }
    param.strFileName = typeWord + QStringLiteral("_Sub") + namePart + stamp;
    HandOverPicture(param);
    if (HasPicture(background) && saveBackground)
    {
        MixTargetSavePicParam whole;
        whole.strFolder = camera;
        whole.pPicBuf = background.pPicData;
        whole.dwPicLen = background.uiPicLen;
        whole.strFileName = typeWord + QStringLiteral("_Bk") + namePart + stamp;
        HandOverPicture(whole);
    }
}

void ShowFaceOfHuman(const Human& human, const Face& face, CPictureWidget* widget, const QString& camera,
                     const QString& stamp)
{
    const QString faceWord = CMixTargetSetupWid::GetObjType(tessel::INTEL_OBJECT_FACE);
    if (human.bFaceInBackground == 0)
    {
        ShowTargetPicture(face.struBackgroundPic, face.struSubPic, face.bSaveBackground != 0, widget, faceWord, camera,
                          stamp);
        return;
    }
    const tessel::AlarmPictureBufferInfo& background = human.struBackgroundPic;
    if (background.vecRects.size() < 2)
    {
        return;
    }
    widget->ShowPictureByBuffer(background.pPicData, background.uiPicLen, background.vecRects[1], false);
    MixTargetSavePicParam param;
    param.strFolder = camera;
    param.pPicBuf = background.pPicData;
    param.dwPicLen = background.uiPicLen;
    param.struRect = background.vecRects[1];
    param.strFileName = faceWord + QStringLiteral("_Sub") + stamp;
    HandOverPicture(param);
}

void ShowPlatePicture(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, CPictureWidget* widget,
                      const QString& camera, const QString& fileName)
{
    MixTargetSavePicParam param;
    param.strFolder = camera;
    param.strFileName = fileName;
    const tessel::AlarmPictureBufferInfo& sub = vehicle.struPlateSubPic;
    const tessel::AlarmPictureBufferInfo& background = vehicle.struPlateBackgroundPic;
    if (HasPicture(sub))
    {
        widget->ShowPictureByBuffer(sub.pPicData, sub.uiPicLen, kWhole, false);
        param.pPicBuf = sub.pPicData;
        param.dwPicLen = sub.uiPicLen;
    }
    else if (!background.vecRects.empty() &&
             !(background.vecRects[0].fX == 0.0F && background.vecRects[0].fY == 0.0F &&
               background.vecRects[0].fWidth == 0.0F && background.vecRects[0].fHeight == 0.0F))
    {
        widget->ShowPictureByBuffer(background.pPicData, background.uiPicLen, background.vecRects[0], false);
        param.pPicBuf = background.pPicData;
        param.dwPicLen = background.uiPicLen;
        param.struRect = background.vecRects[0];
    }
    else
    {
        return;
    }
    HandOverPicture(param);
}

void PaintTargetPanel(QWidget* panel, const QColor& accent, bool frameLines)
{
    const int w = panel->width();
    const int h = panel->height();
    QPainter painter(panel);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(QRect(2, 2, w - 4, h - 4), QColor(60, 101, 165, 38));
    if (frameLines)
    {
        const QColor line(0x3A, 0x53, 0x83);
        painter.setPen(QPen(line, 1));
        painter.drawLine(0, 1, w, 1);
        painter.drawLine(1, h - 2, w, h - 2);
        painter.drawLine(1, 0, 1, h - 2);
        painter.setPen(QPen(line, 2));
        painter.drawLine(w - 8, 1, w, 1);
        painter.drawLine(w - 1, 2, w - 1, 8);
        painter.drawLine(w - 8, h - 1, w, h - 1);
        painter.drawLine(w - 1, h - 8, w - 1, h);
    }
    const QPoint triangle[] = {QPoint(0, 0), QPoint(0, 14), QPoint(14, 0)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawPolygon(triangle, 3);
}

QString CMixTargetRowWalker::Text(const char* text) const
{
    return QCoreApplication::translate(m_context, text);
}

bool CMixTargetRowWalker::Row(bool shown, const char* label, const QString& icon, int colour, unsigned int number,
                              bool isNumber)
{
    if (m_index >= m_items.size())
    {
        return false;
    }
    if (!shown)
    {
        return true;
    }
    CMixTargetPropItem* item = m_items[m_index++];
    if (colour >= 0)
    {
        item->SetColor(static_cast<tessel::E_IAPD_COLOR>(colour));
    }
    item->SetText(Text(label));
    if (isNumber)
    {
        item->SetNumber(number);
    }
    item->SetPic(icon);
    return m_index < m_items.size();
}

void CMixTargetRowWalker::FaceRows(std::uint32_t selection, const Face& face)
{
    (void)(Row((selection & ATTR_AGE) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Age"), QString(), -1,
               face.nAge, true) &&
           Row((selection & ATTR_GENDER) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Gender"),
               IconOf(face.nGender, {"male_sel.svg", "female_sel.svg"})) &&
           Row((selection & ATTR_GLASSES) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Glasses"),
               IconOf(face.nGlasses, {"glasses_sel.svg", "glasses_nor.svg"})));
}

void CMixTargetRowWalker::HumanRows(std::uint32_t s, const Human& h, std::uint32_t faceSelection,
                                    const char* glassesLabel)
{
    const bool ageGroupKnown = h.nAgeGroup >= 1 && h.nAgeGroup <= 9;
    const AgeGroup* group = ageGroupKnown ? &kAgeGroups[h.nAgeGroup - 1] : nullptr;
    (void)(Row((s & ATTR_TOPS) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Tops"),
               IconOf(h.nSleeve, {"short_Sleeve_sel.svg", "long_Sleeve_sel.svg"}), static_cast<int>(h.eTopsColor)) &&
           Row((s & ATTR_BOTTOMS) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Bottoms"),
               IconOf(h.nBottoms, {"short_trousers_sel.svg", "long_trousers_sel.svg", "skirt_sel.svg"}),
               static_cast<int>(h.eBottomsColor)) &&
           Row((s & ATTR_GENDER) != 0 && (faceSelection & ATTR_GENDER) == 0,
               QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Gender"),
               IconOf(h.nGender, {"male_sel.svg", "female_sel.svg"})) &&
           Row((s & ATTR_GLASSES) != 0 && (faceSelection & ATTR_GLASSES) == 0, glassesLabel,
               IconOf(h.nGlasses, {"glasses_sel.svg", "glasses_nor.svg"})) &&
           Row((s & ATTR_BACKPACK) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Backpack"),
               IconOf(h.nBackpack, {"bag_nor.svg", "bag_sel.svg"})) &&
           Row((s & ATTR_CARRY) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Carry"),
               IconOf(h.nCarry, {"thing_nor.svg", "thing_sel.svg"})) &&
           Row((s & ATTR_HAT) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Hat"),
               IconOf(h.nHat, {"hat_nor.svg", "hat_sel.svg"})) &&
           Row((s & ATTR_MASK) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Mask"),
               IconOf(h.nMask, {"mask_nor.svg", "mask_sel.svg"})) &&
           Row((s & ATTR_HAIR) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Hair"),
               IconOf(h.nHair, {"short_hair_sel.svg", "long_hair_sel.svg"})) &&
           Row((s & ATTR_NATION) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Nation"),
               IconOf(h.nNation, {"non_ethnic_sel.svg", "ethnic_sel.svg"})) &&
           Row((s & ATTR_NON_MOTOR_TYPE) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Non-Motor Vehicle Type"),
               MixTargetIconPath(
                   QString::fromLatin1(h.bThreeWheel != 0 ? "isThreeWheel_sel.svg" : "isTwoWheel_sel.svg"))) &&
           Row((s & ATTR_EXTRA_PASSENGER) != 0, QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Extra Passenger"),
               IconOf(h.nPassenger, {"bike_single_sel.svg", "bike_multi_sel.svg"})) &&
           Row((s & ATTR_AGE_GROUP) != 0,
               group != nullptr ? group->text : QT_TRANSLATE_NOOP("Tessel::CFacePropertyWid", "Age Group"),
               group != nullptr ? MixTargetIconPath(QString::fromLatin1(group->icon)) : QString()));
}

void CMixTargetRowWalker::HideRest()
{
    for (std::size_t i = m_index; i < m_items.size(); ++i)
    {
        m_items[i]->SetVisible(false);
    }
}
} // namespace Tessel
