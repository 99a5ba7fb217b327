// The target panels and their items, filled from synthetic targets: the items shown in grid order, the hidden
// ones, and the pictures handed to the saver (name, which picture, cut), all of one call with one stamp.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FaceNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjNoPropWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"
#include "ui/Public/PublicWidget/PictureWidget.h"
#include "ui_FaceNoPropWid.h"
#include "ui_FacePropertyWid.h"
#include "ui_MixTargetNoIconPropItem.h"
#include "ui_MixTargetPropItem.h"
#include "ui_ObjNoPropWid.h"
#include "ui_ObjectPropertyWid.h"
#include "ui_VehiclePropertyWid.h"

#include <QtCore/QBuffer>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tessel::test
{
namespace
{
using Alarm = tessel::IntelAlarmInfoStruct;
using Face = Alarm::IntelAlarmFaceInfo;
using Human = Alarm::IntelAlarmHumanInfo;
using Vehicle = Alarm::IntelAlarmVehicleInfo;
// Thirteen flags, more than the six items of the face and object panels. Selecting them all shows
// which rows come first and that the surplus is dropped.
constexpr std::uint32_t kAllHumanRows = ATTR_TOPS | ATTR_BOTTOMS | ATTR_GENDER | ATTR_GLASSES | ATTR_BACKPACK |
                                        ATTR_CARRY | ATTR_HAT | ATTR_MASK | ATTR_HAIR | ATTR_NATION |
                                        ATTR_NON_MOTOR_TYPE | ATTR_EXTRA_PASSENGER | ATTR_AGE_GROUP;

// A plain one-colour picture is enough here, because the recorder recognises pictures by address
// and length and does not look at their content.
QByteArray Jpeg(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Formats x, y, width and height in this order. QString::number keeps six significant digits, so
// 0.1F, which is 0.10000000149 as a double, reads "0.1" and can be compared with a literal. A
// record without a cut reads "0 0 0 0".
std::string RectText(const tessel::AlarmPictureRect& r)
{
    auto n = [](float v) { return QString::number(static_cast<double>(v)).toStdString(); };
    return n(r.fX) + " " + n(r.fY) + " " + n(r.fWidth) + " " + n(r.fHeight);
}

// Supplies named pictures and notes what the panels hand over for saving. A test fills a panel
// with Picture() and then calls Records(), which returns the hand-overs since the previous call in
// the order they arrived.
class MixTargetPanelsTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        for (const char* name : {"faceSub", "faceBg", "humanSub", "humanBg", "carSub", "carBg", "plateSub", "plateBg"})
        {
            // C++17 evaluates the right side of the assignment first, so the size is read before
            // the new key is inserted. The red channel thus runs 0, 30, 60 and so on up to 210.
            m_bytes[name] = Jpeg(80, 60, QColor(static_cast<int>(m_bytes.size()) * 30, 90, 200));
        }
        // Installed before any panel is filled, so that the hand-overs of SetFaceProp,
        // SetHumanProp and SetProp arrive here. The lambda captures the fixture, which ties its
        // use to the fixture's lifetime.
        SetHandOverRecorder(
            [this](const MixTargetSavePicParam& p)
            {
                std::string picture = "none";
                for (const auto& [name, bytes] : m_bytes)
                {
                    // Matches address and length against the stored arrays, which shows that the
                    // panel passed on the very buffer it was given. A record without bytes matches
                    // nothing and stays "none".
                    if (p.pPicBuf == reinterpret_cast<const unsigned char*>(bytes.constData()) &&
                        p.dwPicLen == static_cast<std::uint32_t>(bytes.size()))
                    {
                        picture = name;
                    }
                }
                m_folders.push_back(p.strFolder.toStdString());
                m_names.push_back(p.strFileName);
                m_records.push_back(picture + " " + RectText(p.struRect));
            });
    }

    // Removes the recorder, whose captured pointer would dangle once this fixture is destroyed.
    void TearDown() override { SetHandOverRecorder(nullptr); }

    // Borrows the bytes held in m_bytes. Map nodes do not move, so the pointer stays valid for the
    // fixture's life as long as the entry is not changed. The rectangles are fractions of the
    // picture: 0.5 of a width of 80 is 40 pixels. A name that SetUp did not store would silently
    // create an empty entry.
    tessel::AlarmPictureBufferInfo Picture(const char* name, std::vector<tessel::AlarmPictureRect> rects = {})
    {
        tessel::AlarmPictureBufferInfo picture;
        QByteArray& bytes = m_bytes[name];
        picture.pPicData = reinterpret_cast<unsigned char*>(bytes.data());
        picture.uiPicLen = static_cast<unsigned int>(bytes.size());
        picture.vecRects = std::move(rects);
        return picture;
    }

    // "<name without stamp>: <picture> <cut>" per hand-over, after checking that the call used one stamp.
    std::vector<std::string> Records()
    {
        std::vector<std::string> out;
        QString stamp;
        // Splits a file name into its base and the stamp of fourteen digits, an underscore and
        // three digits. "Vehicle_Sub_AB12_20240131235959_042" gives "Vehicle_Sub_AB12"; the anchor
        // at the end keeps underscores inside the base from confusing the split.
        static const QRegularExpression pattern(QStringLiteral("^(.*)(_\\d{14}_\\d{3})$"));
        for (std::size_t i = 0; i < m_names.size(); ++i)
        {
            const QRegularExpressionMatch match = pattern.match(m_names[i]);
            EXPECT_TRUE(match.hasMatch()) << m_names[i].toStdString();
            // The first name supplies the stamp with which the others of the same batch are
            // compared. Records() therefore has to be called after each filled panel; two fills in
            // one batch could carry different stamps and fail.
            if (stamp.isEmpty())
            {
                stamp = match.captured(2);
            }
            EXPECT_EQ(match.captured(2), stamp) << "one stamp per call";
            EXPECT_EQ(m_folders[i], "Gate");
            out.push_back(match.captured(1).toStdString() + ": " + m_records[i]);
        }
        // Emptying the three lists together keeps their indices aligned and lets the next call see
        // only new hand-overs.
        m_names.clear();
        m_records.clear();
        m_folders.clear();
        return out;
    }

    // Owns the picture bytes that the alarm structs point into, keyed by the names that appear in
    // the expected records.
    std::map<std::string, QByteArray> m_bytes;
    // The three lists run in parallel: the same index in each belongs to one hand-over.
    std::vector<QString> m_names;
    std::vector<std::string> m_records;
    std::vector<std::string> m_folders;
};

// "label|icon file|number|swatch" of each shown item, "-" for each hidden one.
std::vector<std::string> Shown(const std::vector<CMixTargetPropItem*>& items)
{
    std::vector<std::string> out;
    for (CMixTargetPropItem* item : items)
    {
        Ui_MixTargetPropItem& f = item->Form();
        // Looks at the inner widget, since hiding an item leaves the item itself in its grid cell.
        // isHidden() is used and not isVisible() because most panels here are not shown, and
        // isVisible() would then be false for every item.
        if (f.widget->isHidden())
        {
            out.emplace_back("-");
            continue;
        }
        // Cuts the property name off, so "background-color: none;" becomes "none;". The semicolon
        // remains, which is why the expected rows end with one.
        const QString sheet = f.m_pLabelColor->styleSheet().mid(QStringLiteral("background-color: ").size());
        out.push_back(f.m_pLabelTitle->text().toStdString() + "|" +
                      QFileInfo(f.m_pImage->GetIcon()).fileName().toStdString() + "|" +
                      f.m_pImage->GetString().toStdString() + "|" + sheet.toStdString());
    }
    return out;
}

std::vector<std::string> Shown(const std::vector<CMixTargetNoIconPropItem*>& items)
{
    std::vector<std::string> out;
    for (CMixTargetNoIconPropItem* item : items)
    {
        Ui_MixTargetNoIconPropItem& f = item->Form();
        if (f.widget->isHidden())
        {
            out.emplace_back("-");
            continue;
        }
        // An item of this kind shows either a text or a colour. With the text label hidden, the
        // row reads "(swatch)" followed by the complete style sheet; with the swatch hidden, the
        // last part stays empty, as in "Vehicle Model|Saloon|".
        out.push_back(f.labelItemName->text().toStdString() + "|" +
                      (f.labelItemText->isHidden() ? std::string("(swatch)") : f.labelItemText->text().toStdString()) +
                      "|" +
                      (f.m_pLabelColor->isHidden() ? std::string() : f.m_pLabelColor->styleSheet().toStdString()));
    }
    return out;
}

using Rows = std::vector<std::string>;
// The same text that Shown() writes for a hidden item; it keeps the expected rows below short.
const char* const H = "-";

// One row of the table: the two selections, the call that fills the panel, and what must then be
// shown and handed over. The fill is a function because some rows use SetFaceProp and others
// SetHumanProp, with changed input.
struct FaceCase
{
    const char* name;
    std::uint32_t faceSelection;
    std::uint32_t ownSelection; // of the human's type
    std::function<void(MixTargetPanelsTest&, CFacePropertyWid&)> fill;
    Rows shown;
    Rows records;
};

TEST_F(MixTargetPanelsTest, TheFacePanelFillsItsRowsInOrderAndHandsOverThePicturesItShows)
{
    // Builds a face with fixed codes. With pictures it has both a close-up and a background, so a
    // record naming faceSub proves that the close-up is preferred.
    auto faceOf = [](MixTargetPanelsTest& t, bool withPictures)
    {
        Face face;
        face.nAge = 31;
        face.nGender = 1;
        face.nGlasses = 2;
        if (withPictures)
        {
            face.struSubPic = t.Picture("faceSub");
            face.struBackgroundPic = t.Picture("faceBg", {{0.1F, 0.2F, 0.3F, 0.4F}});
        }
        return face;
    };
    // Its gender and glasses codes differ from those of the face, which lets the shown icon tell
    // whose value was taken. The background has two rectangles: the first is the body, the second
    // the face.
    auto humanOf = [](MixTargetPanelsTest& t)
    {
        Human human;
        human.bWithFace = 1;
        human.eTopsColor = tessel::IAPD_COLOR_RED;
        human.eBottomsColor = tessel::IAPD_COLOR_VIOLET;
        human.nSleeve = 2;
        human.nBottoms = 3;
        human.nGender = 2;
        human.nGlasses = 1;
        human.nBackpack = 2;
        human.nCarry = 1;
        human.nAgeGroup = 5;
        human.struSubPic = t.Picture("humanSub");
        human.struBackgroundPic = t.Picture("humanBg", {{0.5F, 0.5F, 0.5F, 0.5F}, {0.25F, 0, 0.25F, 0.5F}});
        return human;
    };
    // With all human rows selected, the rider's face supplies age and gender first; tops, bottoms,
    // glasses and backpack take the other four places and the rest is dropped. Its gender icon is
    // male, from the face's code 1 and not from the human's 2. The selections decide only which
    // rows appear: the pictures are handed over even when all six items are hidden.
    const FaceCase cases[] = {
        {"a face with age, gender and glasses",
         ATTR_AGE | ATTR_GENDER | ATTR_GLASSES,
         0,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p) { p.SetFaceProp(faceOf(t, true), "Gate"); },
         {"Age||31|none;", "Gender|male_sel.svg||none;", "Glasses|glasses_nor.svg||none;", H, H, H},
         {"Face_Sub: faceSub 0 0 0 0"}},
        {"a face without selection hides all six",
         0,
         kAllHumanRows,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p) { p.SetFaceProp(faceOf(t, true), "Gate"); },
         {H, H, H, H, H, H},
         {"Face_Sub: faceSub 0 0 0 0"}},
        {"a face in its background only, saved whole too",
         ATTR_AGE,
         0,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         {
             // Without a close-up the face is cut from its background by the rectangle there. The
             // save flag adds a second record of the same picture without a cut. An age of 0 keeps
             // the caption but shows no number.
             Face face = faceOf(t, false);
             face.nAge = 0;
             face.bSaveBackground = 1;
             face.struBackgroundPic = t.Picture("faceBg", {{0.1F, 0.2F, 0.3F, 0.4F}});
             p.SetFaceProp(face, "Gate");
         },
         {"Age|||none;", H, H, H, H, H},
         {"Face_Sub: faceBg 0.1 0.2 0.3 0.4", "Face_Bk: faceBg 0 0 0 0"}},
        {"a rider with its face stops at six items",
         ATTR_AGE | ATTR_GENDER,
         kAllHumanRows,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         { p.SetHumanProp(humanOf(t), tessel::INTEL_OBJECT_BICYCLE, faceOf(t, true), "Gate"); },
         {"Age||31|none;", "Gender|male_sel.svg||none;", "Tops|long_Sleeve_sel.svg||rgb(205, 34, 34);",
          "Bottoms|skirt_sel.svg||rgb(34, 31, 53);", "Glasses|glasses_sel.svg||none;", "Backpack|bag_sel.svg||none;"},
         {"Bicycle_Sub: humanSub 0 0 0 0", "Face_Sub: faceSub 0 0 0 0"}},
        {"the face's gender row takes the human's, even with code 0",
         ATTR_GENDER,
         ATTR_GENDER | ATTR_CARRY,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         {
             // Both selections ask for gender, the face has code 0 and the human code 2. The one
             // row expected has no icon, so the face's value stands even when it says nothing, and
             // the human's gender gets no row of its own.
             Face face = faceOf(t, true);
             face.nGender = 0;
             p.SetHumanProp(humanOf(t), tessel::INTEL_OBJECT_HUMAN, face, "Gate");
         },
         {"Gender|||none;", "Carry|thing_nor.svg||none;", H, H, H, H},
         {"Human_Sub: humanSub 0 0 0 0", "Face_Sub: faceSub 0 0 0 0"}},
        {"without the face's row the human's gender keeps its own place",
         0,
         ATTR_TOPS | ATTR_GENDER | ATTR_AGE_GROUP,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         { p.SetHumanProp(humanOf(t), tessel::INTEL_OBJECT_HUMAN, faceOf(t, true), "Gate"); },
         {"Tops|long_Sleeve_sel.svg||rgb(205, 34, 34);", "Gender|female_sel.svg||none;",
          "Infant|ageG_infant_sel .svg||none;", H, H, H},
         {"Human_Sub: humanSub 0 0 0 0", "Face_Sub: faceSub 0 0 0 0"}},
        {"age group 0 shows its caption without icon; a face in the background is its second rectangle",
         0,
         ATTR_AGE_GROUP | ATTR_HAT,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         {
             // The body loses its close-up and is cut by the first background rectangle. The face
             // flag sends the face to the second one, although the face has a close-up of its own.
             // The face's own save flag adds no record here; only the human's background is saved
             // whole.
             Human human = humanOf(t);
             human.nAgeGroup = 0;
             human.nHat = 3;
             human.bFaceInBackground = 1;
             human.bSaveBackground = 1;
             human.struSubPic = {};
             Face face = faceOf(t, true);
             face.bSaveBackground = 1;
             p.SetHumanProp(human, tessel::INTEL_OBJECT_HUMAN, face, "Gate");
         },
         {"Hat|||none;", "Age Group|||none;", H, H, H, H},
         {"Human_Sub: humanBg 0.5 0.5 0.5 0.5", "Human_Bk: humanBg 0 0 0 0", "Face_Sub: humanBg 0.25 0 0.25 0.5"}},
        {"a face in a background of one rectangle is not shown nor handed over",
         0,
         0,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         {
             // Dropping the second rectangle leaves the flag pointing at a face that has no place
             // in the background. The panel then hands over the body alone and does not fall back
             // on the face's close-up.
             Human human = humanOf(t);
             human.bFaceInBackground = 1;
             human.struBackgroundPic.vecRects.resize(1);
             p.SetHumanProp(human, tessel::INTEL_OBJECT_TRICYCLE, faceOf(t, true), "Gate");
         },
         {H, H, H, H, H, H},
         {"Tricycle_Sub: humanSub 0 0 0 0"}},
        {"a face without pictures hands over a record without bytes",
         0,
         0,
         [&](MixTargetPanelsTest& t, CFacePropertyWid& p)
         { p.SetHumanProp(humanOf(t), tessel::INTEL_OBJECT_HUMAN, Face(), "Gate"); },
         {H, H, H, H, H, H},
         {"Human_Sub: humanSub 0 0 0 0", "Face_Sub: none 0 0 0 0"}},
    };
    for (const FaceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The static selections are written before the panel is constructed and filled. Human and
        // two-wheel get the same value, so a row does not depend on which of them its target type
        // reads.
        CMixTargetSetupWid::m_struFace.dwPersonAttr = c.faceSelection;
        CMixTargetSetupWid::m_struHuman.dwPersonAttr = c.ownSelection;
        CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr = c.ownSelection;
        // A fresh panel for each row, so nothing shown for the previous target can remain.
        CFacePropertyWid panel;
        c.fill(*this, panel);
        EXPECT_EQ(Shown(panel.Items()), c.shown);
        EXPECT_EQ(Records(), c.records);
    }
}

TEST_F(MixTargetPanelsTest, TheObjectPanelHasNoFaceRowsAndNamesItsGlassesRowWearGlasses)
{
    // Only a few codes are set and there is no close-up. The unset attributes must still show
    // their captions, without an icon, and the target picture must be cut from the background.
    Human rider;
    rider.nGender = 1;
    rider.nGlasses = 2;
    rider.nPassenger = 2;
    rider.bThreeWheel = 1;
    rider.bSaveBackground = 1;
    rider.struBackgroundPic = Picture("humanBg", {{0.5F, 0.25F, 0.25F, 0.5F}});
    CMixTargetSetupWid::m_struFace.dwPersonAttr = ATTR_GENDER | ATTR_GLASSES; // not read by this panel
    CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr = kAllHumanRows;
    {
        CObjectPropertyWid panel;
        panel.SetHumanProp(rider, tessel::INTEL_OBJECT_BICYCLE, "Gate");
        EXPECT_EQ(Shown(panel.Items()),
                  (Rows{"Tops|||none;", "Bottoms|||none;", "Gender|male_sel.svg||none;",
                        "Wear Glasses|glasses_nor.svg||none;", "Backpack|||none;", "Carry|||none;"}));
        EXPECT_EQ(Records(), (Rows{"Bicycle_Sub: humanBg 0.5 0.25 0.25 0.5", "Bicycle_Bk: humanBg 0 0 0 0"}));
    }
    // Narrowed because vehicle type and extra passenger come after the first six rows and were
    // dropped with everything selected.
    CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr = ATTR_NON_MOTOR_TYPE | ATTR_EXTRA_PASSENGER;
    // The target type stays tricycle in both rounds. The icon follows bThreeWheel, whereas the
    // file name follows the type, so the second round expects the two-wheel icon together with
    // "Tricycle_Sub".
    for (unsigned char three : {1, 0})
    {
        rider.bThreeWheel = three;
        CObjectPropertyWid panel;
        panel.SetHumanProp(rider, tessel::INTEL_OBJECT_TRICYCLE, "Gate");
        EXPECT_EQ(Shown(panel.Items()), (Rows{three != 0 ? "Non-Motor Vehicle Type|isThreeWheel_sel.svg||none;"
                                                         : "Non-Motor Vehicle Type|isTwoWheel_sel.svg||none;",
                                              "Extra Passenger|bike_multi_sel.svg||none;", H, H, H, H}));
        EXPECT_EQ(Records(), (Rows{"Tricycle_Sub: humanBg 0.5 0.25 0.25 0.5", "Tricycle_Bk: humanBg 0 0 0 0"}));
    }
    // The two-wheel selection is still set from above. That all six items are hidden shows that a
    // human target reads its own selection; the pictures are handed over regardless.
    CMixTargetSetupWid::m_struHuman.dwPersonAttr = 0;
    CObjectPropertyWid none;
    none.SetHumanProp(rider, tessel::INTEL_OBJECT_HUMAN, "Gate");
    EXPECT_EQ(Shown(none.Items()), (Rows{H, H, H, H, H, H}));
    EXPECT_EQ(Records(), (Rows{"Human_Sub: humanBg 0.5 0.25 0.25 0.5", "Human_Bk: humanBg 0 0 0 0"}));
}

TEST_F(MixTargetPanelsTest, TheVehiclePanelShowsItsChosenAttributesAndNamesPicturesByPlate)
{
    // Has a close-up and a background for both vehicle and plate. Each check below removes
    // something from a copy, so the chosen source can be read from the record.
    Vehicle car;
    car.strPlate = "AB12";
    car.nVehicleType = 3;
    car.eVehicleColor = tessel::IAPD_COLOR_BLUE;
    car.bSaveBackground = 1;
    car.struSubPic = Picture("carSub");
    car.struBackgroundPic = Picture("carBg", {{0.1F, 0.1F, 0.5F, 0.5F}});
    car.struPlateSubPic = Picture("plateSub");
    car.struPlateBackgroundPic = Picture("plateBg", {{0.2F, 0.3F, 0.1F, 0.1F}});
    const std::string swatch = "background-color: rgb(34, 93, 243);";

    // The plate row is not selected, yet the file names carry "_AB12": naming does not depend on
    // the selection. The brand was not set and shows its caption alone. The vehicle's background
    // is saved whole, the plate's is not, since the plate has a close-up.
    CMixTargetSetupWid::m_struCar.dwVehicleAttr = ATTR_VEHICLE_BRAND | ATTR_VEHICLE_COLOR;
    {
        CVehiclePropertyWid panel;
        panel.SetProp(car, "Gate");
        EXPECT_EQ(Shown(panel.Items()), (Rows{"Brand||", "Vehicle Color|(swatch)|" + swatch, H, H, H, H, H, H, H}));
        EXPECT_EQ(Records(), (Rows{"Vehicle_Sub_AB12: carSub 0 0 0 0", "Vehicle_Bk_AB12: carBg 0 0 0 0",
                                   "Plate_AB12: plateSub 0 0 0 0"}));
    }
    CMixTargetSetupWid::m_struCar.dwVehicleAttr =
        ATTR_PLATE_NO | ATTR_VEHICLE_TYPE | ATTR_VEHICLE_BRAND | ATTR_VEHICLE_COLOR;
    {
        // No close-ups: the vehicle cut from its background, the plate from its background.
        Vehicle plain = car;
        // An empty plate drops the suffix from the names, giving "Vehicle_Sub" and "Plate" in
        // place of "Vehicle_Sub_AB12" and "Plate_AB12".
        plain.strPlate.clear();
        plain.bSaveBackground = 0;
        plain.struSubPic = {};
        plain.struPlateSubPic = {};
        CVehiclePropertyWid panel;
        panel.SetProp(plain, "Gate");
        EXPECT_EQ(Shown(panel.Items()), (Rows{"Plate No.||", "Vehicle Model|Saloon|", "Brand||",
                                              "Vehicle Color|(swatch)|" + swatch, H, H, H, H, H}));
        EXPECT_EQ(Records(), (Rows{"Vehicle_Sub: carBg 0.1 0.1 0.5 0.5", "Plate: plateBg 0.2 0.3 0.1 0.1"}));
    }
    // The two values just outside the known models 1 to 15. Both must show the caption with an
    // empty text.
    for (std::uint32_t type : {0U, 16U})
    {
        Vehicle other = car;
        other.nVehicleType = type;
        other.struSubPic = {};
        // The save flag copied from the first vehicle is still set, but with an empty background
        // no "Vehicle_Bk" record is expected.
        other.struBackgroundPic = {};
        other.struPlateSubPic = {};
        other.struPlateBackgroundPic.vecRects = {{0, 0, 0, 0}};
        CMixTargetSetupWid::m_struCar.dwVehicleAttr = ATTR_VEHICLE_TYPE;
        CVehiclePropertyWid panel;
        panel.SetProp(other, "Gate");
        EXPECT_EQ(Shown(panel.Items()), (Rows{"Vehicle Model||", H, H, H, H, H, H, H, H}));
        // Neither picture nor rectangle: a record without bytes; a plate rectangle of zeros: no plate record.
        EXPECT_EQ(Records(), (Rows{"Vehicle_Sub_AB12: none 0 0 0 0"}));
    }
    CMixTargetSetupWid::m_struCar.dwVehicleAttr = 0;
    CVehiclePropertyWid none;
    none.SetProp(car, "Gate");
    EXPECT_EQ(Shown(none.Items()), (Rows{H, H, H, H, H, H, H, H, H}));
    // Runs over the whole valid range, so a model without a text is reported with its number.
    for (std::uint32_t type = 1; type <= 15; ++type)
    {
        EXPECT_FALSE(CVehiclePropertyWid::VehicleModelText(type).isEmpty()) << type;
    }
    EXPECT_EQ(CVehiclePropertyWid::VehicleModelText(15), QStringLiteral("Pickup Truck"));
}

TEST_F(MixTargetPanelsTest, TheVehicleItemsSitInTheirGridCellsAndEveryModelHasItsText)
{
    // The items fill in list order; the fifth and sixth sit in the middle row the other way round.
    struct Cell
    {
        const char* item;
        int row;
        int column;
    };
    const Cell cells[] = {
        {"widget", 0, 0},
        {"widget_2", 0, 1},
        {"widget_3", 0, 2},
        {"widget_4", 1, 0},
        {"widget_5", 1, 2},
        {"widget_6", 1, 1},
        {"widget_7", 2, 0},
        {"widget_8", 2, 1},
        {"widget_9", 2, 2},
    };
    CVehiclePropertyWid panel;
    // Has to stop the test on a mismatch, because the loop uses the same index for the item list
    // and for the table.
    ASSERT_EQ(panel.Items().size(), std::size(cells));
    for (std::size_t i = 0; i < std::size(cells); ++i)
    {
        SCOPED_TRACE(cells[i].item);
        QWidget* item = panel.Items()[i];
        EXPECT_EQ(item->objectName().toStdString(), cells[i].item);
        // indexOf gives -1 for a widget that is not in the layout. The assertion after it keeps
        // that value from being used as a position.
        const int at = panel.Form().gridLayout->indexOf(item);
        ASSERT_GE(at, 0);
        // Starting at -1, which no cell uses, makes the comparison fail if the position is not
        // filled in. The spans are fetched only because getItemPosition needs all four addresses.
        int row = -1;
        int column = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        panel.Form().gridLayout->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, cells[i].row);
        EXPECT_EQ(column, cells[i].column);
    }

    const std::pair<std::uint32_t, const char*> models[] = {
        {1U, "Large-Size Coach"},
        {2U, "Truck"},
        {3U, "Saloon"},
        {4U, "Minibus"},
        {5U, "Small-Size Truck"},
        {6U, "Pedestrian"},
        {7U, "Bicycle"},
        {8U, "Tricycle"},
        {9U, "SUV/MPV"},
        {10U, "Medium-Size Coach"},
        {11U, "Motor Vehicle"},
        {12U, "Non-Motor Vehicle"},
        {13U, "Sedan"},
        {14U, "MiniCar"},
        {15U, "Pickup Truck"},
    };
    // Comparing each text exactly catches two exchanged entries, which a check for non-empty texts
    // would let pass.
    for (const auto& [type, text] : models)
    {
        EXPECT_EQ(CVehiclePropertyWid::VehicleModelText(type).toStdString(), text) << type;
    }
}

TEST_F(MixTargetPanelsTest, TheCompactPanelsShowPicturesOnly)
{
    // The plate has only a background with a rectangle of zeros. No plate record is expected, but
    // its picture area stays in place. This compact panel names the vehicle picture without the
    // plate number, unlike the full vehicle panel; only the plate picture carries it.
    Vehicle car;
    car.strPlate = "AB12";
    car.struSubPic = Picture("carSub");
    car.struPlateBackgroundPic = Picture("plateBg", {{0, 0, 0, 0}});
    CObjNoPropWid vehicle;
    vehicle.SetProp(car, "Gate");
    EXPECT_FALSE(vehicle.Form().m_pLabelPlate->isHidden());
    EXPECT_EQ(Records(), (Rows{"Vehicle_Sub: carSub 0 0 0 0"}));
    car.struPlateSubPic = Picture("plateSub");
    CObjNoPropWid withPlate;
    withPlate.SetProp(car, "Gate");
    EXPECT_EQ(Records(), (Rows{"Vehicle_Sub: carSub 0 0 0 0", "Plate_AB12: plateSub 0 0 0 0"}));

    Human human;
    human.struSubPic = Picture("humanSub");
    CObjNoPropWid body;
    body.SetProp(human, tessel::INTEL_OBJECT_HUMAN, "Gate");
    // For a human target the panel hides the plate area altogether, in contrast to a vehicle whose
    // plate picture is missing.
    EXPECT_TRUE(body.Form().m_pLabelPlate->isHidden());
    EXPECT_EQ(Records(), (Rows{"Human_Sub: humanSub 0 0 0 0"}));

    CMixTargetSetupWid::m_struFace.dwPersonAttr = ATTR_AGE | ATTR_GENDER;
    Face face;
    face.struBackgroundPic = Picture("faceBg", {{0.1F, 0.1F, 0.2F, 0.2F}});
    face.bSaveBackground = 1;
    CFaceNoPropWid alone;
    alone.SetFaceProp(face, "Gate");
    EXPECT_EQ(Records(), (Rows{"Face_Sub: faceBg 0.1 0.1 0.2 0.2", "Face_Bk: faceBg 0 0 0 0"}));
    CFaceNoPropWid withHuman;
    // The face passed here is empty. Its record is still handed over, without bytes, next to the
    // body's close-up.
    withHuman.SetHumanProp(human, tessel::INTEL_OBJECT_BICYCLE, Face(), "Gate");
    EXPECT_EQ(Records(), (Rows{"Bicycle_Sub: humanSub 0 0 0 0", "Face_Sub: none 0 0 0 0"}));
    // Nothing but the two pictures.
    EXPECT_TRUE(withHuman.findChildren<QLabel*>().size() == 2);
}

TEST_F(MixTargetPanelsTest, ShownPanelsScaleTheirPicturesAtTheFirstLayout)
{
    CMixTargetSetupWid::m_struFace.dwPersonAttr = ATTR_AGE;
    Face face;
    face.nAge = 40;
    // The cut takes half the width and the full height of an 80 x 60 picture, which gives 40 x 60
    // pixels. This portrait shape differs from the source's 4:3, so an uncut picture would be
    // noticed.
    face.struBackgroundPic = Picture("faceBg", {{0.0F, 0.0F, 0.5F, 1.0F}});
    CFacePropertyWid panel;
    panel.resize(410, 338);
    panel.SetFaceProp(face, "Gate");
    panel.show();
    // Delivers the pending show, resize and layout events. The picture was set before the panel
    // had its final layout, so its scaled pixmap can be judged only after this.
    QApplication::processEvents();
    const QPixmap shown = panel.Form().imgFace->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    // A 40 x 60 cut keeps its 2:3 ratio inside the picture area.
    EXPECT_NEAR(static_cast<double>(shown.width()) / shown.height(), 40.0 / 60.0, 0.05);
    // SetFaceProp supplies the face alone, so the second picture area has to stay without a
    // pixmap.
    EXPECT_TRUE(panel.Form().imgHuman->pixmap(Qt::ReturnByValue).isNull());
}

// The corner triangle in the panel's accent, and the face panel's right-hand corner marks, which the object
// panel does not draw; a panel told to show its default colour paints the dark accent next time.
TEST(MixTargetPanelPaintTest, AccentTriangleAndCornerMarks)
{
    // Renders a panel into an image without needing a screen. Only DrawWindowBackground is passed,
    // so child widgets are left out and cannot cover the pixels to be checked. The black fill
    // gives translucent parts a known ground.
    auto paint = [](QWidget& panel)
    {
        QImage image(panel.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        panel.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    struct PaintCase
    {
        const char* name;
        QWidget* panel;
        // Wrapped in a function because the table holds the panels as QWidget pointers, and
        // ShowDefault belongs to the panel classes.
        std::function<void()> showDefault;
        QColor accent;
        bool cornerMarks;
    };
    CFacePropertyWid face;
    CObjectPropertyWid object;
    const PaintCase cases[] = {
        {"face", &face, [&] { face.ShowDefault(); }, QColor(0xDF, 0x60, 0xFF), true},
        {"object", &object, [&] { object.ShowDefault(); }, QColor(0x60, 0xFF, 0xBA), false},
    };
    for (const PaintCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before painting, since the image takes the panel's size and the corner mark is
        // looked for at 300 - 4 = 296 on the top row.
        c.panel->resize(300, 200);
        const QImage fresh = paint(*c.panel);
        EXPECT_EQ(fresh.pixelColor(3, 4), c.accent);
        // The top corner mark lies where neither the fill nor the layout's children reach.
        EXPECT_EQ(fresh.pixelColor(300 - 4, 0) == QColor(0x3A, 0x53, 0x83), c.cornerMarks);
        c.showDefault();
        // The panel is rendered again because the change to the default colour becomes visible
        // only in the next painting; the image taken earlier keeps the accent.
        EXPECT_EQ(paint(*c.panel).pixelColor(3, 4), QColor(0x3A, 0x41, 0x5F));
    }
}

TEST(MixTargetItemsTest, NumbersColoursFontsAndVisibility)
{
    // The item needs a parent for the last visibility check: a window that has not been shown
    // counts as hidden, whereas a child of an unshown parent does not. The parent also deletes the
    // item, which is why it is created with new.
    QWidget cell;
    CMixTargetPropItem& item = *new CMixTargetPropItem(&cell);
    struct NumberCase
    {
        unsigned int n;
        const char* shown;
    };
    // The edges of the shown range: 1 and 255 appear as text, while 0 and 256 leave the text
    // empty.
    for (const NumberCase& c : {NumberCase{0, ""}, NumberCase{1, "1"}, NumberCase{255, "255"}, NumberCase{256, ""}})
    {
        item.SetNumber(c.n);
        EXPECT_EQ(item.Form().m_pImage->GetString().toStdString(), c.shown) << c.n;
    }
    // Codes without a colour, among them a negative and a far too large one, have to end in "none"
    // and must not be used to look anything up out of range.
    for (int colour : {0, 17, -1, 1000})
    {
        item.SetColor(static_cast<tessel::E_IAPD_COLOR>(colour));
        EXPECT_EQ(item.Form().m_pLabelColor->styleSheet(), QStringLiteral("background-color: none;")) << colour;
    }
    item.SetColor(tessel::IAPD_COLOR_SILVER);
    EXPECT_EQ(item.Form().m_pLabelColor->styleSheet(), QStringLiteral("background-color: rgb(192,192,192);"));
    EXPECT_FALSE(item.Form().m_pLabelColor->isHidden());
    item.SetPic(MixTargetIconPath("hat_nor.svg"));
    EXPECT_TRUE(item.Form().m_pImage->HasIcon());
    // An empty path removes the icon set just before, so an item can be used again for an
    // attribute without a picture.
    item.SetPic(QString());
    EXPECT_FALSE(item.Form().m_pImage->HasIcon());
    item.SetVisible(false);
    EXPECT_TRUE(item.Form().widget->isHidden());
    EXPECT_FALSE(item.isHidden()); // its cell stays

    CMixTargetNoIconPropItem vehicle;
    // A colour first, then a text, then a colour again: each call must show its own label and hide
    // the other, whichever was shown before.
    vehicle.SetColor(tessel::IAPD_COLOR_CYAN);
    vehicle.SetItemText(QStringLiteral("<b>AB12</b>"));
    EXPECT_FALSE(vehicle.Form().labelItemText->isHidden());
    EXPECT_TRUE(vehicle.Form().m_pLabelColor->isHidden());
    EXPECT_EQ(vehicle.Form().labelItemText->textFormat(), Qt::PlainText); // device texts are never markup
    vehicle.SetColor(tessel::IAPD_COLOR_CYAN);
    EXPECT_TRUE(vehicle.Form().labelItemText->isHidden());
    EXPECT_EQ(vehicle.Form().m_pLabelColor->styleSheet(), QStringLiteral("background-color: rgb(0, 255, 255);"));

    struct FontCase
    {
        int geometry;
        int caption, icon, value;
    };
    // Geometries 0 to 3 have sizes of their own. The values 4, -1 and 9 share the largest set, so
    // an unknown value falls back to 18, 20 and 20.
    const FontCase fonts[] = {{0, 6, 9, 7},    {1, 9, 12, 10},   {2, 10, 13, 11}, {3, 12, 15, 14},
                              {4, 18, 20, 20}, {-1, 18, 20, 20}, {9, 18, 20, 20}};
    for (const FontCase& f : fonts)
    {
        SCOPED_TRACE(f.geometry);
        // Set before the two items are constructed, as the fonts are applied then. Items created
        // in an earlier round are gone by now.
        CMixTargetPropItem::SetScreenGeometry(static_cast<E_MixTargetScreenGeometry>(f.geometry));
        CMixTargetNoIconPropItem::SetScreenGeometry(static_cast<E_MixTargetScreenGeometry>(f.geometry));
        CMixTargetPropItem withIcon;
        CMixTargetNoIconPropItem noIcon;
        EXPECT_EQ(withIcon.Form().m_pLabelTitle->font().pointSize(), f.caption);
        EXPECT_EQ(withIcon.Form().m_pImage->GetFont().pointSize(), f.icon);
        EXPECT_EQ(noIcon.Form().labelItemName->font().pointSize(), f.caption);
        EXPECT_EQ(noIcon.Form().labelItemText->font().pointSize(), f.value);
    }
    // The geometry is static and would otherwise stay at the last value tried, giving the items of
    // later tests its large fonts.
    CMixTargetPropItem::SetScreenGeometry(E_Screen_Upto1366);
    CMixTargetNoIconPropItem::SetScreenGeometry(E_Screen_Upto1366);

    // The 42 milliseconds check the padding to three digits, and January the one to two digits for
    // the month. A shorter stamp would no longer match the pattern by which Records() splits file
    // names.
    const QDateTime time(QDate(2024, 1, 31), QTime(23, 59, 59, 42));
    EXPECT_EQ(StampText(time), QStringLiteral("_20240131235959_042"));
}
} // namespace
} // namespace Tessel::test
