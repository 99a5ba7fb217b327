#include "ui/EventManagement/CardPersonModel.h"

#include <OxelGUIToolkit/GUIToolkit.h>
#include <OxelGUIToolkit/ObjectSingleton.h>
#include <OxelGUIToolkit/TreeViewItem.h>
#include <Vistrel/CardManager.h>
#include <Vistrel/PersonelManager.h>
#include <Vistrel/PublicClientController.h>

#include <vector>

namespace ACC
{
namespace
{
constexpr int kCardNoRole = 1356;
constexpr int kCardKeyRole = 1357;
constexpr int kPersonKeyRole = 1358;
constexpr int kHolderNameRole = 1359;

CPublicClientController* Controller()
{
    return OxelGUIToolkit::CObjectSingleton<CPublicClientController>::Current();
}

CCardManager* CardManager()
{
    CPublicClientController* controller = Controller();
    return controller != nullptr ? controller->GetCardManager() : nullptr;
}

CPersonelManager* PersonelManager()
{
    CPublicClientController* controller = Controller();
    return controller != nullptr ? controller->GetPersonelManager() : nullptr;
}
} // namespace

CCardPersonModel::CCardPersonModel(QObject* parent) : OxelGUIToolkit::CTreeViewModel(parent)
{
    // Under exactly the names the signals spell, or notifications from other threads never arrive.
    qRegisterMetaType<tessel::IPersonelManagerObserver::Param>("IPersonelManagerObserver::Param");
    qRegisterMetaType<tessel::ICardMgrObserver::Param>("tessel::ICardMgrObserver::Param");
    connect(this, &CCardPersonModel::SignalPersonelState, this, &CCardPersonModel::OnUpdatePersonelState);
    connect(this, &CCardPersonModel::SignalCardManagerState, this, &CCardPersonModel::OnUpdateCardManagerState);
    Init();
}

CCardPersonModel::~CCardPersonModel()
{
    // The managers outlive the facade that hands them out: a model left in their lists would be told after it
    // is gone.
    if (m_pCardManager != nullptr)
    {
        m_pCardManager->DetachObserver(this);
    }
    if (m_pPersonelManager != nullptr)
    {
        m_pPersonelManager->DetachObserver(this);
    }
}

void CCardPersonModel::Init()
{
    setColumnCount(2);
    setHeaderData(0, Qt::Horizontal, tr("Name"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Card No."), Qt::EditRole);
    CPersonelManager* persons = PersonelManager();
    if (persons == nullptr)
    {
        return;
    }
    persons->AttachObserver(this);
    m_pPersonelManager = persons;
    CCardManager* cardManager = CardManager();
    if (cardManager == nullptr)
    {
        return;
    }
    std::vector<CardInfo> cards;
    cardManager->GetAllCards(cards);
    cardManager->AttachObserver(this);
    m_pCardManager = cardManager;
    for (const CardInfo& card : cards)
    {
        PersonInfo person;
        persons->GetPersonByKey(card.strPersonKey, person);
        AppendCardRow(card, person);
    }
}

void CCardPersonModel::AppendCardRow(const CardInfo& card, const PersonInfo& person)
{
    const QString name = OxelGUIToolkit::ConvertToUnicode(person.strName.c_str());
    const QString number = OxelGUIToolkit::ConvertToUnicode(card.strCardNo.c_str());
    auto* item = new OxelGUIToolkit::CTreeViewItem();
    item->SetData(0, name, Qt::DisplayRole);
    item->SetData(1, number, Qt::DisplayRole);
    item->SetData(0, QString::fromUtf8(person.strPersonKey.c_str()), kPersonKeyRole);
    item->SetData(0, number, kCardNoRole);
    item->SetData(1, number, kCardNoRole);
    item->SetData(0, QString::fromUtf8(card.strCardKey.c_str()), kCardKeyRole);
    item->SetData(0, name, kHolderNameRole);
    item->SetData(1, name, kHolderNameRole);
    insertRow(item, rowCount(), QModelIndex());
}

void CCardPersonModel::UpdatePersonelManagerState(const tessel::IPersonelManagerObserver::Param& param)
{
    emit SignalPersonelState(param);
}

void CCardPersonModel::UpdateCardManagerState(const tessel::ICardMgrObserver::Param& param)
{
    emit SignalCardManagerState(param);
}

void CCardPersonModel::OnUpdateCardManagerState(const tessel::ICardMgrObserver::Param& param)
{
    const QString key = QString::fromUtf8(param.strCardKey.c_str());
    switch (param.iKind)
    {
    case 1:
    {
        CCardManager* cards = CardManager();
        if (cards == nullptr)
        {
            return;
        }
        CardInfo card;
        cards->GetCardByKey(param.strCardKey, card);
        CPersonelManager* persons = PersonelManager();
        if (persons == nullptr)
        {
            return;
        }
        PersonInfo person;
        persons->GetPersonByKey(card.strPersonKey, person);
        AppendCardRow(card, person);
        break;
    }
    case 2:
        for (int row = rowCount() - 1; row >= 0; --row)
        {
            if (index(row, 0).data(kCardKeyRole).toString() == key)
            {
                removeRow(row);
            }
        }
        break;
    case 3:
        for (int row = 0; row < rowCount(); ++row)
        {
            if (index(row, 0).data(kCardKeyRole).toString() != key)
            {
                continue;
            }
            CCardManager* cards = CardManager();
            if (cards == nullptr)
            {
                return;
            }
            CardInfo card;
            cards->GetCardByKey(param.strCardKey, card);
            if (card.strCardNo.empty())
            {
                continue;
            }
            const QString number = OxelGUIToolkit::ConvertToUnicode(card.strCardNo.c_str());
            setData(index(row, 0), number, kCardNoRole);
            setData(index(row, 1), number, kCardNoRole);
            setData(index(row, 1), number, Qt::DisplayRole);
        }
        break;
    default:
        break;
    }
}

void CCardPersonModel::OnUpdatePersonelState(const IPersonelManagerObserver::Param& param)
{
    if (param.iKind != 5)
    {
        return;
    }
    const QString key = QString::fromUtf8(param.strPersonKey.c_str());
    const QString name = OxelGUIToolkit::ConvertToUnicode(param.strName.c_str());
    for (int row = 0; row < rowCount(); ++row)
    {
        if (index(row, 0).data(kPersonKeyRole).toString() == key)
        {
            setData(index(row, 0), name, Qt::DisplayRole);
            setData(index(row, 0), name, kHolderNameRole);
            setData(index(row, 1), name, kHolderNameRole);
        }
    }
}

} // namespace ACC
