#pragma once
// The call list of the help-call preview dialog: one "Alarm List" root row with one child row per help call,
// carrying the call's identity, source and state, and the questions the dialog asks of it.

#include <OxelGUIToolkit/StandardItem.h>
#include <OxelGUIToolkit/StandardItemModel.h>

#include <QtCore/QList>
#include <QtGui/QIcon>

#include <string>

namespace Tessel
{
class CCallListModel : public OxelGUIToolkit::CStandardItemModel
{
    Q_OBJECT

public:
    enum CallListRole
    {
        SequenceRole = Qt::UserRole + 1,    // unsigned, unique until the next Clear
        AlarmIndexRole = Qt::UserRole + 2,  // unsigned
        DeviceGUIDRole = Qt::UserRole + 3,  // text
        AlarmSourceRole = Qt::UserRole + 4, // text, also the row text
        CIDCodeRole = Qt::UserRole + 5,     // text
        CameraIDRole = Qt::UserRole + 6,    // unsigned
        CallStateRole = Qt::UserRole + 7,   // int, one of CallState
    };

    enum CallState
    {
        CallCameraUnconfirmed = 0,
        CallRinging = 1,
        CallWaiting = 2,
        CallAnswered = 3,
        CallTimeout = 4,
        CallFinished = 5,
    };

    struct CallListStruct
    {
        unsigned int uiAlarmIndex = 0;
        std::string strDeviceGUID;
        QString strAlarmSource;
        QString strCIDCode;
        unsigned int uiCameraID = 0;
        int iCallState = CallRinging;
        QIcon icon;
    };

    explicit CCallListModel(QObject* parent = nullptr);
    ~CCallListModel() override;

    OxelGUIToolkit::CStandardItem* RootItem();
    // Null, and nothing changed, for a null parent.
    OxelGUIToolkit::CStandardItem* AppendRow(OxelGUIToolkit::CStandardItem* parent, const CallListStruct& call);
    // A device and camera have at most one call that is not finished.
    bool CanAppend(const std::string& deviceGUID, unsigned int cameraID) const;
    // No call is ringing, waiting or answered.
    bool HandleFinished() const;
    // The timed-out calls of this device and camera, while the camera still is the device's own.
    QList<OxelGUIToolkit::CStandardItem*> GetTimeoutItemList(const std::string& deviceGUID,
                                                             unsigned int cameraID) const;
    // The call a drag names; null when none.
    OxelGUIToolkit::CStandardItem* GetItem(unsigned int sequence, const QString& alarmSource) const;
    void Clear();

    // The rows appended since the last Clear, in append order.
    const QList<OxelGUIToolkit::CStandardItem*>& CallItems() const { return m_callItems; }

private:
    unsigned int m_uiNextSequence = 0;
    OxelGUIToolkit::CStandardItem* m_pRootItem;
    QList<OxelGUIToolkit::CStandardItem*> m_callItems;
};
} // namespace Tessel
