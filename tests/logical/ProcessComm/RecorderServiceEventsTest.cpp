// The recorder service's change events (their type, defaults, copies and conversions) and the listener that
// publishes them: no link port at first, its meta types, its signals in order, and a message that publishes
// nothing.

#include "logical/ProcessComm/AuxAlarmInputChangeInfoEvent.h"
#include "logical/ProcessComm/CommunicationManager.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaType>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessel::test
{
namespace
{
using namespace Tessel;

TEST(RecorderServiceEvents, EveryEventIsOfTypeThousandWithTheDefaultsAlsoFromItsRecord)
{
    const std::vector<int> types = {CUserChangeInfoEvent().type(),     CChanRecTypeChangeInfoEvent().type(),
                                    CChanChangeInfoEvent().type(),     CAlarmInChangeInfoEvent().type(),
                                    CAlarmOutChangeInfoEvent().type(), CLinkPortInfoEvent().type(),
                                    CSetIPCParaSuccInfoEvent().type(), CChanStatusChangeInfoEvent().type(),
                                    CSetEmailInfoEvent().type(),       CAuxAlarmInputChangeInfoEvent().type()};
    for (const int type : types)
    {
        EXPECT_EQ(type, 1000);
    }

    const CChanChangeInfoEvent channel(static_cast<const InterProcessComm::CChanChangeInfo*>(nullptr));
    EXPECT_EQ(channel.type(), 1000);
    EXPECT_EQ(channel.GetChannelNo(), -1);
    EXPECT_EQ(channel.GetStateType(), 0);
    EXPECT_EQ(channel.GetChannelName(), "");
    const CAlarmInChangeInfoEvent input(static_cast<const InterProcessComm::CAlarmInChangeInfo*>(nullptr));
    EXPECT_EQ(input.GetStateType(), 0);
    EXPECT_EQ(input.GetAlarmInSoltNo(), -1);
    EXPECT_EQ(input.GetAlarmInName(), "");
    EXPECT_EQ(CLinkPortInfoEvent().GetLinkPort(), -1);
    const CChanStatusChangeInfoEvent status;
    EXPECT_EQ(status.GetChannelStatus(), 0);
    EXPECT_EQ(status.GetChannelNo(), -1);
    const CAuxAlarmInputChangeInfoEvent aux(static_cast<const InterProcessComm::CAuxAlarmInputChangeInfo*>(nullptr));
    EXPECT_EQ(aux.GetChannelNo(), -1);
    EXPECT_EQ(aux.GetAuxAlarmInputType(), 1);
    EXPECT_EQ(aux.GetChangeType(), 0);
    EXPECT_EQ(aux.GetAuxAlarmInputID(), -1);
    EXPECT_EQ(aux.GetAuxAlarmInputName(), "");

    // The five conversions answer the defaults of the fields they convert.
    EXPECT_EQ(channel.SwitchStateType(nullptr), 0);
    EXPECT_EQ(input.SwitchStateType(nullptr), 0);
    EXPECT_EQ(status.SwitchChannelStatus(nullptr), 0);
    EXPECT_EQ(aux.SwitchAuxAlarmInputType(nullptr), 1);
    EXPECT_EQ(aux.SwitchChangeType(nullptr), 0);
}

TEST(RecorderServiceEvents, ACopyThroughAQueuedSignalKeepsItsFields)
{
    // The copy the meta type makes for a queued connection, of a report with values of its own.
    CCommunicationManager manager;
    const CChanChangeInfoEvent channel(7, 1, "Gate");
    void* copied = QMetaType::create(QMetaType::type("Tessel::CChanChangeInfoEvent"), &channel);
    ASSERT_NE(copied, nullptr);
    const auto* copy = static_cast<const CChanChangeInfoEvent*>(copied);
    EXPECT_EQ(copy->type(), 1000);
    EXPECT_EQ(copy->GetChannelNo(), channel.GetChannelNo());
    EXPECT_EQ(copy->GetStateType(), channel.GetStateType());
    EXPECT_EQ(copy->GetChannelName(), channel.GetChannelName());
    EXPECT_EQ(copy->GetChannelNo(), 7);
    EXPECT_EQ(copy->GetStateType(), 1);
    EXPECT_EQ(copy->GetChannelName(), "Gate");
    QMetaType::destroy(QMetaType::type("Tessel::CChanChangeInfoEvent"), copied);
    CChanChangeInfoEvent assigned;
    assigned = channel;
    EXPECT_EQ(assigned.GetChannelNo(), 7);
    EXPECT_EQ(assigned.GetChannelName(), "Gate");
    const CChanStatusChangeInfoEvent status(2, 9);
    const CChanStatusChangeInfoEvent statusCopy(status);
    EXPECT_EQ(statusCopy.type(), 1000);
    EXPECT_EQ(statusCopy.GetChannelStatus(), 2);
    EXPECT_EQ(statusCopy.GetChannelNo(), 9);

    const CAlarmInChangeInfoEvent input;
    const CAlarmInChangeInfoEvent inputCopy(input);
    EXPECT_EQ(inputCopy.GetAlarmInSoltNo(), -1);
    EXPECT_EQ(inputCopy.GetAlarmInName(), input.GetAlarmInName());
}

TEST(RecorderServiceEvents, ANewManagerHasNoLinkPortAndRegisteredNineEvents)
{
    CCommunicationManager manager;
    unsigned int port = 7;
    EXPECT_FALSE(manager.GetLinkPort(port));
    EXPECT_EQ(port, 0xFFFFFFFFu);
    for (const char* name :
         {"Tessel::CUserChangeInfoEvent", "Tessel::CChanRecTypeChangeInfoEvent", "Tessel::CChanChangeInfoEvent",
          "Tessel::CAlarmInChangeInfoEvent", "Tessel::CAlarmOutChangeInfoEvent", "Tessel::CLinkPortInfoEvent",
          "Tessel::CSetIPCParaSuccInfoEvent", "Tessel::CChanStatusChangeInfoEvent", "Tessel::CSetEmailInfoEvent"})
    {
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType) << name;
    }
    EXPECT_EQ(QMetaType::type("Tessel::CAuxAlarmInputChangeInfoEvent"), QMetaType::UnknownType);
}

TEST(RecorderServiceEvents, TheElevenSignalsComeInOrderAndAMessagePublishesNothing)
{
    auto* manager = OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Current(), manager);
    const QMetaObject* meta = manager->metaObject();
    std::vector<std::string> signalNames;
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index)
    {
        if (meta->method(index).methodType() == QMetaMethod::Signal)
        {
            signalNames.push_back(meta->method(index).methodSignature().toStdString());
        }
    }
    const std::vector<std::string> expected = {"SignalUserChangeInfoEvent(Tessel::CUserChangeInfoEvent)",
                                               "SignalChanRecTypeChangeInfoEvent(Tessel::CChanRecTypeChangeInfoEvent)",
                                               "SignalChanChangeInfoEvent(Tessel::CChanChangeInfoEvent)",
                                               "SignalAlarmInChangeInfoEvent(Tessel::CAlarmInChangeInfoEvent)",
                                               "SignalAlarmOutChangeInfoEvent(Tessel::CAlarmOutChangeInfoEvent)",
                                               "SignalLinkPortInfoEvent(Tessel::CLinkPortInfoEvent)",
                                               "SignalChanNotOnlineInfoEvent(Tessel::CChanStatusChangeInfoEvent)",
                                               "SignalRebootClient()",
                                               "SignalCloseClient()",
                                               "SignalSetIPCParaSuccInfoEvent(Tessel::CSetIPCParaSuccInfoEvent)",
                                               "SignalSetEmailInfoEvent(Tessel::CSetEmailInfoEvent)"};
    EXPECT_EQ(signalNames, expected);

    int published = 0;
    QObject::connect(manager, &CCommunicationManager::SignalCloseClient, [&published] { ++published; });
    QObject::connect(manager, &CCommunicationManager::SignalLinkPortInfoEvent,
                     [&published](const CLinkPortInfoEvent&) { ++published; });
    QObject::connect(manager, &CCommunicationManager::SignalChanChangeInfoEvent,
                     [&published](const CChanChangeInfoEvent&) { ++published; });
    static_cast<InterProcessComm::CCommunicationListener*>(manager)->Receive(nullptr);
    EXPECT_EQ(published, 0);
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Current(), manager) << "still there";

    delete manager;
    EXPECT_EQ(OxelGUIToolkit::CObjectSingleton<CCommunicationManager>::Current(), nullptr);
}
} // namespace
} // namespace tessel::test
