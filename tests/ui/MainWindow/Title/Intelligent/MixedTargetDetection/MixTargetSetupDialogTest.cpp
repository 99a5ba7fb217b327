// The settings dialog as the operator uses it: attribute limits, the show-attributes boxes, the preview, the
// folder choice, the questions on a tab change and on Cancel, and what a save hands on and in which order.

#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/BlueWarnDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/LayoutPreviewMixTarget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSavePicTask.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetDetection/MixTargetSetupWid.h"
#include "ui_BlueWarnDlg.h"
#include "ui_LayoutPreviewMixTarget.h"
#include "ui_MixTargetSetupWid.h"

#include "tests/support/AppFolderTest.h"
#include "tests/support/Wait.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/UiSingleton.h>
#include <Vistrel/Sim.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QFont>
#include <QtTest/QTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Tessel::test
{
namespace
{
using Config = Vistrel::CClientConfigManager;

Config& Store()
{
    return *OxelGUIToolkit::CUiSingleton<Config>::Instance();
}

std::string Stored(int key)
{
    const auto entry = Store().GetClientConfig(key);
    return entry ? entry->strValue.toStdString() : std::string("(none)");
}

std::vector<std::string> NoticeTexts()
{
    std::vector<std::string> texts;
    for (const VistrelSim::Notice& notice : VistrelSim::Notices())
    {
        texts.push_back(notice.text.toStdString());
    }
    return texts;
}

class MixTargetSetupDialogTest : public tessel::test::CAppFolderTest
{
protected:
    void SetUp() override
    {
        CAppFolderTest::SetUp();
        Store().LoadConfigXml(OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
        VistrelSim::Reset();
    }

    void Keys(std::initializer_list<std::pair<int, const char*>> keys)
    {
        for (const auto& [key, text] : keys)
        {
            ASSERT_TRUE(Store().SaveConfigXml(key, QString::fromUtf8(text), true));
        }
    }

    // The blue box is answered as soon as it runs.
    static void AnswerNextQuestion(CMixTargetSetupWid& dialog, bool save, QString* asked = nullptr)
    {
        QTimer::singleShot(
            0, &dialog,
            [&dialog, save, asked]
            {
                ASSERT_NE(dialog.m_pWarnDlg, nullptr);
                ASSERT_TRUE(dialog.m_pWarnDlg->isVisible());
                if (asked != nullptr)
                {
                    *asked = dialog.m_pWarnDlg->Form().label->text();
                }
                (save ? dialog.m_pWarnDlg->Form().btnSave : dialog.m_pWarnDlg->Form().btnCancel)->click();
            });
    }
};

TEST_F(MixTargetSetupDialogTest, EachTypeTakesAtMostSixAttributesSilently)
{
    Keys({{71, "1,1,1,1"}, {67, "0,2047,0"}}); // the bits of eight human rows
    CMixTargetSetupWid dialog;
    Ui_MixTargetSetupWid& f = dialog.Form();
    EXPECT_TRUE(f.labelHuman->text().endsWith(QStringLiteral("(8/6)")));
    EXPECT_TRUE(f.m_pBtnHat_Human->isChecked());
    f.m_pBtnMask_Human->click();
    EXPECT_FALSE(f.m_pBtnMask_Human->isChecked());
    EXPECT_TRUE(f.labelHuman->text().endsWith(QStringLiteral("(8/6)")));
    f.m_pBtnHat_Human->click();
    EXPECT_TRUE(f.labelHuman->text().endsWith(QStringLiteral("(7/6)")));
    EXPECT_EQ(CMixTargetSetupWid::m_struHuman.dwPersonAttr, 2047U & ~ATTR_HAT);

    CPushButtonWithAttr* bike[] = {f.m_pBtnCoatColor_Bike, f.m_pBtnDownLoadColor_Bike, f.m_pBtnSex_Bike,
                                   f.m_pBtnGlass_Bike,     f.m_pBtnBackpack_Bike,      f.m_pBtnBag_Bike,
                                   f.m_pBtnHat_Bike};
    for (CPushButtonWithAttr* button : bike)
    {
        button->click();
    }
    EXPECT_FALSE(f.m_pBtnHat_Bike->isChecked());
    EXPECT_EQ(f.labelTwoWheel->text(), QStringLiteral("Feature in Non Motor Vehicle Detection(6/6)"));
    EXPECT_EQ(CMixTargetSetupWid::m_struTwoWheel.dwPersonAttr,
              ATTR_TOPS | ATTR_BOTTOMS | ATTR_GENDER | ATTR_GLASSES | ATTR_BACKPACK | ATTR_CARRY);
    // A refused button is offered again: with room it is taken.
    f.m_pBtnCoatColor_Bike->click();
    f.m_pBtnHat_Bike->click();
    EXPECT_TRUE(f.m_pBtnHat_Bike->isChecked());

    for (CPushButtonWithAttr* button : {f.m_pBtnAge_Face, f.m_pBtnSex_Face, f.m_pBtnGlass_Face})
    {
        button->click();
    }
    EXPECT_EQ(f.labelFace->text(), QStringLiteral("Feature in Face Detection(3/3)"));
    for (CPushButtonWithAttr* button :
         {f.m_pBtnVehiclePlate, f.m_pBtnVehicleType, f.m_pBtnVehicleColor, f.m_pBtnVehicleLogo})
    {
        button->click();
    }
    EXPECT_EQ(f.labelCar->text(), QStringLiteral("Feature in Motor Vehicle Detection(4/4)"));
    EXPECT_EQ(CMixTargetSetupWid::m_struCar.dwVehicleAttr,
              ATTR_PLATE_NO | ATTR_VEHICLE_TYPE | ATTR_VEHICLE_COLOR | ATTR_VEHICLE_BRAND);
    EXPECT_EQ(dialog.findChildren<CPushButtonWithAttr*>().size(), 44);
    // Nothing was said, and nothing stored before a save.
    EXPECT_TRUE(NoticeTexts().empty());
    EXPECT_EQ(Stored(68), "(none)");
}

TEST_F(MixTargetSetupDialogTest, EveryAttributeButtonStandsForItsTargetWordAndBit)
{
    struct Row
    {
        const char* button;
        int target;
        int word;
        int bit;
    };
    const Row rows[] = {
        {"m_pBtnAge_Face", 1, 1, 22},
        {"m_pBtnSex_Face", 1, 1, 5},
        {"m_pBtnSex_Human", 2, 1, 5},
        {"m_pBtnSex_Bike", 4, 1, 5},
        {"m_pBtnSex_Tricycle", 5, 1, 5},
        {"m_pBtnGlass_Face", 1, 1, 2},
        {"m_pBtnGlass_Human", 2, 1, 2},
        {"m_pBtnGlass_Bike", 4, 1, 2},
        {"m_pBtnGlass_Tricycle", 5, 1, 2},
        {"m_pBtnCoatColor_Human", 2, 1, 0},
        {"m_pBtnCoatColor_Bike", 4, 1, 0},
        {"m_pBtnCoatColor_Tricycle", 5, 1, 0},
        {"m_pBtnDownLoadColor_Human", 2, 1, 1},
        {"m_pBtnDownLoadColor_Bike", 4, 1, 1},
        {"m_pBtnDownLoadColor_Tricycle", 5, 1, 1},
        {"m_pBtnAgeGroup_Human", 2, 1, 3},
        {"m_pBtnAgeGroup_Bike", 4, 1, 3},
        {"m_pBtnAgeGroup_Tricycle", 5, 1, 3},
        {"m_pBtnBackpack_Human", 2, 1, 6},
        {"m_pBtnBackpack_Bike", 4, 1, 6},
        {"m_pBtnBackpack_Tricycle", 5, 1, 6},
        {"m_pBtnBag_Human", 2, 1, 7},
        {"m_pBtnBag_Bike", 4, 1, 7},
        {"m_pBtnBag_Tricycle", 5, 1, 7},
        {"m_pBtnHat_Human", 2, 1, 8},
        {"m_pBtnHat_Bike", 4, 1, 8},
        {"m_pBtnHat_Tricycle", 5, 1, 8},
        {"m_pBtnNation_Human", 2, 1, 11},
        {"m_pBtnNation_Bike", 4, 1, 11},
        {"m_pBtnNation_Tricycle", 5, 1, 11},
        {"m_pBtnMask_Human", 2, 1, 14},
        {"m_pBtnMask_Bike", 4, 1, 14},
        {"m_pBtnMask_Tricycle", 5, 1, 14},
        {"m_pBtnHair_Human", 2, 1, 15},
        {"m_pBtnHair_Bike", 4, 1, 15},
        {"m_pBtnHair_Tricycle", 5, 1, 15},
        {"m_pBtnBikeNum_Bike", 4, 1, 20},
        {"m_pBtnBikeNum_Tricycle", 5, 1, 20},
        {"m_pBtnBike_Bike", 4, 1, 21},
        {"m_pBtnBike_Tricycle", 5, 1, 21},
        {"m_pBtnVehicleColor", 3, 2, 0},
        {"m_pBtnVehicleLogo", 3, 2, 1},
        {"m_pBtnVehicleType", 3, 2, 3},
        {"m_pBtnVehiclePlate", 3, 2, 21},
    };
    Keys({{71, "1,1,1,1"}});
    CMixTargetSetupWid dialog;
    _TARGET_ATTR_TYPE_* selections[] = {&CMixTargetSetupWid::m_struFace, &CMixTargetSetupWid::m_struHuman,
                                        &CMixTargetSetupWid::m_struCar, &CMixTargetSetupWid::m_struTwoWheel,
                                        &CMixTargetSetupWid::m_struThreeWheel};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.button);
        auto* button = dialog.findChild<CPushButtonWithAttr*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr);
        const CPushButtonWithAttr::AttrStruct attr = button->GetAttribute();
        EXPECT_EQ(attr.nTarget, row.target);
        EXPECT_EQ(attr.nWord, row.word);
        EXPECT_EQ(attr.dwMask, 1U << row.bit);
        // Choosing it sets exactly its bit in its target's selection; dropping it clears the bit again.
        const _TARGET_ATTR_TYPE_& selection = *selections[row.target - 1];
        button->click();
        EXPECT_EQ(selection.dwReserved, 0U);
        EXPECT_EQ(selection.dwPersonAttr, row.word == 1 ? 1U << row.bit : 0U);
        EXPECT_EQ(selection.dwVehicleAttr, row.word == 2 ? 1U << row.bit : 0U);
        button->click();
        EXPECT_EQ(selection.dwPersonAttr | selection.dwVehicleAttr, 0U);
    }

    // Every bit stored: every button is shown chosen.
    Keys({{66, "0,4294967295,4294967295"},
          {67, "0,4294967295,4294967295"},
          {68, "0,4294967295,4294967295"},
          {69, "0,4294967295,4294967295"},
          {70, "0,4294967295,4294967295"}});
    dialog.Init();
    for (const Row& row : rows)
    {
        EXPECT_TRUE(dialog.findChild<CPushButtonWithAttr*>(QLatin1String(row.button))->isChecked()) << row.button;
    }
}

TEST_F(MixTargetSetupDialogTest, TheMasterBoxFollowsTheTypeBoxesAndTheRowsTheirBoxes)
{
    Keys({{71, "0,1,1,1"}});
    CMixTargetSetupWid dialog;
    Ui_MixTargetSetupWid& f = dialog.Form();
    EXPECT_FALSE(f.checkBoxFace->isChecked());
    EXPECT_FALSE(f.widgetFace->isEnabled());
    EXPECT_TRUE(f.widgetHuman->isEnabled());
    EXPECT_TRUE(f.checkBoxShowProp->isChecked());
    f.checkBoxShowProp->setChecked(false);
    for (QCheckBox* box : {f.checkBoxFace, f.checkBoxHuman, f.checkBoxCar, f.checkBoxTwoWheel})
    {
        EXPECT_FALSE(box->isChecked());
    }
    for (QWidget* row : {f.widgetFace, f.widgetHuman, f.widgetCar, f.widgetTwoWheel})
    {
        EXPECT_FALSE(row->isEnabled());
    }
    f.checkBoxCar->setChecked(true);
    EXPECT_TRUE(f.checkBoxShowProp->isChecked());
    EXPECT_TRUE(f.widgetCar->isEnabled());
    EXPECT_FALSE(f.checkBoxFace->isChecked());
    EXPECT_FALSE(f.checkBoxHuman->isChecked());
    EXPECT_FALSE(f.checkBoxTwoWheel->isChecked());
    EXPECT_TRUE(f.labelThreeWheel->isHidden());
    EXPECT_TRUE(f.widgetThreeWheel->isHidden());
}

TEST_F(MixTargetSetupDialogTest, TheNationButtonsShowOnlyOutsideEnglish)
{
    {
        CMixTargetSetupWid english;
        EXPECT_TRUE(english.Form().m_pBtnNation_Human->isHidden());
        EXPECT_TRUE(english.Form().m_pBtnNation_Bike->isHidden());
        EXPECT_TRUE(english.Form().m_pBtnNation_Tricycle->isHidden());
    }
    Keys({{0, "1"}});
    CMixTargetSetupWid chinese;
    EXPECT_FALSE(chinese.Form().m_pBtnNation_Human->isHidden());
    EXPECT_FALSE(chinese.Form().m_pBtnNation_Bike->isHidden());
}

TEST_F(MixTargetSetupDialogTest, ThePreviewChangesAloneUntilSaveAndCancelBringsTheStoredLayoutBack)
{
    Keys({{71, "1,1,1,1"}, {72, "false"}, {73, "/stored"}, {74, "0"}, {75, "1,1,1"}});
    CMixTargetSetupWid dialog;
    Ui_MixTargetSetupWid& f = dialog.Form();
    Ui_LayoutPreviewMixTarget& preview = f.widgetLayoutPreview->Form();
    EXPECT_TRUE(preview.label_LiveView->isHidden());
    f.radioMultiView->click();
    f.btnShowFace->click();
    EXPECT_FALSE(preview.label_LiveView->isHidden());
    EXPECT_TRUE(preview.frameF->isHidden());
    EXPECT_FALSE(dialog.GetBasicSetup().bDualView);
    EXPECT_TRUE(dialog.GetBasicSetup().bShowFace);

    QString asked;
    AnswerNextQuestion(dialog, false, &asked);
    f.btnCancelBasic->click();
    EXPECT_EQ(asked, QStringLiteral("The parameters in Basic Settings are changed.Save them now?"));
    EXPECT_TRUE(f.radioSingleView->isChecked());
    EXPECT_TRUE(f.btnShowFace->isChecked());
    EXPECT_TRUE(preview.label_LiveView->isHidden());
    EXPECT_FALSE(preview.frameF->isHidden());
    EXPECT_EQ(Stored(74), "0");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // Cancel with nothing changed asks nothing.
    dialog.m_pWarnDlg->SetContent(QStringLiteral("unasked"));
    f.btnCancelBasic->click();
    EXPECT_EQ(dialog.m_pWarnDlg->Form().label->text(),
              QStringLiteral("The parameters in Basic Settings are changed.Save them now?"));
    EXPECT_FALSE(dialog.m_pWarnDlg->isVisible());
}

TEST_F(MixTargetSetupDialogTest, TheChosenFolderIsTakenOnlyWhenShortAndWritable)
{
    Keys({{71, "1,1,1,1"}, {72, "true"}, {73, "/old"}});
    QString answer;
    CMixTargetSetupWid::SetFolderChooser(
        [&](QWidget*, const QString& caption, const QString& start)
        {
            EXPECT_EQ(caption, QStringLiteral("Please Select Store Postion"));
            EXPECT_EQ(start, QStringLiteral("/old"));
            return answer;
        });
    CMixTargetSetupWid dialog;
    dialog.show();
    Ui_MixTargetSetupWid& f = dialog.Form();
    ASSERT_TRUE(f.lineEditPath->isEnabled());
    EXPECT_TRUE(f.lineEditPath->isReadOnly());

    const QString base = QString::fromStdString(AppFolder());
    const QString exactly = base + QString(180 - base.size(), QLatin1Char('a'));
    ASSERT_EQ(exactly.size(), 180);
    ASSERT_TRUE(QDir().mkpath(exactly));
    const QString tooLong = base + QString(181 - base.size(), QLatin1Char('b'));
    ASSERT_TRUE(QDir().mkpath(tooLong));
    const QString missing = base + QStringLiteral("no/such/folder");
    const QString holding = base + QStringLiteral("holding");
    ASSERT_TRUE(QDir().mkpath(holding));
    QFile kept(holding + QStringLiteral("/1.txt"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("keep me");
    kept.close();

    struct Case
    {
        QString chosen;
        QString field; // after the choice
        const char* notice;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("/old"), nullptr},
        {tooLong, QStringLiteral("/old"), "File path is too long."},
        {missing, QStringLiteral("/old"),
         "No permission to write in the selected folder. Modify the folder permission or select other path."},
        {exactly, exactly, nullptr},
        {holding, holding, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.chosen.toStdString());
        f.lineEditPath->setText(QStringLiteral("/old"));
        VistrelSim::Reset();
        answer = c.chosen;
        QTest::mouseClick(f.lineEditPath, Qt::LeftButton);
        EXPECT_EQ(f.lineEditPath->text(), c.field);
        EXPECT_EQ(NoticeTexts(), c.notice != nullptr ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    EXPECT_TRUE(QFile::exists(exactly + QStringLiteral("/1.txt")));
    QFile read(holding + QStringLiteral("/1.txt"));
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("keep me"));
    EXPECT_EQ(Stored(73), "/old"); // a setting only once saved
}

TEST_F(MixTargetSetupDialogTest, LeavingTheCaptureTabWithAChoiceAsksAndDecliningRestoresIt)
{
    Keys({{71, "1,1,1,1"}, {67, "0,1,0"}});
    CMixTargetSetupWid dialog;
    Ui_MixTargetSetupWid& f = dialog.Form();
    f.tabWidget->setCurrentIndex(1); // nothing changed on the basic tab: no question
    EXPECT_TRUE(dialog.m_pWarnDlg == nullptr || !dialog.m_pWarnDlg->isVisible());
    f.m_pBtnHat_Human->click();
    EXPECT_TRUE(f.labelHuman->text().endsWith(QStringLiteral("(2/6)")));
    QString asked;
    AnswerNextQuestion(dialog, false, &asked);
    f.tabWidget->setCurrentIndex(0);
    EXPECT_EQ(asked, QStringLiteral("The parameters in Capture Parameters are changed.Save them now?"));
    EXPECT_FALSE(f.m_pBtnHat_Human->isChecked());
    EXPECT_TRUE(f.m_pBtnCoatColor_Human->isChecked());
    EXPECT_TRUE(f.labelHuman->text().endsWith(QStringLiteral("(1/6)")));
    EXPECT_EQ(CMixTargetSetupWid::m_struHuman.dwPersonAttr, ATTR_TOPS);
    EXPECT_EQ(Stored(67), "0,1,0");
    EXPECT_EQ(f.tabWidget->currentIndex(), 0); // the switch itself stays

    // Saying yes saves the tab that was left.
    f.tabWidget->setCurrentIndex(1);
    f.checkBoxFace->setChecked(false);
    std::vector<bool> saved;
    QObject::connect(&dialog, &CMixTargetSetupWid::SignalSaved, [&](bool basic) { saved.push_back(basic); });
    AnswerNextQuestion(dialog, true);
    f.tabWidget->setCurrentIndex(0);
    EXPECT_EQ(Stored(71), "0,1,1,1");
    EXPECT_EQ(saved, std::vector<bool>{false});
    EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"Saving capture parameter settings succeeded."});
}

TEST_F(MixTargetSetupDialogTest, ABasicSaveHandsTheSaverItsSwitchAndFolderBeforeItTellsAnyone)
{
    const QString folder = QString::fromStdString(PathOf("pictures"));
    MixTargetSavePicTask::SetDriveSpaceQuery(
        [](const std::string&, Tamber::U_LARGE_PART& total, Tamber::U_LARGE_PART& free)
        {
            total = free = 1ULL << 40;
            return 0;
        });
    Keys({{71, "1,1,1,1"}, {72, "false"}, {73, "/old"}});
    CMixTargetSetupWid dialog;
    MixTargetSavePicMgr* saver = OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Current();
    ASSERT_NE(saver, nullptr); // made by the dialog, with the stored folder
    EXPECT_EQ(saver->GetPicPath(), QStringLiteral("/old"));
    Ui_MixTargetSetupWid& f = dialog.Form();
    f.checkBoxSavePic->setChecked(true);
    f.lineEditPath->setText(folder);
    std::vector<std::string> order;
    QObject::connect(&dialog, &CMixTargetSetupWid::SignalSaved,
                     [&](bool basic)
                     {
                         order.push_back(std::string(basic ? "saved basic" : "saved capture") + " with " +
                                         saver->GetPicPath().toStdString() + ", notices " +
                                         std::to_string(VistrelSim::Notices().size()));
                     });
    f.btnSaveBasic->click();
    f.btnSaveProp->click();
    EXPECT_EQ(order, (std::vector<std::string>{"saved basic with " + folder.toStdString() + ", notices 0",
                                               "saved capture with " + folder.toStdString() + ", notices 1"}));
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"Saving basic settings succeeded.",
                                                       "Saving capture parameter settings succeeded."}));
    EXPECT_EQ(Stored(72), "true");
    EXPECT_EQ(Stored(73), folder.toStdString());
    // The saver now writes: a picture handed over lands in the folder.
    const QByteArray bytes("raw");
    MixTargetSavePicParam param;
    param.strFolder = QStringLiteral("Gate");
    param.strFileName = QStringLiteral("x");
    param.pPicBuf = reinterpret_cast<const unsigned char*>(bytes.constData());
    param.dwPicLen = 3;
    saver->AddItem(param);
    EXPECT_TRUE(tessel::test::WaitFor([&] { return QFile::exists(folder + QStringLiteral("/Gate/x.jpg")); }));
}

TEST_F(MixTargetSetupDialogTest, ASaveTheFileDoesNotTakeIsReportedAndStaysUnsaved)
{
    Keys({{71, "1,1,1,1"}, {72, "false"}, {73, "/old"}, {74, "0"}, {75, "1,1,1"}});
    CMixTargetSetupWid dialog;
    MixTargetSavePicMgr* saver = OxelGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Current();
    ASSERT_NE(saver, nullptr);
    Ui_MixTargetSetupWid& f = dialog.Form();
    std::vector<bool> saved;
    QObject::connect(&dialog, &CMixTargetSetupWid::SignalSaved, [&](bool basic) { saved.push_back(basic); });
    // A folder where the configuration file stood: no write can replace it.
    const QString file = OxelGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));

    f.lineEditPath->setText(QStringLiteral("/new"));
    f.btnSaveBasic->click();
    f.checkBoxFace->setChecked(false);
    f.btnSaveProp->click();
    EXPECT_EQ(NoticeTexts(),
              (std::vector<std::string>{"Saving basic settings failed.", "Saving capture parameter settings failed."}));
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(saver->GetPicPath(), QStringLiteral("/old"));
    EXPECT_TRUE(dialog.IsBasicChanged());
    EXPECT_TRUE(dialog.IsPropChanged());

    // Once the file can be written again, the same edits save.
    ASSERT_TRUE(QDir(file).removeRecursively());
    VistrelSim::Reset();
    f.btnSaveBasic->click();
    f.btnSaveProp->click();
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"Saving basic settings succeeded.",
                                                       "Saving capture parameter settings succeeded."}));
    EXPECT_EQ(saved, (std::vector<bool>{true, false}));
    EXPECT_EQ(saver->GetPicPath(), QStringLiteral("/new"));
    EXPECT_EQ(Stored(73), "/new");
    EXPECT_EQ(Stored(71), "0,1,1,1");
    EXPECT_FALSE(dialog.IsBasicChanged());
    EXPECT_FALSE(dialog.IsPropChanged());
}

// Where a widget stands inside the dialog.
QRect Placed(const QWidget& widget, const QWidget& dialog)
{
    return QRect(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
}

TEST_F(MixTargetSetupDialogTest, TheBasicRowsStayCompactAndTheHumanRowKeepsEqualColumns)
{
    Keys({{71, "1,1,1,1"}, {75, "1,1,1"}});
    CMixTargetSetupWid dialog;
    Ui_MixTargetSetupWid& f = dialog.Form();
    // The page gives the dialog 735 x 787 on a 1280 px screen; the client's desktop font is about 16 px.
    QFont font = dialog.font();
    font.setPixelSize(16);
    dialog.setFont(font);
    dialog.setFixedSize(735, 787);
    dialog.show();
    QCoreApplication::processEvents();
    // The mode buttons stand in their label's row, the list buttons on the top line of theirs.
    const QRect label = Placed(*f.labelLiveViewMode, dialog);
    for (QWidget* radio : {static_cast<QWidget*>(f.radioSingleView), static_cast<QWidget*>(f.radioMultiView)})
    {
        EXPECT_LE(std::abs(Placed(*radio, dialog).center().y() - label.center().y()), radio->height() / 2);
    }
    EXPECT_LT(Placed(*f.radioSingleView, dialog).left(), Placed(*f.radioMultiView, dialog).left());
    EXPECT_LE(Placed(*f.btnShowHuman, dialog).top() - Placed(*f.labelTargetDisplay, dialog).top(), 10);
    EXPECT_GT(f.widgetLayoutPreview->height(), 200);

    // Wide enough (the dialog's size on a 1920 px screen), the human row shares the width in eight equal columns.
    dialog.setFixedSize(1103, 807);
    f.tabWidget->setCurrentIndex(1);
    QCoreApplication::processEvents();
    std::vector<int> widths;
    for (CPushButtonWithAttr* button :
         {f.m_pBtnCoatColor_Human, f.m_pBtnDownLoadColor_Human, f.m_pBtnSex_Human, f.m_pBtnGlass_Human,
          f.m_pBtnBackpack_Human, f.m_pBtnBag_Human, f.m_pBtnHat_Human, f.m_pBtnMask_Human})
    {
        widths.push_back(button->width());
    }
    const auto [narrowest, widest] = std::minmax_element(widths.begin(), widths.end());
    EXPECT_LE(*widest - *narrowest, 1) << "columns " << *narrowest << " to " << *widest << " px wide";
}

// The part of the dialog's picture that shows the indicator of a check box or radio button.
QImage Part(const QImage& shot, const QWidget& dialog, QAbstractButton& button, QStyle::SubElement indicator)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect rect = button.style()->subElementRect(indicator, &option, &button);
    return shot.copy(rect.translated(button.mapTo(&dialog, QPoint(0, 0))));
}

// Share of the pixels in which two pictures of one size clearly differ.
double Differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
    {
        return 0.0;
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
    {
        for (int x = 0; x < a.width(); ++x)
        {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            differing += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                   std::abs(p.blue() - q.blue())}) > 60
                             ? 1
                             : 0;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST_F(MixTargetSetupDialogTest, TheIndicatorsShowTheChosenModeAndSwitchesAndTheCloseButtonStandsOut)
{
    CMixTargetSetupWid dialog(nullptr);
    dialog.resize(859, 840);
    dialog.show();
    QCoreApplication::processEvents();
    Ui_MixTargetSetupWid& f = dialog.Form();
    ASSERT_TRUE(f.radioSingleView->isChecked());
    const auto radios = [&]
    {
        const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return std::make_pair(Part(shot, dialog, *f.radioSingleView, QStyle::SE_RadioButtonIndicator),
                              Part(shot, dialog, *f.radioMultiView, QStyle::SE_RadioButtonIndicator));
    };
    const auto [single, dual] = radios();
    ASSERT_FALSE(single.isNull());
    EXPECT_GT(Differing(single, dual), 0.25) << "the chosen mode looks like the other one";
    f.radioMultiView->click();
    const auto [singleAfter, dualAfter] = radios();
    EXPECT_LT(Differing(dualAfter, single), 0.05) << "the chosen mode has the chosen look";
    EXPECT_LT(Differing(singleAfter, dual), 0.05);

    const auto box = [&]
    {
        return Part(dialog.grab().toImage().convertToFormat(QImage::Format_RGB32), dialog, *f.checkBoxSavePic,
                    QStyle::SE_CheckBoxIndicator);
    };
    f.checkBoxSavePic->setChecked(false);
    const QImage off = box();
    f.checkBoxSavePic->setChecked(true);
    EXPECT_GT(Differing(off, box()), 0.25) << "a ticked box looks like an empty one";

    // The close button on the dialog's dark panel: some of its pixels stand far from the panel's colour.
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect close(f.btnClose->mapTo(&dialog, QPoint(0, 0)), f.btnClose->size());
    const int lightest = [&]
    {
        int most = 0;
        for (int y = close.top(); y <= close.bottom(); ++y)
        {
            for (int x = close.left(); x <= close.right(); ++x)
            {
                most = std::max(most, qGray(shot.pixel(x, y)));
            }
        }
        return most;
    }();
    EXPECT_GE(lightest - qGray(qRgb(26, 35, 66)), 100) << "the close button disappears into the panel";
}
} // namespace
} // namespace Tessel::test
