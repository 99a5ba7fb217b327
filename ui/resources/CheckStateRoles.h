#pragma once
// The check boxes of the checkable resource and device models: views read and write Qt's check-state role, which
// the models keep under a role of their own, so that the base models' own check handling (a group answering from
// its children, a tick spreading to them) never runs.

#include <Vistrel/LogicNodeParam.h>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVariant>

#include <string>
#include <vector>

namespace CheckStateRoles
{
constexpr int kStoredCheckState = 360;

// Role 10 as stored; every other role unchanged.
inline int StoredRole(int role)
{
    return role == Qt::CheckStateRole ? kStoredCheckState : role;
}

// The base's flags, checkable; the root stays as the base gives it (Qt's models give it no item flags).
inline Qt::ItemFlags Flags(const QModelIndex& index, Qt::ItemFlags base)
{
    return index.isValid() ? base | Qt::ItemIsUserCheckable : base;
}

// Role 10 answers the stored state once there is one, the base's own answer before.
template <class BaseData> QVariant Data(const QModelIndex& index, int role, BaseData&& base)
{
    if (role == Qt::CheckStateRole)
    {
        const QVariant stored = base(index, kStoredCheckState);
        if (stored.isValid())
        {
            return stored;
        }
    }
    return base(index, role);
}

// Ticked: role 10, read through the model's own data, is 2 (a partial tick does not count).
inline bool IsChecked(const QModelIndex& index)
{
    return index.data(Qt::CheckStateRole).toUInt() == Qt::Checked;
}

// Visits every row under the root, in order.
template <class Visit> void ForEachTopRow(const QAbstractItemModel& model, Visit&& visit)
{
    for (int row = 0; row < model.rowCount(); ++row)
    {
        visit(model.index(row, 0));
    }
}

// Visits every child of every row under the root, in order; deeper rows are never looked at.
template <class Visit> void ForEachChild(const QAbstractItemModel& model, Visit&& visit)
{
    ForEachTopRow(model,
                  [&model, &visit](const QModelIndex& top)
                  {
                      for (int row = 0; row < model.rowCount(top); ++row)
                      {
                          visit(model.index(row, 0, top));
                      }
                  });
}

// The role's unsigned values of the ticked children, in tree order.
inline std::vector<unsigned int> CheckedChildIDs(const QAbstractItemModel& model, int idRole)
{
    std::vector<unsigned int> ids;
    ForEachChild(model,
                 [&ids, idRole](const QModelIndex& child)
                 {
                     if (IsChecked(child))
                     {
                         ids.push_back(child.data(idRole).toUInt());
                     }
                 });
    return ids;
}

// The role's text in UTF-8.
inline std::string Utf8(const QModelIndex& index, int role)
{
    return index.data(role).toString().toStdString();
}
} // namespace CheckStateRoles

namespace CheckStateRoles
{
// Section 0 of the horizontal header: the translated "All", unticked, checkable (386), left and centred.
inline void SetCheckHeader(QAbstractItemModel& model, const QString& all)
{
    model.setHeaderData(0, Qt::Horizontal, all, Qt::DisplayRole);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    model.setHeaderData(0, Qt::Horizontal, true, 386);
    model.setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
}
} // namespace CheckStateRoles

namespace CheckStateRoles
{
// Groups as top-level rows with the one resource kind below them; every other flag clear, the text empty.
inline Vistrel::LogicNodeParam GroupsWith(bool Vistrel::LogicNodeParam::*kind)
{
    Vistrel::LogicNodeParam param;
    param.bCheckable = false;
    param.bGroupNode = true;
    param.strGroupSuffix.clear();
    param.bCamera = false;
    param.*kind = true;
    return param;
}
} // namespace CheckStateRoles

namespace CheckStateRoles
{
// Role 10 of every row under the root, through the model's own setData.
inline void SetTopRowsState(QAbstractItemModel& model, Qt::CheckState state)
{
    ForEachTopRow(model, [&model, state](const QModelIndex& row)
                  { model.setData(row, static_cast<int>(state), Qt::CheckStateRole); });
}

// Unticks every row under the root and each of its children.
inline void UntickTopRowsAndChildren(QAbstractItemModel& model)
{
    SetTopRowsState(model, Qt::Unchecked);
    ForEachChild(model, [&model](const QModelIndex& child)
                 { model.setData(child, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole); });
}
} // namespace CheckStateRoles

// The check-state overrides every checkable model shares (data, setData, flags), over the named base's own.
#define CHECK_STATE_ROLES_OVERRIDES(Class, Base)                                                                       \
    QVariant Class::data(const QModelIndex& index, int role) const                                                     \
    {                                                                                                                  \
        return CheckStateRoles::Data(index, role,                                                                      \
                                     [this](const QModelIndex& at, int asked) { return Base::data(at, asked); });      \
    }                                                                                                                  \
    bool Class::setData(const QModelIndex& index, const QVariant& value, int role)                                     \
    {                                                                                                                  \
        return Base::setData(index, value, CheckStateRoles::StoredRole(role));                                         \
    }                                                                                                                  \
    Qt::ItemFlags Class::flags(const QModelIndex& index) const                                                         \
    {                                                                                                                  \
        return CheckStateRoles::Flags(index, Base::flags(index));                                                      \
    }

namespace CheckStateRoles
{
// Appends the items of the ticked rows, visiting the rows under the root in order: a row without children gives
// leaf(row) when ticked; a row with children gives, for each ticked child, child(child, item) when that answers
// true. A ticked row with children gives nothing of its own.
template <class T, class Leaf, class Child>
void AppendCheckedItems(const QAbstractItemModel& model, std::vector<T>& items, Leaf&& leaf, Child&& child)
{
    ForEachTopRow(model,
                  [&](const QModelIndex& row)
                  {
                      if (!row.isValid())
                      {
                          return;
                      }
                      if (!model.hasChildren(row))
                      {
                          if (IsChecked(row))
                          {
                              items.push_back(leaf(row));
                          }
                          return;
                      }
                      for (int number = 0; number < model.rowCount(row); ++number)
                      {
                          const QModelIndex under = model.index(number, 0, row);
                          T item{};
                          if (IsChecked(under) && child(under, item))
                          {
                              items.push_back(item);
                          }
                      }
                  });
}
} // namespace CheckStateRoles
