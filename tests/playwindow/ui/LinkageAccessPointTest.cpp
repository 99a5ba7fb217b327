// The linked access point dialog over the facade's door group tree, which the real group manager fills with
// doors of a fake device: only a door can be chosen, "Clear" empties the choice, and confirming gives the
// chosen door's ID or -1.

#include "playwindow/ui/LinkageAccessPoint.h"
#include "tests/logical/Groups/GroupTreeTest.h"

#include "controller/Plugin/GroupManagerDeletage.h"
#include "logical/Entity/DoorNode.h"
#include "ui/resources/GroupComboBox.h"

#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/Sim.h>
#include <Vistrel/PublicClientController.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

#include <memory>

namespace tessel::test
{
namespace
{
using OxelPlayWindow::CLinkageAccessPoint;
constexpr unsigned int kNoDoor = 0xFFFFFFFF;

class CLinkageAccessPointTest : public CGroupTreeTest
{
protected:
    void SetUp() override
    {
        CGroupTreeTest::SetUp();
        OxelGUIToolkitSim::Reset();
        m_pFacade = OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
        m_pFacade->InitController(nullptr, nullptr, nullptr, &m_delegate);
    }

    void TearDown() override
    {
        m_pDialog.reset();
        m_pFacade->UninitController();
        delete m_pFacade;
        OxelGUIToolkitSim::Reset();
        CGroupTreeTest::TearDown();
    }

    // "Gate" with the doors "Front" and "Back", "Hall" with "Side"; their IDs in that order.
    void MakeDoors()
    {
        const char* names[] = {"Front", "Back", "Side"};
        for (int number = 1; number <= 3; ++number)
        {
            m_norv.AddDoor("dev-guid", "door-" + std::to_string(number), number)->stRecord.strDoorName =
                names[number - 1];
        }
        GroupRef gate = NewGroup("Gate");
        GroupRef hall = NewGroup("Hall");
        std::vector<IAbstractACSDoor*> doors;
        ASSERT_TRUE(m_norv.CreateDoorCopys(doors, "dev-guid", 0));
        ASSERT_EQ(doors.size(), 3u);
        for (std::size_t i = 0; i < doors.size(); ++i)
        {
            auto door = (i < 2 ? gate : hall)->CreateDoor(doors[i], kEnd);
            ASSERT_TRUE(door);
            m_doorIDs.push_back(door->GetID());
        }
        DrainNotifications();
        QCoreApplication::processEvents();
    }

    void MakeDialog()
    {
        m_pDialog = std::make_unique<CLinkageAccessPoint>(nullptr);
        if (QAbstractItemModel* model = Tree()->model())
        {
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        }
    }

    CGroupComboBox* Combo() const { return m_pDialog->findChild<CGroupComboBox*>(); }
    QTreeView* Tree() const { return Combo()->GetTreeView(); }
    QCheckBox* Check() const { return m_pDialog->findChild<QCheckBox*>(QStringLiteral("m_pEnableCheckBox")); }
    bool PopupOpen() const { return Tree()->window()->isVisible(); }

    // Row `row` of the top level, or row `child` below it.
    QModelIndex Item(int row, int child = -1) const
    {
        const QModelIndex top = Tree()->model()->index(row, 0);
        return child < 0 ? top : Tree()->model()->index(child, 0, top);
    }

    void Press(const QModelIndex& index)
    {
        if (!PopupOpen())
        {
            Combo()->showPopup();
        }
        ASSERT_TRUE(PopupOpen());
        QTest::mousePress(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, Tree()->visualRect(index).center());
    }

    // The door ID a confirmed run gives.
    unsigned int Confirm()
    {
        OxelGUIToolkitSim::PushAnswer(OxelGUIToolkitSim::Answer::Confirm);
        EXPECT_EQ(m_pDialog->exec(), 1);
        return m_pDialog->GetDoorID();
    }

    CGroupManagerDeletage m_delegate;
    CPublicClientController* m_pFacade = nullptr;
    std::unique_ptr<CLinkageAccessPoint> m_pDialog;
    std::vector<unsigned int> m_doorIDs;
};

TEST_F(CLinkageAccessPointTest, TheDropDownShowsTheDoorGroupsUnderClearAndTheBoxEnablesTheChoice)
{
    MakeDoors();
    MakeDialog();
    EXPECT_EQ(m_pDialog->windowTitle().toStdString(), "Linkage Access Point Configure");
    EXPECT_EQ(m_pDialog->size(), QSize(400, 200));
    EXPECT_EQ(Check()->text().toStdString(), "Enable Linkage Access Point ");
    EXPECT_EQ(m_pDialog->findChild<QLabel*>(QStringLiteral("label"))->text().toStdString(), "Linkage Access Point:");
    EXPECT_FALSE(Check()->isChecked());
    EXPECT_FALSE(Combo()->isEnabled());

    const QAbstractItemModel* model = Tree()->model();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(Item(0).data().toString().toStdString(), "Clear");
    EXPECT_EQ(Item(0).data(257).toString().toStdString(), "Clear");
    EXPECT_EQ(Item(1).data().toString().toStdString(), "Gate");
    EXPECT_EQ(Item(2).data().toString().toStdString(), "Hall");
    EXPECT_EQ(model->rowCount(Item(0)), 0);
    ASSERT_EQ(model->rowCount(Item(1)), 2);
    ASSERT_EQ(model->rowCount(Item(2)), 1);
    EXPECT_EQ(Item(1, 0).data(824).toUInt(), m_doorIDs[0]);
    EXPECT_EQ(Item(1, 1).data(824).toUInt(), m_doorIDs[1]);
    EXPECT_EQ(Item(2, 0).data(824).toUInt(), m_doorIDs[2]);

    Check()->setChecked(true);
    EXPECT_TRUE(Combo()->isEnabled());
    EXPECT_TRUE(m_pDialog->findChild<QLabel*>(QStringLiteral("label"))->isEnabled());
    Check()->setChecked(false);
    EXPECT_FALSE(Combo()->isEnabled());
}

TEST_F(CLinkageAccessPointTest, AKnownDoorIsShownAndConfirmedWhileUncheckingOrAnUnknownDoorGivesMinusOne)
{
    MakeDoors();
    MakeDialog();
    m_pDialog->SetAccessPoint(m_doorIDs[2]);
    EXPECT_TRUE(Check()->isChecked());
    EXPECT_EQ(Combo()->currentText(), Item(2, 0).data().toString());
    EXPECT_EQ(Confirm(), m_doorIDs[2]);

    // Unchecked, the door still shown unlinks the camera.
    Check()->setChecked(false);
    EXPECT_EQ(Combo()->count(), 1);
    EXPECT_EQ(Confirm(), kNoDoor);

    MakeDialog();
    m_pDialog->SetAccessPoint(9999);
    EXPECT_TRUE(Check()->isChecked());
    EXPECT_FALSE(Combo()->GetCurrentIndex().isValid());
    EXPECT_EQ(Confirm(), kNoDoor);

    MakeDialog();
    m_pDialog->SetAccessPoint(kNoDoor);
    EXPECT_FALSE(Check()->isChecked());
    EXPECT_EQ(Confirm(), kNoDoor);
}

TEST_F(CLinkageAccessPointTest, PressingAGroupSelectsNothingWhileADoorIsChosenAndTheDropDownCloses)
{
    MakeDoors();
    MakeDialog();
    m_pDialog->show();
    Check()->setChecked(true);
    QSignalSpy pressed(Combo(), &CGroupComboBox::SignalPressed);

    Press(Item(1));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toModelIndex(), Item(1));
    EXPECT_TRUE(PopupOpen());
    EXPECT_FALSE(Combo()->GetCurrentIndex().isValid());
    EXPECT_EQ(Combo()->count(), 0);
    Combo()->HidePupup();
    EXPECT_EQ(Confirm(), kNoDoor);

    Press(Item(1, 1));
    EXPECT_FALSE(PopupOpen());
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(Combo()->GetCurrentIndex(), Item(1, 1));
    EXPECT_EQ(Combo()->currentText(), Item(1, 1).data().toString());
    // The door already chosen: the drop-down closes and nothing is reported.
    Press(Item(1, 1));
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(Confirm(), m_doorIDs[1]);
}

TEST_F(CLinkageAccessPointTest, ClearEmptiesTheChoiceAndClosesTheDropDown)
{
    MakeDoors();
    MakeDialog();
    m_pDialog->show();
    m_pDialog->SetAccessPoint(m_doorIDs[0]);
    ASSERT_TRUE(Combo()->GetCurrentIndex().isValid());

    Press(Item(0));
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Combo()->GetCurrentIndex().isValid());
    EXPECT_EQ(Combo()->count(), 0);
    EXPECT_TRUE(Check()->isChecked());
    EXPECT_EQ(Confirm(), kNoDoor);
}

TEST_F(CLinkageAccessPointTest, ReturnEnterAndSelectConfirmTheChoiceWhileEscapeCancels)
{
    MakeDoors();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
    {
        SCOPED_TRACE(key);
        MakeDialog();
        m_pDialog->show();
        m_pDialog->SetAccessPoint(m_doorIDs[1]);
        Check()->setChecked(false);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(m_pDialog.get(), &press);
        EXPECT_EQ(m_pDialog->result(), QDialog::Accepted);
        EXPECT_EQ(m_pDialog->GetDoorID(), kNoDoor) << "confirmed as the button does";
    }
    MakeDialog();
    m_pDialog->show();
    m_pDialog->SetAccessPoint(m_doorIDs[1]);
    QTest::keyClick(m_pDialog.get(), Qt::Key_Escape);
    EXPECT_EQ(m_pDialog->result(), QDialog::Rejected);
    EXPECT_FALSE(m_pDialog->isVisible());
}

TEST_F(CLinkageAccessPointTest, WithoutADoorTreeTheComboBoxStaysEmptyAndConfirmingGivesMinusOne)
{
    m_pFacade->InitController(nullptr, nullptr, nullptr, nullptr);
    MakeDialog();
    EXPECT_EQ(Tree()->model(), nullptr);
    m_pDialog->SetAccessPoint(5);
    EXPECT_FALSE(Check()->isChecked());
    Check()->setChecked(true);
    EXPECT_EQ(Confirm(), kNoDoor);
}

TEST_F(CLinkageAccessPointTest, TheGroupComboBoxIgnoresGroupsTheChosenDoorAndOtherModels)
{
    MakeDoors();
    MakeDialog();
    QSignalSpy changed(Combo(), &CGroupComboBox::SignalCurrentIndexChanged);
    Combo()->SetCurrentIndex(QModelIndex());
    Combo()->SetCurrentIndex(Item(2));
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("group")));
    other.item(0)->appendRow(new QStandardItem(QStringLiteral("door")));
    Combo()->SetCurrentIndex(other.index(0, 0, other.index(0, 0)));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(Combo()->GetCurrentIndex().isValid());

    Combo()->SetCurrentIndex(Item(2, 0));
    Combo()->SetCurrentIndex(Item(2, 0));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Combo()->GetCurrentIndex(), Item(2, 0));
    EXPECT_EQ(Tree()->currentIndex(), Item(2, 0));
    Combo()->ClearCurrentIndex();
    EXPECT_FALSE(Combo()->GetCurrentIndex().isValid());
    EXPECT_EQ(Combo()->count(), 0);
}
} // namespace
} // namespace tessel::test
