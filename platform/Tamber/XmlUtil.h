#pragma once
// A pass over an XML text before any tree parser sees it: tree parsers recurse once per level, so a
// deeply nested file would end the process on its stack.

#include <cstddef>
#include <string>

namespace Tamber
{
namespace XmlUtil
{
// Deeper documents than this are treated as damaged by every reader of the client.
constexpr int kMaxDepth = 256;

// True when no element of the text lies deeper than maxDepth levels. Comments, CDATA sections,
// processing instructions, declarations and quoted attribute values do not count; the text need not be
// well-formed (the parser that follows judges that).
bool IsDepthWithin(const char* data, std::size_t size, int maxDepth = kMaxDepth);
// The same for a file; false when the file cannot be read.
bool IsFileDepthWithin(const std::string& path, int maxDepth = kMaxDepth);
} // namespace XmlUtil
} // namespace Tamber
