#pragma once
// Reads the replies of the video-wall process.

#include <string>

namespace Tessel
{
class CReplyBase;

class CReplyMessageParser
{
public:
    // A new reply of the kind the document names, the caller's to delete; null for a document that is not a
    // valid reply of a known kind.
    static CReplyBase* Parse(const std::string& text);
};
} // namespace Tessel
