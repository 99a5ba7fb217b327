#include "playwindow/controller/UpdateStreamStateObj.h"

#include <DaxoSDK/DaxoSDK.h>
#include <DaxoSDK/DaxoWorkStatus.h>
#include <OxelGUIToolkit/GUIToolkit.h>

#include <QtCore/QStringList>

#include <cstring>
#include <new>
#include <string>

namespace
{
constexpr unsigned int kAllBits = 0xFFFFFFFF;

// A text of the device, read within its field whether or not the device ended it with a zero byte.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
    {
        ++length;
    }
    return std::string(field, length);
}

// Up to six listed clients joined by "#"; "0.0.0.0" is a client reached over IPv6, "::" none at all.
QString AddressText(const tagDAXO_CHAN_WORK_STATUS& state)
{
    QStringList addresses;
    for (unsigned int i = 0; i < state.dwLinkNum && i < DAXO_WORK_STATUS_CLIENTS; ++i)
    {
        std::string address = FieldText(state.struClientIP[i].sIpV4);
        if (address == "0.0.0.0")
        {
            address = FieldText(state.struClientIP[i].sIpV6);
        }
        if (address == "::")
        {
            continue;
        }
        addresses << OxelGUIToolkit::ConvertToUnicode(address.c_str());
    }
    return addresses.join(QLatin1Char('#'));
}
} // namespace

CUpdateStreamStateObj::CUpdateStreamStateObj(QObject* parent)
    : QObject(parent), m_pChannelState(new (std::nothrow) tagDAXO_CHAN_WORK_STATUS())
{
}

CUpdateStreamStateObj::~CUpdateStreamStateObj() = default;

void CUpdateStreamStateObj::SetCameraInfo(unsigned int cameraID)
{
    m_uiCameraID.store(cameraID);
}

void CUpdateStreamStateObj::OnStartUpdate(int userID, ID cameraID, unsigned int channelNo, unsigned int startAChanNo,
                                          QString cameraName)
{
    if (!m_pChannelState || userID == -1 || cameraID == kAllBits || channelNo == kAllBits || startAChanNo == kAllBits ||
        cameraID != m_uiCameraID.load())
    {
        return;
    }
    if (!GetChannelState(userID, cameraID, channelNo, startAChanNo, cameraName))
    {
        return;
    }
    const tagDAXO_CHAN_WORK_STATUS& state = *m_pChannelState;
    emit SignalUpdateStreamStateFinish(cameraID, state.byRecordStatic, state.bySignalStatic, state.byHardwareStatic,
                                       static_cast<int>(state.dwLinkNum), state.iIPLinkNum,
                                       static_cast<int>(state.dwBitRate >> 10), AddressText(state));
}

bool CUpdateStreamStateObj::GetChannelState(int userID, unsigned int cameraID, unsigned int channelNo,
                                            unsigned int /*startAChanNo*/, QString cameraName)
{
    if (!m_pChannelState || cameraID != m_uiCameraID.load())
    {
        return false;
    }
    std::memset(m_pChannelState.get(), 0, sizeof(*m_pChannelState));
    tagDAXO_WORK_STATUS_COND condition{};
    condition.dwSize = sizeof(condition);
    unsigned int status = 0;
    // The worker's thread has a stack large enough for the answer.
    alignas(8) unsigned char output[sizeof(tagDAXO_WORK_STATUS)];
    if (!DAXO_GetDeviceConfig(userID, DAXO_GET_WORK_STATUS, 0, &condition, sizeof(condition), &status, output,
                              sizeof(output)))
    {
        const unsigned int error = DAXO_GetLastError();
        // The window went on to another camera, or none, while the device was asked.
        if (cameraID == m_uiCameraID.load())
        {
            emit SignalUpdateStreamStateFailed(cameraName, error);
        }
        return false;
    }
    const std::size_t first = offsetof(tagDAXO_WORK_STATUS, struChanStatic);
    const std::size_t entrySize = sizeof(tagDAXO_CHAN_WORK_STATUS);
    for (unsigned int entry = 0; entry < DAXO_WORK_STATUS_CHANNELS; ++entry)
    {
        const unsigned char* record = output + first + entry * entrySize;
        std::uint32_t number = 0;
        std::memcpy(&number, record + offsetof(tagDAXO_CHAN_WORK_STATUS, dwChannelNo), sizeof(number));
        if (number == channelNo)
        {
            std::memcpy(m_pChannelState.get(), record, entrySize);
            break;
        }
    }
    return true;
}
