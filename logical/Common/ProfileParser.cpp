#include "logical/Common/ProfileParser.h"

#include "logical/Common/StorageServerProfile.h"

namespace tessel
{
CProfileParser::CProfileParser() : m_pStorageServerProfile(std::make_unique<CStorageServerProfile>()) {}

CProfileParser::~CProfileParser() = default;
} // namespace tessel
