#pragma once
// How deep TinyXML would nest the elements of a text, found without parsing it: the parser recurses once
// per level, so a reader checks a text from outside before handing it over.

namespace tessel
{
namespace details
{
// Whether no element of the text, read as one element the way TinyXML reads it (as far as it would get
// before an error), lies deeper than `levels` levels, the root counting as the first.
bool XmlNestsWithin(const char* text, int levels);
} // namespace details
} // namespace tessel
