#pragma once
// Capability library: the face picture library document of a face comparison alarm, read when the object
// is made. Of our own form, as the library's names are not known:
//
//     <FDDescription><name>Staff</name><customInfo>second text</customInfo></FDDescription>
//
// A document that does not parse gives two empty texts.

#include <string>

namespace Cravel
{
class FDnameXmlParseConfig
{
public:
    explicit FDnameXmlParseConfig(const std::string& document);

    const std::string& GetFirstText() const { return m_strFirst; }
    const std::string& GetSecondText() const { return m_strSecond; }

private:
    std::string m_strFirst;
    std::string m_strSecond;
};
} // namespace Cravel
