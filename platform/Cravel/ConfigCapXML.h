#pragma once
// Capability library: XML capability calls: intelligent capability, faces in a picture, stream-key check.

#include <Cravel/CheckInfoCfg.h>
#include <Cravel/FCRecognitionSearchDescriptionXML.h>
#include <Cravel/FCRecognitionTargetsListXML.h>
#include <Cravel/IntelliCap.h>
#include <Cravel/NetworkCap.h>
#include <Cravel/ResponseStatus.h>

struct tagDAXO_XML_CONFIG_OUTPUT;

namespace Cravel
{
class ConfigCapXML
{
public:
    static bool GetIntelliCap(IntelliCap& cap, unsigned int& status, int loginID);
    // A picture that decodes holds one face in its middle, with model data drawn from its bytes; anything
    // else fails with error 17.
    static bool GetFCRecognitionTargetsList(FCRecognitionTargetsListXML& list, const char* picture, unsigned int length,
                                            unsigned int& status, int loginID, int mode);
    static bool GetCheckInfoCfg(NetworkCap& cap, unsigned int& status, int loginID);
    // Fails with error 1111 when the digest is not that of the token and the device's stream key.
    static bool SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& response, unsigned int& status,
                                int loginID);
    // The data package of the description's result range: a small text naming the device, the position and the
    // count, in output's answer (an array the caller frees with delete[]).
    static bool GetFCDataPackage(FCRecognitionSearchDescriptionXML description, tagDAXO_XML_CONFIG_OUTPUT& output,
                                 unsigned int& status, int loginID);
};
} // namespace Cravel
