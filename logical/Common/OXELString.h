#pragma once
// Mix-in giving the name the client shows for itself, which depends on the edition. It sits below the shell
// because the capacity limits take their default application name from it.

class QString;

namespace Tessel
{
class COXELString
{
public:
    QString GetWindowTitle() const;
    QString GetAppName() const;
};
} // namespace Tessel
