// The shortcut table and its key editors, and the Keyboard And Joystick page over them.
#include "tests/ui/SystemOption/SystemOptionTest.h"

#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/USBKeyboardConfig.h"
#include "ui/SystemOption/JoystickLineEdit.h"
#include "ui/SystemOption/KeyboardJoystickModel.h"
#include "ui/SystemOption/KeyboardLineEdit.h"
#include "ui/SystemOption/KeyboardTableDelegate.h"

#include <OxelGUIToolkit/Sim.h>
#include <OxelGUIToolkit/TableView.h>
#include <Tamber/Singleton.h>
#include <Vistrel/Sim.h>

#include "tests/support/ScopeGuard.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyleOptionViewItem>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace tessel::test
{
namespace
{
using Tessel::CKeyboardJoystickModel;

constexpr int kKeyboard = 2;
constexpr int kJoystick = 3;
constexpr int kUSBKeyboard = 4;
// What a cell of a table takes beside its text.
constexpr int kCellPadding = 8;

CSystemManager* Manager()
{
    return Tamber::CSingleton<CSystemManager>::Instance();
}

int PresetRow(int preset)
{
    return 26 + preset - 1;
}

class ShortcutPageTest : public CSystemOptionTest
{
protected:
    void SetUp() override
    {
        CSystemOptionTest::SetUp();
        m_model = std::make_unique<CKeyboardJoystickModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        m_tester.reset();
        m_model.reset();
        CSystemOptionTest::TearDown();
    }
    QString Cell(int row, int column) const { return m_model->item(row, column)->text(); }
    void Choose(int row, int column, const QString& text) { m_model->item(row, column)->setText(text); }

    std::unique_ptr<CKeyboardJoystickModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(ShortcutPageTest, TheBuiltInBindingsShowInTheirColumnsAndCountAsUnchanged)
{
    m_model->InitTableData();
    ASSERT_EQ(m_model->rowCount(), 48);
    ASSERT_EQ(m_model->columnCount(), 5);
    EXPECT_EQ(m_model->headerData(2, Qt::Horizontal).toString(), "PC Keyboard");
    for (int row = 0; row < 48; ++row)
    {
        EXPECT_EQ(Cell(row, 0), QString::number(row + 1));
    }
    EXPECT_EQ(Cell(10, 1), "Wipre Power On");
    EXPECT_EQ(Cell(PresetRow(10), 1), "Preset10");
    EXPECT_EQ(Cell(42, 1), "PresetN");
    EXPECT_EQ(Cell(43, 1), "Cruise1");
    EXPECT_EQ(Cell(47, 1), "Track1");
    const QStringList lens = {"Home", "End", "+", "-", "Page Up", "Page Down"};
    for (int i = 0; i < lens.size(); ++i)
    {
        EXPECT_EQ(Cell(3 + i, kKeyboard), lens[i]) << i;
    }
    for (int preset = 1; preset <= 9; ++preset)
    {
        EXPECT_EQ(Cell(PresetRow(preset), kKeyboard), QString::number(preset));
    }
    EXPECT_EQ(Cell(PresetRow(10), kKeyboard), "");
    EXPECT_EQ(Cell(43, kKeyboard), "0");
    const QStringList buttons = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "14", "15", "", ""};
    for (int preset = 1; preset <= 16; ++preset)
    {
        EXPECT_EQ(Cell(PresetRow(preset), kJoystick), buttons[preset - 1]) << preset;
    }
    EXPECT_EQ(Cell(12, kJoystick), "12");
    EXPECT_EQ(Cell(24, kUSBKeyboard), "F1");
    EXPECT_EQ(Cell(25, kUSBKeyboard), "F2");
    EXPECT_EQ(Cell(PresetRow(1), kUSBKeyboard), "F3");
    const QStringList directions = {"Up",   "UpperRight", "Right", "LowerRight",
                                    "Down", "LowerLeft",  "Left",  "UpperLeft"};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(Cell(13 + i, kJoystick), directions[i]);
        EXPECT_EQ(Cell(13 + i, kUSBKeyboard), directions[i]);
        EXPECT_EQ(Cell(13 + i, kKeyboard), i % 2 == 0 ? QStringList({"Up", "Right", "Down", "Left"})[i / 2] : "");
    }
    EXPECT_FALSE(m_model->IsChanged());
}

// A key cell: changeable (a choice) or fixed, with the text it shows under the built-in bindings.
struct KeyCellOf
{
    bool changeable;
    const char* text;
};
KeyCellOf C(const char* text)
{
    return {true, text};
}
KeyCellOf F(const char* text)
{
    return {false, text};
}

struct RowOf
{
    int number;
    const char* name;
    KeyCellOf keyboard;
    KeyCellOf joystick;
    KeyCellOf usbKeyboard;
};

TEST_F(ShortcutPageTest, EveryRowHasTheCellsOfItsFunctionUnderTheBuiltInBindings)
{
    std::vector<RowOf> rows = {
        {1, "Snapshot", F("Ctrl + Print Screen"), C(""), F("Right Button")},
        {2, "Fast", C(""), C(""), F("")},
        {3, "Slow", C(""), C(""), F("")},
        {4, "Focus Near (+)", C("Home"), C(""), C("")},
        {5, "Focus Far (-)", C("End"), C(""), C("")},
        {6, "Zoom In (+)", C("+"), C(""), F("Clockwise Rotation")},
        {7, "Zoom Out (-)", C("-"), C(""), F("Anti-clockwise Rotation")},
        {8, "IRIS Open (+)", C("Page Up"), C(""), C("")},
        {9, "IRIS Close (-)", C("Page Down"), C(""), C("")},
        {10, "Light Power On", C(""), C(""), C("")},
        {11, "Wipre Power On", C(""), C(""), C("")},
        {12, "Pan Auto", C(""), C(""), C("")},
        {13, "Preview PTZ Switch", F(""), C("12"), F("")},
        {14, "Upward", F("Up"), F("Up"), F("Up")},
        {15, "To Upper Right", F(""), F("UpperRight"), F("UpperRight")},
        {16, "Rightward", F("Right"), F("Right"), F("Right")},
        {17, "To Lower Right", F(""), F("LowerRight"), F("LowerRight")},
        {18, "Downward", F("Down"), F("Down"), F("Down")},
        {19, "To Lower Left", F(""), F("LowerLeft"), F("LowerLeft")},
        {20, "Leftward", F("Left"), F("Left"), F("Left")},
        {21, "To Upper Left", F(""), F("UpperLeft"), F("UpperLeft")},
        {22, "One-Touch Focus", C(""), C(""), C("")},
        {23, "Lens Initialization", C(""), C(""), C("")},
        {24, "Record", F(""), F(""), F("Left Button")},
        {25, "Previous", F(""), F(""), C("F1")},
        {26, "Next", F(""), F(""), C("F2")},
    };
    // Presets 1 to 16, preset N, cruises 1 to 4 and track 1.
    static const char* const kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char* const kButtons[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "14", "15"};
    std::vector<std::string> names;
    for (int preset = 1; preset <= 16; ++preset)
    {
        names.push_back("Preset" + std::to_string(preset));
        rows.push_back({26 + preset, nullptr, C(preset <= 9 ? kDigits[preset - 1] : ""),
                        C(preset <= 14 ? kButtons[preset - 1] : ""), C(preset == 1 ? "F3" : "")});
    }
    names.push_back("PresetN");
    rows.push_back({43, nullptr, F("[N]"), F(""), F("")});
    for (int cruise = 1; cruise <= 4; ++cruise)
    {
        names.push_back("Cruise" + std::to_string(cruise));
        rows.push_back({43 + cruise, nullptr, C(cruise == 1 ? "0" : ""), C(""), C("")});
    }
    names.push_back("Track1");
    rows.push_back({48, nullptr, C(""), C(""), C("")});

    m_model->InitTableData();
    ASSERT_EQ(rows.size(), 48u);
    ASSERT_EQ(m_model->rowCount(), 48);
    for (const RowOf& expected : rows)
    {
        const int row = expected.number - 1;
        SCOPED_TRACE(expected.number);
        EXPECT_EQ(Cell(row, 0), QString::number(expected.number));
        EXPECT_EQ(Cell(row, 1),
                  expected.name != nullptr ? QString(expected.name) : QString::fromStdString(names[row - 26]));
        const KeyCellOf cells[] = {expected.keyboard, expected.joystick, expected.usbKeyboard};
        for (int column = kKeyboard; column <= kUSBKeyboard; ++column)
        {
            const QStandardItem* item = m_model->item(row, column);
            const KeyCellOf& cell = cells[column - kKeyboard];
            EXPECT_EQ(item->text(), cell.text) << column;
            EXPECT_EQ(item->isEditable(), cell.changeable) << column;
            EXPECT_EQ(item->data(Qt::UserRole + 110).isValid(), cell.changeable) << column;
            EXPECT_EQ(item->toolTip().isEmpty(), cell.changeable) << column;
        }
    }
    EXPECT_FALSE(m_model->IsChanged());

    // Each row binds its own function: the last preset, a cruise and the track.
    Choose(PresetRow(16), kKeyboard, "Home");
    Choose(46, kJoystick, "1");
    Choose(47, kUSBKeyboard, "F3");
    EXPECT_EQ(Cell(3, kKeyboard), "");
    EXPECT_EQ(Cell(PresetRow(1), kJoystick), "");
    EXPECT_EQ(Cell(PresetRow(1), kUSBKeyboard), "");
    ASSERT_TRUE(m_model->Save());
    EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::Type(116)), 17);
    EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_FOCUS_NEAR), -1);
    EXPECT_EQ(Manager()->GetJoystickConfig()->GetKeyType(KeyOperation::Type(504)), 8);
    EXPECT_EQ(Manager()->GetUSBKeyboardConfig()->GetKeyType(KeyOperation::Type(601)), 14);
    EXPECT_EQ(Manager()->GetUSBKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_PRESET_1), -1);
    Manager()->GetKeyboardConfig()->Default();
    Manager()->GetJoystickConfig()->Default();
    Manager()->GetUSBKeyboardConfig()->Default();
}

TEST_F(ShortcutPageTest, ChangeableAndFixedCellsCarryTheirRolesAndDisabledOnesAreGray)
{
    m_model->InitTableData();
    const QStandardItem* changeable = m_model->item(PresetRow(10), kKeyboard);
    EXPECT_TRUE(changeable->isEditable());
    EXPECT_EQ(changeable->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(changeable->font().weight(), 75);
    EXPECT_EQ(changeable->data(Qt::UserRole + 110).toStringList().size(), 17);
    EXPECT_EQ(changeable->data(Qt::UserRole + 110).toStringList().last(), "");
    EXPECT_EQ(m_model->item(12, kJoystick)->data(Qt::UserRole + 110).toStringList().size(), 16);
    EXPECT_EQ(m_model->item(24, kUSBKeyboard)->data(Qt::UserRole + 110).toStringList(),
              QStringList({"F1", "F2", "F3", ""}));
    const QStandardItem* fixed = m_model->item(0, kKeyboard);
    EXPECT_EQ(fixed->text(), "Ctrl + Print Screen");
    EXPECT_FALSE(fixed->isEditable());
    EXPECT_EQ(fixed->toolTip(), "The default configuration can not be modified.");
    EXPECT_FALSE(fixed->data(Qt::UserRole + 110).isValid());
    EXPECT_EQ(m_model->item(0, 0)->textAlignment(), Qt::AlignCenter);

    m_model->SetDisabled(true);
    m_model->InitTableData();
    for (int row = 0; row < 48; ++row)
    {
        for (int column = 0; column < 5; ++column)
        {
            EXPECT_FALSE(m_model->item(row, column)->isEnabled()) << row << column;
            if (column >= kKeyboard)
            {
                EXPECT_EQ(m_model->item(row, column)->foreground().color(), QColor(Qt::gray)) << row << column;
            }
        }
    }
}

struct EditCase
{
    const char* name;
    std::function<void(CKeyboardJoystickModel&)> edit;
    std::vector<std::pair<std::pair<int, int>, QString>> cells; // (row, column) -> text after the edit
    bool changed;
    std::function<void()> afterSave;
};

TEST_F(ShortcutPageTest, EditsKeepOneFunctionPerKeyAndSaveIntoTheKeyMaps)
{
    const std::vector<EditCase> cases = {
        {"5 for preset 10",
         [](CKeyboardJoystickModel& model) { model.item(PresetRow(10), kKeyboard)->setText("5"); },
         {{{PresetRow(10), kKeyboard}, "5"}, {{PresetRow(5), kKeyboard}, ""}},
         true,
         []
         {
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetOperationType(KeyboardStruct::KeyType(9)), 110);
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::Type(105)), -1);
         }},
        {"the empty entry on a bound cell",
         [](CKeyboardJoystickModel& model) { model.item(3, kKeyboard)->setText(""); },
         {{{3, kKeyboard}, ""}, {{4, kKeyboard}, "End"}},
         true,
         []
         {
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_FOCUS_NEAR), -1);
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetOperationType(KeyboardStruct::KeyType(17)), 0);
         }},
        {"1 in two columns",
         [](CKeyboardJoystickModel& model)
         {
             model.item(1, kKeyboard)->setText("1");
             model.item(2, kJoystick)->setText("1");
         },
         {{{1, kKeyboard}, "1"},
          {{2, kJoystick}, "1"},
          {{PresetRow(1), kKeyboard}, ""},
          {{PresetRow(1), kJoystick}, ""},
          {{PresetRow(2), kJoystick}, "2"}},
         true,
         []
         {
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_PTZ_FASTER), 5);
             EXPECT_EQ(Manager()->GetJoystickConfig()->GetKeyType(KeyOperation::OPERATION_PTZ_SLOWER), 8);
             EXPECT_EQ(Manager()->GetJoystickConfig()->GetKeyType(KeyOperation::OPERATION_PRESET_1), -1);
         }},
        {"a stored binding no cell can show",
         [](CKeyboardJoystickModel&) {},
         {{{0, kKeyboard}, "Ctrl + Print Screen"}, {{11, kKeyboard}, ""}},
         true,
         []
         {
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_SNAPSHOT), 4);
             EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::OPERATION_AUTO_PAN), -1);
         }},
    };
    for (const EditCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Manager()->GetKeyboardConfig()->Default();
        Manager()->GetJoystickConfig()->Default();
        Manager()->GetUSBKeyboardConfig()->Default();
        if (std::string(c.name) == "a stored binding no cell can show")
        {
            ASSERT_TRUE(Manager()->GetKeyboardConfig()->SetOperationType(KeyboardStruct::KeyType(4),
                                                                         KeyOperation::OPERATION_AUTO_PAN));
        }
        m_model->InitTableData();
        c.edit(*m_model);
        for (const auto& cell : c.cells)
        {
            EXPECT_EQ(Cell(cell.first.first, cell.first.second), cell.second)
                << cell.first.first << "," << cell.first.second;
        }
        EXPECT_EQ(m_model->IsChanged(), c.changed);
        EXPECT_TRUE(m_model->Save());
        EXPECT_FALSE(m_model->IsChanged());
        c.afterSave();
        m_model->InitTableData();
        EXPECT_FALSE(m_model->IsChanged());
    }
    Manager()->GetKeyboardConfig()->Default();
    Manager()->GetJoystickConfig()->Default();
    Manager()->GetUSBKeyboardConfig()->Default();
}

TEST_F(ShortcutPageTest, TheKeyEditorsTurnKeysIntoTheirTexts)
{
    struct KeyCase
    {
        bool joystick;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const std::vector<KeyCase> cases = {
        {false, Qt::Key_Home, Qt::ControlModifier, "Ctrl + Home"},
        {false, Qt::Key_5, Qt::ControlModifier, "Ctrl + 5"},
        {false, Qt::Key_Equal, Qt::ControlModifier, "Ctrl + +"},
        {false, Qt::Key_Print, Qt::ControlModifier, "Ctrl + Print Screen"},
        {false, Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "before"},
        {false, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, "before"},
        {false, Qt::Key_A, Qt::NoModifier, "before"},
        {false, Qt::Key_A, Qt::ControlModifier, "before"},
        {true, Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
        {true, Qt::Key_PageUp, Qt::ControlModifier, "Ctrl + Page Up"},
        {true, Qt::Key_PageDown, Qt::NoModifier, "before"},
    };
    for (const KeyCase& c : cases)
    {
        std::unique_ptr<OxelGUIToolkit::CLineEdit> edit;
        if (c.joystick)
        {
            edit = std::make_unique<Tessel::CJoystickLineEdit>();
        }
        else
        {
            edit = std::make_unique<Tessel::CKeyboardLineEdit>();
        }
        edit->setText("before");
        QTest::keyClick(edit.get(), static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(edit->text(), c.text) << c.key << " " << c.joystick;
    }

    OxelGUIToolkit::CTableView view;
    Tessel::CKeyboardTableDelegate delegate(&view);
    QStandardItemModel marked(1, 3);
    marked.setData(marked.index(0, 0), "Ctrl + 1");
    marked.setData(marked.index(0, 0), true, Qt::UserRole + 1001);
    marked.setData(marked.index(0, 1), "Page Up");
    marked.setData(marked.index(0, 1), true, Qt::UserRole + 1002);
    QWidget parent;
    const QStyleOptionViewItem option;
    EXPECT_EQ(delegate.createEditor(&parent, option, QModelIndex()), nullptr);
    auto* keyboard =
        qobject_cast<Tessel::CKeyboardLineEdit*>(delegate.createEditor(&parent, option, marked.index(0, 0)));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(keyboard->isReadOnly());
    EXPECT_EQ(keyboard->text(), "Ctrl + 1");
    EXPECT_NE(qobject_cast<Tessel::CJoystickLineEdit*>(delegate.createEditor(&parent, option, marked.index(0, 1))),
              nullptr);
    m_model->InitTableData();
    QWidget* choice = delegate.createEditor(&parent, option, m_model->index(PresetRow(10), kKeyboard));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(choice), nullptr);
    EXPECT_NE(qobject_cast<QComboBox*>(choice), nullptr);
}

TEST_F(ShortcutPageTest, ThePageSavesThePortAndTheTableAndIsGrayWithoutTheRight)
{
    SetKeyboardSwitch(true);
    auto dialog = Open();
    const int row = Rows(*dialog).indexOf("Keyboard And Joystick");
    ASSERT_GE(row, 0);
    ClickRow(*dialog, row);
    auto* port = Find<QComboBox>(*dialog, "m_pCmbCOMJoystick2");
    auto* table = Find<OxelGUIToolkit::CTableView>(*dialog, "m_pTableView");
    ASSERT_EQ(port->count(), 5);
    EXPECT_EQ(port->itemText(0), "NULL");
    EXPECT_EQ(port->itemText(4), "COM4");
    EXPECT_EQ(port->itemData(2).toInt(), 2);
    EXPECT_EQ(table->columnWidth(0), 50);
    EXPECT_EQ(table->columnWidth(3), 120);
    // The panel's layout: its margins, the information label's fixed size, the COM row's spacing, and a separator
    // beside each section label.
    const QWidget* panel = Find<QWidget>(*dialog, "pageKey");
    ASSERT_NE(panel->layout(), nullptr);
    EXPECT_EQ(panel->layout()->contentsMargins(), QMargins(20, 10, 10, 20));
    EXPECT_EQ(Find<QLabel>(*dialog, "m_pKeyBoardLbl")->size(), QSize(560, 60));
    EXPECT_EQ(Find<QLabel>(*dialog, "m_pLabel_COMJoystick2")->text(), "COM Joystick:");
    EXPECT_EQ(Find<QLabel>(*dialog, "m_pLabelKeyboardSettings")->text(), "Keyboard Settings:");
    EXPECT_GE(port->minimumWidth(), 160);
    // The hint follows its icon, and the table takes the panel's height below it.
    EXPECT_LE(Find<QLabel>(*dialog, "m_pLabelKeyHint")->x() - Find<QLabel>(*dialog, "m_pLabelKeyHintIcon")->x(), 40);
    EXPECT_EQ(table->geometry().bottom(), panel->height() - 20 - 1);
    EXPECT_EQ(port->x() - Find<QLabel>(*dialog, "m_pLabel_COMJoystick2")->geometry().right() - 1, 20);
    for (const char* name : {"m_pLabelKeyboardSettings", "m_pKeyboardJoystickLbl"})
    {
        const QWidget* label = Find<QWidget>(*dialog, name);
        const auto lines = panel->findChildren<QFrame*>();
        const bool beside =
            std::any_of(lines.begin(), lines.end(),
                        [label](const QFrame* line)
                        {
                            return line->frameShape() == QFrame::HLine &&
                                   line->geometry().left() > label->geometry().right() &&
                                   line->geometry().intersects(QRect(line->x(), label->y(), 1, label->height()));
                        });
        EXPECT_TRUE(beside) << name;
    }
    auto* model = qobject_cast<QStandardItemModel*>(table->model());
    ASSERT_NE(model, nullptr);
    // Every name, key text and header is drawn whole in its column.
    const int lastWidth = table->viewport()->width() - table->header()->sectionViewportPosition(4);
    for (int column = 0; column < 5; ++column)
    {
        const int width = column == 4 ? lastWidth : table->columnWidth(column);
        EXPECT_LE(
            table->header()->fontMetrics().horizontalAdvance(model->headerData(column, Qt::Horizontal).toString()) +
                kCellPadding,
            width)
            << column;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QFont font = model->item(row, column)->font().resolve(table->font());
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(model->item(row, column)->text()) + kCellPadding, width)
                << row << "," << column << " " << model->item(row, column)->text().toStdString();
        }
    }
    port->setCurrentIndex(2);
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(static_cast<int>(Config()->GetCOMJoystick()), 2);
    ASSERT_FALSE(NoticeTexts().empty());
    EXPECT_EQ(NoticeTexts().back(), "Save successful.");

    model->item(PresetRow(10), kKeyboard)->setText("5");
    EXPECT_EQ(model->item(PresetRow(5), kKeyboard)->text(), "");
    ClickButton(*dialog, "m_pSaveBtn");
    EXPECT_EQ(Manager()->GetKeyboardConfig()->GetKeyType(KeyOperation::Type(110)), 9);
    dialog.reset();
    Manager()->GetKeyboardConfig()->Default();

    m_users.Refuse(401);
    dialog = Open();
    ClickRow(*dialog, Rows(*dialog).indexOf("Keyboard And Joystick"));
    EXPECT_FALSE(Find<QComboBox>(*dialog, "m_pCmbCOMJoystick2")->isEnabled());
    model = qobject_cast<QStandardItemModel*>(Find<OxelGUIToolkit::CTableView>(*dialog, "m_pTableView")->model());
    EXPECT_FALSE(model->item(47, kKeyboard)->isEnabled());
    EXPECT_EQ(model->item(47, kKeyboard)->foreground().color(), QColor(Qt::gray));
}
} // namespace
} // namespace tessel::test
