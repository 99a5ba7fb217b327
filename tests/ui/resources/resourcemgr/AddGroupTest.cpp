// The add-group dialog: the name checks, rename mode, and the device list mode with its check.
#include "tests/ui/resources/resourcemgr/GroupOperationsWorld.h"

#include "ui/resources/AddGroup.h"

#include <OxelGUIToolkit/CheckBox.h>
#include <OxelGUIToolkit/LocationViewWidget.h>
#include <OxelGUIToolkit/RegExpValidator.h>
#include <OxelGUIToolkit/TableView.h>
#include <OxelGUIToolkit/ValidateLineEdit.h>

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gmock/gmock.h>

namespace tessel::test
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AddGroupTest : public CGroupOperationsWorld
{
protected:
    // Finds a child by object name and type together, so a widget of another class under that name
    // counts as missing. EXPECT is used because ASSERT cannot leave a function that returns a
    // value; the caller still gets the null pointer.
    template <class T> static T* Part(Tessel::CAddGroup& dialog, const char* name)
    {
        T* part = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }

    // Texts of what the toolkit simulation has recorded of one kind, in its order. The record
    // builds up until Reset, so an exact comparison also catches a hint shown twice.
    static std::vector<std::string> Shown(OxelGUIToolkitSim::Kind kind)
    {
        std::vector<std::string> texts;
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(kind))
        {
            texts.push_back(shown.text.toStdString());
        }
        return texts;
    }
};

// One confirmation of the name form: what is typed, and how the dialog must answer.
struct NameCase
{
    const char* what;
    bool renameMode;
    // Null leaves SetName uncalled, as for a new group.
    const char* startName;
    const char* typed;
    // -1: the dialog stays open.
    int result;
    // Null means that no tool tip may appear.
    const char* toolTip;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the struct
// would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    return out << c.what;
}

class AddGroupNameTest : public AddGroupTest, public ::testing::WithParamInterface<NameCase>
{
};

// Runs the form once per case. For "unchangedPadded" the dialog starts with "Gate" and gets " Gate
// "; trimmed, that is the old name again, so it finishes with 0, as a cancelled dialog does, and
// shows no hint.
TEST_P(AddGroupNameTest, ConfirmingChecksTheTrimmedName)
{
    const NameCase& c = GetParam();
    Tessel::CAddGroup dialog(nullptr, c.renameMode);
    if (c.startName != nullptr)
    {
        dialog.SetName(QString::fromUtf8(c.startName));
    }
    Part<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName")->setText(QString::fromUtf8(c.typed));
    dialog.show();
    // Watches from before the confirmation, so that a dialog that closes inside the call is
    // counted.
    QSignalSpy finished(&dialog, &QDialog::finished);

    dialog.OnOKBtnClicked();

    if (c.result < 0)
    {
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(dialog.isVisible());
    }
    else
    {
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.front().front().toInt(), c.result);
    }
    EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::ToolTip),
              c.toolTip != nullptr ? std::vector<std::string>{c.toolTip} : std::vector<std::string>{});
    // The name comes back trimmed even when the dialog stayed open: three spaces read as an empty
    // string.
    EXPECT_EQ(dialog.GetName(), QString::fromUtf8(c.typed).trimmed());
}

// The last argument names each test after its case, so the "what" texts must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Names, AddGroupNameTest,
                         ::testing::Values(NameCase{"new", false, nullptr, "Lobby", 1, nullptr},
                                           NameCase{"padded", false, nullptr, "  Lobby ", 1, nullptr},
                                           NameCase{"spaces", false, nullptr, "   ", -1, "Name cannot be empty."},
                                           NameCase{"empty", false, nullptr, "", -1, "Name cannot be empty."},
                                           // The dialog leaves taken names to the resource model.
                                           NameCase{"taken", false, nullptr, "Gate", 1, nullptr},
                                           NameCase{"renamed", true, "Gate", "Porch", 1, nullptr},
                                           NameCase{"unchanged", true, "Gate", "Gate", 0, nullptr},
                                           NameCase{"unchangedPadded", true, "Gate", " Gate  ", 0, nullptr},
                                           NameCase{"renameEmpty", true, "Gate", " ", -1, "Name cannot be empty."}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

TEST_F(AddGroupTest, TheAddFormStartsSmallWithTheBoxUncheckedAndTheNameFocused)
{
    Tessel::CAddGroup dialog(nullptr, false);
    EXPECT_EQ(dialog.size(), QSize(350, 180));
    auto* box = Part<OxelGUIToolkit::CCheckBox>(dialog, "m_pCheckbox");
    EXPECT_FALSE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), QStringLiteral("Create Group by Device Name"));
    EXPECT_TRUE(Part<OxelGUIToolkit::CTableView>(dialog, "m_pTableView")->isHidden());
    EXPECT_TRUE(Part<OxelGUIToolkit::CLocationViewWidget>(dialog, "m_pLocationViewWidget")->isHidden());
    auto* edit = Part<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName");
    // The cast gives null both for a missing validator and for one of another class, so the ASSERT
    // covers the two before GetNumber is called.
    const auto* validator = qobject_cast<const OxelGUIToolkit::CRegExpValidator*>(edit->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetNumber(), 64);
    dialog.show();
    dialog.activateWindow();
    // hasFocus needs an active window, which a test platform may not grant; the dialog's own
    // focusWidget then still tells where the focus would go.
    EXPECT_TRUE(edit->hasFocus() || dialog.focusWidget() == edit);
    EXPECT_FALSE(dialog.IsCreateGroupByDevice());

    Tessel::CAddGroup rename(nullptr, true);
    EXPECT_EQ(rename.size(), QSize(350, 150));
    EXPECT_TRUE(Part<OxelGUIToolkit::CCheckBox>(rename, "m_pCheckbox")->isHidden());
}

TEST_F(AddGroupTest, TheDeviceListModeNeedsOneTickedDevice)
{
    // Declared before the dialog, so it is destroyed after the dialog that shows it.
    QStandardItemModel devices;
    for (const char* name : {"NVR", "Panel"})
    {
        auto* row = new QStandardItem(QString::fromLatin1(name));
        row->setCheckable(true);
        row->setCheckState(Qt::Unchecked);
        // The model takes ownership of the row.
        devices.appendRow(row);
    }
    Tessel::CAddGroup dialog(nullptr, false);
    dialog.SetTableListModel(&devices);
    auto* edit = Part<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName");
    auto* table = Part<OxelGUIToolkit::CTableView>(dialog, "m_pTableView");
    EXPECT_EQ(table->columnWidth(0), 250);
    edit->setText(QStringLiteral("Lobby"));
    dialog.show();

    // Ticking the box swaps the form's input: the typed name is dropped and its field disabled,
    // while the device table appears and the dialog grows from 350x180 to 600x480.
    Part<OxelGUIToolkit::CCheckBox>(dialog, "m_pCheckbox")->setChecked(true);
    EXPECT_TRUE(dialog.IsCreateGroupByDevice());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(table->isHidden());
    EXPECT_EQ(dialog.size(), QSize(600, 480));

    QSignalSpy finished(&dialog, &QDialog::finished);
    // Both rows are still unticked, so the dialog stays open and a notice tells why. The empty
    // name raises no complaint in this mode.
    dialog.OnOKBtnClicked();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_THAT(Notices(), ElementsAre("Please slect at least one device."));

    // One tick is enough, and it need not be on the first row.
    devices.item(1)->setCheckState(Qt::Checked);
    dialog.OnOKBtnClicked();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), 1);
}

TEST_F(AddGroupTest, UncheckingGivesBackAnEmptyNameFieldAndCancellingClearsTheSearch)
{
    Tessel::CAddGroup dialog(nullptr, false);
    auto* box = Part<OxelGUIToolkit::CCheckBox>(dialog, "m_pCheckbox");
    auto* edit = Part<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName");
    auto* search = Part<OxelGUIToolkit::CLocationViewWidget>(dialog, "m_pLocationViewWidget");
    edit->setText(QStringLiteral("Lobby"));
    dialog.show();
    // On and off again: the form returns to its small size, but "Lobby", cleared by the first
    // switch, does not come back.
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(search->isHidden());
    EXPECT_EQ(dialog.size(), QSize(350, 180));

    // The filter is set on the hidden search field, so the test shows that cancelling clears it
    // whether or not the list is in view.
    search->SetFilterText(QStringLiteral("NV"));
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.GetCancelBtn()->click();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toInt(), 0);
    EXPECT_EQ(search->GetFilterText(), QString());
}

// A name typed past the 64 characters the field takes is not cut without a word: the field says so at itself.
// A character the field refuses for what it is gets no such word.
TEST_F(AddGroupTest, TypingPastTheLongestNameSaysSoAtTheField)
{
    // One text typed key by key: how many characters remain, and the hints expected on the way.
    struct TypedCase
    {
        const char* what;
        QString typed;
        int kept;
        std::vector<std::string> hints;
    };
    // Each refused key gives its own hint: of 102 characters 64 stay, and the other 38 bring 38
    // hints. Exactly 64 brings none. "Gate/2" has six characters and keeps five, as the slash is
    // refused without a hint.
    const TypedCase cases[] = {
        {"102 characters", QString(102, QLatin1Char('x')), 64,
         std::vector<std::string>(38, "Input cannot exceed 64 characters.")},
        {"64 characters", QString(64, QLatin1Char('x')), 64, {}},
        {"a slash", QStringLiteral("Gate/2"), 5, {}},
    };
    for (const TypedCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Drops the hints of the case before, which would otherwise be counted with this one's.
        OxelGUIToolkitSim::Reset();
        Tessel::CAddGroup dialog(nullptr, false);
        dialog.show();
        auto* edit = Part<OxelGUIToolkit::CValidateLineEdit>(dialog, "m_pEditName");
        // Real key presses matter here: the expected count is one hint per key, which a single
        // setText could not show.
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text().size(), c.kept);
        EXPECT_EQ(Shown(OxelGUIToolkitSim::Kind::ToolTip), c.hints);
        for (const OxelGUIToolkitSim::Shown& shown : OxelGUIToolkitSim::ShownItems(OxelGUIToolkitSim::Kind::ToolTip))
        {
            // The hint stands at the field's top left corner, in screen coordinates.
            EXPECT_EQ(shown.place, edit->mapToGlobal(QPoint(0, 0)));
        }
    }
}
} // namespace
} // namespace tessel::test
