#pragma once
// What the target panels share: the target picture procedure, the plate picture, the attribute rows, the hand-over
// to the picture saver and the colour and font tables of the attribute items.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicParam.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupDefine.h"
#include <PluginAPI/Alarm/IntelAlarmInfoStruct.h>

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtGui/QColor>

class QWidget;

#include <functional>
#include <vector>

namespace Tessel
{
class CMixTargetPropItem;
class CPictureWidget;

struct MixTargetFontSizes
{
    int caption;
    int iconText;  // CMixTargetPropItem
    int valueText; // CMixTargetNoIconPropItem
};
// Any class outside 0 to 3, a negative one included, gives the largest fonts.
MixTargetFontSizes FontSizesFor(E_MixTargetScreenGeometry geometry);
// "background-color: " and the colour's text; "none;" for 0 and every value outside 1 to 16.
QString ColorStyleSheet(tessel::E_IAPD_COLOR colour);
// "_yyyyMMddHHmmss_zzz": one per fill call.
QString StampText(const QDateTime& time);
bool HasPicture(const tessel::AlarmPictureBufferInfo& picture);
QString MixTargetIconPath(const QString& fileName);

// To the process-wide saver when it exists. Tests record instead.
void HandOverPicture(const MixTargetSavePicParam& param);
using MixTargetHandOverRecorder = std::function<void(const MixTargetSavePicParam&)>;
void SetHandOverRecorder(MixTargetHandOverRecorder recorder);

// The cut-out shown whole, else the background cut to its first rectangle, else nothing; handed over as
// type + "_Sub" + namePart + stamp, and the whole background as "_Bk" when it is to be saved.
void ShowTargetPicture(const tessel::AlarmPictureBufferInfo& background, const tessel::AlarmPictureBufferInfo& sub,
                       bool saveBackground, CPictureWidget* widget, const QString& typeWord, const QString& camera,
                       const QString& stamp, const QString& namePart = QString());
// The face of a human: the background's second rectangle when the face lies in it, else the face record's pictures.
void ShowFaceOfHuman(const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                     const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face, CPictureWidget* widget,
                     const QString& camera, const QString& stamp);
// The plate close-up, else the plate background cut to a first rectangle that is not all zero, else nothing.
void ShowPlatePicture(const tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo& vehicle, CPictureWidget* widget,
                      const QString& camera, const QString& fileName);

// The translucent fill and the accent triangle; the face panel adds its lines and corner marks.
void PaintTargetPanel(QWidget* panel, const QColor& accent, bool frameLines);

// Fills attribute items in grid order, stopping when they are used up.
class CMixTargetRowWalker
{
public:
    CMixTargetRowWalker(const std::vector<CMixTargetPropItem*>& items, const char* context)
        : m_items(items), m_context(context)
    {
    }
    // The face rows: age, gender, glasses.
    void FaceRows(std::uint32_t selection, const tessel::IntelAlarmInfoStruct::IntelAlarmFaceInfo& face);
    // The human rows; the gender and glasses rows only where the face rows did not take them.
    void HumanRows(std::uint32_t selection, const tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo& human,
                   std::uint32_t faceSelection, const char* glassesLabel);
    void HideRest();

private:
    bool Row(bool shown, const char* label, const QString& icon, int colour = -1, unsigned int number = 0,
             bool isNumber = false);
    QString Text(const char* text) const;

    const std::vector<CMixTargetPropItem*>& m_items;
    const char* m_context;
    std::size_t m_index = 0;
};
} // namespace Tessel
