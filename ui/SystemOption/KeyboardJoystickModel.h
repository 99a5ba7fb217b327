#pragma once
// The shortcut table: which key of the PC keyboard, the USB joystick and the USB keyboard triggers each of 48
// client functions. Each key stays bound to at most one function per device.

#include <QtCore/QStringList>
#include <QtGui/QFont>
#include <QtGui/QStandardItemModel>

namespace Tessel
{
class CKeyboardJoystickModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CKeyboardJoystickModel(QObject* parent = nullptr);

    // Takes effect at the next InitTableData.
    void SetDisabled(bool disabled);
    void InitTableData();
    bool IsChanged() const;
    // False when a key table could not be written.
    bool Save();

    int CalcKeyboardKeyType(const QString& text) const;
    int CalcJoystickKeyType(const QString& text) const;
    int CalcUSBKeyboardKeyType(const QString& text) const;

public slots:
    void OnDataChanged(const QModelIndex& first, const QModelIndex& last);

private:
    QStandardItem* KeyCell(int column, int code, int key) const;
    int CalcKeyType(int column, const QString& text) const;
    int StoredKeyType(int column, int operation) const;

    QStringList m_keyboardChoices;
    QStringList m_keyboardFixed;
    QStringList m_joystickChoices;
    QStringList m_joystickFixed;
    QStringList m_usbKeyboardChoices;
    QStringList m_usbKeyboardFixed;
    QStringList m_functionNames;
    QFont m_boldFont;
    bool m_bDisabled = false;
};
} // namespace Tessel
