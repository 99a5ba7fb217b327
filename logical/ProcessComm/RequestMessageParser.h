#pragma once
// Reads the requests the video-wall process sends on its own.

#include <string>

namespace Tessel
{
class CRequestBase;

class CRequestMessageParser
{
public:
    // A new request of the kind the document names, the caller's to delete; null for a document that is not a
    // request of a known kind.
    static CRequestBase* Parse(const std::string& text);
};
} // namespace Tessel
