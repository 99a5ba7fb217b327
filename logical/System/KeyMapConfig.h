#pragma once
// The common body of the three key maps, which differ only in their keys, their rebindable ranges, their
// defaults and their tables. The table holds no rows while the map equals its default.

#include "logical/System/DatabaseSession/SessionTransaction.h"
#include "logical/System/KeyOperation.h"

#include <vector>

namespace tessel
{
// Struct: the record with KEY_COUNT, FIRST_REBINDABLE_KEY and Default(); Session: its table session;
// Interface: the look-ups it implements. GUI thread only.
template <class Struct, class Session, class Interface> class CKeyMapConfig : public Interface
{
public:
    using KeyType = typename Struct::KeyType;

    CKeyMapConfig() : m_record(Struct::Default()) {}

    bool GetAllKeyTypes(std::vector<KeyType>& keys) const override
    {
        keys.clear();
        for (int key = 0; key < Struct::KEY_COUNT; ++key)
        {
            keys.push_back(static_cast<KeyType>(m_record.iKeyType[key]));
        }
        return true;
    }

    KeyOperation::Type GetOperationType(KeyType key) const override
    {
        if (key < 0 || key >= Struct::KEY_COUNT)
        {
            return KeyOperation::OPERATION_NONE;
        }
        return static_cast<KeyOperation::Type>(m_record.iOperationType[key]);
    }

    KeyType GetKeyType(KeyOperation::Type operation) const override
    {
        if (operation != KeyOperation::OPERATION_NONE)
        {
            for (int key = 0; key < Struct::KEY_COUNT; ++key)
            {
                if (m_record.iOperationType[key] == operation)
                {
                    return static_cast<KeyType>(key);
                }
            }
        }
        return static_cast<KeyType>(-1);
    }

    // Only keys of the rebindable range; the operation is taken as it is.
    bool SetOperationType(KeyType key, KeyOperation::Type operation)
    {
        if (key < Struct::FIRST_REBINDABLE_KEY || key >= Struct::KEY_COUNT)
        {
            return false;
        }
        m_record.iOperationType[key] = operation;
        return true;
    }

    void InitConfig() { Session::Query(m_record); }
    void UninitConfig() {}

    // A map equal to its default is stored as no rows. False when the table could not be written; a failed
    // rewrite keeps the former rows.
    bool Save()
    {
        if (IsDefault())
        {
            return Session::Remove();
        }
        return WriteInTransaction<Session>([this] { return Session::ClearAndInsert(m_record); });
    }

    void Default()
    {
        m_record = Struct::Default();
        Session::Remove();
    }

private:
    bool IsDefault() const
    {
        const Struct& defaults = Struct::Default();
        for (int key = 0; key < Struct::KEY_COUNT; ++key)
        {
            if (m_record.iOperationType[key] != defaults.iOperationType[key])
            {
                return false;
            }
        }
        return true;
    }

    Struct m_record;
};
} // namespace tessel
