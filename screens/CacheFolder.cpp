/*
 * Asks Qt for the per-user cache path without creating the folder.
 */
#include "screens/CacheFolder.h"

#include <QStandardPaths>

namespace tavrix::screens {

QString CacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

}  // namespace tavrix::screens
