/*
 * Turns a pair of module and code into a text for the operator by searching one constant table.
 * The texts stand there in English, only marked for translation, and are translated when they are
 * asked for, so the language follows the translator installed at that moment. Both public methods
 * rest on the same search: one gives the row's text or a general sentence with the two numbers,
 * the other tells whether there is a row at all. Nothing is changed at run time, so calls need no
 * order.
 */
#include <Vistrel/ErrorTable.h>

#include <DaxoUtils/DaxoUtils.h>

#include <iterator>

namespace Vistrel
{
namespace
{
// One entry of the table. The key is the pair, not the code alone, because modules number their
// errors independently: code 2 is "The object has been deleted." for the logic layer and
// "Incorrect user name or password." for the device library.
struct Row
{
    // One of the kModule constants of CErrorTable; a module without rows, such as kModuleRuntime,
    // gets the general sentence for every code.
    int module;
    // The code as the module reports it. Codes have gaps, for instance 3 is followed by 52 in the
    // logic layer, so a code cannot serve as an index into the table.
    int code;
    // The English source text, which is also the key of the translation: changing a word here
    // detaches the existing translations of that text until they are updated. It points to a
    // string literal, so nothing has to be freed.
    const char* text;
};

// Texts are translated in the context Vistrel::CErrorTable.
const Row kRows[] = {
    {CErrorTable::kModuleLogic, 0, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "No error.")},
    {CErrorTable::kModuleLogic, 1, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The operation failed.")},
    {CErrorTable::kModuleLogic, 2, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The object has been deleted.")},
    {CErrorTable::kModuleLogic, 3, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Invalid parameter.")},
    {CErrorTable::kModuleLogic, 52,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable",
                       "A file path is too long, or the archive could not be written or read.")},
    {CErrorTable::kModuleLogic, 103, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "No device manager for the device.")},
    {CErrorTable::kModuleLogic, 108,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "A device with the same login parameters exists.")},
    {CErrorTable::kModuleLogic, 118,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of stream media servers reached the limit.")},
    {CErrorTable::kModuleLogic, 121, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The cloud account is unknown.")},
    {CErrorTable::kModuleLogic, 200,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of groups reached the limit.")},
    {CErrorTable::kModuleLogic, 201,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of cameras reached the limit.")},
    {CErrorTable::kModuleLogic, 202,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of alarm inputs reached the limit.")},
    {CErrorTable::kModuleLogic, 204, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The camera is already in the group.")},
    {CErrorTable::kModuleLogic, 205,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The alarm input is already in the group.")},
    {CErrorTable::kModuleLogic, 207, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The camera does not exist.")},
    {CErrorTable::kModuleLogic, 208, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The alarm input does not exist.")},
    {CErrorTable::kModuleLogic, 210, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The name already exists.")},
    {CErrorTable::kModuleLogic, 211, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group does not exist.")},
    {CErrorTable::kModuleLogic, 212, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group holds its most cameras.")},
    {CErrorTable::kModuleLogic, 213,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group holds its most alarm inputs.")},
    {CErrorTable::kModuleLogic, 216,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of zones reached the limit.")},
    {CErrorTable::kModuleLogic, 217, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group holds its most zones.")},
    {CErrorTable::kModuleLogic, 218, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The zone is already in the group.")},
    {CErrorTable::kModuleLogic, 219, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The zone does not exist.")},
    {CErrorTable::kModuleLogic, 220,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of doors reached the limit.")},
    {CErrorTable::kModuleLogic, 221, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group holds its most doors.")},
    {CErrorTable::kModuleLogic, 222, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The door is already in the group.")},
    {CErrorTable::kModuleLogic, 223, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The door does not exist.")},
    {CErrorTable::kModuleLogic, 224,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of resources of this kind reached the limit.")},
    {CErrorTable::kModuleLogic, 225,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The group holds its most resources of this kind.")},
    {CErrorTable::kModuleLogic, 226,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The resource is already in the group.")},
    {CErrorTable::kModuleLogic, 227, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The resource does not exist.")},
    {CErrorTable::kModuleLogic, 523,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The user role does not allow this operation.")},
    {CErrorTable::kModuleLogic, 525, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "No user is logged in.")},
    {CErrorTable::kModuleLogic, 526, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Incorrect user name or password.")},
    {CErrorTable::kModuleLogic, 527,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The number of users reached the limit.")},
    {CErrorTable::kModuleLogic, 528, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The user name is already used.")},

    {CErrorTable::kModuleDevice, 0, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "No error.")},
    {CErrorTable::kModuleDevice, 1, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The device refused the operation.")},
    {CErrorTable::kModuleDevice, 2, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Incorrect user name or password.")},
    {CErrorTable::kModuleDevice, 3, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The device is not logged in.")},
    {CErrorTable::kModuleDevice, 7, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Connecting to the device failed.")},
    {CErrorTable::kModuleDevice, 12, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Unknown handle.")},
    {CErrorTable::kModuleDevice, 17, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Invalid parameter.")},
    {CErrorTable::kModuleDevice, 23, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The picture does not exist.")},
    {CErrorTable::kModuleDevice, 29, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The device has no such output.")},
    {CErrorTable::kModuleDevice, 41, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The picture is too large.")},
    {CErrorTable::kModuleDevice, 43, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The buffer is too small.")},
    {CErrorTable::kModuleDevice, 91,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The resolve server does not know the device.")},

    // The network utilities' codes by their own names.
    {CErrorTable::kModuleNetUtils, NET_UTILS_NOERROR, QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "No error.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_PARAMETER,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Invalid parameter.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_HANDLE,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Unknown handle.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_CONNECT,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "Connecting to the server failed.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_TIMEOUT,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server did not answer in time.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_TLS,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable",
                       "No encrypted connection to the server: the handshake failed or its certificate was refused.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_PROTOCOL,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server gave an answer the protocol does not allow.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_NOT_SUPPORTED,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server does not offer the encryption or login asked for.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_AUTH,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server refused the user name or password.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_SENDER,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server refused the sender.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_RECIPIENT,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server refused a recipient.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_DATA,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server refused the message.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_NO_RECIPIENT,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The message has no recipient.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_CLOSED,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server closed the connection.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_HTTP_STATUS,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server answered with an error status.")},
    {CErrorTable::kModuleNetUtils, NET_UTILS_ERROR_REFUSED,
     QT_TRANSLATE_NOOP("Vistrel::CErrorTable", "The server refused to serve this client.")},
};

// Walks the table from the top and returns the first row where both numbers match, so of two rows
// with the same pair the later one would never be seen. The order of the rows has no other
// meaning, and a new row may stand anywhere. The pointer refers to the constant table and stays
// valid for the whole run; null means that the pair has no row, and callers must test for it.
const Row* Find(int module, int code)
{
    for (const Row& row : kRows)
    {
        if (row.module == module && row.code == code)
        {
            return &row;
        }
    }
    return nullptr;
}
} // namespace

// Gives a text that is never empty for any pair, so callers can show the result without a test.
// For example, module 1 with code 7 finds its row and reads "Connecting to the device failed.",
// while module 0 with code 4 has no row and reads "Unknown error (module 0, code 4).". Code 0 is
// an ordinary row in the modules that list it and reads "No error.".
QString CErrorTable::Text(int module, int code)
{
    const Row* row = Find(module, code);
    if (row == nullptr)
    {
        // The numbers are kept in the sentence so that an unlisted error can still be identified
        // from what the operator reports. The first arg fills %1 and the second %2 by number, not
        // by position, so a translation may put the code before the module.
        return tr("Unknown error (module %1, code %2).").arg(module).arg(code);
    }
    // The literal was only marked by QT_TRANSLATE_NOOP, and the lookup happens here. It succeeds
    // only because the context named in the rows equals the one in Q_DECLARE_TR_FUNCTIONS; with
    // different contexts the English text would be returned.
    return tr(row->text);
}

// Lets a caller tell a specific text from the general sentence without comparing translated
// strings. Code 0 counts as known where it has a row, so true does not mean that an error
// occurred.
bool CErrorTable::Knows(int module, int code)
{
    return Find(module, code) != nullptr;
}
} // namespace Vistrel
