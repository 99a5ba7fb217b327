#pragma once
// One cloud account of a Vistrel::CIQueltAccountMgrModel: its ID, name and the rows of its devices. Made by the
// model at each refresh; valid until the next one.

#include <QtCore/QList>

#include <string>

class QStandardItem;

namespace tessel
{
class IAbstractDevice;
}

namespace Vistrel
{
class CIQueltAccountMgrModel;

class CIQueltAccountModel
{
public:
    CIQueltAccountModel(const CIQueltAccountMgrModel& owner, int accountID, std::string accountName)
        : m_owner(owner), m_iAccountID(accountID), m_strAccountName(std::move(accountName))
    {
    }

    int GetAccountID() const { return m_iAccountID; }
    const std::string& GetAccountName() const { return m_strAccountName; }
    // The rows of the account's devices, in model order; owned by the model.
    QList<QStandardItem*> FindDeviceModels() const;
    // The device object a device row holds; null for another row.
    tessel::IAbstractDevice* GetDevice(const QStandardItem* item) const;

private:
    const CIQueltAccountMgrModel& m_owner;
    int m_iAccountID;
    std::string m_strAccountName;
};
} // namespace Vistrel
