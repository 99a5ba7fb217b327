#include "ui/SystemOption/KeyboardJoystickModel.h"

#include "logical/System/JoystickConfig.h"
#include "logical/System/KeyboardConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/USBKeyboardConfig.h"

#include <Tamber/Singleton.h>

#include <QtCore/QCoreApplication>

namespace Tessel
{
namespace
{
constexpr int kRowCount = 48;
constexpr int kKeyboardColumn = 2;
constexpr int kJoystickColumn = 3;
constexpr int kUSBKeyboardColumn = 4;
constexpr int kChoiceListRole = Qt::UserRole + 110;
// A key cell is a choice, an empty fixed cell, or a fixed cell showing the device's fixed text at that index.
constexpr int C = -2;
constexpr int F = -1;

struct RowCells
{
    int keyboard;
    int joystick;
    int usbKeyboard;
};

// Rows 1 to 26; presets, cruises and the track are choices everywhere except preset N.
const RowCells kFirstRows[26] = {
    {4, C, 11}, {C, C, F}, {C, C, F}, {C, C, C}, {C, C, C}, {C, C, 8},  {C, C, 9}, {C, C, C}, {C, C, C},
    {C, C, C},  {C, C, C}, {C, C, C}, {F, C, F}, {0, 0, 0}, {F, 1, 1},  {1, 2, 2}, {F, 3, 3}, {2, 4, 4},
    {F, 5, 5},  {3, 6, 6}, {F, 7, 7}, {C, C, C}, {C, C, C}, {F, F, 10}, {F, F, C}, {F, F, C},
};

QString Translate(const char* text)
{
    return QCoreApplication::translate("QStandardItemModel", text);
}

int OperationOfRow(int row)
{
    if (row <= 26)
    {
        return row;
    }
    if (row <= 43)
    {
        return tessel::KeyOperation::OPERATION_PRESET_1 + row - 27;
    }
    if (row <= 47)
    {
        return tessel::KeyOperation::OPERATION_PATROL_1 + row - 44;
    }
    return tessel::KeyOperation::OPERATION_PATTERN;
}

RowCells CellsOfRow(int row)
{
    if (row <= 26)
    {
        return kFirstRows[row - 1];
    }
    return row == 43 ? RowCells{5, F, F} : RowCells{C, C, C};
}

int CodeOf(const RowCells& cells, int column)
{
    return column == kKeyboardColumn ? cells.keyboard : column == kJoystickColumn ? cells.joystick : cells.usbKeyboard;
}

tessel::CSystemManager* Manager()
{
    return Tamber::CSingleton<tessel::CSystemManager>::Instance();
}

int IndexIn(const QStringList& list, int count, const QString& text)
{
    if (text.isEmpty())
    {
        return -1;
    }
    const int index = list.indexOf(text);
    return index >= 0 && index < count ? index : -1;
}

int KeyOf(const QStringList& choices, int choiceCount, int offset, const QStringList& fixed, int fixedCount,
          const QString& text)
{
    const int choice = IndexIn(choices, choiceCount, text);
    if (choice >= 0)
    {
        return offset + choice;
    }
    return IndexIn(fixed, fixedCount, text);
}

QStringList Directions()
{
    return {Translate("Up"),   Translate("UpperRight"), Translate("Right"), Translate("LowerRight"),
            Translate("Down"), Translate("LowerLeft"),  Translate("Left"),  Translate("UpperLeft")};
}
} // namespace

CKeyboardJoystickModel::CKeyboardJoystickModel(QObject* parent) : QStandardItemModel(parent)
{
    m_keyboardChoices = QStringList{QStringLiteral("1"),
                                    QStringLiteral("2"),
                                    QStringLiteral("3"),
                                    QStringLiteral("4"),
                                    QStringLiteral("5"),
                                    QStringLiteral("6"),
                                    QStringLiteral("7"),
                                    QStringLiteral("8"),
                                    QStringLiteral("9"),
                                    QStringLiteral("0"),
                                    QStringLiteral("-"),
                                    QStringLiteral("+"),
                                    QStringLiteral("Home"),
                                    QStringLiteral("End"),
                                    QStringLiteral("Page Up"),
                                    QStringLiteral("Page Down"),
                                    QString()};
    m_keyboardFixed = QStringList{QStringLiteral("Up"),
                                  QStringLiteral("Right"),
                                  QStringLiteral("Down"),
                                  QStringLiteral("Left"),
                                  QStringLiteral("Ctrl + Print Screen"),
                                  QStringLiteral("[N]")};
    for (int button = 1; button <= 15; ++button)
    {
        m_joystickChoices << QString::number(button);
    }
    m_joystickChoices << QString();
    m_joystickFixed = Directions();
    m_usbKeyboardChoices = QStringList{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"), QString()};
    m_usbKeyboardFixed = Directions();
    m_usbKeyboardFixed << Translate("Clockwise Rotation") << Translate("Anti-clockwise Rotation")
                       << Translate("Left Button") << Translate("Right Button");

    static const char* const kNames[26] = {
        QT_TRANSLATE_NOOP("QStandardItemModel", "Snapshot"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Fast"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Slow"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Focus Near (+)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Focus Far (-)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Zoom In (+)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Zoom Out (-)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "IRIS Open (+)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "IRIS Close (-)"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Light Power On"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Wipre Power On"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Pan Auto"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Preview PTZ Switch"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Upward"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "To Upper Right"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Rightward"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "To Lower Right"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Downward"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "To Lower Left"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Leftward"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "To Upper Left"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "One-Touch Focus"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Lens Initialization"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Record"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Previous"),
        QT_TRANSLATE_NOOP("QStandardItemModel", "Next"),
    };
    for (const char* name : kNames)
    {
        m_functionNames << Translate(name);
    }
    for (int preset = 1; preset <= 16; ++preset)
    {
        m_functionNames << Translate("Preset") + QString::number(preset);
    }
    m_functionNames << Translate("Preset") + QStringLiteral("N");
    for (int cruise = 1; cruise <= 4; ++cruise)
    {
        m_functionNames << Translate("Cruise") + QString::number(cruise);
    }
    m_functionNames << Translate("Track") + QStringLiteral("1");

    m_boldFont.setWeight(75);
    connect(this, &QStandardItemModel::dataChanged, this, &CKeyboardJoystickModel::OnDataChanged);
}

void CKeyboardJoystickModel::SetDisabled(bool disabled)
{
    m_bDisabled = disabled;
}

int CKeyboardJoystickModel::CalcKeyboardKeyType(const QString& text) const
{
    return KeyOf(m_keyboardChoices, 16, 5, m_keyboardFixed, 5, text);
}

int CKeyboardJoystickModel::CalcJoystickKeyType(const QString& text) const
{
    return KeyOf(m_joystickChoices, 15, 8, m_joystickFixed, 8, text);
}

int CKeyboardJoystickModel::CalcUSBKeyboardKeyType(const QString& text) const
{
    return KeyOf(m_usbKeyboardChoices, 3, 12, m_usbKeyboardFixed, 12, text);
}

int CKeyboardJoystickModel::CalcKeyType(int column, const QString& text) const
{
    if (column == kKeyboardColumn)
    {
        return CalcKeyboardKeyType(text);
    }
    return column == kJoystickColumn ? CalcJoystickKeyType(text) : CalcUSBKeyboardKeyType(text);
}

int CKeyboardJoystickModel::StoredKeyType(int column, int operation) const
{
    const auto type = static_cast<tessel::KeyOperation::Type>(operation);
    if (column == kKeyboardColumn)
    {
        return Manager()->GetKeyboardConfig()->GetKeyType(type);
    }
    if (column == kJoystickColumn)
    {
        return Manager()->GetJoystickConfig()->GetKeyType(type);
    }
    return Manager()->GetUSBKeyboardConfig()->GetKeyType(type);
}

QStandardItem* CKeyboardJoystickModel::KeyCell(int column, int code, int key) const
{
    const QStringList& choices = column == kKeyboardColumn   ? m_keyboardChoices
                                 : column == kJoystickColumn ? m_joystickChoices
                                                             : m_usbKeyboardChoices;
    const QStringList& fixed = column == kKeyboardColumn   ? m_keyboardFixed
                               : column == kJoystickColumn ? m_joystickFixed
                                                           : m_usbKeyboardFixed;
    const int offset = column == kKeyboardColumn ? 5 : column == kJoystickColumn ? 8 : 12;
    auto* item = new QStandardItem;
    if (code == C)
    {
        if (key != -1 && key - offset >= 0 && key - offset < choices.size())
        {
            item->setText(choices.at(key - offset));
        }
        item->setEditable(true);
        item->setFont(m_boldFont);
        item->setForeground(QColor(0, 0, 255));
        item->setData(choices, kChoiceListRole);
    }
    else
    {
        if (code >= 0)
        {
            item->setText(fixed.at(code));
        }
        item->setEditable(false);
        item->setToolTip(Translate("The default configuration can not be modified."));
    }
    if (m_bDisabled)
    {
        item->setForeground(QColor(Qt::gray));
    }
    return item;
}

void CKeyboardJoystickModel::InitTableData()
{
    clear();
    insertColumns(0, 5);
    const QString headers[5] = {Translate("Number"), Translate("Feature Name"), Translate("PC Keyboard"),
                                Translate("USB Joystick"), Translate("USB Keyboard")};
    for (int column = 0; column < 5; ++column)
    {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, static_cast<int>(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    for (int row = 1; row <= kRowCount; ++row)
    {
        const int operation = OperationOfRow(row);
        const RowCells cells = CellsOfRow(row);
        QList<QStandardItem*> items;
        auto* number = new QStandardItem(QString::number(row));
        number->setEditable(false);
        auto* name = new QStandardItem(m_functionNames.at(row - 1));
        name->setEditable(false);
        items << number << name;
        for (int column = kKeyboardColumn; column <= kUSBKeyboardColumn; ++column)
        {
            const int code = CodeOf(cells, column);
            items << KeyCell(column, code, code == C ? StoredKeyType(column, operation) : -1);
        }
        for (QStandardItem* item : items)
        {
            item->setTextAlignment(Qt::AlignCenter);
            if (m_bDisabled)
            {
                item->setEnabled(false);
            }
        }
        appendRow(items);
    }
}

void CKeyboardJoystickModel::OnDataChanged(const QModelIndex& first, const QModelIndex& /*last*/)
{
    const QStandardItem* changed = itemFromIndex(first);
    if (changed == nullptr)
    {
        return;
    }
    const QString text = changed->text();
    const int column = changed->column();
    if (text.isEmpty() || column < kKeyboardColumn || column > kUSBKeyboardColumn)
    {
        return;
    }
    for (QStandardItem* same : findItems(text, Qt::MatchExactly, column))
    {
        if (same != changed)
        {
            same->setText(QString());
        }
    }
}

bool CKeyboardJoystickModel::IsChanged() const
{
    for (int row = 0; row < rowCount() && row < kRowCount; ++row)
    {
        const int operation = OperationOfRow(row + 1);
        for (int column = kKeyboardColumn; column <= kUSBKeyboardColumn; ++column)
        {
            if (StoredKeyType(column, operation) != CalcKeyType(column, item(row, column)->text()))
            {
                return true;
            }
        }
    }
    return false;
}

namespace
{
template <class Config> void Rebind(Config* config, int oldKey, int newKey, int operation)
{
    using Key = typename Config::KeyType;
    config->SetOperationType(static_cast<Key>(oldKey), tessel::KeyOperation::OPERATION_NONE);
    if (newKey != -1)
    {
        config->SetOperationType(static_cast<Key>(newKey), static_cast<tessel::KeyOperation::Type>(operation));
    }
}
} // namespace

bool CKeyboardJoystickModel::Save()
{
    tessel::CSystemManager* manager = Manager();
    for (int row = 0; row < rowCount() && row < kRowCount; ++row)
    {
        const int operation = OperationOfRow(row + 1);
        for (int column = kKeyboardColumn; column <= kUSBKeyboardColumn; ++column)
        {
            const int newKey = CalcKeyType(column, item(row, column)->text());
            const int oldKey = StoredKeyType(column, operation);
            if (newKey == oldKey)
            {
                continue;
            }
            if (column == kKeyboardColumn)
            {
                Rebind(manager->GetKeyboardConfig(), oldKey, newKey, operation);
            }
            else if (column == kJoystickColumn)
            {
                Rebind(manager->GetJoystickConfig(), oldKey, newKey, operation);
            }
            else
            {
                Rebind(manager->GetUSBKeyboardConfig(), oldKey, newKey, operation);
            }
        }
    }
    // All three tables are written even when one fails.
    const bool keyboard = manager->GetKeyboardConfig()->Save();
    const bool joystick = manager->GetJoystickConfig()->Save();
    const bool usbKeyboard = manager->GetUSBKeyboardConfig()->Save();
    return keyboard && joystick && usbKeyboard;
}
} // namespace Tessel
