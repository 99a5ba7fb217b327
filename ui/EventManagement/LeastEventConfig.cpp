/*
 * Keeps a camera event page locked, as the constructor and SetConfigable both store false whatever
 * is asked for.
 */
#include "ui/EventManagement/LeastEventConfig.h"

CLeastEventConfig::CLeastEventConfig(Ui::CEventManagement& form, QWidget* frame) : CEventConfigPlaceholder(form, frame)
{
    m_bConfigable = false;
}

CLeastEventConfig::~CLeastEventConfig() = default;

void CLeastEventConfig::SetConfigable(bool /*configable*/)
{
    m_bConfigable = false;
}

bool CLeastEventConfig::IsConfigable() const
{
    return m_bConfigable;
}
