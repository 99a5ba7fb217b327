// The attribute items' captions and values in the narrow cells of the target panels on 1280 and 1024 pixel wide
// screens: each reads from its start, whole where it fits, in a smaller font where that lets it fit, else ending in
// an ellipsis with the whole text as tool tip; never cut at both ends.

#include "tests/support/Wait.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPanelFill.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/VehiclePropertyWid.h"
#include "ui_MixTargetNoIconPropItem.h"
#include "ui_MixTargetPropItem.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QHelpEvent>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Tessel::test
{
namespace
{
using tessel::test::WaitFor;

QImage Painted(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Shows a widget and lets its layout and the fonts it chose settle.
void ShowSettled(QWidget& widget)
{
    widget.show();
    ASSERT_TRUE(WaitFor([&] { return widget.windowHandle() != nullptr && widget.windowHandle()->isExposed(); }));
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// The label paints what a plain label of its font and size paints for its whole text where that fits, else for
// the text's start with an ellipsis; then its tool tip reads the whole text.
void ExpectReadable(QLabel* label, const std::string& where)
{
    SCOPED_TRACE(where + " \"" + label->text().toStdString() + "\"");
    const QString whole = label->text();
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const bool fits = metrics.horizontalAdvance(whole) <= room.width();
    QLabel reference;
    reference.setFont(label->font());
    reference.setStyleSheet(label->styleSheet());
    reference.setAlignment(label->alignment());
    reference.setTextFormat(Qt::PlainText);
    reference.setText(fits ? whole : metrics.elidedText(whole, Qt::ElideRight, room.width()));
    reference.resize(label->size());
    EXPECT_TRUE(Painted(*label) == Painted(reference)) << "fits " << fits << " in " << room.width() << " px at "
                                                       << label->font().pointSizeF() << " pt";
    QHelpEvent help(QEvent::ToolTip, room.center(), label->mapToGlobal(room.center()));
    QApplication::sendEvent(label, &help);
    if (!fits)
    {
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text().toStdString(), whole.toStdString());
    }
    else
    {
        EXPECT_FALSE(QToolTip::isVisible() && QToolTip::text() == whole) << "a whole text needs no tool tip";
    }
    QToolTip::hideText();
}

// The item fonts never go below 7 points, nor below their screen class's own size.
void ExpectFontFloor(QLabel* label, qreal own)
{
    EXPECT_GE(label->font().pointSizeF(), std::min(own, 7.0)) << label->text().toStdString();
    EXPECT_LE(label->font().pointSizeF(), own) << label->text().toStdString();
}

class MixTargetItemFitTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        SetHandOverRecorder([](const MixTargetSavePicParam&) {});
        m_face = CMixTargetSetupWid::m_struFace;
        m_human = CMixTargetSetupWid::m_struHuman;
        m_car = CMixTargetSetupWid::m_struCar;
    }
    void TearDown() override
    {
        QToolTip::hideText();
        SetHandOverRecorder(nullptr);
        CMixTargetSetupWid::m_struFace = m_face;
        CMixTargetSetupWid::m_struHuman = m_human;
        CMixTargetSetupWid::m_struCar = m_car;
        CMixTargetPropItem::SetScreenGeometry(E_Screen_Upto1366);
        CMixTargetNoIconPropItem::SetScreenGeometry(E_Screen_Upto1366);
    }

private:
    decltype(CMixTargetSetupWid::m_struFace) m_face;
    decltype(CMixTargetSetupWid::m_struHuman) m_human;
    decltype(CMixTargetSetupWid::m_struCar) m_car;
};

struct ScreenCase
{
    int width;
    int height;
};
// The vehicle and object panels are 0.22395833 of the screen's width; the lists below the video set their height.
const ScreenCase kScreens[] = {{1280, 200}, {1024, 150}};

int PanelWidth(int screenWidth)
{
    return static_cast<int>(static_cast<float>(screenWidth) * 0.22395833f);
}

TEST_F(MixTargetItemFitTest, VehicleCaptionsAndValuesReadFromTheirStartOnNarrowScreens)
{
    tessel::IntelAlarmInfoStruct::IntelAlarmVehicleInfo car;
    car.strPlate = "SIM 108";
    car.nVehicleType = 10; // "Medium-Size Coach"
    car.eVehicleColor = tessel::IAPD_COLOR_BLUE;
    CMixTargetSetupWid::m_struCar.dwVehicleAttr =
        ATTR_PLATE_NO | ATTR_VEHICLE_TYPE | ATTR_VEHICLE_BRAND | ATTR_VEHICLE_COLOR;
    for (const ScreenCase& screen : kScreens)
    {
        CVehiclePropertyWid panel;
        panel.setFixedSize(PanelWidth(screen.width), screen.height);
        panel.SetProp(car, "Gate");
        ShowSettled(panel);
        const std::string where = std::to_string(screen.width) + " px screen";
        int shown = 0;
        for (CMixTargetNoIconPropItem* item : panel.Items())
        {
            Ui_MixTargetNoIconPropItem& form = item->Form();
            if (form.widget->isHidden())
            {
                continue;
            }
            ++shown;
            ExpectReadable(form.labelItemName, where);
            ExpectFontFloor(form.labelItemName, 6);
            if (!form.labelItemText->isHidden())
            {
                ExpectReadable(form.labelItemText, where);
                ExpectFontFloor(form.labelItemText, 7);
            }
        }
        EXPECT_EQ(shown, 4) << where;
    }
}

TEST_F(MixTargetItemFitTest, HumanCaptionsReadFromTheirStartOnNarrowScreens)
{
    tessel::IntelAlarmInfoStruct::IntelAlarmHumanInfo human;
    human.nGender = 1;
    human.nGlasses = 2;
    CMixTargetSetupWid::m_struFace.dwPersonAttr = 0;
    CMixTargetSetupWid::m_struHuman.dwPersonAttr =
        ATTR_TOPS | ATTR_BOTTOMS | ATTR_GENDER | ATTR_GLASSES | ATTR_BACKPACK | ATTR_CARRY;
    for (const ScreenCase& screen : kScreens)
    {
        CObjectPropertyWid panel;
        panel.setFixedSize(PanelWidth(screen.width), screen.height);
        panel.SetHumanProp(human, tessel::INTEL_OBJECT_HUMAN, "Gate");
        ShowSettled(panel);
        const std::string where = std::to_string(screen.width) + " px screen";
        std::vector<std::string> captions;
        for (CMixTargetPropItem* item : panel.Items())
        {
            Ui_MixTargetPropItem& form = item->Form();
            if (form.widget->isHidden())
            {
                continue;
            }
            captions.push_back(form.m_pLabelTitle->text().toStdString());
            ExpectReadable(form.m_pLabelTitle, where);
            ExpectFontFloor(form.m_pLabelTitle, 6);
            EXPECT_EQ(form.m_pLabelColor->size(), QSize(12, 12));
        }
        EXPECT_EQ(captions,
                  (std::vector<std::string>{"Tops", "Bottoms", "Gender", "Wear Glasses", "Backpack", "Carry"}))
            << where;
    }
}

// A larger screen class steps its fonts down by half points until the whole text fits, down to 7 points, and only
// then elides; a class whose own size is below 7 points keeps that size.
TEST_F(MixTargetItemFitTest, FontsStepDownToSevenPointsBeforeTheTextIsElided)
{
    const QString caption = QStringLiteral("Vehicle Model");
    const QString value = QStringLiteral("SIM 108");
    struct Case
    {
        E_MixTargetScreenGeometry geometry;
        qreal fitAt;      // the room is the text's width at this size
        bool whole;       // the text is then shown whole
        qreal captionMax; // the caption's font is at most this, and not below the smaller of 7 and its own size
        qreal valueMax;
    };
    const Case cases[] = {
        {E_Screen_Upto1600, 9.0, true, 9.0, 10.0}, // fits at its own caption size
        {E_Screen_Upto1600, 8.0, true, 8.0, 10.0},  // stepped down
        {E_Screen_Upto1600, 4.0, false, 7.0, 10.0}, // no room even at 7 points
        {E_Screen_Upto1366, 4.0, false, 6.0, 7.0}, // its own 6 points stay
    };
    {
        // Not yet laid out: the fonts stay the screen class's own, as callers set them.
        CMixTargetNoIconPropItem::SetScreenGeometry(E_Screen_Above4095);
        CMixTargetNoIconPropItem unshown;
        unshown.SetText(caption);
        unshown.SetItemText(value);
        EXPECT_EQ(unshown.Form().labelItemName->font().pointSize(), 18);
        EXPECT_EQ(unshown.Form().labelItemText->font().pointSize(), 20);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.geometry) + " at " + std::to_string(c.fitAt));
        CMixTargetNoIconPropItem::SetScreenGeometry(c.geometry);
        CMixTargetNoIconPropItem item;
        item.SetText(caption);
        item.SetItemText(value);
        Ui_MixTargetNoIconPropItem& form = item.Form();
        const qreal ownCaption = form.labelItemName->font().pointSizeF();
        const qreal ownValue = form.labelItemText->font().pointSizeF();
        QFont at = form.labelItemName->font();
        at.setPointSizeF(c.fitAt);
        const int room = QFontMetrics(at).horizontalAdvance(caption);
        item.setFixedSize(room, 80);
        ShowSettled(item);
        // The item's own layout may keep a few pixels from the caption.
        item.setFixedSize(room + (item.width() - form.labelItemName->contentsRect().width()), 80);
        ShowSettled(item);
        ASSERT_EQ(form.labelItemName->contentsRect().width(), room);
        ExpectReadable(form.labelItemName, "caption");
        ExpectReadable(form.labelItemText, "value");
        EXPECT_EQ(QFontMetrics(form.labelItemName->font()).horizontalAdvance(caption) <= room, c.whole);
        EXPECT_LE(form.labelItemName->font().pointSizeF(), c.captionMax);
        EXPECT_GE(form.labelItemName->font().pointSizeF(), std::min(ownCaption, 7.0));
        EXPECT_LE(form.labelItemText->font().pointSizeF(), c.valueMax);
        EXPECT_GE(form.labelItemText->font().pointSizeF(), std::min(ownValue, 7.0));
        // The text the callers read stays whole.
        EXPECT_EQ(form.labelItemName->text(), caption);
        EXPECT_EQ(form.labelItemText->text(), value);
    }
}
} // namespace
} // namespace Tessel::test
